/*
 * Runs the editor from start to exit: folders, language file and translations, options, settings,
 * the editor and its splash, the windows, the recovery offer or the requested copy, then the
 * message loop. A language file that cannot be read ends the run with 1 after its message. On the
 * first start of an installed program the first lexicon is built once the loop runs. Window
 * positions are stored after the loop ends.
 */
#include "editor/app/Startup.h"

#include "base/Folders.h"
#include "base/InstalledData.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "editor/app/AboutBox.h"
#include "editor/app/Editor.h"
#include "editor/app/FirstLexiconWindow.h"
#include "editor/app/LanguageFileCheck.h"
#include "editor/app/RecoveryKeeper.h"
#include "editor/app/RecoveryOffer.h"
#include "editor/app/StartupOptions.h"
#include "editor/app/Translations.h"
#include "editor/grid/MainWindow.h"
#include "editor/lexicon/LexiconDialog.h"
#include "editor/palette/ToolPalette.h"
#include "editor/widgets/Glyphs.h"
#include "editor/widgets/QtDialogs.h"
#include "editor/wordsearch/WordSearchStop.h"
#include "editor/wordsearch/WordSearchWindow.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace rindo {

namespace {

// The language file's texts in force and the translations of its language
// installed; false when the file could not be read.
bool LoadLanguage(QCoreApplication& app, const TFolders& folders, TLanguage& language)
{
    // Texts are applied and translations looked up even when the read failed; the returned flag
    // only reports the failure.
    const bool read = LoadLanguageFile(folders.LanguageFile, language);
    // Text ids count from 1, so text N sits at index N-1; the size check leaves a shorter message
    // list untouched.
    const size_t noMoreLexicons = size_t(Text::NoMoreLexicons) - 1; // Messages[0] is text 1
    if (language.Messages.size() > noMoreLexicons)
        language.Messages[noMoreLexicons] += " 5";
    ApplyLanguage(language);
    InstallTranslations(app, LanguageNamedBy(language.Captions),
                        QString::fromStdString(folders.Data) + QStringLiteral("translations"));
    return read;
}

// The first start of an installed program: lexicon 0 from the thesaurus, or an
// empty one, and a message that says which.
void MakeFirstLexicon(Editor& editor, Dialogs& dialogs, const TFolders& folders)
{
    StopWordSearch(editor.state);
    QWidget* mainWindow = editor.mainWindow.get();
    // Without the lexicon folders no build is tried, and the warning is the only outcome.
    if (!EnsureLexiconFolders(folders)) {
        dialogs.UnicodeMessage(mainWindow,
                               QCoreApplication::translate("FirstLexicon", "The lexicon folder %1 cannot be created.")
                                   .arg(QString::fromLocal8Bit(folders.Lexicon.c_str())),
                               LanguageText(Text::Warning));
        return;
    }
    FirstLexiconWindow window(*editor.lexicons, dialogs, mainWindow);
    const TFirstLexicon made = window.build(HungarianThesaurus);
    // The lexicon dialog's list is refreshed before the report, so it already shows what was made.
    editor.lexiconDialog->refreshLexiconList();
    dialogs.UnicodeMessage(mainWindow, FirstLexiconReport(made, *editor.lexicons, HungarianThesaurus), {});
}

} // namespace

int PrintHelp(QCoreApplication& app)
{
    TLanguage language;
    // The language is loaded so that the option descriptions come out translated; whether the file
    // was read does not matter here.
    LoadLanguage(app, FoldersFor(DefaultDataFolder()), language);
    std::fputs(qPrintable(StartupHelpText()), stdout);
    return 0;
}

int RunEditor(QApplication& app)
{
    std::srand(unsigned(std::time(nullptr)));
    const TFolders folders = FoldersFor(DefaultDataFolder());
    const bool firstStart = IsFirstStartOfInstalled(folders);

    TLanguage language;
    const bool languageRead = LoadLanguage(app, folders, language);
    LoadIconResources();
    QApplication::setWindowIcon(NamedIcon("view-full"));
    const TStartupOptions options = ParseStartupOptions(app.arguments());

    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    QtDialogs dialogs(*store);
    Editor editor(dialogs, folders.Data);
    if (options.splash) {
        editor.aboutBox->showSplash(LanguageText(Text::Starting));
        editor.aboutBox->waitSplash(1000);
    }
    editor.applyCaptions(language.Captions);
    if (!languageRead) {
        ReportLanguageFileProblem(dialogs, folders.LanguageFile);
        return 1;
    }
    if (options.splash) {
        editor.aboutBox->repaint();
        editor.aboutBox->waitSplash(3000);
    }

    editor.start(options.arguments, *store, editor.mainWindow->screenSize());
    editor.palette->show();
    editor.wordSearch->show();
    editor.mainWindow->show();
    editor.mainWindow->bringToFront();
    // The keeper lives in this frame until app.exec returns, so its destructor, which removes this
    // run's copy, runs only after the loop has ended.
    RecoveryKeeper recovery(editor.rindo, folders.Recovery, {});
    if (options.recover.empty())
        OfferRecoveryCopies(editor, recovery, folders.Recovery, StartEditorOnCopy);
    else
        OpenRecoveryCopy(editor, recovery, folders.Recovery, options.recover);
    // The main window has asked about saving; the palette and the other windows,
    // which refuse to close by themselves, must not hold the program back.
    QObject::connect(editor.mainWindow.get(), &MainWindow::closed, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    // Closing the last window does not end the loop; only the main window's closed signal
    // connected above does.
    app.setQuitOnLastWindowClosed(false);
    if (firstStart) // once the windows are up
        QTimer::singleShot(0, &app, [&] { MakeFirstLexicon(editor, dialogs, folders); });
    const int result = app.exec();
    // Positions are written after the loop ends, while the editor's windows still exist.
    WriteWindowPositions(*store, editor.placedWindows());
    return result;
}

} // namespace rindo

/*
 * Starts the editor and runs its event loop. The random generator is seeded, the language file is
 * loaded and applied, and then the dialogs and editor are built and a splash shows while events
 * are processed. Captions are applied before the language check, so a failed read is reported on a
 * captioned window and the function returns 1 without entering the loop. On success, the editor
 * starts from the command line and the settings store, the palette and main window are shown, and
 * quitting is tied to the main window's closed signal. Window positions are written back once the
 * loop ends.
 */
#include "editor/Startup.h"

#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "editor/AboutBox.h"
#include "editor/Editor.h"
#include "editor/Glyphs.h"
#include "editor/LanguageFileCheck.h"
#include "editor/MainWindow.h"
#include "editor/QtDialogs.h"
#include "editor/ToolPalette.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

#include <cstdlib>
#include <ctime>

namespace rindo {

namespace {

std::vector<std::string> CommandLine(const QApplication& app)
{
    std::vector<std::string> arguments;
    const QStringList all = app.arguments();
    // Index 0 is the program itself. encodeName gives each argument in the local 8-bit file name
    // encoding.
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(QFile::encodeName(all[i]).toStdString());
    return arguments;
}

} // namespace

int RunEditor(QApplication& app)
{
    std::srand(unsigned(std::time(nullptr)));
    const TFolders folders = FoldersFor(DefaultDataFolder());

    TLanguage language;
    const bool languageRead = LoadLanguageFile(folders.LanguageFile, language);
    // Messages is zero-based while text numbers start at 1, so text n sits at index n-1. The size
    // check guards a short language file.
    const size_t noMoreLexicons = size_t(Text::NoMoreLexicons) - 1; // Messages[0] is text 1
    if (language.Messages.size() > noMoreLexicons)
        language.Messages[noMoreLexicons] += " 5";
    ApplyLanguage(language);

    LoadIconResources();
    QApplication::setWindowIcon(NamedIcon("view-full"));
    QtDialogs dialogs;
    Editor editor(dialogs);
    editor.aboutBox->showSplash(LanguageText(Text::Starting));
    WaitProcessingEvents(1000);
    editor.applyCaptions(language.Captions);
    // An unreadable language file is reported only after the splash and captions are up, and the
    // editor exits with 1 before any settings are read.
    if (!languageRead) {
        ReportLanguageFileProblem(dialogs, folders.LanguageFile);
        return 1;
    }
    editor.aboutBox->repaint();
    WaitProcessingEvents(3000);

    // The store outlives exec, because window positions are written to it afterwards.
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    editor.start(CommandLine(app), *store, editor.mainWindow->screenSize());
    editor.palette->show();
    editor.mainWindow->show();
    editor.mainWindow->bringToFront();
    // Quitting follows the main window's closed signal, not the last window closing. The palette
    // is a separate tool window, and its own close is sent on to the main window.
    QObject::connect(editor.mainWindow.get(), &MainWindow::closed, &app, &QApplication::quit);
    app.setQuitOnLastWindowClosed(false);
    const int result = app.exec();
    WriteWindowPositions(*store, editor.placedWindows());
    return result;
}

} // namespace rindo

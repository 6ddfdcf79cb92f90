#include "editor/Startup.h"

#include "editor/Glyphs.h"
#include "editor/MainWindow.h"
#include "editor/QtDialogs.h"
#include "qt/QtText.h"
#include "editor/ToolPalette.h"
#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "editor/AboutBox.h"
#include "editor/Editor.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>

#include <cstdlib>
#include <ctime>

namespace rindo {

namespace {

std::vector<std::string> CommandLine(const QApplication& app)
{
    std::vector<std::string> arguments;
    const QStringList all = app.arguments();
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
    if (language.Messages.size() >= 39)
        language.Messages[38] += " 5";
    ApplyLanguage(language);

    LoadIconResources();
    QApplication::setWindowIcon(NamedIcon("view-full"));
    TQtDialogs dialogs;
    TEditor editor(dialogs);
    editor.About->ShowSplash(LanguageText(62));
    WaitProcessingEvents(1000);
    editor.ApplyCaptions(language.Captions);
    if (!languageRead) {
        QApplication::beep();
        QMessageBox::warning(nullptr, QStringLiteral("HUN: Hiányzó nyelvfájl!"),
                             QStringLiteral("ENG: Can\u00B4t load the language file!"));
        return 1;
    }
    editor.About->repaint();
    WaitProcessingEvents(3000);

    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    editor.Start(CommandLine(app), *store, editor.Main->ScreenSize());
    editor.Palette->show();
    editor.Main->show();
    editor.Main->BringToFront();
    QObject::connect(editor.Main.get(), &TForm1::Closed, &app, &QApplication::quit);
    app.setQuitOnLastWindowClosed(false);
    const int result = app.exec();
    WriteWindowPositions(*store, editor.PlacedWindows());
    return result;
}

} // namespace rindo

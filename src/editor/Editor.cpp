#include "editor/Editor.h"

#include "editor/Dialogs.h"
#include "editor/MainWindow.h"
#include "editor/NewPuzzleDialog.h"
#include "editor/PelkoImage.h"
#include "editor/ToolPalette.h"
#include "base/LetterTables.h"
#include "base/LanguageTexts.h"
#include "editor/AboutBox.h"
#include "files/PuzzleFile.h"

#include <QApplication>
#include <QToolButton>

namespace rindo {

TEditor::TEditor(TDialogs& dialogs) : Renderer(Rindo, &Pictures), State{Rindo, Renderer, dialogs}
{
    Main = std::make_unique<TForm1>(State);
    State.Main = Main.get();
    const QSize screen = Main->ScreenSize();
    State.ZoomSizes = ComputeZoomSizes(screen.width(), screen.height());
    Renderer.SetCellSize(State.ZoomSizes[size_t(State.ZoomLevel)]);
    About = std::make_unique<TFAbout>();
    State.About = About.get();
    NewDialog = std::make_unique<TFNew>(State);
    State.NewDialog = NewDialog.get();
    Palette = std::make_unique<TTool1>(State);
    State.Palette = Palette.get();
}

TEditor::~TEditor()
{
    // The windows go first; none may reach the palette after that.
    State.Palette = nullptr;
}

void TEditor::ApplyCaptions(const std::vector<std::string>& captions)
{
    Main->ApplyCaptions(captions);
    Palette->ApplyCaptions(captions);
    About->ApplyCaptions(captions);
    NewDialog->ApplyCaptions(captions);
}

TPlacedWindows TEditor::PlacedWindows() const
{
    TPlacedWindows windows{};
    windows[pwTool] = Palette.get();
    windows[pwForm] = Main.get();
    windows[pwNew] = NewDialog.get();
    return windows;
}

void TEditor::Start(const std::vector<std::string>& arguments, QSettings& store, QSize screen)
{
    Rindo.NewPuzzle(10, 10);
    Rindo.Direction = 0;
    Main->move(0, 0);
    ReadWindowPositions(store, PlacedWindows(), screen);
    About->BecomeDialog();
    PullBackOffScreen(QApplication::topLevelWidgets(), screen);
    Main->RecreateGridView();
    Rindo.Renumber(-1, -1);
    OpenCommandLineFile(arguments);
    Palette->BNClick(Palette->BNagyit);
    Palette->BSzClick(Palette->BSzNincs);
    Palette->BVisiClick(Palette->BVAll);
}

void TEditor::OpenCommandLineFile(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return;
    const std::string& name = arguments.front();
    const std::string upper = ToUpperLetters(name);
    if (upper.find(".KVW") == std::string::npos && upper.find(".KVS") == std::string::npos)
        return;
    Rindo.FreeCells();
    Rindo.FileName = name;
    if (!LoadFromFile(Rindo)) {
        State.Dialogs.Beep();
        State.Dialogs.Message(Main.get(), LanguageText(153), LanguageText(154));
        Rindo.NewPuzzle(10, 10);
        Rindo.Renumber(-1, -1);
    }
}

} // namespace rindo

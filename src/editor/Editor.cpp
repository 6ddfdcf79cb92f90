/*
 * Builds the editor's objects in dependency order, wires each into the shared state so the windows
 * can reach one another, then runs the start-up sequence. The constructor creates the main window
 * first and derives the zoom table from its screen size. It sets the renderer's square size from
 * the current zoom level before the other windows exist. The lexicon database is built from the
 * data folder and also handed to the puzzle. start then makes a 10 × 10 puzzle, restores window
 * positions, opens a file named on the command line and sets the first view through the palette's
 * own button handlers.
 */
#include "editor/Editor.h"

#include "base/LanguageTexts.h"
#include "base/LetterTables.h"
#include "editor/AboutBox.h"
#include "editor/Dialogs.h"
#include "editor/GridView.h"
#include "editor/LexiconDialog.h"
#include "editor/MainWindow.h"
#include "editor/NewPuzzleDialog.h"
#include "editor/ToolPalette.h"
#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"

#include <QApplication>
#include <QToolButton>

namespace rindo {

Editor::Editor(Dialogs& dialogs, const std::string& dataFolder)
    : renderer(rindo, &pictures), state{rindo, renderer, dialogs}
{
    mainWindow = std::make_unique<MainWindow>(state);
    state.mainWindow = mainWindow.get();
    const QSize screen = mainWindow->screenSize();
    // The zoom table depends on the screen, so it can only be filled once the main window can
    // report the screen size.
    state.zoomSizes = ComputeZoomSizes(screen.width(), screen.height());
    // zoomLevel starts at 1 in the shared state, so the renderer begins with the second entry of
    // the zoom table.
    renderer.SetCellSize(state.zoomSizes[size_t(state.zoomLevel)]);
    aboutBox = std::make_unique<AboutBox>();
    state.aboutBox = aboutBox.get();
    newPuzzleDialog = std::make_unique<NewPuzzleDialog>(state);
    state.newPuzzleDialog = newPuzzleDialog.get();
    palette = std::make_unique<ToolPalette>(state);
    state.palette = palette.get();
    const TFolders folders = FoldersFor(dataFolder);
    gdb = std::make_unique<TGDB>(folders.Style, folders.Lexicon, folders.Index);
    state.gdb = gdb.get();
    // The puzzle and the windows use the same database object, which this editor owns.
    rindo.Lexicon = gdb.get();
    lexiconDialog = std::make_unique<LexiconDialog>(state, *gdb);
    state.lexiconDialog = lexiconDialog.get();
    state.openLexiconSettings = [this](QWidget* parent) { lexiconDialog->openSettings(parent); };
}

Editor::~Editor()
{
    // The windows go first; none may reach the palette after that.
    state.palette = nullptr;
}

void Editor::applyCaptions(const std::vector<std::string>& captions)
{
    mainWindow->applyCaptions(captions);
    palette->applyCaptions(captions);
    aboutBox->applyCaptions(captions);
    newPuzzleDialog->applyCaptions(captions);
    lexiconDialog->applyCaptions(captions);
}

TPlacedWindows Editor::placedWindows() const
{
    // Only these four windows get a slot; the about box has no saved position.
    TPlacedWindows windows{};
    windows[pwTool] = palette.get();
    windows[pwForm] = mainWindow.get();
    windows[pwNew] = newPuzzleDialog.get();
    windows[pwDataBase] = lexiconDialog.get();
    return windows;
}

void Editor::start(const std::vector<std::string>& arguments, QSettings& store, QSize screen)
{
    rindo.NewPuzzle(10, 10);
    rindo.Direction = 0;
    mainWindow->move(0, 0);
    ReadWindowPositions(store, placedWindows(), screen);
    aboutBox->becomeDialog();
    // Runs after the saved positions are applied, so a window restored outside the current screen
    // is brought back onto it.
    PullBackOffScreen(QApplication::topLevelWidgets(), screen);
    mainWindow->recreateGridView();
    rindo.Renumber(-1, -1);
    openCommandLineFile(arguments);
    // Going through the palette's handlers, as a click would, keeps the buttons' enabled and
    // checked states in step with the puzzle and resizes the main window.
    palette->onZoomClicked(palette->zoomInButton);
    palette->onSymmetryClicked(palette->noSymmetryButton);
    palette->onViewModeClicked(palette->fullViewButton);
}

void Editor::openCommandLineFile(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return;
    const std::string& name = arguments.front();
    // The extension test ignores case and looks for the text anywhere in the name; any other name
    // is ignored without a message.
    const std::string upper = ToUpperLetters(name);
    if (upper.find(".KVW") == std::string::npos && upper.find(".KVS") == std::string::npos)
        return;
    rindo.FreeCells();
    rindo.FileName = name;
    // On a failed load the user hears a beep and sees a message, and a fresh 10 × 10 puzzle
    // replaces whatever was partly read.
    if (!LoadFromFile(rindo)) {
        state.dialogs.Beep();
        state.dialogs.Message(mainWindow.get(), LanguageText(Text::FileNotLoaded), LanguageText(Text::LoadError));
        rindo.NewPuzzle(10, 10);
        rindo.Renumber(-1, -1);
    }
}

} // namespace rindo

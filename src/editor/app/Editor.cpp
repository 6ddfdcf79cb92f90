/*
 * Builds the editor's object graph. The renderer and state are set up around the puzzle first.
 * Then each window is created in a fixed order and registered in state so the others can reach it,
 * with the lexicons opened before the windows that take them. connectWindows wires the signals
 * between windows. start sets up the first puzzle and the window layout, and openRecoveredPuzzle
 * swaps in a recovery copy. The destructor clears the state's and puzzle's pointers before the
 * members are destroyed.
 */
#include "editor/app/Editor.h"

#include "base/Folders.h"
#include "base/LanguageTexts.h"
#include "base/LetterTables.h"
#include "editor/app/AboutBox.h"
#include "editor/app/WindowsOnScreen.h"
#include "editor/clues/ClueEditorDialog.h"
#include "editor/clues/DefinitionsDialog.h"
#include "editor/export/ExportDialog.h"
#include "editor/fill/FillDialog.h"
#include "editor/grid/FeasibilityMarks.h"
#include "editor/grid/GridView.h"
#include "editor/grid/MainWindow.h"
#include "editor/lexicon/LexiconDialog.h"
#include "editor/newpuzzle/NewPuzzleDialog.h"
#include "editor/palette/ToolPalette.h"
#include "editor/print/PrintWindow.h"
#include "editor/settings/ArrowStyleEditor.h"
#include "editor/settings/SettingsDialog.h"
#include "editor/widgets/Dialogs.h"
#include "editor/wordsearch/WordSearchWindow.h"
#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/PuzzleCopy.h"
#include "lexicon/LetterClassFile.h"

#include <QToolButton>

namespace rindo {

namespace {

// The lexicons of the data folder with the letter classes and weight preset 1,
// as the lexicon dialog starts with them.
std::unique_ptr<TGDB> OpenLexicons(const std::string& dataFolder)
{
    const TFolders folders = FoldersFor(dataFolder);
    auto gdb = std::make_unique<TGDB>(folders.Style, folders.Lexicon, folders.Index);
    // The lexicon list is refreshed before the letter classes and the weight preset are applied.
    // An empty class file text leaves the classes as they are.
    gdb->RefreshLexiconList();
    if (const std::string classes = ReadLetterClassFile(gdb->StyleFolder()); !classes.empty())
        gdb->SetLetterClassText(classes);
    gdb->LoadWeightPreset(1);
    return gdb;
}

} // namespace

Editor::Editor(Dialogs& dialogs, const std::string& dataFolder)
    : renderer(rindo, &pictures), state{rindo, renderer, dialogs}
{
    mainWindow = std::make_unique<MainWindow>(state);
    state.mainWindow = mainWindow.get();
    // The zoom sizes depend on the screen, so they are computed once the main window exists. The
    // cell size then follows the current zoom level.
    const QSize screen = mainWindow->screenSize();
    state.zoomSizes = ComputeZoomSizes(screen.width(), screen.height());
    renderer.SetCellSize(state.zoomSizes[size_t(state.zoomLevel)]);
    aboutBox = std::make_unique<AboutBox>();
    state.aboutBox = aboutBox.get();
    // The word search, fill and lexicon dialogs take *lexicons, so they must be created after it.
    lexicons = OpenLexicons(dataFolder);
    state.lexicons = lexicons.get();
    rindo.Lexicon = lexicons.get();
    wordSearch = std::make_unique<WordSearchWindow>(state, *lexicons);
    state.wordSearch = wordSearch.get();
    newPuzzleDialog = std::make_unique<NewPuzzleDialog>(state);
    state.newPuzzleDialog = newPuzzleDialog.get();
    fillDialog = std::make_unique<FillDialog>(state, *lexicons);
    state.fillDialog = fillDialog.get();
    clueEditor = std::make_unique<ClueEditorDialog>(state);
    state.clueEditor = clueEditor.get();
    definitionsDialog = std::make_unique<DefinitionsDialog>(state);
    state.definitionsDialog = definitionsDialog.get();
    exportDialog = std::make_unique<ExportDialog>(state);
    state.exportDialog = exportDialog.get();
    palette = std::make_unique<ToolPalette>(state);
    state.palette = palette.get();
    arrowStyleEditor = std::make_unique<ArrowStyleEditor>(state);
    state.arrowStyleEditor = arrowStyleEditor.get();
    settingsDialog = std::make_unique<SettingsDialog>(state);
    state.settingsDialog = settingsDialog.get();
    printWindow = std::make_unique<PrintWindow>(state);
    state.printWindow = printWindow.get();
    lexiconDialog = std::make_unique<LexiconDialog>(state, *lexicons);
    state.lexiconDialog = lexiconDialog.get();
    state.openLexiconSettings = [this](QWidget* parent) {
        // The grid's check reads the lexicons the dialog may change: checked again afterwards.
        FeasibilityMarks& marks = FeasibilityMarks::of(*mainWindow->gridView);
        // The check is stopped while the dialog may change the lexicons. gridChanged then starts
        // it again on the new data.
        marks.stop();
        lexiconDialog->openSettings(parent);
        marks.gridChanged();
    };
    // The word search asks for the fill options each time it needs them, so it always sees the
    // dialog's current settings.
    wordSearch->setFillOptions([this] { return fillDialog->options(); });
    connectWindows();
}

void Editor::connectWindows()
{
    MainWindow* main = mainWindow.get();
    GridView* grid = main->gridView;
    ToolPalette* tools = palette.get();
    // With the palette as context, the connection is dropped when the palette is destroyed.
    QObject::connect(newPuzzleDialog.get(), &NewPuzzleDialog::puzzleCreated, tools, [main, tools] {
        main->fitToPuzzle();
        tools->showCurrentView();
    });
    QObject::connect(exportDialog.get(), &ExportDialog::puzzleDrawn, tools, &ToolPalette::showCurrentView);
    QObject::connect(fillDialog.get(), &FillDialog::resultWritten, grid, [grid] {
        grid->RedrawView();
        grid->showCursor();
    });
    QObject::connect(fillDialog.get(), &FillDialog::closedAfterRun, wordSearch.get(), &WordSearchWindow::clearPattern);
    QObject::connect(wordSearch.get(), &WordSearchWindow::entryDone, main, &MainWindow::bringToFront);
}

Editor::~Editor()
{
    // The windows go first; none may reach the palette after that.
    state.palette = nullptr;
    // Members are destroyed in reverse order: the palette before the word search, the windows
    // before state, and the lexicons before rindo. The pointers are cleared so that nothing
    // destroyed later reaches a window or lexicon that is already gone.
    state.wordSearch = nullptr;
    state.fillDialog = nullptr;
    rindo.Lexicon = nullptr;
}

void Editor::applyCaptions(const std::vector<std::string>& captions)
{
    mainWindow->applyCaptions(captions);
    palette->applyCaptions(captions);
    aboutBox->applyCaptions(captions);
    newPuzzleDialog->applyCaptions(captions);
    wordSearch->applyCaptions(captions);
    fillDialog->applyCaptions(captions);
    clueEditor->applyCaptions(captions);
    definitionsDialog->applyCaptions(captions);
    exportDialog->applyCaptions(captions);
    arrowStyleEditor->applyCaptions(captions);
    settingsDialog->applyCaptions(captions);
    printWindow->applyCaptions(captions);
    lexiconDialog->applyCaptions(captions);
}

TPlacedWindows Editor::placedWindows() const
{
    TPlacedWindows windows{};
    windows[pwTool] = palette.get();
    windows[pwForm] = mainWindow.get();
    windows[pwNew] = newPuzzleDialog.get();
    windows[pwAutoSearch] = wordSearch.get();
    windows[pwAutomata] = fillDialog.get();
    windows[pwClue] = clueEditor.get();
    windows[pwExtra] = settingsDialog.get();
    windows[pwMeghatarozasok] = definitionsDialog.get();
    windows[pwOutPut] = exportDialog.get();
    windows[pwDataBase] = lexiconDialog.get();
    return windows;
}

void Editor::start(const std::vector<std::string>& arguments, QSettings& store, QSize screen)
{
    state.store = &store;
    rindo.NewPuzzle(10, 10);
    rindo.Direction = 0;
    // ReadWindowPositions keeps a window's current position when the store lacks it, so the main
    // window's default is the screen's corner.
    mainWindow->move(0, 0);
    const TPlacedWindows windows = placedWindows();
    const auto restored = ReadWindowPositions(store, windows, screen);
    aboutBox->becomeDialog();
    mainWindow->recreateGridView();
    rindo.Renumber(-1, -1);
    openCommandLineFile(arguments);
    // The palette's click handlers run with its buttons, so the view is set up just as if the user
    // had clicked them.
    palette->onZoomClicked(palette->zoomInButton);
    palette->onSymmetryClicked(palette->noSymmetryButton);
    palette->onViewModeClicked(palette->fullViewButton);
    // Once the main window has its size for the puzzle.
    for (QWidget* window : windows)
        KeepOnScreen(*window, screen);
    // The windows that show their changes on the grid at once.
    for (const TPlacedWindow id : {pwAutomata, pwClue, pwMeghatarozasok, pwOutPut, pwDataBase})
        if (!restored[id])
            OpenBesideOnce(*windows[id], *mainWindow, {palette.get(), wordSearch.get()});
}

void Editor::openCommandLineFile(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return;
    const std::string& name = arguments.front();
    const std::string upper = ToUpperLetters(name);
    // Only the first argument is looked at. The extension is matched anywhere in the upper-cased
    // name, so "a.kvw" and "A.KVS" both pass.
    if (upper.find(".KVW") == std::string::npos && upper.find(".KVS") == std::string::npos)
        return;
    // LoadFromFile reads the file named by rindo.FileName, so the old cells are freed and the name
    // is set first.
    rindo.FreeCells();
    rindo.FileName = name;
    if (!LoadFromFile(rindo)) {
        state.dialogs.Beep();
        state.dialogs.Message(mainWindow.get(), LanguageText(Text::FileNotLoaded), LanguageText(Text::LoadError));
        // On failure the user gets a beep and a message, and the editor starts from a fresh
        // numbered 10 × 10 puzzle.
        rindo.NewPuzzle(10, 10);
        rindo.Renumber(-1, -1);
    }
}

void Editor::openRecoveredPuzzle(const TPuzzleCopy& copy)
{
    copy.CopyTo(rindo);
    // The old puzzle's undo and redo steps would not fit the copy, so both are cleared. The
    // scroll, anchor and cursor go back to the origin.
    rindo.ClearUndo();
    rindo.ClearRedo();
    rindo.MarkUnsaved();
    rindo.ScrollX = rindo.ScrollY = 0;
    rindo.Anchor = rindo.Cursor = TPoint{};
    renderer.SetCellSize(state.zoomSizes[size_t(state.zoomLevel)]);
    mainWindow->fitToPuzzle();
    palette->showCurrentView();
}

} // namespace rindo

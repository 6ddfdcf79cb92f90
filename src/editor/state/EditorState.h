// What the editor's windows share for the whole run: the puzzle, the renderer
// (whose CellSize is the square size of the grid view), the modal boxes, the
// zoom, and the windows themselves. A window sees the classes of its own room
// only; the rooms that open windows (app, grid, palette) see them all.
#pragma once

#include "editor/state/ZoomSizes.h"

#include <functional>

class QDialog;
class QSettings;
class QWidget;

namespace rindo {

class TRindo;
class TRenderer;
class Dialogs;
class MainWindow;
class ToolPalette;
class NewPuzzleDialog;
class TGDB;
class WordSearchWindow;
class FillDialog;
class ClueEditorDialog;
class DefinitionsDialog;
class ExportDialog;
class SettingsDialog;
class ArrowStyleEditor;
class PrintWindow;
class LexiconDialog;

struct EditorState {
    TRindo& rindo;
    TRenderer& renderer;
    Dialogs& dialogs;
    TZoomSizes zoomSizes{};
    int zoomLevel = 1;
    MainWindow* mainWindow = nullptr;
    ToolPalette* palette = nullptr;
    NewPuzzleDialog* newPuzzleDialog = nullptr;
    ExportDialog* exportDialog = nullptr;
    LexiconDialog* lexiconDialog = nullptr;
    QDialog* aboutBox = nullptr;
    TGDB* lexicons = nullptr;
    WordSearchWindow* wordSearch = nullptr;
    FillDialog* fillDialog = nullptr;
    // Opens the lexicon dialog modally with its settings tab only.
    std::function<void(QWidget* parent)> openLexiconSettings{};
    ClueEditorDialog* clueEditor = nullptr;
    DefinitionsDialog* definitionsDialog = nullptr;
    SettingsDialog* settingsDialog = nullptr;
    ArrowStyleEditor* arrowStyleEditor = nullptr;
    PrintWindow* printWindow = nullptr;
    QSettings* store = nullptr; // the settings kept between runs; null when there is none
};

} // namespace rindo

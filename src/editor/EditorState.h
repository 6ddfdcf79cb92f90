// What the editor's windows share for the whole run: the puzzle, the renderer
// (whose CellSize is the square size of the grid view), the modal boxes, the
// zoom, and the windows themselves, which call each other's commands.
#pragma once

#include "editor/ZoomSizes.h"

#include <functional>

class QDialog;
class QWidget;

namespace rindo {

class TRindo;
class TRenderer;
class Dialogs;
class MainWindow;
class ToolPalette;
class NewPuzzleDialog;
class LexiconDialog;
class TGDB;

struct EditorState {
    TRindo& rindo;
    TRenderer& renderer;
    Dialogs& dialogs;
    TZoomSizes zoomSizes{};
    int zoomLevel = 1;
    MainWindow* mainWindow = nullptr;
    ToolPalette* palette = nullptr;
    NewPuzzleDialog* newPuzzleDialog = nullptr;
    TGDB* gdb = nullptr;
    LexiconDialog* lexiconDialog = nullptr;
    // Opens the lexicon dialog modally with its settings tab only.
    std::function<void(QWidget* parent)> openLexiconSettings{};
    QDialog* aboutBox = nullptr;
};

} // namespace rindo

// What the editor's windows share for the whole run: the puzzle, the renderer
// (whose CellSize is the square size of the grid view), the modal boxes, the
// zoom, and the windows themselves, which call each other's commands.
#pragma once

#include "editor/ZoomSizes.h"

class QDialog;

namespace rindo {

class TRindo;
class TRenderer;
class Dialogs;
class MainWindow;
class ToolPalette;
class NewPuzzleDialog;
class SettingsDialog;
class ArrowStyleEditor;
class PrintWindow;

struct EditorState {
    TRindo& rindo;
    TRenderer& renderer;
    Dialogs& dialogs;
    TZoomSizes zoomSizes{};
    int zoomLevel = 1;
    MainWindow* mainWindow = nullptr;
    ToolPalette* palette = nullptr;
    NewPuzzleDialog* newPuzzleDialog = nullptr;
    QDialog* aboutBox = nullptr;
    SettingsDialog* settingsDialog = nullptr;
    ArrowStyleEditor* arrowStyleEditor = nullptr;
    PrintWindow* printWindow = nullptr;
};

} // namespace rindo

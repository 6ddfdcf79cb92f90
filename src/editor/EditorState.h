// What the editor's windows share for the whole run: the puzzle, the renderer
// (whose CellSize is the square size of the grid view), the modal boxes, the
// zoom, and the windows themselves, which call each other's commands.
#pragma once

#include "editor/ZoomSizes.h"

class QDialog;

namespace rindo {

class TRindo;
class TRenderer;
class TDialogs;
class TForm1;
class TTool1;
class TFNew;

struct TEditorState {
    TRindo& Rindo;
    TRenderer& Renderer;
    TDialogs& Dialogs;
    TZoomSizes ZoomSizes{};
    int ZoomLevel = 1;
    TForm1* Main = nullptr;
    TTool1* Palette = nullptr;
    TFNew* NewDialog = nullptr;
    QDialog* About = nullptr;
};

} // namespace rindo

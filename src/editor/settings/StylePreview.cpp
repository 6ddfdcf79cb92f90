/*
 * Runs one arrow-style section on a Qt painter, with the line widths the renderer gives at a
 * chosen square size.
 */
#include "editor/settings/StylePreview.h"

#include "model/Rindo.h"
#include "qt/QtCanvas.h"
#include "render/DrawingLimits.h"
#include "render/Renderer.h"

namespace rindo {

TArrowRun DrawStyleSection(QPainter& painter, TRenderer& renderer, const std::string& style,
                           const std::string& section, int cellSize, int x, int y, bool swap, bool mirror,
                           TColor pen)
{
    // ThinPx is read while the renderer has the preview's size, and the old size is put back at
    // once, so the grid view keeps its square size.
    const int kept = renderer.CellSize;
    renderer.SetCellSize(cellSize);
    const TArrowStyleFrame frame{cellSize, 0, 0, renderer.ThinPx, SanePerMille(renderer.Rindo.ThinLine),
                                 SanePerMille(renderer.Rindo.ThickLine)};
    renderer.SetCellSize(kept);
    TQtCanvas canvas(painter);
    canvas.Pen = {pen, 1};
    return RunArrowStyle(canvas, frame, x, y, style, section, swap, mirror);
}

} // namespace rindo

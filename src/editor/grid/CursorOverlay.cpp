/*
 * Draws the grid view's cursor overlay onto a TCanvas, in squares scaled by the cell size and
 * shifted by the scroll position. The overlay is the selection rectangle when anchor and cursor
 * differ, the direction box in the cursor square, and a triangle toward each side the view can
 * still scroll. DrawCursorOverlay calls them in that order and then resets the pen mode to Copy,
 * since each part leaves an XOR pen on the shared canvas.
 */
#include "editor/grid/CursorOverlay.h"

#include "model/Rindo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rindo {

namespace {

void DrawDirectionBox(TCanvas& canvas, const TRindo& rindo, int S)
{
    // Directions above 1 get no box; 0 draws it across, 1 down.
    if (rindo.Direction > 1)
        return;
    const int c = rindo.Cursor.x - rindo.ScrollX;
    const int r = rindo.Cursor.y - rindo.ScrollY;
    // The box across; the box down is the same shape with the axes swapped.
    const std::pair<int, int> shape[5] = {{S / 5, S / 5},
                                          {S - S / 4, S / 5},
                                          {S - S / 10, S / 2},
                                          {S - S / 4, S - S / 5},
                                          {S / 5, S - S / 5}};
    // With S = 40 the across points are (8,8), (30,8), (36,20), (30,32) and (8,32) from the
    // square's corner, a shape pointing right; down swaps each pair.
    std::vector<TPixelPoint> points;
    for (const auto& [along, across] : shape)
        points.push_back(rindo.Direction == 0 ? TPixelPoint{c * S + along, r * S + across}
                                              : TPixelPoint{c * S + across, r * S + along});
    // Repeating the first point closes the outline.
    points.push_back(points.front());
    canvas.Pen = {CursorPenColor, S / 80, TPenMode::Xor};
    canvas.Polyline(points);
}

void DrawScrollTriangles(TCanvas& canvas, const TRindo& rindo, int S, int viewWidth, int viewHeight)
{
    constexpr int m = 8;
    const int cx = viewWidth / 2;
    const int cy = viewHeight / 2;
    canvas.Pen = {CursorPenColor, 1, TPenMode::Xor};
    canvas.Brush = {ScrollBrushColor, false};
    // The right triangle shows while columns remain past the view. With Width 20, viewWidth 401
    // and S 40, 400 / 40 = 10 columns are visible, so it shows while ScrollX is below 10.
    if (rindo.ScrollX < rindo.Width - (viewWidth - 1) / S) {
        // Each triangle spans 2 × m = 16 pixels and sits 2 × m pixels from the view's centre, on
        // its own side.
        const int x = cx + 2 * m, y = cy;
        canvas.Polygon({{x - m, y - m}, {x - m, y + m}, {x + m, y}});
    }
    if (rindo.ScrollY < rindo.Height - (viewHeight - 1) / S) {
        const int x = cx, y = cy + 2 * m;
        canvas.Polygon({{x - m, y - m}, {x + m, y - m}, {x, y + m}});
    }
    if (rindo.ScrollX > 0) {
        const int x = cx - 2 * m, y = cy;
        canvas.Polygon({{x + m, y - m}, {x + m, y + m}, {x - m, y}});
    }
    if (rindo.ScrollY > 0) {
        const int x = cx, y = cy - 2 * m;
        canvas.Polygon({{x - m, y + m}, {x + m, y + m}, {x, y - m}});
    }
}

} // namespace

void DrawSelection(TCanvas& canvas, const TRindo& rindo, int S)
{
    // The corners are inclusive. Anchor (2,3) and cursor (5,1), with no scroll and S 20, give x
    // 2..5 and y 1..3: the rectangle from (40,20) to (120,80).
    const int x1 = std::min(rindo.Anchor.x, rindo.Cursor.x) - rindo.ScrollX;
    const int x2 = std::max(rindo.Anchor.x, rindo.Cursor.x) - rindo.ScrollX;
    const int y1 = std::min(rindo.Anchor.y, rindo.Cursor.y) - rindo.ScrollY;
    const int y2 = std::max(rindo.Anchor.y, rindo.Cursor.y) - rindo.ScrollY;
    canvas.Pen = {clBlack, 1, TPenMode::Xor};
    canvas.Brush = {RGBColor(0, 255, 0), false};
    canvas.Polygon({{x1 * S, y1 * S}, {(x2 + 1) * S, y1 * S}, {(x2 + 1) * S, (y2 + 1) * S}, {x1 * S, (y2 + 1) * S}});
}

void DrawCursorOverlay(TCanvas& canvas, const TRindo& rindo, int cellSize, int viewWidth, int viewHeight)
{
    if (rindo.Anchor != rindo.Cursor)
        DrawSelection(canvas, rindo, cellSize);
    DrawDirectionBox(canvas, rindo, cellSize);
    DrawScrollTriangles(canvas, rindo, cellSize, viewWidth, viewHeight);
    canvas.Pen.Mode = TPenMode::Copy;
}

} // namespace rindo

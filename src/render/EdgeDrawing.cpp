// The four edges of a square: thin, dashed or thick bars centred on the grid
// line. Lines are filled rectangles rather than pen strokes so that their pixel
// extent is exact on every canvas.
#include "model/Rindo.h"
#include "render/DrawingLimits.h"
#include "render/Renderer.h"

#include <cmath>

namespace rindo {

namespace {

// Per side: the step to the neighbour across it and the neighbour's facing side.
struct TSideGeometry {
    int dx;
    int dy;
    int facing;
    bool vertical;
    int offsetX; // where the line lies, in squares from the square's corner
    int offsetY;
};

TSideGeometry Geometry(int side)
{
    switch (side) {
    case sideRight: return {1, 0, sideLeft, true, 1, 0};
    case sideLeft: return {-1, 0, sideRight, true, 0, 0};
    case sideBottom: return {0, 1, sideTop, false, 0, 1};
    default: return {0, -1, sideBottom, false, 0, 0};
    }
}

// Squares that get a thin line towards a neighbour of the same family.
bool LinedNeighbour(TCellKind self, TCellKind neighbour)
{
    const bool solid = neighbour == ckClue || neighbour == ckBlack || neighbour == ckPicture ||
                       neighbour == ckPicturePart;
    return self == ckMargin ? solid : solid || neighbour == ckMargin;
}

bool InArray(int x, int y) { return x >= MinGridIndex && y >= MinGridIndex && x <= MaxGridIndex && y <= MaxGridIndex; }

} // namespace

void TRenderer::DrawSquareEdges(TCanvas& canvas, int x, int y, int left, int top)
{
    for (const int side : {sideRight, sideLeft, sideBottom, sideTop})
        DrawEdge(canvas, x, y, side, left, top);
    canvas.Pen.Width = ThinPx;
}

void TRenderer::DrawEdge(TCanvas& canvas, int x, int y, int side, int left, int top)
{
    const int S = CellSize;
    const TSideGeometry g = Geometry(side);
    const int at = g.vertical ? left + g.offsetX * S : top + g.offsetY * S;
    const int from = g.vertical ? top : left;
    const int to = from + S;
    if (const TNBetu* square = Rindo.Letter(x, y)) {
        const TBorder& edge = square->Borders[side];
        DrawEdgeLine(canvas, edge.Style, edge.Shown, g.vertical, at, from, to);
        return;
    }
    const int nx = x + g.dx;
    const int ny = y + g.dy;
    if (!InArray(nx, ny))
        return;
    if (const TNBetu* neighbour = Rindo.Letter(nx, ny)) {
        const TBorder& edge = neighbour->Borders[g.facing];
        DrawEdgeLine(canvas, edge.Style, edge.Shown, g.vertical, at, from, to);
    } else if (LinedNeighbour(Rindo.Cell(x, y).Kind, Rindo.Cell(nx, ny).Kind)) {
        DrawEdgeLine(canvas, edgeThin, 0, g.vertical, at, from, to);
    }
}

void TRenderer::DrawEdgeLine(TCanvas& canvas, uint8_t style, uint8_t shown, bool vertical, int at, int from, int to)
{
    bool thick = style == edgeThick;
    if (Rindo.View.LineMode == 1)
        thick = false;
    else if (Rindo.View.LineMode == 2 && thick)
        thick = shown != 0;
    const TColor line = View(Rindo.LineColor, clBlack);
    if (style != edgeDashed) {
        Bar(canvas, vertical, at, from, to, thick ? ThickPx : ThinPx, line);
        return;
    }
    // Dashed edges are always thin: line, gap in the base colour, line, ...
    const int count = SaneDashCount(Rindo.DashCount, to - from);
    const TColor gap = View(-1, clWhite);
    int start = from;
    for (int i = 0; i < count; ++i) {
        const int end = i + 1 == count ? to : from + int(std::nearbyint(double(to - from) * (i + 1) / count));
        Bar(canvas, vertical, at, start, i + 1 == count ? end : end - 1, ThinPx, i % 2 == 0 ? line : gap);
        start = end;
    }
}

// A line from `from` to `to` inclusive, `width` pixels wide, centred on `at`.
void TRenderer::Bar(TCanvas& canvas, bool vertical, int at, int from, int to, int width, TColor colour)
{
    canvas.Pen = {colour, 1};
    canvas.Brush = {colour, false};
    const int near = at - width / 2;
    const int far = at + width / 2 + 1;
    if (vertical)
        canvas.Rectangle({near, from, far, to + 1});
    else
        canvas.Rectangle({from, near, to + 1, far});
}

} // namespace rindo

// Letter squares: fill, markers, edges, letter, clue number, and the parts of
// bend marks and clue arrows that reach into the square from its neighbours.
#include "model/Rindo.h"
#include "render/DrawingLimits.h"
#include "render/FittedText.h"
#include "render/Renderer.h"

#include <algorithm>

namespace rindo {

void TRenderer::DrawLetterSquare(TCanvas& canvas, const TNBetu& square, int x, int y, int left, int top)
{
    const int S = CellSize;
    const TColor fill = View(square.Color, clWhite);
    canvas.Pen = {fill, 1};
    canvas.Brush = {fill, false};
    canvas.Rectangle({left, top, left + S + 1, top + S + 1});
    if (!Rindo.View.HideMarkers)
        DrawMarkers(canvas, square, left, top);
    DrawSquareEdges(canvas, x, y, left, top);
    DrawNumber(canvas, square, left, top);
    bool reached = false;
    if (!Rindo.View.HideArrows) {
        const TColor arrow = View(Rindo.ArrowColor, clBlack);
        canvas.Pen = {arrow, ThinPx};
        canvas.Brush = {arrow, false};
        reached = DrawBendMarks(canvas, x, y, left, top);
        canvas.Font.Color = View(Rindo.ClueColor, clBlack);
        reached = DrawNeighbourArrows(canvas, x, y, left, top) || reached;
    }
    // The letter comes after the arrows, with a rim of the square's colour
    // around its strokes when something reached in, so that an arrow never
    // hides or touches an accent.
    DrawLetter(canvas, square, left, top, reached ? std::optional<TColor>(fill) : std::nullopt);
}

void TRenderer::DrawMarkers(TCanvas& canvas, const TNBetu& square, int left, int top)
{
    const int S = CellSize;
    canvas.Pen = {View(Rindo.CircleColor, clBlack), ThinPx};
    if (square.Circle || square.CircleNumber > 0)
        RunArrowStyle(canvas, left - OffsetX, top - OffsetY, "[Marker]", false, false);
    canvas.Pen = {clBlack, ThinPx};
    const int textX = left + S - ThickPx - S / 20;
    const int textY = top + S - ThickPx - S / 20;
    canvas.HorzAlign = THorzAlign::Right;
    canvas.VertAlign = TVertAlign::Baseline;
    // Blanks on both sides widen the cut-out behind the number.
    const auto padded = [](int n) {
        std::string text(1, ' ');
        text += std::to_string(n);
        text += ' ';
        return text;
    };
    const auto setMarkFont = [&] {
        SetFont(canvas, Rindo.MarkFont, Rindo.MarkFont, FontHeight(Rindo.MarkSize), View(Rindo.MarkColor, clBlack));
    };
    if (square.CircleNumber > 0) {
        // The opaque background cuts the number out of the circle.
        canvas.Brush = {View(square.Color, clWhite), false};
        setMarkFont();
        canvas.TextOut(textX, textY, padded(square.CircleNumber));
    }
    canvas.Brush.Clear = true;
    if (square.MarkNumber > 0) {
        setMarkFont();
        canvas.TextOut(textX, textY, padded(square.MarkNumber));
    }
}

void TRenderer::DrawLetter(TCanvas& canvas, const TNBetu& square, int left, int top, std::optional<TColor> rim)
{
    const int S = CellSize;
    canvas.Brush.Clear = true;
    canvas.HorzAlign = THorzAlign::Center;
    canvas.VertAlign = TVertAlign::Bottom;
    if (Rindo.View.GivenOnly && !square.Given)
        return;
    std::string text(1, square.Letter);
    if (square.Letter2 != 0)
        text += square.Letter2;
    else if (square.Letter == ' ')
        return;
    SetFont(canvas, square.FontName, Rindo.LetterFont, FontHeight(Rindo.LetterSize), View(Rindo.LetterColor, clBlack));
    const int x = left + S / 2, y = top + LetterBaseline();
    if (rim)
        TextOutWithin(canvas, x, y, text, TextRoom(S), *rim, std::max(1, S / 48));
    else
        TextOutWithin(canvas, x, y, text, TextRoom(S));
}

int TRenderer::LetterBaseline() const
{
    return CellSize - CellSize * (1000 - SanePerMille(Rindo.LetterSize)) / 2000;
}

void TRenderer::DrawNumber(TCanvas& canvas, const TNBetu& square, int left, int top)
{
    const int mode = Rindo.View.NumberMode;
    if (square.Number <= 0 || mode == 2 || (mode == 0 && !square.NumberShown))
        return;
    const int S = CellSize;
    SetFont(canvas, Rindo.NumberFont, Rindo.NumberFont, FontHeight(Rindo.NumberSize),
            View(Rindo.NumberColor, clBlack));
    canvas.Brush.Clear = true; // the edges leave their own brush
    canvas.HorzAlign = THorzAlign::Left;
    canvas.VertAlign = TVertAlign::Baseline;
    canvas.TextOut(left + S / 20 + ThickPx, top + S / 20 + ThickPx + canvas.TextMetrics().Ascent,
                   std::to_string(square.Number));
}

// A down word arrives from above and goes on to the right.
bool TRenderer::IsBendA(int x, int y) const
{
    return Rindo.StartsAcross(x, y) && !Rindo.EndsAcross(x, y) && !Rindo.StartsDown(x, y) && Rindo.EndsDown(x, y);
}

// An across word arrives from the left and goes on downward.
bool TRenderer::IsBendB(int x, int y) const
{
    return Rindo.StartsDown(x, y) && !Rindo.EndsDown(x, y) && !Rindo.StartsAcross(x, y) && Rindo.EndsAcross(x, y);
}

// The mark of a bend square crosses into its neighbours; each of them draws the
// part that falls inside it.
bool TRenderer::DrawBendMarks(TCanvas& canvas, int x, int y, int left, int top)
{
    const int S = CellSize;
    const int l = left - OffsetX;
    const int t = top - OffsetY;
    const auto turns = [&](int cx, int cy) {
        const TNBetu* square = Rindo.Letter(cx, cy);
        return square && square->Turn;
    };
    struct Mark {
        bool drawn;
        int originX, originY;
        bool swap;
    };
    const Mark marks[] = {
        {turns(x, y) && IsBendA(x, y), l, t, false},         {turns(x, y) && IsBendB(x, y), l, t, true},
        {turns(x, y + 1) && IsBendA(x, y + 1), l, t + S, false}, {turns(x - 1, y) && IsBendA(x - 1, y), l - S, t, false},
        {turns(x + 1, y) && IsBendB(x + 1, y), l + S, t, true},  {turns(x, y - 1) && IsBendB(x, y - 1), l, t - S, true},
    };
    bool any = false;
    for (const Mark& m : marks)
        if (m.drawn) {
            RunArrowStyle(canvas, m.originX, m.originY, "[Direction]", m.swap, false);
            any = true;
        }
    return any;
}

bool TRenderer::DrawNeighbourArrows(TCanvas& canvas, int x, int y, int left, int top)
{
    const int S = CellSize;
    const int l = left - OffsetX;
    const int t = top - OffsetY;
    struct Neighbour {
        bool exists;
        int dx;
        int dy;
    };
    const Neighbour neighbours[] = {
        {x > 0, -1, 0}, {y > 0, 0, -1}, {x + 1 < Rindo.Width, 1, 0}, {y + 1 < Rindo.Height, 0, 1}};
    bool any = false;
    for (const Neighbour& n : neighbours) {
        if (!n.exists || Rindo.Cell(x + n.dx, y + n.dy).Kind != ckClue)
            continue;
        const int nl = l + n.dx * S;
        const int nt = t + n.dy * S;
        DrawClueSquare(canvas, x + n.dx, y + n.dy, nl, nt, nl + S, nt + S, false);
        any = true;
    }
    return any;
}

} // namespace rindo

// Letter squares: fill, markers, edges, letter, clue number, and the parts of
// bend marks and clue arrows that reach into the square from its neighbours;
// the letter comes last, clear of them.
#include "model/Rindo.h"
#include "render/DrawingLimits.h"
#include "render/FittedText.h"
#include "render/InkBoxCanvas.h"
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
    std::vector<TRect> arrowInk;
    if (!Rindo.View.HideArrows) {
        {
            TInkBoxCanvas marks(canvas, {left, top, left + S + 1, top + S + 1});
            const TColor arrow = View(Rindo.ArrowColor, clBlack);
            marks.Pen = {arrow, ThinPx};
            marks.Brush = {arrow, false};
            DrawBendMarks(marks, x, y, left, top);
            arrowInk = marks.Boxes();
        }
        DrawNeighbourArrows(canvas, x, y, left, top, arrowInk);
    }
    DrawLetter(canvas, square, left, top, arrowInk);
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

void TRenderer::DrawLetter(TCanvas& canvas, const TNBetu& square, int left, int top,
                           const std::vector<TRect>& arrowInk)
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
    if (arrowInk.empty()) {
        TextOutWithin(canvas, x, y, text, TextRoom(S));
        return;
    }
    // An arrow's tip next to an accent reads as a second accent (Ó as Ő): the
    // letter keeps clear of the arrows' ink, moved down or aside or smaller when
    // it must be, and a rim of the square's colour parts any stroke that still
    // comes near.
    const TTextMetrics metrics = canvas.TextMetrics();
    // Inside the thickest edge the square can have, with the usual margin.
    const int inset = (ThickPx + 1) / 2 + std::max(1, S / 20);
    const TRect room{left + inset, top + inset, left + S - inset, top + S - inset};
    const TTextPlace place = TextPlaceClearOf(arrowInk, room, {x, y - (metrics.Height - metrics.Ascent)},
                                              canvas.TextExtent(text), metrics.Ascent, std::max(2, S / 16));
    canvas.Font.Height = place.Height;
    canvas.VertAlign = TVertAlign::Baseline;
    TextOutWithin(canvas, place.At.x, place.At.y, text, TextRoom(S), View(square.Color, clWhite), std::max(1, S / 48));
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
void TRenderer::DrawBendMarks(TCanvas& canvas, int x, int y, int left, int top)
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
    for (const Mark& m : marks)
        if (m.drawn)
            RunArrowStyle(canvas, m.originX, m.originY, "[Direction]", m.swap, false);
}

void TRenderer::DrawNeighbourArrows(TCanvas& canvas, int x, int y, int left, int top, std::vector<TRect>& ink)
{
    const int S = CellSize;
    struct Neighbour {
        bool exists;
        int dx;
        int dy;
    };
    const Neighbour neighbours[] = {
        {x > 0, -1, 0}, {y > 0, 0, -1}, {x + 1 < Rindo.Width, 1, 0}, {y + 1 < Rindo.Height, 0, 1}};
    const TRect square{left, top, left + S + 1, top + S + 1};
    for (const Neighbour& n : neighbours) {
        const TClueSquare* clue = n.exists ? Rindo.Cell(x + n.dx, y + n.dy).As<TClueSquare>() : nullptr;
        if (!clue)
            continue;
        const TPixelPoint place{left + n.dx * S, top + n.dy * S};
        const TClueArrows& arrows = ClueArrows(*clue, place);
        arrows.Figures.Replay(canvas, {place.x - arrows.Place.x, place.y - arrows.Place.y}, square, ink);
    }
}

const TRenderer::TClueArrows& TRenderer::ClueArrows(const TClueSquare& clue, TPixelPoint place)
{
    FollowArrowStyle();
    const TArrowLook look{CellSize, ThinPx, Rindo.ThinLine, Rindo.ThickLine, View(Rindo.ArrowColor, clBlack)};
    if (look != clueArrowLook_) {
        clueArrows_.clear();
        clueArrowLook_ = look;
    }
    const size_t rows = ClueRowsOf(clue);
    auto found = clueArrows_.find(TClueArrowKeyLess::TView{clue.Text, rows, clue.Arrows});
    if (found == clueArrows_.end()) {
        TClueArrows arrows{place, {}};
        const int left = place.x - OffsetX, top = place.y - OffsetY;
        DrawClueArrows(arrows.Figures, clue, left, top, left + CellSize, top + CellSize);
        found = clueArrows_.emplace(TClueArrowKey{clue.Text, rows, clue.Arrows}, std::move(arrows)).first;
    }
    return found->second;
}

} // namespace rindo

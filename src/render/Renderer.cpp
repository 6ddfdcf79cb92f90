/*
 * Sends each square by kind to its drawing routine inside a clip of that square, derives the line
 * widths from the cell size, and redraws the visible part of a scrolled view. Arrow-style programs
 * are compiled once per section. They are thrown away, together with the recorded clue arrows,
 * whenever the style text changes, and a full view redraw also clears the clue arrows.
 */
#include "render/Renderer.h"

#include "model/Rindo.h"
#include "render/DrawingLimits.h"

#include <cmath>

namespace rindo {

namespace {

// Odd widths keep a line centred on its grid position.
int OddLineWidth(int perMille, int px)
{
    // Rounds the per-mille share of the cell size and bumps even results up; 30‰ of 64 px is 1.92,
    // which rounds to 2 and is drawn 3 wide.
    int width = int(std::nearbyint(double(SanePerMille(perMille)) * px * 0.001));
    if (width % 2 == 0)
        ++width;
    return width;
}

} // namespace

TRenderer::TRenderer(TRindo& rindo, TPictureLoader* loader) : Rindo(rindo), loader_(loader) {}

void TRenderer::SetCellSize(int px)
{
    CellSize = px;
    ThinPx = OddLineWidth(Rindo.ThinLine, px);
    ThickPx = OddLineWidth(Rindo.ThickLine, px);
    // Adding 2 keeps the thick line distinct from the thin one and still odd.
    if (ThickPx == ThinPx)
        ThickPx += 2;
}

void TRenderer::DrawSquare(TCanvas& canvas, int screenColumn, int screenRow, int x, int y)
{
    const int S = CellSize;
    const int left = screenColumn * S + OffsetX;
    const int top = screenRow * S + OffsetY;
    // The clip reaches one pixel past the square so that its closing right and bottom grid line is
    // drawn; RemoveClip at the end keeps it from limiting the next square.
    canvas.IntersectClip({left, top, left + S + 1, top + S + 1});
    const TCellSlot& slot = Rindo.Cell(x, y);
    switch (slot.Kind) {
    case ckLetter:
        DrawLetterSquare(canvas, *slot.As<TNBetu>(), x, y, left, top);
        break;
    case ckClue:
        if (Rindo.View.HideClues) {
            canvas.Pen = {View(Rindo.LineColor, clBlack), 1};
            canvas.Brush = {View(Rindo.BlackColor, clBlack), false};
            canvas.Rectangle({left, top, left + S + 1, top + S + 1});
        } else {
            // DrawClueSquare takes the square's bounds without the offsets.
            DrawClueSquare(canvas, x, y, left - OffsetX, top - OffsetY, left - OffsetX + S, top - OffsetY + S);
        }
        DrawSquareEdges(canvas, x, y, left, top);
        break;
    case ckBlack: {
        const TColor black = View(Rindo.BlackColor, clBlack);
        canvas.Pen = {black, 1};
        canvas.Brush = {black, false};
        if (Rindo.View.ConcealBlacks && slot.As<TBlackSquare>()->Hidden)
            canvas.Brush.Color = View(-1, clWhite);
        canvas.Rectangle({left, top, left + S + 1, top + S + 1});
        DrawSquareEdges(canvas, x, y, left, top);
        break;
    }
    case ckPicture:
        DrawPicture(canvas, x, y, left - OffsetX, top - OffsetY);
        break;
    case ckPicturePart: {
        // A part's offsets lead back to its picture cell, and the origin moves back by as many
        // squares, so the whole block is drawn and then clipped to this square.
        const TPicturePart& part = *slot.As<TPicturePart>();
        DrawPicture(canvas, x - part.OffsetX, y - part.OffsetY, left - OffsetX - part.OffsetX * S,
                    top - OffsetY - part.OffsetY * S);
        break;
    }
    case ckMargin: {
        const TColor colour = View(slot.As<TMarginCell>()->Color, clWhite);
        canvas.Pen = {colour, 1};
        canvas.Brush = {colour, false};
        canvas.Rectangle({left, top, left + S + 1, top + S + 1});
        DrawSquareEdges(canvas, x, y, left, top);
        break;
    }
    case ckEmpty:
        break;
    }
    canvas.RemoveClip();
}

void TRenderer::RedrawSquare(TCanvas& canvas, int x, int y)
{
    if (Rindo.DrawEnabled)
        DrawSquare(canvas, x - Rindo.ScrollX, y - Rindo.ScrollY, x, y);
}

void TRenderer::RedrawView(TCanvas& canvas, int viewWidth, int viewHeight)
{
    clueArrows_.clear();
    // The last row shown, even in part, capped at the grid; a 200-pixel view of 64-pixel squares
    // gives 199 / 64 = 3, so four rows from ScrollY.
    const int lastRow = std::min(Rindo.Height - 1, (viewHeight - 1) / CellSize + Rindo.ScrollY);
    const int lastColumn = std::min(Rindo.Width - 1, (viewWidth - 1) / CellSize + Rindo.ScrollX);
    for (int y = Rindo.ScrollY; y <= lastRow; ++y)
        for (int x = Rindo.ScrollX; x <= lastColumn; ++x)
            RedrawSquare(canvas, x, y);
}

void TRenderer::FollowArrowStyle()
{
    // Compares the whole text; any change invalidates every compiled section and every recorded
    // arrow.
    if (styleSource_ != Rindo.ArrowStyle) {
        styleSource_ = Rindo.ArrowStyle;
        styleNormalised_ = NormaliseArrowStyle(styleSource_);
        stylePrograms_.clear();
        clueArrows_.clear();
    }
}

void TRenderer::RunArrowStyle(TFigureCanvas& canvas, int x, int y, const std::string& section, bool swap,
                              bool mirror)
{
    FollowArrowStyle();
    auto program = stylePrograms_.find(section);
    if (program == stylePrograms_.end())
        program = stylePrograms_.emplace(section, ArrowStyleProgram(styleNormalised_, section)).first;
    RunArrowProgram(canvas, StyleFrame(), x, y, program->second, swap, mirror);
}

TArrowStyleFrame TRenderer::StyleFrame() const
{
    return {CellSize, OffsetX, OffsetY, ThinPx, SanePerMille(Rindo.ThinLine), SanePerMille(Rindo.ThickLine)};
}

// The 64-bit product keeps the multiplication from overflowing; a size of 500 at a 64-pixel cell
// gives 32.
int TRenderer::PerMille(int size) const { return int(int64_t(size) * CellSize / 1000); }

// At least 1 pixel, so a tiny size still yields a usable font.
int TRenderer::FontHeight(int size) const { return std::max(1, PerMille(SanePerMille(size))); }

TColor TRenderer::View(TColor colour, TColor fallback) const { return Rindo.ViewColor(colour, fallback); }

void TRenderer::SetFont(TCanvas& canvas, const std::string& name, const std::string& fallback, int height,
                        TColor colour)
{
    canvas.Font = {name.empty() ? fallback : name, height, colour, false, 0};
}

} // namespace rindo

// The whole puzzle with a ring of margin squares and the Italian labels, for
// pictures, metafiles and the printer.
#include "model/Rindo.h"
#include "render/FittedText.h"
#include "render/Renderer.h"

namespace rindo {

int TRenderer::LabelColumns() const { return Rindo.HasRowLabels() ? 1 : 0; }
int TRenderer::LabelRows() const { return Rindo.HasColumnLabels() ? 1 : 0; }

TSize TRenderer::ImageSize() const
{
    const int S = CellSize;
    const auto side = [S](int labels, int squares) {
        // With labels, a side holds the label square, the squares and a quarter-square margin on
        // the far side; without labels, it holds a quarter square on each side. One more pixel
        // holds the closing grid line. Ten 64-pixel squares without labels give 640 + 32 + 1 =
        // 673.
        return labels ? (labels + squares) * S + S / 4 + 1 : squares * S + S / 2 + 1;
    };
    return {side(LabelColumns(), Rindo.Width), side(LabelRows(), Rindo.Height)};
}

TSize TRenderer::MetafileSize() const
{
    return {(LabelColumns() + Rindo.Width) * CellSize + 1, (LabelRows() + Rindo.Height) * CellSize + 1};
}

void TRenderer::RenderToBitmap(TCanvas& canvas)
{
    // The quarter-square offset pushes the margin squares at -1 mostly off the canvas, leaving a
    // quarter square visible; with labels, the square at -1 fills the label column instead.
    OffsetX = LabelColumns() ? 0 : CellSize / 4;
    OffsetY = LabelRows() ? 0 : CellSize / 4;
    DrawAllSquares(canvas);
    DrawLabels(canvas);
    OffsetX = 0;
    OffsetY = 0;
}

void TRenderer::RenderToMetafile(TCanvas& canvas)
{
    DrawAllSquares(canvas);
    DrawLabels(canvas);
}

void TRenderer::RenderToPrinter(TCanvas& canvas)
{
    DrawAllSquares(canvas);
    DrawLabels(canvas);
}

void TRenderer::DrawAllSquares(TCanvas& canvas)
{
    clueArrows_.clear();
    const int lc = LabelColumns();
    const int lr = LabelRows();
    // Runs from -1 to Width and Height inclusive, so the ring of margin squares around the grid is
    // drawn too.
    for (int y = -1; y <= Rindo.Height; ++y)
        for (int x = -1; x <= Rindo.Width; ++x)
            DrawSquare(canvas, x + lc, y + lr, x, y);
}

void TRenderer::DrawLabels(TCanvas& canvas)
{
    const int S = CellSize;
    SetFont(canvas, Rindo.LetterFont, Rindo.LetterFont, FontHeight(Rindo.LetterSize),
            View(Rindo.LetterColor, clBlack));
    canvas.Brush.Clear = true;
    canvas.HorzAlign = THorzAlign::Center;
    canvas.VertAlign = TVertAlign::Bottom;
    const int baseline = LetterBaseline();
    const int lc = LabelColumns();
    const int lr = LabelRows();
    // Labels sit in the label column or row, centred on each square, on the letters' baseline, and
    // are numbered from 1.
    if (lc)
        for (int r = 0; r < Rindo.Height; ++r)
            TextOutWithin(canvas, S / 2 + OffsetX, (r + lr) * S + OffsetY + baseline,
                          TRindo::LabelText(Rindo.RowLabelStyle == 1, r + 1), TextRoom(S));
    if (lr)
        for (int c = 0; c < Rindo.Width; ++c)
            TextOutWithin(canvas, (c + lc) * S + OffsetX + S / 2, OffsetY + baseline,
                          TRindo::LabelText(Rindo.ColumnLabelStyle == 1, c + 1), TextRoom(S));
}

} // namespace rindo

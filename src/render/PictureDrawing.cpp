// Picture blocks and the ten-entry cache of loaded picture files.
#include "model/Rindo.h"
#include "render/DrawingLimits.h"
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace rindo {

namespace {

// Where a picture of pw × ph pixels goes inside the block inset by r.
TRect FitPicture(const TPictureCell& p, const TRect& block, int r, int pw, int ph)
{
    const TRect inset{block.Left + r, block.Top + r, block.Right - r, block.Bottom - r};
    // FitMode 0 stretches the picture over the inset area whatever its shape; any value other than
    // 0 or 1 fills the whole block and ignores the inset.
    if (p.FitMode == 0)
        return inset;
    if (p.FitMode != 1)
        return block;
    const double wa = inset.Right - inset.Left;
    const double ha = inset.Bottom - inset.Top;
    // Mode 1 keeps the picture's shape. It first tries the full inset height, then switches to the
    // full width when the picture is relatively wider or the area has no height. For a 100 × 50
    // area and a 400 × 100 picture, 4 ≥ 2, which gives 100 × 25.
    double w = ha * pw / ph;
    double h = ha;
    if (ha <= 0 || double(pw) / ph >= wa / ha) {
        w = wa;
        h = wa * ph / pw;
    }
    const double scale = SanePictureScale(p.Scale);
    const int tw = int(std::nearbyint(w * scale));
    const int th = int(std::nearbyint(h * scale));
    // An align value of 0 pins to the left (or top), 1 pins to the right (or bottom), and anything
    // else centres; a 60-pixel picture in a 100-pixel area centres at Left + 20.
    int x = inset.Left + (int(wa) - tw) / 2;
    if (p.HAlign == 0)
        x = inset.Left;
    else if (p.HAlign == 1)
        x = inset.Right - tw;
    int y = inset.Top + (int(ha) - th) / 2;
    if (p.VAlign == 0)
        y = inset.Top;
    else if (p.VAlign == 1)
        y = inset.Bottom - th;
    return {x, y, x + tw, y + th};
}

} // namespace

void TRenderer::DrawPicture(TCanvas& canvas, int x, int y, int left, int top)
{
    const TPictureCell* p = Rindo.Cell(x, y).As<TPictureCell>();
    if (!p)
        return;
    const int S = CellSize;
    const int L = left + OffsetX;
    const int T = top + OffsetY;
    // The block spans all of the picture's squares. Picture parts pass a shifted left and top, so
    // each square draws the same block and its clip keeps only its own share.
    const TRect block{L, T, L + p->CellsWide * S, T + p->CellsHigh * S};
    const int r = ThinPx / 2;
    const TColor fill = View(p->Color, clWhite);
    canvas.Pen = {fill, 1};
    canvas.Brush = {fill, false};
    canvas.Rectangle({block.Left, block.Top, block.Right + 1, block.Bottom + 1});

    int pw = 0;
    int ph = 0;
    const auto picture = CachedPicture(p->FileName, pw, ph);
    // Clamping to 1 keeps FitPicture from dividing by zero when no picture was loaded.
    const TRect target = FitPicture(*p, block, r, std::max(1, pw), std::max(1, ph));
    if (Rindo.View.ShowColors && picture) {
        canvas.StretchDraw(target, *picture);
    } else {
        canvas.Pen = {clBlack, 1};
        canvas.Brush.Clear = true;
        canvas.Rectangle({block.Left + r, block.Top + r, block.Right - r, block.Bottom - r});
        if (!picture) {
            canvas.Font = {"System", 8, clBlack, false, 0};
            canvas.HorzAlign = THorzAlign::Center;
            canvas.VertAlign = TVertAlign::Baseline;
            const TTextMetrics metrics = canvas.TextMetrics();
            // Centres the line vertically: the text's top sits half the spare height down, and
            // adding the ascent turns that into the baseline the canvas expects.
            canvas.TextOut((block.Left + block.Right) / 2,
                           (block.Top + block.Bottom - metrics.Height) / 2 + metrics.Ascent, p->FileName);
        }
    }
    // The frame is the inner half of a thin grid line along each side.
    const int frame = ThinPx / 2 + 1;
    const TColor line = View(Rindo.LineColor, clBlack);
    canvas.Pen = {line, 1};
    canvas.Brush = {line, false};
    canvas.Rectangle({block.Left, block.Top, block.Right + 1, block.Top + frame});
    canvas.Rectangle({block.Left, block.Bottom + 1 - frame, block.Right + 1, block.Bottom + 1});
    canvas.Rectangle({block.Left, block.Top, block.Left + frame, block.Bottom + 1});
    canvas.Rectangle({block.Right + 1 - frame, block.Top, block.Right + 1, block.Bottom + 1});
}

// Keeps the cache in most-recent-first order. A hit is rotated to the front, and a miss recycles
// the last entry. A failed load leaves that entry's name empty, so it never matches and the file
// is tried again next time. Width and height stay 0 without a picture.
std::shared_ptr<const TPicture> TRenderer::CachedPicture(const std::string& fileName, int& width, int& height)
{
    width = 0;
    height = 0;
    if (fileName.empty())
        return nullptr;
    auto& cache = Rindo.PictureCache;
    auto hit = std::find_if(cache.begin(), cache.end(),
                            [&](const TPictureCacheEntry& e) { return !e.FileName.empty() && e.FileName == fileName; });
    if (hit != cache.end()) {
        std::rotate(cache.begin(), hit, hit + 1);
    } else {
        std::rotate(cache.begin(), cache.end() - 1, cache.end());
        cache.front().Picture = loader_ ? loader_->Load(fileName) : nullptr;
        cache.front().FileName = cache.front().Picture ? fileName : std::string();
    }
    const auto& picture = cache.front().Picture;
    if (picture) {
        width = picture->Width;
        height = picture->Height;
    }
    return picture;
}

} // namespace rindo

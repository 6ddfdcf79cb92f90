#include "render/FittedText.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace rindo {

namespace {

template <class Draw> void AtFittedHeight(TCanvas& canvas, const std::string& text, int room, Draw draw)
{
    const int full = canvas.Font.Height;
    canvas.Font.Height = canvas.FittedHeight(text, room);
    draw();
    canvas.Font.Height = full;
}

} // namespace

void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room)
{
    AtFittedHeight(canvas, text, room, [&] { canvas.TextOut(x, y, text); });
}

void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room, TColor rim, int rimWidth)
{
    AtFittedHeight(canvas, text, room, [&] { canvas.TextOutWithRim(x, y, text, rim, rimWidth); });
}

int TextRoom(int size) { return size - 2 * std::max(1, size / 20); }

namespace {

// The centre nearest to wanted, within lo..hi, at which a text of the given
// width stays clear of each box (already widened by the gap); nullopt if none.
std::optional<int> ClearCentre(const std::vector<TRect>& boxes, int width, int wanted, int lo, int hi)
{
    const auto blocked = [&](int centre) {
        const int left = centre - width / 2;
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const TRect& box) { return left < box.Right && box.Left < left + width; });
    };
    std::optional<int> best;
    const auto consider = [&](int centre) {
        if (centre < lo || centre > hi || blocked(centre))
            return;
        if (!best || std::abs(centre - wanted) < std::abs(*best - wanted))
            best = centre;
    };
    consider(std::clamp(wanted, lo, hi));
    for (const TRect& box : boxes) {
        consider(box.Left - width + width / 2);
        consider(box.Right + width / 2);
    }
    return best;
}

} // namespace

TTextPlace TextPlaceClearOf(const std::vector<TRect>& ink, const TRect& room, TPixelPoint at, TSize full, int ascent,
                            int gap)
{
    if (full.Height <= 0)
        return {full.Height, at};
    // In steps of a tenth: each height is one more font for the canvas to make.
    for (int tenths = 10; tenths >= 6; --tenths) {
        const int height = full.Height * tenths / 10;
        const int width = full.Width * height / full.Height;
        const int reach = ascent * height / full.Height;
        const int lo = std::min(at.x, room.Left + width / 2);
        const int hi = std::max(at.x, room.Right - width + width / 2);
        std::optional<TTextPlace> best;
        int bestMove = 0;
        std::vector<TRect> beside;
        // Going further down only moves the text further from its place.
        for (int baseline = at.y; baseline <= std::max(at.y, room.Bottom) && (!best || baseline - at.y < bestMove);
             ++baseline) {
            // The boxes beside this band of rows, widened by the gap.
            beside.clear();
            for (const TRect& box : ink)
                if (baseline - reach < box.Bottom + gap && box.Top - gap <= baseline)
                    beside.push_back({box.Left - gap, box.Top, box.Right + gap, box.Bottom});
            const std::optional<int> centre = ClearCentre(beside, width, at.x, lo, hi);
            const int move = centre ? std::abs(*centre - at.x) + baseline - at.y : 0;
            if (centre && (!best || move < bestMove)) {
                best = TTextPlace{height, {*centre, baseline}};
                bestMove = move;
            }
        }
        if (best)
            return *best;
    }
    return {full.Height, at};
}

} // namespace rindo

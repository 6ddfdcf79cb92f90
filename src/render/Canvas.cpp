/*
 * Implements the canvas parts shared by all targets on top of TextOut and TextExtent: rimmed text
 * drawn in nine passes, and a kept fitting of text height to a width.
 */
#include "render/Canvas.h"

#include <algorithm>
#include <string_view>

namespace rindo {

std::array<TPixelPoint, 8> RimOffsets(int width)
{
    const int r = width;
    // Four sides and then four corners, all width pixels away; a width of 0 draws all eight passes
    // at the same spot.
    return {{{-r, 0}, {r, 0}, {0, -r}, {0, r}, {-r, -r}, {r, -r}, {-r, r}, {r, r}}};
}

void TCanvas::TextOutWithRim(int x, int y, const std::string& text, TColor rim, int width)
{
    const TColor colour = Font.Color;
    Font.Color = rim;
    for (const TPixelPoint& offset : RimOffsets(width))
        TextOut(x + offset.x, y + offset.y, text);
    Font.Color = colour;
    TextOut(x, y, text);
}

int TCanvas::FittedHeight(const std::string& text, int room)
{
    const int full = Font.Height;
    // The lookup uses views of the strings; the key strings are copied only when a new result is
    // stored.
    const TFitKeyView key{Font.Name, full, Font.Bold, text, room};
    if (const auto found = fittedHeights_.find(key); found != fittedHeights_.end())
        return found->second;
    int height = full;
    const int width = TextExtent(text).Width;
    // A room of 0 or less keeps the full height. For example, with full 20, width 150 and room
    // 100, the first guess is 13, then lowered while still too wide.
    if (width > room && room > 0) {
        // Widths grow about in step with the height; hinting may need a step more.
        height = std::max(1, full * room / width);
        Font.Height = height;
        while (height > 1 && TextExtent(text).Width > room)
            Font.Height = --height;
        // Font.Height is put back, so fitting leaves the canvas's font unchanged.
        Font.Height = full;
    }
    fittedHeights_.emplace(TFitKey(Font.Name, full, Font.Bold, text, room), height);
    return height;
}

} // namespace rindo

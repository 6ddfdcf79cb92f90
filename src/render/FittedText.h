// Text that must stay inside its box: a word or label wider than the room it
// has is drawn with a smaller font instead of being cut off at the square's
// edge. The font's own height stays the upper bound.
#pragma once

#include "render/Canvas.h"

#include <string>
#include <vector>

namespace rindo {

// TextOut at (x, y) with the canvas's alignment, at most room pixels wide.
void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room);
// The same with a rim around the strokes (TCanvas::TextOutWithRim).
void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room, TColor rim, int rimWidth);
// The room a text has in a square of side size: the square less a margin of a
// twentieth of its side (at least one pixel) on each side.
int TextRoom(int size);

// Where text keeps gap pixels clear of every box of ink: the largest height,
// in tenths of full's down to three fifths, and with it the place nearest to at (the
// centre and baseline of its usual place) from which it has moved only down
// and sideways, inside room, touching no box. The text is taken to reach
// ascent (at full's height, scaled with the height) above its baseline and
// nothing below it, as capitals do. Its usual place at full height when no
// place is clear.
struct TTextPlace {
    int Height = 0;
    TPixelPoint At; // centre, baseline
};
TTextPlace TextPlaceClearOf(const std::vector<TRect>& ink, const TRect& room, TPixelPoint at, TSize full, int ascent,
                            int gap);

} // namespace rindo

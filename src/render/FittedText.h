// Text that must stay inside its box: a word or label wider than the room it
// has is drawn with a smaller font instead of being cut off at the square's
// edge. The font's own height stays the upper bound.
#pragma once

#include "render/Canvas.h"

#include <string>

namespace rindo {

// TextOut at (x, y) with the canvas's alignment, at most room pixels wide.
void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room);
// The same with a rim around the strokes (TCanvas::TextOutWithRim).
void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room, TColor rim, int rimWidth);
// The room a text has in a square of side size: the square less a margin of a
// twentieth of its side (at least one pixel) on each side.
int TextRoom(int size);

} // namespace rindo

// Palettes for 4- and 8-bit pictures: the puzzle's own colours stay exact,
// every other colour is mapped to the nearest palette entry.
#pragma once

#include "export/RgbImage.h"

#include <vector>

namespace rindo {

class TRindo;

// The colours the puzzle draws with in its current view, most important first:
// black, white, the base colour, lines, black squares, texts, then the colours
// of single squares.
std::vector<TColor> PuzzleColors(const TRindo& rindo);

// At most maxColors entries: the colours of keep that occur in the image, then
// the image's most frequent other colours, preferring ones unlike those taken.
TIndexedImage ReduceColors(const TRgbImage& image, const std::vector<TColor>& keep, int maxColors);

} // namespace rindo

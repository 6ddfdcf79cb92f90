// The thirteen square sizes of the zoom, from a size that fits 21 squares
// beside the palette up to nine tenths of the screen height, evenly spaced in
// the double logarithm.
#pragma once

#include <array>

namespace rindo {

inline constexpr int ZoomLevelCount = 13;
using TZoomSizes = std::array<int, ZoomLevelCount>;

TZoomSizes ComputeZoomSizes(int screenWidth, int screenHeight);

} // namespace rindo

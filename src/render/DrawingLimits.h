// Sizes and counts read from puzzle files, brought into the ranges drawing
// works in. A stored file may hold any 32-bit value there; it keeps loading and
// keeps its values, and drawing it neither overflows nor runs without end.
#pragma once

#include <algorithm>
#include <cstdint>

namespace rindo {

// Fonts and lines are at most as large as the square.
inline constexpr int32_t MaxPerMille = 1000;
// An arrow-style run: commands and points it may take, and how far from its
// origin a point may lie (ten squares), whatever the program says.
inline constexpr int MaxArrowWork = 10000;
inline constexpr int32_t MaxArrowReach = 10000;

// A picture grows at most this many times the size that fits its block.
inline constexpr double MaxPictureScale = 100.0;

inline int32_t SanePerMille(int32_t perMille) { return std::clamp(perMille, 0, MaxPerMille); }

// No more dashes than there are pixels along the edge.
inline int SaneDashCount(int32_t dashCount, int pixels) { return std::clamp(dashCount, 1, std::max(1, pixels)); }

// Anything but a positive scale (not a number too) draws the picture at no size.
inline double SanePictureScale(double scale) { return scale > 0 ? std::min(scale, MaxPictureScale) : 0.0; }

} // namespace rindo

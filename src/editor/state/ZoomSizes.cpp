#include "editor/state/ZoomSizes.h"

#include <algorithm>
#include <cmath>

namespace rindo {

TZoomSizes ComputeZoomSizes(int screenWidth, int screenHeight)
{
    // ln(ln(a)) needs a > 1; a screen too small for that still gets growing sizes.
    const int a = std::clamp((screenWidth - 160) / 21, 3, 32);
    const int b = std::max(a + 1, screenHeight - screenHeight / 10);
    const double l0 = std::log(std::log(double(a)));
    const double l1 = std::log(std::log(double(b)));
    TZoomSizes sizes{};
    for (int i = 0; i < ZoomLevelCount; ++i)
        sizes[size_t(i)] = int(std::exp(std::exp(l0 + (l1 - l0) * i * (1.0 / 12))));
    return sizes;
}

} // namespace rindo

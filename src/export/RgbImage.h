// Pixel buffers handed from the renderer's raster target to the picture encoders.
#pragma once

#include "render/Canvas.h"

#include <cstdint>
#include <vector>

namespace rindo {

// 24-bit pixels, three bytes (red, green, blue) each, rows from the top.
struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    TColor At(int x, int y) const
    {
        const size_t i = (size_t(y) * size_t(Width) + size_t(x)) * 3;
        return RGBColor(Pixels[i], Pixels[i + 1], Pixels[i + 2]);
    }
};

// One palette index per pixel, rows from the top.
struct TIndexedImage {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Palette;
    std::vector<uint8_t> Indices;
};

} // namespace rindo

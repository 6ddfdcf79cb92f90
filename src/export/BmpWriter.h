// Windows bitmap files: 24 bits per pixel, or 4 and 8 with a palette.
#pragma once

#include "export/RgbImage.h"

#include <string>

namespace rindo {

std::string EncodeBmp(const TRgbImage& image);
// bitsPerPixel 4 (at most 16 palette entries) or 8 (at most 256).
std::string EncodeBmp(const TIndexedImage& image, int bitsPerPixel);

} // namespace rindo

// GIF89a pictures through giflib: one image with the palette of the picture.
#pragma once

#include "export/RgbImage.h"

#include <string>

namespace rindo {

// The image must have at most 256 palette entries; false when encoding fails.
bool EncodeGif(const TIndexedImage& image, std::string& out);

} // namespace rindo

// JPEG pictures through libjpeg, 24-bit colour.
#pragma once

#include "export/RgbImage.h"

#include <string>

namespace rindo {

inline constexpr int ExportJpegQuality = 90;

bool EncodeJpeg(const TRgbImage& image, int quality, std::string& out);

} // namespace rindo

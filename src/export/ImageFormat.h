// Picture formats of the image export, chosen by the file name's extension.
#pragma once

#include <optional>
#include <string_view>

namespace rindo {

enum class TImageFormat { Bmp, Gif, Jpeg, Png, Wmf, Svg, Pdf };

// ".bmp", ".gif", ".jpg", ".png", ".wmf", ".svg" or ".pdf" in any letter case;
// nothing for other names (a JPEG file must be named ".jpg").
std::optional<TImageFormat> ImageFormatForFile(std::string_view fileName);

} // namespace rindo

// Writing the current view of the puzzle as a picture file: raster formats are
// rendered through Qt and encoded here, the metafile by our own writer, SVG and
// PDF by Qt's vector devices.
#pragma once

#include "export/ImageFormat.h"
#include "export/RgbImage.h"

#include <string>

class QImage;

namespace rindo {

class TRenderer;

TRgbImage ToRgbImage(const QImage& image);

// The file's bytes at the renderer's cell size; bitsPerPixel (4, 8 or 24)
// matters for bitmaps only. False when encoding fails.
bool EncodePicture(TRenderer& renderer, TImageFormat format, int bitsPerPixel, std::string& bytes);

// EncodePicture, then the file is replaced only when every byte is written.
bool WritePicture(TRenderer& renderer, TImageFormat format, int bitsPerPixel, const std::string& path);

} // namespace rindo

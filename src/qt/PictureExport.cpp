/*
 * Turns the renderer's view into the bytes of an image file and writes them. BMP, GIF and JPEG are
 * rendered to a Qt raster, copied to packed RGB and passed to the program's own encoders; PNG goes
 * straight through Qt. GIF and 4- or 8-bit BMP are first reduced to a palette seeded with the
 * puzzle's colours. WMF, SVG and PDF come from the vector renderers. WritePicture encodes
 * everything before touching the file, so a failed encode leaves the file as it was.
 */
#include "qt/PictureExport.h"

#include "base/AtomicFile.h"
#include "export/BmpWriter.h"
#include "export/GifWriter.h"
#include "export/JpegWriter.h"
#include "export/Palette.h"
#include "qt/QtFonts.h"
#include "qt/QtRendering.h"
#include "render/Renderer.h"
#include "render/WmfCanvas.h"

#include <QBuffer>
#include <QImage>

namespace rindo {

namespace {

// The length is passed explicitly, so zero bytes inside the data are kept.
std::string ToStdString(const QByteArray& bytes) { return std::string(bytes.constData(), size_t(bytes.size())); }

// Encodes into an in-memory buffer; bytes is left unchanged when Qt fails.
bool EncodePng(const QImage& image, std::string& bytes)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    bytes = ToStdString(data);
    return true;
}

// Renders, drops to 24-bit RGB, then hands the puzzle's colours and the palette size to
// ReduceColors.
TIndexedImage Indexed(TRenderer& renderer, int colours)
{
    return ReduceColors(ToRgbImage(RenderToImage(renderer)), PuzzleColors(renderer.Rindo), colours);
}

} // namespace

// Straight from the rendered 32-bit pixels: a picture of many megabytes is
// not converted into a third buffer on its way to the encoder.
TRgbImage ToRgbImage(const QImage& source)
{
    // RGB32 makes each pixel one QRgb, so scanlines can be read in place; any alpha is discarded.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    TRgbImage out{image.width(), image.height(), {}};
    // Three bytes per pixel (red, green, blue), rows top to bottom with no padding; the size_t
    // product keeps large pictures from overflowing int.
    out.Pixels.resize(size_t(image.width()) * size_t(image.height()) * 3);
    uint8_t* to = out.Pixels.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, to += 3) {
            to[0] = uint8_t(qRed(line[x]));
            to[1] = uint8_t(qGreen(line[x]));
            to[2] = uint8_t(qBlue(line[x]));
        }
    }
    return out;
}

bool EncodePicture(TRenderer& renderer, TImageFormat format, int bitsPerPixel, std::string& bytes)
{
    switch (format) {
    case TImageFormat::Bmp:
        // 1 << 4 gives 16 colours and 1 << 8 gives 256; any other depth, 24 included, writes a
        // true-colour bitmap.
        if (bitsPerPixel == 4 || bitsPerPixel == 8)
            bytes = EncodeBmp(Indexed(renderer, 1 << bitsPerPixel), bitsPerPixel);
        else
            bytes = EncodeBmp(ToRgbImage(RenderToImage(renderer)));
        return true;
    case TImageFormat::Gif:
        return EncodeGif(Indexed(renderer, 256), bytes);
    case TImageFormat::Jpeg:
        return EncodeJpeg(ToRgbImage(RenderToImage(renderer)), ExportJpegQuality, bytes);
    case TImageFormat::Png:
        return EncodePng(RenderToImage(renderer), bytes);
    case TImageFormat::Wmf:
        bytes = RenderToWmf(renderer, TQtTextMeasurer());
        return true;
    case TImageFormat::Svg:
        bytes = ToStdString(RenderToSvg(renderer));
        // For SVG and PDF an empty result is the only sign of failure.
        return !bytes.empty();
    case TImageFormat::Pdf:
        bytes = ToStdString(RenderToPdf(renderer));
        return !bytes.empty();
    }
    // Reached only for a format value outside the listed cases.
    return false;
}

bool WritePicture(TRenderer& renderer, TImageFormat format, int bitsPerPixel, const std::string& path)
{
    std::string bytes;
    return EncodePicture(renderer, format, bitsPerPixel, bytes) && ReplaceFileContents(path, bytes);
}

} // namespace rindo

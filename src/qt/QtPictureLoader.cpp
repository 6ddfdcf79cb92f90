/*
 * Loads an image file through Qt's readers and converts it to a TPicture of 32-bit ARGB pixels,
 * rows from the top; a file Qt cannot read gives null. The name is converted from code page 1250
 * first.
 */
#include "qt/QtPictureLoader.h"

#include "qt/QtFonts.h"

#include <QImage>

#include <cstring>

namespace rindo {

std::shared_ptr<const TPicture> TQtPictureLoader::Load(const std::string& fileName)
{
    QImage image(ToQString(fileName));
    if (image.isNull())
        return nullptr;
    image = image.convertToFormat(QImage::Format_ARGB32);
    auto picture = std::make_shared<TPicture>();
    picture->Width = image.width();
    picture->Height = image.height();
    picture->Pixels.resize(size_t(image.width()) * size_t(image.height()));
    // Each scanline is copied into a packed row of Width four-byte pixels.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&picture->Pixels[size_t(y) * size_t(image.width())], image.constScanLine(y),
                    size_t(image.width()) * 4);
    return picture;
}

} // namespace rindo

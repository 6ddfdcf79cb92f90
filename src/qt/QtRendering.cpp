/*
 * Renders the whole puzzle onto Qt targets: a white RGB32 raster through TQtCanvas, an SVG through
 * TSvgCanvas and a one-page PDF through TQtCanvas. The vector files use the metafile size and
 * drawing path at 96 pixels per inch, and each painter is ended before its buffer is returned so
 * the output is complete.
 */
#include "qt/QtRendering.h"

#include "qt/QtCanvas.h"
#include "qt/SvgCanvas.h"
#include "render/Renderer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace rindo {

namespace {

// Vector files measure in pixels of 96 per inch, as the metafile does.
constexpr int PixelsPerInch = 96;

} // namespace

QImage RenderToImage(TRenderer& renderer)
{
    const TSize size = renderer.ImageSize();
    QImage image(size.Width, size.Height, QImage::Format_RGB32);
    // The renderer draws over a white page.
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    renderer.RenderToBitmap(canvas);
    return image;
}

QByteArray RenderToSvg(TRenderer& renderer)
{
    const TSize size = renderer.MetafileSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(size.Width, size.Height));
    // A view box equal to the size makes one SVG unit one pixel.
    generator.setViewBox(QRect(0, 0, size.Width, size.Height));
    generator.setResolution(PixelsPerInch);
    QPainter painter(&generator);
    TSvgCanvas canvas(painter);
    renderer.RenderToMetafile(canvas);
    // Ending the painter makes the generator finish writing into the buffer.
    painter.end();
    return bytes;
}

QByteArray RenderToPdf(TRenderer& renderer)
{
    const TSize size = renderer.MetafileSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PixelsPerInch);
    // Pixels become points at 72 per inch: 960 pixels wide gives 720 points, ten inches.
    writer.setPageSize(QPageSize(QSizeF(size.Width * 72.0 / PixelsPerInch, size.Height * 72.0 / PixelsPerInch),
                                 QPageSize::Point));
    // With zero margins, drawing starts at the page's own corner.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    TQtCanvas canvas(painter);
    renderer.RenderToMetafile(canvas);
    painter.end();
    return bytes;
}

} // namespace rindo

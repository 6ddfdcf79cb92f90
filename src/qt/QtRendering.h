// The whole puzzle as a Qt raster image or as a vector file (SVG, PDF). The
// vector files have the metafile's geometry: the grid up to its closing line.
#pragma once

#include <QByteArray>
#include <QImage>

namespace rindo {

class TRenderer;

QImage RenderToImage(TRenderer& renderer); // ImageSize(), 32-bit RGB
QByteArray RenderToSvg(TRenderer& renderer);
QByteArray RenderToPdf(TRenderer& renderer);

} // namespace rindo

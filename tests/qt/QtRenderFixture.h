// A puzzle rendered through the Qt raster canvas, with pixel probes.
#pragma once

#include "../export/ImageDecoding.h"
#include "model/Rindo.h"
#include "qt/PictureExport.h"
#include "qt/QtPictureLoader.h"
#include "qt/QtRendering.h"
#include "render/Renderer.h"

#include <QImage>

#include <gtest/gtest.h>

namespace rindo::test {

inline TColor PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGBColor(qRed(p), qGreen(p), qBlue(p));
}

inline bool IsDark(TColor c) { return RedOf(c) + GreenOf(c) + BlueOf(c) < 200; }

class QtRenderTest : public ::testing::Test {
protected:
    static constexpr int S = 32;
    static constexpr int Border = S / 4; // the grid's distance from the picture's edge

    void SetUp() override
    {
        rindo.NewPuzzle(10, 10);
        rindo.ApplyViewButton(0);
        renderer.SetCellSize(S);
    }

    QImage Render() { return RenderToImage(renderer); }

    // The centre pixel of square (x, y) in a rendered picture.
    static TColor Centre(const QImage& image, int x, int y)
    {
        return PixelAt(image, Border + x * S + S / 2, Border + y * S + S / 2);
    }

    TRindo rindo;
    TQtPictureLoader loader;
    TRenderer renderer{rindo, &loader};
};

} // namespace rindo::test

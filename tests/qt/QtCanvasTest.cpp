#include "QtRenderFixture.h"
#include "qt/QtCanvas.h"

#include <QPainter>

namespace rindo {
namespace {

using test::IsDark;
using test::PixelAt;

QImage White(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(QtCanvas, RectanglesCoverExactlyTheirPixels)
{
    QImage image = White(20, 20);
    {
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        canvas.Pen = {RGBColor(255, 0, 0), 1};
        canvas.Brush = {RGBColor(0, 0, 255), false};
        canvas.Rectangle({2, 3, 12, 9});
    }
    EXPECT_EQ(PixelAt(image, 2, 3), RGBColor(255, 0, 0));   // outline, top-left
    EXPECT_EQ(PixelAt(image, 11, 8), RGBColor(255, 0, 0));  // outline, bottom-right is inside
    EXPECT_EQ(PixelAt(image, 12, 8), clWhite);
    EXPECT_EQ(PixelAt(image, 11, 9), clWhite);
    EXPECT_EQ(PixelAt(image, 3, 4), RGBColor(0, 0, 255));   // fill
    EXPECT_EQ(PixelAt(image, 10, 7), RGBColor(0, 0, 255));
}

TEST(QtCanvas, XorDrawingTwiceRestoresThePixels)
{
    QImage image = White(40, 40);
    {
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        canvas.Brush = {RGBColor(0, 255, 0), false};
        canvas.Rectangle({0, 0, 20, 40});
    }
    const QImage before = image;
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Pen = {RGBColor(0x77, 0xF0, 0x3F), 2, TPenMode::Xor};
    canvas.Brush = {RGBColor(0, 255, 0), false};
    const std::vector<TPixelPoint> box = {{5, 5}, {30, 5}, {35, 20}, {30, 35}, {5, 35}};
    canvas.Polygon(box);
    canvas.Polyline(box);
    painter.end();
    EXPECT_NE(image, before);
    painter.begin(&image);
    TQtCanvas again(painter);
    again.Pen = canvas.Pen;
    again.Brush = canvas.Brush;
    again.Polyline(box);
    again.Polygon(box);
    painter.end();
    EXPECT_EQ(image, before);
}

TEST(QtCanvas, EscapementTurnsTheText)
{
    const auto darkBox = [](int escapement) {
        QImage image = White(200, 200);
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            canvas.Font = {"Arial", 20, clBlack, false, escapement};
            canvas.Brush.Clear = true;
            canvas.TextOut(100, 100, "MMMMMM");
        }
        QRect box;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (IsDark(PixelAt(image, x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect flat = darkBox(0);
    const QRect upright = darkBox(900);
    EXPECT_GT(flat.width(), 3 * flat.height());
    EXPECT_GT(upright.height(), 3 * upright.width());
    EXPECT_LE(upright.bottom(), 100); // turned counter-clockwise, the text runs upward from its start
}

} // namespace
} // namespace rindo

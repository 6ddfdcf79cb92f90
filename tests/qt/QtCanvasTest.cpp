/*
 * Draws with TQtCanvas on white off-screen images and checks the pixels. The tests cover rectangle
 * edges, XOR drawing that undoes itself, turned text, and text laid out once and drawn again,
 * which must match Qt's own text drawing. They also check that rimmed text drawn from a kept
 * picture matches the default rim drawing of the base canvas. Every test starts from White, and
 * the text tests share the dark-pixel test from the fixture.
 */
#include "QtRenderFixture.h"
#include "qt/QtCanvas.h"
#include "qt/QtFonts.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace rindo {
namespace {

using test::IsDark;
using test::PixelAt;

QImage White(int width, int height)
{
    // RGB32 filled white, so any pixel the canvas leaves alone reads back as clWhite.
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
        // The right and bottom of the rectangle are exclusive: the outline covers columns 2 to 11
        // and rows 3 to 8, and the fill lies inside that outline.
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
        // The left half is green, so the XOR pen crosses both white and green pixels and has to
        // restore both kinds.
        canvas.Rectangle({0, 0, 20, 40});
    }
    const QImage before = image;
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Pen = {RGBColor(0x77, 0xF0, 0x3F), 2, TPenMode::Xor};
    canvas.Brush = {RGBColor(0, 255, 0), false};
    const std::vector<TPixelPoint> box = {{5, 5}, {30, 5}, {35, 20}, {30, 35}, {5, 35}};
    // The polygon and the polyline share their outline pixels, so this pass toggles some pixels
    // more than once; the test needs only that the second pass mirrors it.
    canvas.Polygon(box);
    canvas.Polyline(box);
    // The painter is ended before the comparison, so all of its drawing has reached the image.
    painter.end();
    EXPECT_NE(image, before);
    painter.begin(&image);
    TQtCanvas again(painter);
    again.Pen = canvas.Pen;
    again.Brush = canvas.Brush;
    // Drawing the same shapes again with the same pen toggles every pixel changed in the first
    // pass back again; the order of the shapes makes no difference to XOR.
    again.Polyline(box);
    again.Polygon(box);
    painter.end();
    EXPECT_EQ(image, before);
}

TEST(QtCanvas, EscapementTurnsTheText)
{
    // Returns the bounding box of all dark pixels, that is, where the text landed.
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
    // An escapement of 900 gives a quarter turn, so text that was wide becomes tall.
    const QRect upright = darkBox(900);
    EXPECT_GT(flat.width(), 3 * flat.height());
    EXPECT_GT(upright.height(), 3 * upright.width());
    EXPECT_LE(upright.bottom(), 100); // turned counter-clockwise, the text runs upward from its start
}

// The canvas keeps each face and line it laid out and draws a line's glyphs
// again from there: the pixels are those of Qt drawing the text itself, also
// when one canvas goes back and forth between faces, sizes and texts.
TEST(QtCanvas, KeptTextLandsOnThePixelsOfQtsOwnTextDrawing)
{
    // The fonts repeat out of order, for example the italic Arial of the second line returns at
    // the end, so the canvas has to go back to faces and sizes it laid out before.
    const struct {
        TFont font;
        const char* text; // code page 1250
    } lines[] = {
        {{"Times New Roman CE", 27, clBlack, false, 0}, "\xD5 \xC1rv\xEDzt\xFBr\xF5"}, // Ő Árvíztűrő
        {{"Arial", 13, clBlack, true, 0}, "fi ffl AV Wa"},
        {{"Times New Roman CE", 27, clBlack, false, 0}, "fi ffl AV Wa"},
        {{"Arial", 40, RGBColor(200, 0, 0), false, 0}, "\xD5"},
        {{"Times New Roman CE", 26, clBlack, false, 0}, "\xD5 \xC1rv\xEDzt\xFBr\xF5"},
        {{"System", 11, clBlack, false, 0}, "12 \x80 \xA7"}, // 12 € §
        {{"Arial", 13, clBlack, true, 0}, "fi ffl AV Wa"},
    };
    // One strip 50 pixels high for each line, with its baseline at 40 + 50 * i.
    QImage kept = White(300, 50 * int(std::size(lines)));
    QImage qt = kept;
    {
        QPainter painter(&kept);
        TQtCanvas canvas(painter);
        canvas.Brush.Clear = true;
        for (size_t i = 0; i < std::size(lines); ++i) {
            canvas.Font = lines[i].font;
            canvas.TextOut(7, 40 + 50 * int(i), lines[i].text);
        }
    }
    QPainter painter(&qt);
    // The reference is drawn with text antialiasing, so the canvas must draw with the same
    // smoothing for the images to be equal.
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (size_t i = 0; i < std::size(lines); ++i) {
        painter.setFont(MakeQFont(lines[i].font));
        painter.setPen(ToQColor(lines[i].font.Color));
        painter.drawText(QPoint(7, 40 + 50 * int(i)), ToQString(lines[i].text));
    }
    painter.end();
    // Exact equality of every pixel, not just close colours.
    EXPECT_EQ(kept, qt);
    int dark = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            dark += IsDark(PixelAt(kept, x, y));
    // Guards against both images being blank, which would also be equal.
    EXPECT_GT(dark, 500) << "the lines are drawn";
}

// A rimmed line is laid on a raster target as one picture the canvas keeps;
// it looks as the line drawn in the rim colour at every offset and then in
// its own colour does, but for rounding.
TEST(QtCanvas, KeptRimmedTextLooksLikeTheTextDrawnNineTimes)
{
    // Calls the base TCanvas rim drawing instead of TQtCanvas's own, so the same calls give the
    // reference.
    class NineTimes : public TQtCanvas {
    public:
        using TQtCanvas::TQtCanvas;
        void TextOutWithRim(int x, int y, const std::string& text, TColor rim, int width) override
        {
            TCanvas::TextOutWithRim(x, y, text, rim, width);
        }
    };
    const struct {
        TFont font;
        const char* text; // code page 1250
        THorzAlign horz;
        TVertAlign vert;
        int width;
    } lines[] = {
        {{"Times New Roman CE", 27, clBlack, false, 0}, "\xD5", THorzAlign::Center, TVertAlign::Bottom, 1}, // Ő
        {{"Arial", 40, RGBColor(0, 0, 160), true, 0}, "\xC1\xDB", THorzAlign::Center, TVertAlign::Bottom, 2}, // ÁŰ
        {{"Times New Roman CE", 20, clBlack, false, 0}, "Wq", THorzAlign::Left, TVertAlign::Baseline, 1},
        {{"Arial", 30, clBlack, false, 0}, "\xC9", THorzAlign::Right, TVertAlign::Baseline, 3}, // É
    };
    for (const auto& line : lines) {
        const auto draw = [&line](auto& canvas) {
            // Red strokes under the text, as arrows reaching into a square.
            canvas.Brush = {RGBColor(255, 0, 0), false};
            canvas.Pen = {RGBColor(255, 0, 0), 1};
            // Strips 2 pixels wide every 7 pixels, so the rim has coloured pixels under it to
            // cover.
            for (int x = 4; x < 120; x += 7)
                canvas.Rectangle({x, 0, x + 2, 80});
            canvas.Font = line.font;
            canvas.Brush.Clear = true;
            canvas.HorzAlign = line.horz;
            canvas.VertAlign = line.vert;
            canvas.TextOutWithRim(60, 50, line.text, RGBColor(255, 255, 210), line.width);
            // The second call draws the same text again from the picture the first one kept; the
            // reference also draws twice, so both images see the same steps.
            canvas.TextOutWithRim(60, 50, line.text, RGBColor(255, 255, 210), line.width); // from the kept picture
        };
        QImage kept = White(120, 80);
        QImage nine = kept;
        {
            QPainter painter(&kept);
            TQtCanvas canvas(painter);
            draw(canvas);
        }
        {
            QPainter painter(&nine);
            NineTimes canvas(painter);
            draw(canvas);
        }
        // Largest is the largest difference in any channel at any pixel; rimmed counts the
        // rim-coloured pixels in the reference.
        int largest = 0, rimmed = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x) {
                const TColor a = PixelAt(kept, x, y), b = PixelAt(nine, x, y);
                largest = std::max({largest, std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                                    std::abs(BlueOf(a) - BlueOf(b))});
                rimmed += b == RGBColor(255, 255, 210);
            }
        // Up to 2 per channel is allowed, for rounding between the kept picture and drawing the
        // text each time.
        EXPECT_LE(largest, 2) << line.text;
        EXPECT_GT(rimmed, 20) << line.text << ": the rim covers the strokes";
    }
}

} // namespace
} // namespace rindo

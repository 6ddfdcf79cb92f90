/*
 * Renders the fixture's puzzle through the Qt raster path and checks single pixels. It covers
 * picture size and grid placement, square and margin colours per view, thin, thick and dashed
 * edges, hidden black squares, arrows kept inside the square being drawn, pictures in several file
 * formats, and the fallback for an unreadable picture. Each test edits the fixture's puzzle first.
 * It then either calls Render() for the whole picture or draws one square with DrawSquare onto its
 * own image. Results are probed with PixelAt, IsDark or Centre.
 */
#include "QtRenderFixture.h"
#include "qt/QtCanvas.h"

#include <QPainter>

namespace rindo {
namespace {

using test::IsDark;
using test::PixelAt;
using test::QtRenderTest;

TEST_F(QtRenderTest, PictureSizeAndGridPosition)
{
    const QImage image = Render();
    // Ten squares of 32 pixels give a grid 321 pixels wide with its closing line, plus an 8-pixel
    // Border on each side: 8 + 321 + 8 = 337.
    EXPECT_EQ(image.size(), QSize(337, 337));
    const int middle = Border + S / 2;
    // With Border = 8, pixel 7 is margin, pixel 8 is the left grid line and pixel 9 is inside the
    // first square.
    EXPECT_EQ(PixelAt(image, 7, middle), clWhite); // margin
    EXPECT_EQ(PixelAt(image, 8, middle), clBlack); // the grid's left line
    EXPECT_EQ(PixelAt(image, 9, middle), clWhite);
    // The right grid line sits 10 × 32 = 320 pixels after the left one, at 328.
    EXPECT_EQ(PixelAt(image, 8 + 320, middle), clBlack);
    EXPECT_EQ(PixelAt(image, 8 + 321, middle), clWhite);

    rindo.TypeItalian = 1;
    rindo.ItalianAcrossMode = 1;
    const QImage labelled = Render();
    // Across labels make the picture 24 pixels wider but no taller, and the grid's left line moves
    // from 8 to 32.
    EXPECT_EQ(labelled.size(), QSize(361, 337));
    EXPECT_EQ(PixelAt(labelled, 32, middle), clBlack); // the grid after the label column
    bool label = false;                                 // "A" in the label column
    // Scans columns 0 to 30, left of the grid line at 32, within the first row's band, looking for
    // any dark pixel.
    for (int x = 0; x < 31; ++x)
        for (int y = Border + 1; y < Border + S; ++y)
            label = label || IsDark(PixelAt(labelled, x, y));
    EXPECT_TRUE(label);

    rindo.NewPuzzle(15, 15);
    // 15 × 32 + 1 + 2 × 8 = 497.
    EXPECT_EQ(Render().size(), QSize(497, 497));
}

TEST_F(QtRenderTest, SquareColoursFollowTheView)
{
    rindo.BackgroundColor = RGBColor(255, 255, 200);
    rindo.Letter(1, 1)->Color = RGBColor(30, 144, 255);
    rindo.Cell(-1, 4).As<TMarginCell>()->Color = RGBColor(0, 128, 0);
    const QImage full = Render();
    EXPECT_EQ(test::QtRenderTest::Centre(full, 1, 1), RGBColor(30, 144, 255));
    EXPECT_EQ(test::QtRenderTest::Centre(full, 2, 2), RGBColor(255, 255, 200));
    // x = 3 lies in the 8-pixel border left of the grid, which is where margin cell (-1, 4) is
    // drawn, at row 4's middle y = 8 + 128 + 16 = 152.
    EXPECT_EQ(PixelAt(full, 3, Border + 4 * S + S / 2), RGBColor(0, 128, 0));
    // Under view button 2, both the letter's colour and the margin colour give way to white.
    rindo.ApplyViewButton(2);
    const QImage solution = Render();
    EXPECT_EQ(test::QtRenderTest::Centre(solution, 1, 1), clWhite);
    EXPECT_EQ(PixelAt(solution, 3, Border + 4 * S + S / 2), clWhite);
}

// Dark pixels on a horizontal scan through the right edge of square (2, 2).
std::vector<int> DarkAcrossRightEdge(const QImage& image, int y)
{
    std::vector<int> dark;
    // 8 + 3 × 32 = 104 is the right line of square (2, 2). Offsets are returned relative to it, so
    // {0} is a one-pixel line and {-1, 0, 1} a three-pixel one.
    const int edge = 8 + 3 * 32;
    for (int x = edge - 5; x <= edge + 5; ++x)
        if (IsDark(PixelAt(image, x, y)))
            dark.push_back(x - edge);
    return dark;
}

TEST_F(QtRenderTest, ThickThinAndDashedEdges)
{
    const int middle = Border + 2 * S + S / 2;
    EXPECT_EQ(DarkAcrossRightEdge(Render(), middle), (std::vector<int>{0}));
    rindo.SetEdgeAt(2, 2, sideRight, edgeThick, true);
    EXPECT_EQ(DarkAcrossRightEdge(Render(), middle), (std::vector<int>{-1, 0, 1}));
    rindo.ApplyViewButton(2); // every edge thin
    EXPECT_EQ(DarkAcrossRightEdge(Render(), middle), (std::vector<int>{0}));

    rindo.ApplyViewButton(0);
    rindo.BackgroundColor = RGBColor(255, 255, 200);
    rindo.SetEdgeAt(2, 2, sideRight, edgeDashed, true);
    const QImage dashed = Render();
    const int x = 8 + 3 * S;
    const int top = Border + 2 * S;
    // Three segments of about 11 pixels: line, gap in the base colour, line.
    EXPECT_EQ(PixelAt(dashed, x, top + 5), clBlack);
    // The gap shows the background colour set above, not white.
    EXPECT_EQ(PixelAt(dashed, x, top + 16), RGBColor(255, 255, 200));
    EXPECT_EQ(PixelAt(dashed, x, top + 27), clBlack);
}

TEST_F(QtRenderTest, HiddenBlackSquaresPerView)
{
    rindo.BackgroundColor = RGBColor(255, 255, 200);
    rindo.BlackColor = RGBColor(60, 0, 60);
    rindo.SetCellKind(4, 4, ckBlack);
    rindo.Cell(4, 4).As<TBlackSquare>()->Hidden = 1;
    // Each pair is a view button and the centre colour expected from it: the black colour in view
    // 0, the background in view 1, plain black in view 2.
    const std::pair<int, TColor> cases[] = {{0, RGBColor(60, 0, 60)}, {1, RGBColor(255, 255, 200)}, {2, clBlack}};
    for (const auto& [button, colour] : cases) {
        rindo.ApplyViewButton(button);
        EXPECT_EQ(test::QtRenderTest::Centre(Render(), 4, 4), colour) << "view " << button;
    }
}

TEST_F(QtRenderTest, ArrowsStayInsideTheSquareThatDrawsThem)
{
    rindo.ArrowColor = RGBColor(0, 0, 255);
    rindo.SetCellKind(3, 3, ckClue);
    TClueSquare& clue = *rindo.Cell(3, 3).As<TClueSquare>();
    clue.Text = "Clue";
    clue.Arrows = arRight | arRightDown | arDown | arDownRight;
    // Square (3, 3) has arrows pointing into both (4, 3) and (3, 4). Each of these two squares is
    // drawn alone onto a fresh white image.
    for (const auto& [x, y] : {std::pair{4, 3}, std::pair{3, 4}}) {
        QImage image(337, 337, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            // The Border offset puts squares where Render would place them, so the square
            // rectangle below matches.
            renderer.OffsetX = renderer.OffsetY = Border;
            renderer.DrawSquare(canvas, x, y, x, y);
        }
        // S + 1 includes the square's right and bottom lines.
        const QRect square(Border + x * S, Border + y * S, S + 1, S + 1);
        int blue = 0;
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px) {
                const TColor c = PixelAt(image, px, py);
                if (!square.contains(px, py)) {
                    ASSERT_EQ(c, clWhite) << px << "," << py << " drawing " << x << "," << y;
                }
                blue += c == RGBColor(0, 0, 255) ? 1 : 0;
            }
        EXPECT_GT(blue, 10) << "no arrow drawn into " << x << "," << y;
    }
}

TEST_F(QtRenderTest, PicturesLoadFromCommonFormats)
{
    test::ScratchFolder folder;
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    for (const char* format : {"bmp", "ico", "jpg", "png"}) {
        const std::string path = folder.File(std::string("red.") + format);
        ASSERT_TRUE(red.save(QString::fromStdString(path), format)) << format;
        rindo.SetCellKind(1, 1, ckPicture);
        *rindo.Cell(1, 1).As<TPictureCell>() = {path, 1, 1, -1, 2, 2, 0, 1.0};
        // Each channel may be 8 off, since jpg is lossy.
        const TColor centre = test::QtRenderTest::Centre(Render(), 1, 1);
        EXPECT_NEAR(RedOf(centre), 220, 8) << format;
        EXPECT_NEAR(GreenOf(centre), 20, 8) << format;
        EXPECT_NEAR(BlueOf(centre), 20, 8) << format;
    }
}

TEST_F(QtRenderTest, UnloadablePictureShowsOutlineAndName)
{
    test::ScratchFolder folder;
    const std::string path = folder.File("broken.png");
    // Text bytes under a png name make loading fail.
    test::WriteBytes(path, "not a picture");
    rindo.SetCellKind(2, 2, ckPicture);
    *rindo.Cell(2, 2).As<TPictureCell>() = {path, 4, 2, RGBColor(255, 255, 0), 2, 2, 1, 1.0};
    // The other seven squares of the 4 × 2 block become parts, each holding its offset from the
    // block's top-left square.
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 4; ++dx)
            if (dx || dy) {
                rindo.SetCellKind(2 + dx, 2 + dy, ckPicturePart);
                *rindo.Cell(2 + dx, 2 + dy).As<TPicturePart>() = {dx, dy};
            }
    const QImage image = Render();
    const int left = Border + 2 * S, top = Border + 2 * S;
    EXPECT_EQ(PixelAt(image, left + 10, top + 5), RGBColor(255, 255, 0)); // the block's colour
    EXPECT_EQ(PixelAt(image, left, top + 5), clBlack);                    // frame and outline
    int dark = 0; // the file name across the middle of the block
    // Scans a band 6 pixels above and below the line between the block's two rows, across the
    // block's width less 2 pixels on each side.
    for (int x = left + 2; x < left + 4 * S - 2; ++x)
        for (int y = top + S - 6; y < top + S + 6; ++y)
            dark += IsDark(PixelAt(image, x, y)) ? 1 : 0;
    EXPECT_GT(dark, 20);
}

} // namespace
} // namespace rindo

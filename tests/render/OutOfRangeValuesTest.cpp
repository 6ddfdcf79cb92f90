// Sizes and counts that a puzzle file may hold in any 32-bit pattern are drawn
// within the square. The fixtures are inputs that fuzzing found: each loads
// without error and used to overflow or hang when drawn.
#include "FixedMeasurer.h"
#include "RenderFixture.h"
#include "files/PuzzleFile.h"
#include "render/DrawingLimits.h"
#include "render/WmfCanvas.h"
#include "BuildPaths.h"

#include <limits>

namespace rindo {
namespace {

using test::DrawCall;
using test::RecordingCanvas;
using test::RenderTest;

constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t Highest = std::numeric_limits<int32_t>::max();

class FuzzedPuzzleTest : public RenderTest {
protected:
    // Loads tests/render/fixtures/<name> with every value it holds.
    void Load(const std::string& name)
    {
        rindo.FileName = buildpaths::SourceDir() + "/tests/render/fixtures/" + name;
        ASSERT_TRUE(LoadFromFile(rindo)) << name;
        rindo.ApplyViewButton(0);
        renderer.SetCellSize(S);
    }

    // The whole puzzle drawn as the export draws it, then onto a recording canvas.
    RecordingCanvas DrawWhole()
    {
        const test::FixedMeasurer measurer;
        EXPECT_FALSE(RenderToWmf(renderer, measurer).empty());
        RecordingCanvas canvas;
        renderer.RenderToMetafile(canvas);
        return canvas;
    }
};

TEST_F(FuzzedPuzzleTest, HugeThinLineIsAsWideAsTheSquare)
{
    Load("thin-line-width.kvw");
    EXPECT_EQ(rindo.ThinLine, Highest);
    EXPECT_EQ(renderer.ThinPx, S + 1);
    DrawWhole();
}

TEST_F(FuzzedPuzzleTest, LowestLetterSizeDrawsTheSmallestLetterMidSquare)
{
    Load("letter-size.kvw");
    EXPECT_EQ(rindo.LetterSize, Lowest);
    int letters = 0;
    for (const DrawCall& c : DrawWhole().Only("TextOut")) {
        if (c.Text != "A")
            continue;
        ++letters;
        EXPECT_EQ(c.Font.Height, 1);
        EXPECT_EQ(c.Points[0].y % S, S / 2); // the baseline of a letter of size 0
    }
    EXPECT_GT(letters, 0);
}

TEST_F(FuzzedPuzzleTest, HugePictureScaleIsBounded)
{
    Load("picture-scale.kvw");
    TPictureCell* picture = nullptr;
    for (int y = 0; y < rindo.Height && !picture; ++y)
        for (int x = 0; x < rindo.Width && !picture; ++x)
            picture = rindo.Cell(x, y).As<TPictureCell>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Scale, 1e300);
    // The file names no picture; give it one so that the picture is drawn.
    picture->FileName = "fuzzed.png";
    loader.Sizes["fuzzed.png"] = {10, 10};
    const auto drawn = DrawWhole().Only("StretchDraw");
    ASSERT_FALSE(drawn.empty());
    const int most = int(MaxPictureScale) * std::max(picture->CellsWide, picture->CellsHigh) * S;
    for (const DrawCall& c : drawn) {
        EXPECT_LE(c.Rect.Right - c.Rect.Left, most);
        EXPECT_LE(c.Rect.Bottom - c.Rect.Top, most);
    }
}

TEST_F(FuzzedPuzzleTest, HugeDashCountDrawsAtMostOneDashAPixel)
{
    Load("dash-count.kvw");
    EXPECT_EQ(rindo.DashCount, Highest);
    const size_t squares = size_t(rindo.Width + 2) * size_t(rindo.Height + 2);
    // Each square draws its fill and at most S bars along each of its four edges.
    EXPECT_LE(DrawWhole().Only("Rectangle").size(), squares * (1 + 4 * S));
}

TEST_F(RenderTest, DashCountIsBetweenOneAndThePixelsOfTheEdge)
{
    struct Case {
        int32_t stored;
        size_t bars;
    };
    const Case cases[] = {{5, 5}, {S, S}, {S + 1, S}, {Highest, S}, {0, 1}, {Lowest, 1}};
    rindo.SetEdgeAt(1, 1, sideRight, edgeDashed, true);
    for (const Case& c : cases) {
        rindo.DashCount = c.stored;
        size_t bars = 0;
        for (const DrawCall& call : Draw(1, 1).Only("Rectangle"))
            bars += call.Rect.Left == 200 && call.Rect.Right == 201 ? 1 : 0;
        EXPECT_EQ(bars, c.bars) << c.stored;
    }
}

// Letter, clue number and marker number of one square, with each size stored
// out of range in turn: fonts stay between a pixel and the square, and the
// letter stays inside its square.
TEST_F(RenderTest, FontSizesAreBetweenNothingAndTheSquare)
{
    L(1, 1).Letter = 'A';
    L(1, 1).Number = 5;
    L(1, 1).MarkNumber = 7;
    rindo.View.NumberMode = 1;
    for (int32_t TRindo::*size : {&TRindo::LetterSize, &TRindo::NumberSize, &TRindo::MarkSize})
        for (const int32_t stored : {Lowest, -1, 1001, Highest}) {
            const int32_t kept = rindo.*size;
            rindo.*size = stored;
            const auto texts = Draw(1, 1).Only("TextOut");
            EXPECT_EQ(texts.size(), 3u);
            for (const DrawCall& c : texts) {
                EXPECT_GE(c.Font.Height, 1) << c.Text << " " << stored;
                EXPECT_LE(c.Font.Height, S) << c.Text << " " << stored;
                if (c.Text == "A") {
                    EXPECT_GE(c.Points[0].y, S) << stored;
                    EXPECT_LE(c.Points[0].y, 2 * S) << stored;
                }
            }
            rindo.*size = kept;
        }
}

} // namespace
} // namespace rindo

/*
 * Checks whole-puzzle output: bitmap and metafile sizes for a puzzle with or without labels, where
 * squares fall when the whole puzzle or a scrolled view is drawn, and where labels are written.
 * Each square drawn narrows the clip once, so ClipHistory serves as the list of squares in drawing
 * order, row by row from the top left.
 */
#include "RenderFixture.h"

namespace rindo {
namespace {

using test::DrawCall;
using test::RecordingCanvas;

struct SizeCase {
    int width, height, cell;
    bool rowLabels, columnLabels;
    TSize image, metafile;
};

// Any label sets TypeItalian; the two modes choose row labels, column labels or both.
void SetLabels(TRindo& rindo, bool rows, bool columns)
{
    rindo.TypeItalian = rows || columns ? 1 : 0;
    rindo.ItalianAcrossMode = rows ? 1 : 0;
    rindo.ItalianDownMode = columns ? 1 : 0;
}

TEST(WholePuzzle, PictureAndMetafileSizes)
{
    // The bitmap adds half a square of border in total plus one pixel for the last line, while the
    // metafile adds only that pixel. A label row or column takes a whole square and leaves one
    // border, for example 7 × 50 + 25 + 1 = 376.
    const SizeCase cases[] = {
        {10, 10, 32, false, false, {337, 337}, {321, 321}}, // 10 * 32 + 16 + 1
        {10, 10, 32, true, false, {361, 337}, {353, 321}},  // 11 * 32 + 8 + 1
        {10, 10, 32, false, true, {337, 361}, {321, 353}},
        {15, 15, 32, false, false, {497, 497}, {481, 481}},
        {7, 4, 50, false, false, {376, 226}, {351, 201}},
    };
    for (const SizeCase& c : cases) {
        TRindo rindo;
        rindo.NewPuzzle(c.width, c.height);
        SetLabels(rindo, c.rowLabels, c.columnLabels);
        TRenderer renderer(rindo);
        renderer.SetCellSize(c.cell);
        EXPECT_EQ(renderer.ImageSize(), c.image) << c.width << "x" << c.height << " " << c.rowLabels;
        EXPECT_EQ(renderer.MetafileSize(), c.metafile) << c.width << "x" << c.height << " " << c.rowLabels;
    }
}

// The clip rectangle of each square drawn, in drawing order.
std::vector<TRect> SquareRects(const RecordingCanvas& canvas) { return canvas.ClipHistory; }

TEST(WholePuzzle, BitmapsDrawTheMarginRingAroundTheShiftedGrid)
{
    TRindo rindo;
    rindo.NewPuzzle(10, 10);
    TRenderer renderer(rindo);
    renderer.SetCellSize(32);
    RecordingCanvas canvas;
    renderer.RenderToBitmap(canvas);
    const auto squares = SquareRects(canvas);
    // The 10 × 10 grid plus the margin ring. Entry 13 is square (0, 0), after margin row -1's 12
    // squares and margin square (-1, 0).
    ASSERT_EQ(squares.size(), 12u * 12u);
    EXPECT_EQ(squares.front(), (TRect{8 - 32, 8 - 32, 9, 9})); // margin square (-1, -1)
    EXPECT_EQ(squares[13], (TRect{8, 8, 41, 41}));             // square (0, 0): the grid starts 8 pixels in
    EXPECT_EQ(renderer.OffsetX, 0);
    EXPECT_EQ(renderer.OffsetY, 0);

    // The same renderer picks up the label change on the next draw.
    SetLabels(rindo, true, false);
    RecordingCanvas labelled;
    renderer.RenderToBitmap(labelled);
    EXPECT_EQ(SquareRects(labelled)[13], (TRect{32, 8, 65, 41})); // one label column, no left border

    RecordingCanvas metafile;
    SetLabels(rindo, false, false);
    renderer.RenderToMetafile(metafile);
    EXPECT_EQ(SquareRects(metafile)[13], (TRect{0, 0, 33, 33}));
}

TEST(WholePuzzle, LabelsArePlacedLikeLetters)
{
    TRindo rindo;
    rindo.NewPuzzle(3, 2);
    SetLabels(rindo, true, true);
    rindo.RowLabelStyle = 0;
    rindo.ColumnLabelStyle = 1;
    TRenderer renderer(rindo);
    renderer.SetCellSize(100);
    RecordingCanvas canvas;
    renderer.DrawLabels(canvas);
    const auto texts = canvas.Only("TextOut");
    ASSERT_EQ(texts.size(), 5u);
    const std::pair<const char*, TPixelPoint> expected[] = {
        {"A", {50, 193}}, {"B", {50, 293}}, {"1", {150, 93}}, {"2", {250, 93}}, {"3", {350, 93}}};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].Text, expected[i].first);
        EXPECT_EQ(texts[i].Points[0], expected[i].second) << texts[i].Text;
        EXPECT_EQ(texts[i].HorzAlign, THorzAlign::Center);
        EXPECT_EQ(texts[i].VertAlign, TVertAlign::Bottom);
        EXPECT_TRUE(texts[i].Brush.Clear);
    }
}

TEST(WholePuzzle, RedrawViewDrawsOnlyTheVisibleSquares)
{
    TRindo rindo;
    rindo.NewPuzzle(10, 10);
    rindo.ScrollX = 8;
    rindo.ScrollY = 1;
    TRenderer renderer(rindo);
    renderer.SetCellSize(32);
    RecordingCanvas canvas;
    renderer.RedrawView(canvas, 100, 64); // columns 8..9 (the puzzle ends), rows 1..2
    const auto squares = SquareRects(canvas);
    // After column 8 only two columns are left, and 64 pixels hold two rows, so four squares are
    // drawn from the view's top left.
    ASSERT_EQ(squares.size(), 4u);
    EXPECT_EQ(squares.front(), (TRect{0, 0, 33, 33}));
    EXPECT_EQ(squares.back(), (TRect{32, 32, 65, 65}));

    // With drawing disabled, RedrawView records nothing at all.
    rindo.DrawEnabled = 0;
    RecordingCanvas disabled;
    renderer.RedrawView(disabled, 100, 64);
    EXPECT_TRUE(disabled.Calls.empty());
}

} // namespace
} // namespace rindo

// The grid view's size on screens of several sizes, worked out by hand.
#include "editor/grid/ViewSize.h"

#include <gtest/gtest.h>

namespace rindo {
namespace {

TEST(ViewSize, WholeSquaresWithinTheScreenOrTheWholePuzzle)
{
    const struct {
        int screenWidth, screenHeight, cell, puzzleWidth, puzzleHeight;
        int width, height;
    } cases[] = {
        // 1440 = 45 squares; 900 holds 28 squares = 896
        {1600, 1000, 32, 60, 40, 1440, 896},
        {1600, 1000, 32, 10, 10, 320, 320},  // the whole puzzle
        {1600, 1000, 32, 45, 28, 1440, 896}, // the puzzle just fills the view
        // 864 holds 28 squares = 840; 768 - 76 = 692 holds 23 = 690
        {1024, 768, 30, 50, 50, 840, 690},
        // 90 is three whole squares: kept, though narrower than 104
        {250, 120, 30, 20, 20, 90, 90},
        // 102 is not: squares are added up to 104 or more (3 x 40); 108 holds 2 squares
        {262, 120, 40, 20, 20, 120, 80},
        // 27 holds no square: one is shown
        {200, 30, 40, 5, 5, 40, 40},
    };
    for (const auto& c : cases) {
        const TViewSize view = ViewSizeFor(c.screenWidth, c.screenHeight, c.cell, c.puzzleWidth, c.puzzleHeight);
        EXPECT_EQ(view.width, c.width) << c.screenWidth << "x" << c.screenHeight << " cell " << c.cell;
        EXPECT_EQ(view.height, c.height) << c.screenWidth << "x" << c.screenHeight << " cell " << c.cell;
    }
}

} // namespace
} // namespace rindo

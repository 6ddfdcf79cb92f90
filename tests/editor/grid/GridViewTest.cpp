// The grid view's drawing: the cursor over the squares, changed squares drawn
// again, scrolling.
#include "EditorFixture.h"

#include "model/Edit.h"
#include "render/Renderer.h"

#include <QImage>
#include <QLabel>
#include <QToolButton>

namespace rindo::test {
namespace {

// Each test starts from StartWith with an empty list, so the grid is whatever that call sets up
// when no entries are given.
class GridViewTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }
    // The view as drawn square by square so far, and as a full redraw draws it.
    void ExpectSameAsFullRedraw()
    {
        // The cursor is hidden before either image is taken, so the comparison covers the squares
        // alone. It is shown again at the end, so the test goes on with the view as it was.
        grid().hideCursor();
        const QImage incremental = grid().frame();
        grid().RedrawView();
        // QImage's == compares the pixels and the format, so a single square that the step-by-step
        // drawing left stale makes this fail.
        EXPECT_TRUE(incremental == grid().frame());
        grid().showCursor();
    }
};

TEST_F(GridViewTest, ShowingAndHidingTheCursorRestoresTheView)
{
    ASSERT_TRUE(grid().cursorShown());
    const QImage shown = grid().frame();
    grid().hideCursor();
    const QImage hidden = grid().frame();
    // If both images were equal, the cursor would draw nothing, and the restore check below would
    // prove nothing.
    EXPECT_FALSE(shown == hidden);
    grid().showCursor();
    // Showing and then hiding once more must give back the hidden frame pixel for pixel, so the
    // cursor leaves no trace on the squares under it.
    grid().hideCursor();
    EXPECT_TRUE(grid().frame() == hidden);
}

TEST_F(GridViewTest, OnlyAWiderSelectionPaintsTheSelectionRectangle)
{
    const int S = CellSize();
    // The point is two pixels inside square (2, 2)'s left edge, half way down it. With S = 40 it
    // is (82, 100).
    const QPoint insideSquare(2 * S + 2, 2 * S + S / 2); // left of the direction box
    PutCursor(2, 2);
    const QRgb single = grid().frame().pixel(insideSquare);
    grid().hideCursor();
    // With a one-square selection, hiding the cursor leaves this pixel unchanged. Only the
    // Shift+Right below, which widens the selection, may change it.
    EXPECT_EQ(grid().frame().pixel(insideSquare), single);
    grid().showCursor();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NE(grid().frame().pixel(insideSquare), single);
}

TEST_F(GridViewTest, EditsRedrawExactlyTheSquaresTheyChange)
{
    // The steps mix typing, a new black square that renumbers the grid, a clue square, the puzzle
    // view and two undos. Each one redraws only its own squares, and the sum must still equal a
    // full redraw.
    Type("abcd");
    PutCursor(3, 3);
    Key(Qt::Key_Return); // renumbers the grid
    Type("/");
    palette().puzzleViewButton->click();
    // x = 5S lies on the line between columns 4 and 5, and y is half way down row 6.
    DoubleClick(QPoint(5 * CellSize(), 6 * CellSize() + CellSize() / 2));
    // Backspace undoes, so these take back the two latest steps.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    ExpectSameAsFullRedraw();
}

TEST_F(GridViewTest, AnEditOfThePuzzleItselfReachesTheViewAndThePalette)
{
    {
        // All three changes are made through one TEdit inside this block. The checks after the
        // block expect the palette, the undo button and the view to show them once it has ended.
        TEdit edit(rindo());
        edit.SetKind(2, 2, ckBlack);
        edit.Change<TNBetu>(0, 0, [](TNBetu& square) { square.Letter = 'Q'; });
        rindo().Select({4, 4}, {4, 4});
    }
    EXPECT_EQ(palette().blackCountLabel->text(), "1");
    EXPECT_TRUE(palette().undoButton->isEnabled());
    ExpectSameAsFullRedraw();

    // Undo is called on the puzzle directly, not through the palette, and the count label and redo
    // button must still follow it.
    rindo().Undo();
    EXPECT_EQ(palette().blackCountLabel->text(), "0");
    EXPECT_TRUE(palette().redoButton->isEnabled());
    ExpectSameAsFullRedraw();
}

TEST_F(GridViewTest, ScrollingFollowsTheCursorAndRedrawsTheUncoveredSquares)
{
    // 50 × 50 squares do not fit in the view, so the cursor can move off screen.
    NewPuzzle(50, 50);
    // Integer division counts only the columns that fit whole. A partly shown column does not
    // count.
    const int visible = grid().width() / CellSize();
    Type("abc");
    PutCursor(visible - 1, 0);
    EXPECT_EQ(rindo().ScrollX, 0);
    // The cursor moves to column visible, one past the view, and the view scrolls by exactly one
    // column to show it.
    Key(Qt::Key_Right); // one column beyond the last fully visible one
    EXPECT_EQ(rindo().ScrollX, 1);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageDown);
    EXPECT_GT(rindo().ScrollY, 0);
    ExpectSameAsFullRedraw();

    Key(Qt::Key_Home);
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(rindo().Cursor, (TPoint{0, 0}));
    EXPECT_EQ(rindo().ScrollX, 0);
    EXPECT_EQ(rindo().ScrollY, 0);
    // At ScrollY 0, scrolling up must clamp and must not go negative.
    grid().scrollUp(); // already at the top
    EXPECT_EQ(rindo().ScrollY, 0);
    ExpectSameAsFullRedraw();
}

} // namespace
} // namespace rindo::test

/*
 * Checks the puzzle object apart from editing. The tests cover the grid that NewPuzzle builds and
 * which settings survive a new puzzle and which go back to their defaults. They also cover size
 * clamping, the colour switch in ViewColor, the view buttons, when Italian lists get row and
 * column labels, and the text of the built-in arrow style. The fixture's language texts give page
 * items known strings such as "text 79", so their defaults can be compared exactly.
 */
#include "ModelFixture.h"

#include <algorithm>

using namespace rindo;
using namespace rindo::test;

namespace {

class PuzzleObject : public ModelTest {};

TEST_F(PuzzleObject, NewPuzzleMakesLetterSquaresInsideAMarginRing)
{
    r().FreeCells();
    r().NewPuzzle(4, 3);
    // Walks the whole grid range. A 4×3 puzzle covers x 0..3 and y 0..2. The ring two squares wide
    // around it runs x -2..5 and y -2..4 and is margin with Color -1. Everything beyond is empty.
    for (int x = MinGridIndex; x <= MaxGridIndex; ++x)
        for (int y = MinGridIndex; y <= MaxGridIndex; ++y) {
            const TCellSlot& slot = r().Cell(x, y);
            const bool inside = x >= 0 && x < 4 && y >= 0 && y < 3;
            const bool ring = !inside && x >= -2 && x <= 5 && y >= -2 && y <= 4;
            if (inside) {
                ASSERT_EQ(slot.Kind, ckLetter) << x << "," << y;
                EXPECT_EQ(slot.As<TNBetu>()->Letter, ' ');
                EXPECT_EQ(slot.As<TNBetu>()->Number, 0);
            } else if (ring) {
                ASSERT_EQ(slot.Kind, ckMargin) << x << "," << y;
                EXPECT_EQ(slot.As<TMarginCell>()->Color, -1);
            } else {
                ASSERT_EQ(slot.Kind, ckEmpty) << x << "," << y;
            }
        }
    // Word starts are known, numbers are left to Renumber.
    EXPECT_TRUE(L(0, 0).AcrossStart && L(0, 0).DownStart);
    // (0,2) is on the bottom row, so a down word can't start there. (3,0) is in the last column,
    // so an across word can't start there.
    EXPECT_TRUE(L(0, 2).AcrossStart && !L(0, 2).DownStart);
    EXPECT_TRUE(!L(3, 0).AcrossStart && L(3, 0).DownStart);
    EXPECT_FALSE(L(1, 1).AcrossStart || L(1, 1).DownStart);
    EXPECT_FALSE(r().Modified());
}

TEST_F(PuzzleObject, NewPuzzleResetsSettingsAndKeepsEditingState)
{
    // Leaves one step to redo and one marker step to undo before the settings change. The
    // assertions below then show that NewPuzzle empties both logs and resets NextMarkNumber to 1.
    EditLetter(1, 1, [](TNBetu& s) { s.Letter = 'A'; });
    r().Undo();
    EditLetter(2, 2, [](TNBetu& s) { s.MarkNumber = 1; });
    r().RowLabelStyle = 1;
    r().ColumnLabelStyle = 1;
    r().Symmetry = 5;
    r().Direction = 1;
    r().ApplyViewButton(1);
    r().TypeItalian = 1;
    r().FullStop = 0;
    r().WordListExtra = "x";
    r().Cursor = {3, 3};
    r().ThickLine = 99;
    r().PageItems[3].Top = 7;
    r().SolutionView = FullView;

    r().FreeCells();
    r().NewPuzzle(6, 7);

    // Kept across NewPuzzle: label styles, symmetry, direction and the view button. View itself
    // goes back to PuzzleView.
    EXPECT_EQ(r().RowLabelStyle, 1);
    EXPECT_EQ(r().ColumnLabelStyle, 1);
    EXPECT_EQ(r().Symmetry, 5);
    EXPECT_EQ(r().Direction, 1);
    EXPECT_EQ(r().View, PuzzleView);
    EXPECT_EQ(r().ViewButton, 1);

    EXPECT_TRUE(r().UndoList.empty());
    EXPECT_TRUE(r().RedoList.empty());
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_EQ(r().RedoCount, 0);
    EXPECT_EQ(r().NextMarkNumber, 1);
    EXPECT_EQ(r().Cursor, TPoint{});
    EXPECT_EQ(r().Width, 6);
    EXPECT_EQ(r().Height, 7);
    EXPECT_EQ(r().TypeItalian, 0);
    EXPECT_EQ(r().FullStop, 1);
    EXPECT_EQ(r().WordListExtra, "");
    EXPECT_EQ(r().ThickLine, 30);
    EXPECT_EQ(r().SolutionView, DefaultSolutionView);
    EXPECT_FALSE(r().Modified());
    EXPECT_EQ(r().StyleName, "Alap");
    EXPECT_EQ(r().ArrowStyle, BuiltInArrowStyle);
    EXPECT_EQ(r().ClueFont, "Times New Roman CE");
    EXPECT_EQ(r().LetterSize, 850);

    // Texts of page items 1..10 taken from the fixture's language table. Items 1 and 2 are blank,
    // and only item 9 gets font size 32. All the others get 10.
    const char* texts[10] = {"", "", "text 79", "text 82", "text 78", "text 76", "text 77", "text 85", "text 141",
                             "text 142"};
    for (int i = 0; i < 10; ++i) {
        TPageItem expected;
        expected.Text = texts[i];
        expected.FontSize = i == 8 ? 32 : 10;
        EXPECT_EQ(r().PageItems[i], expected) << "item " << i + 1;
    }
}

TEST_F(PuzzleObject, OversizedPuzzleIsKeptInsideTheGrid)
{
    r().FreeCells();
    // Both sides are clamped to MaxPuzzleSize, and the margin ring still fits inside the grid, so
    // (51,51) is margin.
    r().NewPuzzle(60, 51);
    EXPECT_EQ(r().Width, MaxPuzzleSize);
    EXPECT_EQ(r().Height, MaxPuzzleSize);
    EXPECT_EQ(r().Cell(51, 51).Kind, ckMargin);
}

TEST_F(PuzzleObject, ViewColorFollowsTheColourSwitch)
{
    r().BackgroundColor = 0x123456;
    struct Case {
        uint8_t showColors;
        int32_t color, fallback, expected;
    };
    // With ShowColors on, -1 falls back to BackgroundColor and a set colour is used as given. With
    // it off, the fallback argument is returned whatever the colour: 0xFFFFFF in the third case
    // and 0 in the fourth.
    const Case cases[] = {
        {1, -1, 0xFFFFFF, 0x123456},
        {1, 0x00FF00, 0xFFFFFF, 0x00FF00},
        {0, -1, 0xFFFFFF, 0xFFFFFF},
        {0, 0x00FF00, 0, 0},
    };
    for (const Case& c : cases) {
        r().View.ShowColors = c.showColors;
        EXPECT_EQ(r().ViewColor(c.color, c.fallback), c.expected);
    }
}

TEST_F(PuzzleObject, ViewButtonsLoadTheirOptions)
{
    // Buttons 0 and 1 load fixed option sets whatever SolutionView holds. Button 2 copies
    // SolutionView and is remembered in ViewButton.
    r().SolutionView = {0, 1, 1, 2, 1, 1, 1, 0};
    r().ApplyViewButton(0);
    EXPECT_EQ(r().View, (TViewOptions{1, 0, 0, 1, 0, 0, 0, 0}));
    r().ApplyViewButton(1);
    EXPECT_EQ(r().View, (TViewOptions{1, 2, 1, 0, 0, 1, 0, 0}));
    r().ApplyViewButton(2);
    EXPECT_EQ(r().View, r().SolutionView);
    EXPECT_EQ(r().ViewButton, 2);
}

TEST_F(PuzzleObject, LabelRowsAndColumnsOnlyForLabelledItalianLists)
{
    // Row labels follow ItalianAcrossMode 1 while the lists are not combined and TypeItalian is
    // set. Down mode 2 gives no column labels. Setting ItalianCombined or clearing TypeItalian
    // turns the row labels off.
    r().TypeItalian = 1;
    r().ItalianAcrossMode = 1;
    r().ItalianDownMode = 2;
    EXPECT_TRUE(r().HasRowLabels());
    EXPECT_FALSE(r().HasColumnLabels());
    r().ItalianCombined = 1;
    EXPECT_FALSE(r().HasRowLabels());
    r().ItalianCombined = 0;
    r().TypeItalian = 0;
    EXPECT_FALSE(r().HasRowLabels());
}

TEST_F(PuzzleObject, BuiltInArrowStyleKeepsItsLayout)
{
    const std::string style = BuiltInArrowStyle;
    // Checks the style's start, its end and two inner pieces, then the line count. Lines end in CR
    // LF, so '\r' and '\n' each appear 45 times.
    EXPECT_TRUE(style.starts_with("[Direction]\r\nLINES\r\n 3\r\n 100-16*1000/100 0-29*1000/100\r\n"));
    EXPECT_TRUE(style.ends_with("\r\n 33*1000/100 12+16*1000/100\r\nEND"));
    EXPECT_NE(style.find("END\r\n\r\n[Marker]\r\nARC\r\n 10*1000/100 10*1000/100\r\n"), std::string::npos);
    EXPECT_NE(style.find(" 0 0\r\nEND\r\n\r\n\r\n[Right]\r\n"), std::string::npos);
    EXPECT_EQ(std::count(style.begin(), style.end(), '\n'), 45);
    EXPECT_EQ(std::count(style.begin(), style.end(), '\r'), 45);
}

} // namespace

// The grid view's marks of the words the grid can no longer fill: they follow
// the edits, a newer edit overtakes a running check, and the view option
// hides them and is kept in the settings store.
#include "LexiconEditorFixture.h"

#include "editor/grid/FeasibilityMarks.h"

#include <QAction>
#include <QToolButton>
#include <QSettings>

namespace rindo::test {
namespace {

class FeasibilityMarksTest : public LexiconEditorTest {
protected:
    // ABC across leaves XAY and PCQ down.
    std::vector<TTestEntry> Entries() const override
    {
        return {{"abc", "a"}, {"xay", "x"}, {"pcq", "p"}, {"aqa", "q"}};
    }
    void SetUp() override
    {
        LexiconEditorTest::SetUp();
        // A cross: the middle row across, the outer columns down.
        Grid({".#.", "...", ".#."});
        PutCursor(0, 1);
        ASSERT_EQ(rindo().Direction, 0);
    }
    FeasibilityMarks& marks() { return FeasibilityMarks::of(grid()); }
    std::vector<TPoint> Dead()
    {
        EXPECT_TRUE(WaitFor([this] { return marks().settled(); }));
        return marks().shown().deadSquares;
    }
    QRgb PixelOf(TPoint square)
    {
        grid().hideCursor();
        return grid().frame().pixel(SquareCentre(square.x, square.y) + QPoint(CellSize() / 4, CellSize() / 4));
    }
};

TEST_F(FeasibilityMarksTest, AWordNoCrossingFitsIsMarkedUntilItIsTakenBack)
{
    EXPECT_TRUE(Dead().empty());
    Type("zzz");
    EXPECT_EQ(Dead(), (std::vector<TPoint>{{0, 0}, {0, 2}, {2, 0}, {2, 2}}));
    for (int i = 0; i < 3; ++i)
        palette().undoButton->click();
    EXPECT_EQ(rindo().ReadAcrossWord(0, 1), "???");
    EXPECT_TRUE(Dead().empty());
}

TEST_F(FeasibilityMarksTest, AnEditDuringACheckLeavesNoStaleMarks)
{
    // The check of the doomed grid is still running or its result still on
    // its way when the undo makes it stale.
    Type("z");
    palette().undoButton->click();
    EXPECT_TRUE(Dead().empty());
    Type("abc");
    EXPECT_TRUE(Dead().empty());
}

TEST_F(FeasibilityMarksTest, TheViewOptionHidesTheMarksAndIsRemembered)
{
    ASSERT_TRUE(Dead().empty());
    const QRgb plain = PixelOf({0, 0});
    Type("zzz");
    ASSERT_FALSE(Dead().empty());
    const QRgb marked = PixelOf({0, 0});
    const auto item = [this] {
        for (QAction* action : RightClick(SquareCentre(3, 3)))
            if (action->objectName() == "PFeasibilityMarks")
                return action;
        return static_cast<QAction*>(nullptr);
    };
    QAction* option = item();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isChecked());
    option->trigger();
    EXPECT_NE(marked, plain);
    EXPECT_EQ(PixelOf({0, 0}), plain);
    EXPECT_FALSE(store->value("FeasibilityMarks").toBool());
    EXPECT_FALSE(item()->isChecked());
    item()->trigger();
    EXPECT_FALSE(Dead().empty());
    EXPECT_EQ(PixelOf({0, 0}), marked);
    EXPECT_TRUE(store->value("FeasibilityMarks").toBool());
}

} // namespace
} // namespace rindo::test

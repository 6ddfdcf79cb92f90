// A clue square edited in place: shown at once, one undo step when it really changed.
#include "ModelFixture.h"

#include "model/ClueDraft.h"

#include <functional>

using namespace rindo;
using namespace rindo::test;

namespace {

// Fixture with a clue square at (0, 0) holding a two-line text, and a listener recording each
// change notice.
class ClueDrafts : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Layout({"%AB",
                "C..",
                "D.."});
        Clue().Text = "Old\r\nclue";
        r().AddListener(listener);
    }
    // The listener is removed here, so the model keeps no reference to it after the test.
    void TearDown() override { r().RemoveListener(listener); }
    TClueSquare& Clue() { return *r().Cell(0, 0).As<TClueSquare>(); }

    RecordingListener listener;
};

TEST_F(ClueDrafts, EveryChangeShowsAtOnceAndLeavingLogsOneStep)
{
    TClueDraft draft(r());
    ASSERT_TRUE(draft.Enter(0, 0));
    draft.Change([](TClueSquare& c) { c.Text = "N"; });
    draft.Change([](TClueSquare& c) { c.Text = "New"; });
    draft.Change([](TClueSquare& c) { c.Arrows = arRight; });
    EXPECT_EQ(Clue().Text, "New");
    // Each Change notifies at once, three notices in all, yet nothing enters the undo list or
    // marks the puzzle modified before Commit.
    EXPECT_EQ(listener.changes.size(), 3u);
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_FALSE(r().Modified());

    // Commit compares with the square as entered; since it differs, the whole draft becomes one
    // step, so Undo restores text and arrows together.
    EXPECT_TRUE(draft.Commit());
    EXPECT_FALSE(draft.Active());
    EXPECT_EQ(r().UndoCount, 1);
    EXPECT_EQ(r().UndoList.size(), 1u);
    EXPECT_TRUE(r().Modified());
    r().Undo();
    EXPECT_EQ(Clue().Text, "Old\r\nclue");
    EXPECT_EQ(Clue().Arrows, 0);
    r().Redo();
    EXPECT_EQ(Clue().Text, "New");
    EXPECT_EQ(Clue().Arrows, arRight);
}

TEST_F(ClueDrafts, NoStepWhenLeftAsItWas)
{
    struct TCase {
        const char* name;
        std::function<void(TClueDraft&)> edits;
    };
    const TCase cases[] = {
        {"untouched", [](TClueDraft&) {}},
        {"typed and typed back",
         [](TClueDraft& d) {
             // Typed back to the original text: changes were shown, but Commit sees no difference
             // and logs nothing.
             d.Change([](TClueSquare& c) { c.Text = "Old\r\nclu"; });
             d.Change([](TClueSquare& c) { c.Text = "Old\r\nclue"; });
         }},
        {"arrow on and off",
         [](TClueDraft& d) {
             // Toggling the same arrow bit twice restores the original flags.
             d.Change([](TClueSquare& c) { c.Arrows ^= arDown; });
             d.Change([](TClueSquare& c) { c.Arrows ^= arDown; });
         }},
    };
    for (const TCase& c : cases) {
        TClueDraft draft(r());
        ASSERT_TRUE(draft.Enter(0, 0));
        c.edits(draft);
        EXPECT_FALSE(draft.Commit()) << c.name;
        EXPECT_EQ(r().UndoCount, 0) << c.name;
        EXPECT_TRUE(r().UndoList.empty()) << c.name;
        EXPECT_EQ(Clue().Text, "Old\r\nclue") << c.name;
    }
}

TEST_F(ClueDrafts, AnyOneFieldChangedLogsAStep)
{
    // Each entry alters one field, and each must count as a change, a change of letter case alone
    // included.
    const std::function<void(TClueSquare&)> changes[] = {
        [](TClueSquare& c) { c.Text = "old\r\nclue"; }, // case counts
        [](TClueSquare& c) { c.FontName = "Arial"; },
        [](TClueSquare& c) { c.Color = 255; },
        [](TClueSquare& c) { c.Rows = 3; },
        [](TClueSquare& c) { c.Arrows = arDown; },
        [](TClueSquare& c) { c.HAlign = 0; },
        [](TClueSquare& c) { c.VAlign = 0; },
    };
    for (const auto& change : changes) {
        TClueDraft draft(r());
        ASSERT_TRUE(draft.Enter(0, 0));
        draft.Change(change);
        EXPECT_TRUE(draft.Commit());
        EXPECT_EQ(r().UndoCount, 1);
        r().Undo();
        // A default clue square with the fixture's text is what the layout made, so Undo must
        // restore every field.
        TClueSquare original;
        original.Text = "Old\r\nclue";
        EXPECT_EQ(Clue(), original);
    }
}

TEST_F(ClueDrafts, OnlyClueSquaresCanBeEntered)
{
    TClueDraft draft(r());
    // (1, 0) is a letter square and (-1, 0) lies off the grid; both refuse entry.
    EXPECT_FALSE(draft.Enter(1, 0));
    EXPECT_FALSE(draft.Active());
    EXPECT_FALSE(draft.Enter(-1, 0));
    // Change on an inactive draft sends no notice, and Commit returns false.
    draft.Change([](TClueSquare& c) { c.Text = "x"; });
    EXPECT_FALSE(draft.Commit());
    EXPECT_TRUE(listener.changes.empty());
}

} // namespace

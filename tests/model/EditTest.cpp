// The edit transaction: steps, renumbering and what the listeners are told.
#include "ModelFixture.h"

#include <algorithm>

using namespace rindo;
using namespace rindo::test;

namespace {

class Edits : public ModelTest {
protected:
    static bool Has(const std::vector<TPoint>& squares, TPoint p)
    {
        return std::find(squares.begin(), squares.end(), p) != squares.end();
    }
};

// Hears the model the way a view does and looks at it while being told.
class CheckingListener : public RecordingListener {
public:
    explicit CheckingListener(const TRindo& rindo) : rindo_(rindo) {}
    void SquaresChanged(const TSquareRegion& squares) override
    {
        RecordingListener::SquaresChanged(squares);
        undoCounts.push_back(rindo_.UndoCount);
        numbers.push_back(rindo_.Letter(0, 2)->Number);
    }
    std::vector<int> undoCounts, numbers;

private:
    const TRindo& rindo_;
};

TEST_F(Edits, NestedEditsMakeOneStepWithTheSelectionAtItsEnd)
{
    r().Symmetry = 2;
    {
        TEdit action(r());
        r().Select({1, 1}, {1, 1});
        r().SetKindSymmetric(0, 1, ckBlack);
        EditLetter(2, 2, [](TNBetu& s) { s.Letter = 'A'; });
        r().SetMarkNumber(3, 3);
        r().Select({2, 2}, {3, 3});
        EXPECT_EQ(r().UndoCount, 0);
    }
    EXPECT_EQ(r().UndoCount, 1);
    const std::vector<std::string> kinds = Kinds();

    r().Select({0, 0}, {0, 0});
    r().Undo();
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_EQ(Kinds(), std::vector<std::string>(5, "....."));
    EXPECT_EQ(L(2, 2).Letter, ' ');
    EXPECT_EQ(L(3, 3).MarkNumber, 0);
    EXPECT_EQ(r().NextMarkNumber, 1);
    EXPECT_EQ(r().Anchor, (TPoint{2, 2}));
    EXPECT_EQ(r().Cursor, (TPoint{3, 3}));

    r().Redo();
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_EQ(L(2, 2).Letter, 'A');
    EXPECT_EQ(L(3, 3).MarkNumber, 1);
}

TEST_F(Edits, AnEditThatChangesNoSquareLeavesNoTrace)
{
    EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'A'; });
    r().Undo();
    r().MarkClean(); // as after saving, with a step waiting to be redone
    r().SetCellKind(4, 4, ckBlack);
    RecordingListener view;
    r().AddListener(view);
    {
        TEdit nothing(r());
        r().ClearCircle(1, 1);              // there is no circle
        r().SetSquareColor(4, 4, 0xFF);     // black squares take no colour
        r().WriteWord(-1, 0, "AB", 1, 0);   // the margin takes no letters
    }
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_TRUE(r().UndoList.empty());
    EXPECT_EQ(r().RedoCount, 1);
    EXPECT_FALSE(r().Modified());
    EXPECT_TRUE(view.heard.empty());
}

TEST_F(Edits, ClosingTellsEachListenerOnceWhenTheModelIsConsistentAgain)
{
    r().Symmetry = 2;
    CheckingListener first(r());
    RecordingListener second;
    r().AddListener(first);
    r().AddListener(second);
    {
        TEdit action(r());
        r().Select({0, 1}, {0, 1});
        r().SetKindSymmetric(0, 1, ckBlack);
        EXPECT_TRUE(second.heard.empty()); // nothing while the edit is open
    }
    const std::vector<std::string> once = {"squares", "cursor"};
    EXPECT_EQ(first.heard, once);
    EXPECT_EQ(second.heard, once);
    // The step is closed and the words renumbered before anyone hears of it.
    EXPECT_EQ(first.undoCounts, std::vector<int>{1});
    EXPECT_EQ(first.numbers, std::vector<int>{7});

    const std::vector<TPoint>& squares = second.changes.front();
    for (TPoint p : {TPoint{0, 1}, {4, 3}, {1, 1}, {0, 2}, {3, 3}, {4, 0}})
        EXPECT_TRUE(Has(squares, p)) << p.x << "," << p.y;
    EXPECT_FALSE(Has(squares, TPoint{2, 2})); // neither changed nor renumbered

    r().RemoveListener(second);
    r().Undo();
    EXPECT_EQ(first.heard.size(), 4u);
    EXPECT_EQ(second.heard, once);
}

TEST_F(Edits, UndoAndRedoReportTheSquaresTheEditReported)
{
    Layout({"%....",
            ".....",
            ".....",
            ".....",
            "....."});
    r().Cell(0, 0).As<TClueSquare>()->Arrows = arRight | arDown;
    r().SetMarkNumber(4, 4);
    r().SetMarkNumber(3, 4);
    RecordingListener view;
    r().AddListener(view);
    {
        TEdit action(r());
        r().SetKindSymmetric(1, 0, ckBlack); // takes the clue's arrow to the right away
        r().ClearMarkNumber(4, 4);           // the marker at (3, 4) becomes 1
    }
    ASSERT_EQ(view.changes.size(), 1u);
    const std::vector<TPoint> edited = view.changes.front();
    EXPECT_TRUE(Has(edited, {0, 0}));
    EXPECT_TRUE(Has(edited, {3, 4}));

    r().Undo();
    EXPECT_EQ(r().Cell(0, 0).As<TClueSquare>()->Arrows, arRight | arDown);
    EXPECT_EQ(L(3, 4).MarkNumber, 2);
    r().Redo();
    EXPECT_EQ(view.changes, (std::vector<std::vector<TPoint>>{edited, edited, edited}));
}

} // namespace

/*
 * Checks the undo and redo logs. The tests cover the order of steps, redo being discarded by a new
 * change, the clean state after undo or redo, and open edits that group changes. They also check
 * the follow-up changes the model makes on its own while an edit closes: arrows that lose their
 * word, dropped bends, word starts worked out again, and marker and circle numbers closing their
 * gaps. These must land in the same step as the edit that caused them, so one Undo or Redo
 * reverses them together with it.
 */
#include "ModelFixture.h"

using namespace rindo;
using namespace rindo::test;

namespace {

class UndoRedo : public ModelTest {
protected:
    // Reads the marker numbers of the given squares, in the same order, so whole sequences can be
    // compared.
    std::vector<int> MarkNumbers(std::vector<TPoint> squares)
    {
        std::vector<int> numbers;
        for (TPoint p : squares)
            numbers.push_back(L(p.x, p.y).MarkNumber);
        return numbers;
    }
};

TEST_F(UndoRedo, EmptyLogsDoNothing)
{
    // RedoCount is forced to 0. Undo and Redo on empty logs must change no counter and must not
    // mark the puzzle modified.
    r().RedoCount = 0;
    r().Undo();
    r().Redo();
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_EQ(r().RedoCount, 0);
    EXPECT_FALSE(r().Modified());
}

TEST_F(UndoRedo, StepsAreUndoneLastFirstAndRedoneInOrder)
{
    {
        // The open edit groups three changes into one step, two of them on (0,0). Redo gives the
        // last value, B, back, not A. The change to (2,0) afterwards is a step of its own.
        TEdit step(r());
        EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'A'; });
        EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'B'; });
        EditLetter(1, 0, [](TNBetu& s) { s.Letter = 'C'; });
    }
    EditLetter(2, 0, [](TNBetu& s) { s.Letter = 'D'; });
    EXPECT_EQ(r().UndoCount, 2);

    r().Undo();
    r().Undo();
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "?????");
    EXPECT_EQ(r().RedoCount, 2);
    r().Redo();
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "BC???");
    r().Redo();
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "BCD??");
    EXPECT_EQ(r().RedoCount, 0);
    EXPECT_TRUE(r().RedoList.empty());
}

TEST_F(UndoRedo, NewChangeDiscardsTheRedoLog)
{
    EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'A'; });
    // The change at (1,0) empties the redo log, so the Redo at the end does nothing and (0,0)
    // stays blank.
    r().Undo();
    ASSERT_FALSE(r().RedoList.empty());
    EditLetter(1, 0, [](TNBetu& s) { s.Letter = 'B'; });
    EXPECT_TRUE(r().RedoList.empty());
    EXPECT_EQ(r().RedoCount, 0);
    r().Redo();
    EXPECT_EQ(L(0, 0).Letter, ' ');
}

TEST_F(UndoRedo, UndoingBackToTheSavedStateMakesThePuzzleClean)
{
    EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'A'; });
    // Modified compares against the state marked clean. Undoing away from it marks the puzzle
    // modified, and redoing back makes it clean again.
    r().MarkClean(); // as after saving
    r().Undo();
    EXPECT_TRUE(r().Modified());
    r().Redo();
    EXPECT_FALSE(r().Modified());
}

TEST_F(UndoRedo, AnOpenEditKeepsTheStepOpen)
{
    {
        // EditLetter joins the open edit instead of closing a step, so UndoCount stays 0 until the
        // scope ends and one Undo reverses both letters.
        TEdit step(r());
        EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'A'; });
        EditLetter(1, 0, [](TNBetu& s) { s.Letter = 'B'; });
        EXPECT_EQ(r().UndoCount, 0);
    }
    r().Undo();
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "?????");
}

TEST_F(UndoRedo, SymmetricEditRestoresPartnersAndSelection)
{
    // In mode 5, the clue at (1,1) brings (3,1), (1,3) and (3,3) with it, and (2,2) is its own
    // partner. The first step was made with anchor (1,0) and cursor (1,1), and undoing back to it
    // restores that selection.
    r().Symmetry = 5;
    r().Anchor = {1, 0};
    r().Cursor = {1, 1};
    r().SetKindSymmetric(1, 1, ckClue);
    r().Anchor = r().Cursor = {4, 4};
    r().SetKindSymmetric(2, 2, ckBlack);
    const std::vector<std::string> both = {".....", ".%.%.", "..#..", ".%.%.", "....."};
    EXPECT_EQ(Kinds(), both);

    r().Undo();
    r().Undo();
    EXPECT_EQ(Kinds(), std::vector<std::string>(5, "....."));
    EXPECT_EQ(r().Anchor, (TPoint{1, 0}));
    EXPECT_EQ(r().Cursor, (TPoint{1, 1}));
    r().Redo();
    r().Redo();
    EXPECT_EQ(Kinds(), both);
    EXPECT_EQ(r().Cursor, (TPoint{4, 4}));
}

TEST_F(UndoRedo, ArrowsLoseTheirWordInTheSameStep)
{
    Layout({"#.#..",
            "#%..#",
            "#....",
            "#.###",
            "#####"});
    // arUpRight and arLeftDown point at no word of two squares.
    r().Cell(1, 1).As<TClueSquare>()->Arrows = 63;
    // Writing a letter elsewhere triggers the arrow check. It drops the two arrows without a word
    // in the same step, so UndoCount is 1 and a single Undo brings 63 back.
    EditLetter(2, 2, [](TNBetu& s) { s.Letter = 'A'; });
    EXPECT_EQ(r().Cell(1, 1).As<TClueSquare>()->Arrows, arRight | arDownRight | arRightDown | arDown);
    EXPECT_EQ(r().UndoCount, 1);
    r().Undo();
    EXPECT_EQ(r().Cell(1, 1).As<TClueSquare>()->Arrows, 63);
    EXPECT_EQ(L(2, 2).Letter, ' ');
    r().Redo();

    // A black square where the arrows pointed takes both arrows into it away.
    r().SetKindSymmetric(2, 1, ckBlack);
    // arRight and arRightDown both pointed into (2,1), so they go. The undo restores them along
    // with the letter square.
    EXPECT_EQ(r().Cell(1, 1).As<TClueSquare>()->Arrows, arDownRight | arDown);
    EXPECT_EQ(r().UndoCount, 2);
    r().Undo();
    EXPECT_EQ(r().Cell(1, 1).As<TClueSquare>()->Arrows, arRight | arDownRight | arRightDown | arDown);
    EXPECT_EQ(r().Cell(2, 1).Kind, ckLetter);
}

TEST_F(UndoRedo, UnchangedArrowsLogNothing)
{
    Layout({"%....",
            ".....",
            ".....",
            ".....",
            "....."});
    r().Cell(0, 0).As<TClueSquare>()->Arrows = arRight | arDown;
    // Arrows that stay valid must not be logged. The clue keeps the same record, and only the
    // letter change is in the log.
    const TCellRecord* clue = r().Cell(0, 0).Data.get();
    EditLetter(1, 1, [](TNBetu& s) { s.Letter = 'A'; });
    EXPECT_EQ(r().Cell(0, 0).Data.get(), clue);
    EXPECT_EQ(r().UndoList.size(), 1u);
}

TEST_F(UndoRedo, BendDroppedByANeighbourComesBackWithUndo)
{
    Layout({"AB###",
            "#C###",
            "#D###",
            "#####",
            "#####"});
    // The across word bends down at (1,0) and reads A, B, C, D. Number -1 is the value the test
    // expects at the bend.
    EditLetter(1, 0, [](TNBetu& s) { s.Turn = 1; });
    EXPECT_EQ(L(1, 0).Number, -1);

    // A letter square at (2,0) stops (1,0) being a corner, so its Turn is dropped. Undo gives back
    // the black square and the bend together, and the word reads ABCD again.
    r().SetKindSymmetric(2, 0, ckLetter);
    EXPECT_EQ(L(1, 0).Turn, 0);
    r().Undo();
    EXPECT_EQ(L(1, 0).Turn, 1);
    EXPECT_EQ(r().Cell(2, 0).Kind, ckBlack);
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "ABCD");
}

// A word start set by hand is worked out again when a neighbour changes
// shape; undo and redo must each give back exactly the flags of their side.
TEST_F(UndoRedo, HandSetWordStartsComeBackWithUndo)
{
    Layout({"ABC##",
            "D####",
            "E####",
            "#####",
            "#####"});
    // Both start flags at (0,0) are cleared by hand, and a down start is set by hand on (1,0).
    // Each change is a step of its own.
    EditLetter(0, 0, [](TNBetu& s) {
        s.AcrossStart = 0;
        s.DownStart = 0;
    });
    EditLetter(1, 0, [](TNBetu& s) { s.DownStart = 1; });

    // Blacking (0,1) works out (0,0) again: across start 1, down start 0. Blacking (2,0) then
    // clears the down start of (1,0).
    r().SetKindSymmetric(0, 1, ckBlack);
    ASSERT_EQ(L(0, 0).AcrossStart, 1);
    ASSERT_EQ(L(0, 0).DownStart, 0);
    r().SetKindSymmetric(2, 0, ckBlack);
    ASSERT_EQ(L(1, 0).DownStart, 0);

    r().Undo();
    EXPECT_EQ(L(1, 0).DownStart, 1);
    r().Undo();
    EXPECT_EQ(L(0, 0).AcrossStart, 0);
    EXPECT_EQ(L(0, 0).DownStart, 0);
    r().Redo();
    EXPECT_EQ(L(0, 0).AcrossStart, 1);
    EXPECT_EQ(L(0, 0).DownStart, 0);
    r().Redo();
    EXPECT_EQ(L(1, 0).DownStart, 0);
    // Four steps: the two hand edits and the two kind changes.
    EXPECT_EQ(r().UndoCount, 4);
}

TEST_F(UndoRedo, ChangeReplacedByItsOwnNeighbourChecksIsUndoneWhole)
{
    Layout({"AB###",
            "#C###",
            "#D###",
            "#####",
            "#####"});
    // (2,0) is black in the layout. The change leaves it a letter square, which takes away the
    // corner at (1,0). The checks then drop the bends at both (1,0) and (2,0), all inside the one
    // step.
    EditLetter(1, 0, [](TNBetu& s) { s.Turn = 1; });
    // A letter square with a bend that is no corner, next to the valid bend.
    EditLetter(2, 0, [](TNBetu& s) { s.Turn = 1; });
    EXPECT_EQ(L(1, 0).Turn, 0);
    EXPECT_EQ(L(2, 0).Turn, 0);

    r().Undo();
    EXPECT_EQ(r().Cell(2, 0).Kind, ckBlack);
    EXPECT_EQ(L(1, 0).Turn, 1);
    r().Redo();
    EXPECT_EQ(r().Cell(2, 0).Kind, ckLetter);
    EXPECT_EQ(L(2, 0).Turn, 0);
}

TEST_F(UndoRedo, MarkerNumbersStayGaplessThroughUndoAndRedo)
{
    // Marker numbers are handed out 1, 2, 3 in order. Clearing the middle one moves 3 down to 2,
    // and NextMarkNumber stays one past the highest number.
    const std::vector<TPoint> squares = {{0, 0}, {2, 0}, {4, 0}};
    for (TPoint p : squares)
        r().SetMarkNumber(p.x, p.y);
    EXPECT_EQ(MarkNumbers(squares), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r().NextMarkNumber, 4);

    r().ClearMarkNumber(2, 0);
    EXPECT_EQ(MarkNumbers(squares), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(r().NextMarkNumber, 3);

    r().Undo();
    EXPECT_EQ(MarkNumbers(squares), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r().NextMarkNumber, 4);
    r().Redo();
    EXPECT_EQ(MarkNumbers(squares), (std::vector<int>{1, 0, 2}));

    // A numbered square turned black gives up its number.
    r().SetKindSymmetric(0, 0, ckBlack);
    EXPECT_EQ(L(4, 0).MarkNumber, 1);
    EXPECT_EQ(r().NextMarkNumber, 2);
    r().Undo();
    EXPECT_EQ(MarkNumbers(squares), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(r().NextMarkNumber, 3);
}

TEST_F(UndoRedo, OnlyOneMarkerPerSquare)
{
    {
        // One step: circled numbers 1 and 2 on (1,1) and (2,1), and marker 1 on (3,1).
        TEdit step(r());
        r().SetCircleNumber(1, 1);
        r().SetCircleNumber(2, 1);
        r().SetMarkNumber(3, 1);
    }

    r().SetCircle(1, 1); // takes circled number 1 away, 2 becomes 1
    EXPECT_EQ(L(1, 1).Circle, 1);
    EXPECT_EQ(L(1, 1).CircleNumber, 0);
    EXPECT_EQ(L(2, 1).CircleNumber, 1);
    EXPECT_EQ(r().NextCircleNumber, 2);

    // A square keeps one marker at most. The circled number on (2,1) gives way to marker 2, and
    // since no circled numbers are left, NextCircleNumber is 1.
    r().SetMarkNumber(2, 1);
    EXPECT_EQ(L(2, 1).CircleNumber, 0);
    EXPECT_EQ(L(2, 1).MarkNumber, 2);
    EXPECT_EQ(r().NextCircleNumber, 1);
    EXPECT_EQ(r().NextMarkNumber, 3);

    r().ClearCircle(1, 1);
    EXPECT_EQ(L(1, 1).Circle, 0);
    // These three undos reverse ClearCircle, SetMarkNumber and SetCircle. Only the first step is
    // left.
    r().Undo();
    r().Undo();
    r().Undo();
    EXPECT_EQ(L(1, 1).CircleNumber, 1);
    EXPECT_EQ(L(2, 1).CircleNumber, 2);
    EXPECT_EQ(L(2, 1).MarkNumber, 0);
    EXPECT_EQ(r().NextCircleNumber, 3);
    EXPECT_EQ(r().NextMarkNumber, 2);
}

TEST_F(UndoRedo, ClearingFreesTheLogs)
{
    EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'A'; });
    EditLetter(1, 0, [](TNBetu& s) { s.Letter = 'B'; });
    r().Undo();
    // Both logs and both counters are emptied, so the last Undo has nothing to reverse and 'A'
    // stays.
    r().ClearUndo();
    r().ClearRedo();
    EXPECT_TRUE(r().UndoList.empty());
    EXPECT_TRUE(r().RedoList.empty());
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_EQ(r().RedoCount, 0);
    r().Undo();
    EXPECT_EQ(L(0, 0).Letter, 'A');
}

} // namespace

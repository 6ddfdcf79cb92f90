/*
 * Checks single edits on the model: symmetric kind changes and their partner squares, edges copied
 * under symmetry, square colours by kind, words written along a bend, and the margin reset. Each
 * test starts from the fixture's 5×5 grid of empty letter squares, or rebuilds one with Layout or
 * with FreeCells and NewPuzzle. It then checks the changed squares and what the undo log holds.
 * Undo and Redo confirm that each edit is one step that is reversed whole.
 */
#include "ModelFixture.h"

#include <algorithm>
#include <set>
#include <tuple>

using namespace rindo;
using namespace rindo::test;

namespace {

class Editing : public ModelTest {
protected:
    using Edge = std::tuple<int, int, int>; // x, y, side

    // Scans only the puzzle squares, so margin squares never count. One edge shared by two squares
    // appears twice, as side 1 of the left square with side 3 of the right, or side 0 of the lower
    // square with side 2 of the upper. Every thick border must also have Shown set to 1.
    std::set<Edge> ThickEdges()
    {
        std::set<Edge> edges;
        for (int y = 0; y < r().Height; ++y)
            for (int x = 0; x < r().Width; ++x)
                if (const TNBetu* s = r().Letter(x, y))
                    for (int side = 0; side < 4; ++side)
                        if (s->Borders[side].Style == edgeThick) {
                            EXPECT_EQ(s->Borders[side].Shown, 1);
                            edges.insert({x, y, side});
                        }
        return edges;
    }

    // SetCellKind and the direct field writes leave no undo step, as the empty log in the picture
    // test shows. The second square is a part at offset 1 of a picture two squares wide.
    void PlacePicture(int x, int y)
    {
        r().SetCellKind(x, y, ckPicture);
        r().Cell(x, y).As<TPictureCell>()->CellsWide = 2;
        r().SetCellKind(x + 1, y, ckPicturePart);
        r().Cell(x + 1, y).As<TPicturePart>()->OffsetX = 1;
    }
};

TEST_F(Editing, SymmetryPartnersOfEveryMode)
{
    // Partners of (0,1) on the 5×5 grid, by mode. Mode 2 gives the half turn (4-0, 4-1) = (4,3),
    // mode 3 the left-right mirror (4,1), mode 4 the top-bottom mirror (0,3), mode 1 the three
    // quarter-turn images, and mode 5 both mirrors plus the half turn.
    const std::vector<std::vector<TPoint>> expected = {
        {},
        {{4, 3}, {1, 4}, {3, 0}},
        {{4, 3}},
        {{4, 1}},
        {{0, 3}},
        {{0, 3}, {4, 1}, {4, 3}},
    };
    for (uint8_t mode = 0; mode < 6; ++mode) {
        r().Symmetry = mode;
        EXPECT_EQ(r().SymmetryPartners(0, 1), expected[mode]) << "mode " << int(mode);
    }
    // A quarter turn on a grid that is not square drops partners outside it.
    r().FreeCells();
    // On 5×3, the quarter-turn images of (4,0) fall outside the grid, so only the half-turn image
    // (0,2) = (4-4, 2-0) is left.
    r().NewPuzzle(5, 3);
    r().Symmetry = 1;
    EXPECT_EQ(r().SymmetryPartners(4, 0), (std::vector<TPoint>{{0, 2}}));
}

TEST_F(Editing, SymmetricKindChangeIsOneStep)
{
    r().Symmetry = 2;
    // Undo restores the selection as it was when the step was made, so it is set first. The test
    // moves the cursor to (4,4) before undoing and expects (0,1) back.
    r().Anchor = r().Cursor = {0, 1};
    r().SetKindSymmetric(0, 1, ckBlack);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{".....", "#....", ".....", "....#", "....."}));
    EXPECT_EQ(r().UndoCount, 1);
    EXPECT_TRUE(r().Modified());
    EXPECT_EQ(L(0, 2).Number, 7); // renumbered: (0, 2) now starts a down word as well
    EXPECT_TRUE(L(0, 2).DownStart);

    r().Cursor = {4, 4};
    r().Undo();
    EXPECT_EQ(Kinds(), (std::vector<std::string>(5, ".....")));
    EXPECT_EQ(r().Cursor, (TPoint{0, 1}));
    EXPECT_FALSE(L(0, 2).DownStart);
    r().Redo();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{".....", "#....", ".....", "....#", "....."}));
}

// Each mode sets the right side of (1,1) and expects that edge and every partner edge written on
// both squares that share it, all in one undo step.
TEST_F(Editing, SymmetricEdgesSetBothSidesOfEveryPartnerEdge)
{
    using Edges = std::set<Edge>;
    const Edges expected[6] = {
        {{1, 1, 1}, {2, 1, 3}},
        {{1, 1, 1}, {2, 1, 3}, {3, 3, 3}, {2, 3, 1}, {1, 3, 0}, {1, 2, 2}, {3, 1, 2}, {3, 2, 0}},
        {{1, 1, 1}, {2, 1, 3}, {3, 3, 3}, {2, 3, 1}},
        {{1, 1, 1}, {2, 1, 3}, {3, 1, 3}, {2, 1, 1}},
        {{1, 1, 1}, {2, 1, 3}, {1, 3, 1}, {2, 3, 3}},
        {{1, 1, 1}, {2, 1, 3}, {1, 3, 1}, {2, 3, 3}, {3, 1, 3}, {2, 1, 1}, {3, 3, 3}, {2, 3, 1}},
    };
    for (uint8_t mode = 0; mode < 6; ++mode) {
        SCOPED_TRACE(int(mode));
        // The grid is rebuilt for every mode, so each round starts with an empty undo log and
        // UndoCount can be expected to be 1.
        r().FreeCells();
        r().NewPuzzle(5, 5);
        r().Symmetry = mode;
        r().SetEdge(1, 1, sideRight, edgeThick);
        EXPECT_EQ(ThickEdges(), expected[mode]);
        EXPECT_EQ(r().UndoCount, 1);
        r().Undo();
        EXPECT_EQ(ThickEdges(), Edges{});
    }
}

// The mirror of the right side of (0,0) is the left side of (4,0), which is also the right side of
// (3,0), so four borders are thick.
TEST_F(Editing, MirroredEdgeAtTheBorderReachesTheOppositeColumn)
{
    r().Symmetry = 3;
    r().SetEdge(0, 0, sideRight, edgeThick);
    EXPECT_EQ(ThickEdges(), (std::set<Edge>{{0, 0, 1}, {1, 0, 3}, {4, 0, 3}, {3, 0, 1}}));
}

// Above row 0 lies the margin square (1,-1), which has no border, so only (1,0) changes and one
// log entry is made.
TEST_F(Editing, OuterEdgeChangesOnlyTheBorderSquare)
{
    r().SetEdge(1, 0, sideTop, edgeDashed);
    EXPECT_EQ(L(1, 0).Borders[sideTop], (TBorder{edgeDashed, 1}));
    EXPECT_EQ(r().Cell(1, -1).Kind, ckMargin);
    EXPECT_EQ(r().UndoList.size(), 1u);
}

// SetKindSymmetric leaves both a picture and its part unchanged and logs nothing.
TEST_F(Editing, PicturesAreLeftAloneBySymmetricKindChanges)
{
    PlacePicture(1, 1);
    r().SetKindSymmetric(1, 1, ckBlack);
    r().SetKindSymmetric(2, 1, ckBlack);
    EXPECT_EQ(r().Cell(1, 1).Kind, ckPicture);
    EXPECT_EQ(r().Cell(2, 1).Kind, ckPicturePart);
    EXPECT_TRUE(r().UndoList.empty());

    // The partner still changes, as an action of its own.
    r().Symmetry = 4;
    // In mode 4 the partner of (1,1) is (1, 4-1) = (1,3). It turns black even though the picture
    // stays, and that makes one undo step.
    r().SetKindSymmetric(1, 1, ckBlack);
    EXPECT_EQ(r().Cell(1, 3).Kind, ckBlack);
    EXPECT_EQ(r().UndoCount, 1);
    r().Undo();
    EXPECT_EQ(r().Cell(1, 3).Kind, ckLetter);
}

// Each kind keeps its own Color field. Colouring the part at (2,1) writes to the picture at (1,1).
// Every call makes one undo step and one squares notification.
TEST_F(Editing, SquareColourByKind)
{
    PlacePicture(1, 1);
    r().SetCellKind(3, 3, ckClue);
    r().SetCellKind(0, 4, ckBlack);
    RecordingListener view;
    r().AddListener(view);

    r().SetSquareColor(0, 0, 0xFF);
    r().SetSquareColor(3, 3, 0xFF00);
    r().SetSquareColor(2, 1, 0xFF0000); // the picture part colours the picture
    // (-2,0) lies in the margin ring, and margin squares take a colour too.
    r().SetSquareColor(-2, 0, 0x0F);
    EXPECT_EQ(L(0, 0).Color, 0xFF);
    EXPECT_EQ(r().Cell(3, 3).As<TClueSquare>()->Color, 0xFF00);
    EXPECT_EQ(r().Cell(1, 1).As<TPictureCell>()->Color, 0xFF0000);
    EXPECT_EQ(r().Cell(-2, 0).As<TMarginCell>()->Color, 0x0F);
    EXPECT_EQ(r().UndoCount, 4);
    ASSERT_EQ(view.changes.size(), 4u);
    // The picture is drawn again whole, with the squares around it.
    const std::vector<TPoint>& picture = view.changes[2];
    for (TPoint p : {TPoint{1, 1}, {2, 1}, {3, 1}, {2, 2}})
        EXPECT_NE(std::find(picture.begin(), picture.end(), p), picture.end()) << p.x << "," << p.y;

    // A black square takes no colour, so neither the log nor the listener gets anything.
    const size_t entries = r().UndoList.size();
    r().SetSquareColor(0, 4, 0xFF);
    EXPECT_EQ(r().UndoList.size(), entries);
    EXPECT_EQ(view.changes.size(), 4u);

    // The two undos reverse the margin colour and then the picture colour, and both go back to -1,
    // the value that means no colour.
    r().Undo();
    r().Undo();
    EXPECT_EQ(r().Cell(1, 1).As<TPictureCell>()->Color, -1);
    EXPECT_EQ(r().Cell(-2, 0).As<TMarginCell>()->Color, -1);
}

TEST_F(Editing, BlackSquareColourChangesNothing)
{
    r().SetCellKind(2, 2, ckBlack);
    r().SetSquareColor(2, 2, 0xFF);
    EXPECT_TRUE(r().UndoList.empty());
    EXPECT_FALSE(r().Modified());
}

TEST_F(Editing, WriteWordFillsTwoCharacterSquaresAndFollowsBends)
{
    Layout({"..###",
            "#.###",
            "#.###",
            "#.#..",
            "#####"});
    // The word runs across (0,0) and (1,0), bends down at (1,0), and goes on through (1,1), (1,2)
    // and (1,3). With the second letter at (1,1), the word holds six characters: A, B, C with D at
    // (1,1), E, F.
    L(1, 0).Turn = 1;
    L(1, 1).Letter2 = 'x';
    // Turn and Letter2 were written straight into the square, so Renumber runs before the word is
    // written.
    r().Renumber(-1, -1);

    r().WriteWord(0, 0, "ABCDEF", 1, 0);
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "ABCDEF");
    EXPECT_EQ(L(1, 1).Letter2, 'D');
    EXPECT_EQ(r().UndoCount, 1);
    r().Undo();
    // Empty squares read as '?'. The hand-set 'x' came before the step, so it survives the undo.
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "???x??");

    // Letters beyond the puzzle are dropped and the step is still closed.
    r().WriteWord(3, 3, "XYZ", 1, 0);
    // Row 3 ("#.#..") holds a word of two squares, (3,3) and (4,3), so Z would fall on the margin
    // square (5,3).
    EXPECT_EQ(r().ReadAcrossWord(3, 3), "XY");
    EXPECT_EQ(r().Cell(5, 3).Kind, ckMargin);
    EXPECT_EQ(r().UndoCount, 1);
}

TEST_F(Editing, ResetMarginKeepsMarginColours)
{
    r().Cell(-1, 2).As<TMarginCell>()->Color = 77;
    // (5,5) is outside the 5×5 puzzle. ResetMargin turns it back into margin, keeps the colour
    // already set on (-1,2), and logs nothing.
    r().SetCellKind(5, 5, ckLetter);
    r().ResetMargin();
    EXPECT_EQ(r().Cell(-1, 2).As<TMarginCell>()->Color, 77);
    EXPECT_EQ(r().Cell(5, 5).Kind, ckMargin);
    EXPECT_TRUE(r().UndoList.empty());
}

} // namespace

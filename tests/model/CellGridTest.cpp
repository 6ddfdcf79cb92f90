/*
 * Tests how the model's cell grid stores a record per square by kind. A letter square made anew
 * takes up the edges its neighbours record toward it, but never from records outside the puzzle.
 * Changing a square to its own kind hands the edit callback a separate equal copy and keeps the
 * old record for undo. Changing to another kind starts from that kind's defaults. Freeing cells
 * empties every slot of the index range.
 */
#include "ModelFixture.h"

using namespace rindo;
using namespace rindo::test;

namespace {

class CellGrid : public ModelTest {};

TEST_F(CellGrid, NewLetterSquareInheritsTheEdgesDrawnAroundIt)
{
    // Thick edges recorded only on the neighbours' sides.
    r().SetCellKind(2, 2, ckBlack);
    // Each neighbour records its edge on the side facing (2, 2): the left neighbour on its right
    // side, the upper one on its bottom, and so on.
    L(1, 2).Borders[sideRight] = {edgeThick, 1};
    L(3, 2).Borders[sideLeft] = {edgeDashed, 0};
    L(2, 1).Borders[sideBottom] = {edgeThick, 0};
    L(2, 3).Borders[sideTop] = {edgeDashed, 1};

    // Turning the square into a letter copies each facing neighbour edge onto its own matching
    // side, style and shown flag together.
    r().SetCellKind(2, 2, ckLetter);

    const TNBetu& square = L(2, 2);
    EXPECT_EQ(square.Borders[sideLeft], (TBorder{edgeThick, 1}));
    EXPECT_EQ(square.Borders[sideRight], (TBorder{edgeDashed, 0}));
    EXPECT_EQ(square.Borders[sideTop], (TBorder{edgeThick, 0}));
    EXPECT_EQ(square.Borders[sideBottom], (TBorder{edgeDashed, 1}));
}

TEST_F(CellGrid, EdgesAreNotReadAcrossThePuzzleBorder)
{
    // Stale letter records beyond the last column and row must not be read.
    for (TPoint p : {TPoint{5, 4}, TPoint{4, 5}, TPoint{-1, 0}, TPoint{0, -1}}) {
        // Letter records with thick edges are placed just past the corner squares (4, 4) and (0,
        // 0), beyond the last column and row and before the first.
        r().SetCellKind(p.x, p.y, ckLetter);
        for (TBorder& b : r().Letter(p.x, p.y)->Borders)
            b = {edgeThick, 1};
    }
    r().SetCellKind(4, 4, ckLetter);
    r().SetCellKind(0, 0, ckLetter);
    // The outer sides keep the default edge even though the records outside hold thick ones.
    EXPECT_EQ(L(4, 4).Borders[sideRight], TBorder{});
    EXPECT_EQ(L(4, 4).Borders[sideBottom], TBorder{});
    EXPECT_EQ(L(0, 0).Borders[sideLeft], TBorder{});
    EXPECT_EQ(L(0, 0).Borders[sideTop], TBorder{});
}

TEST_F(CellGrid, SameKindGivesAnEqualPrivateCopy)
{
    // fill sets every field of the kind; scribble alters the copy's strings, and is null for kinds
    // with no string to alter.
    struct Case {
        TCellKind kind;
        void (*fill)(TCellRecord&);
        void (*scribble)(TCellRecord&);
    };
    const Case cases[] = {
        {ckLetter,
         [](TCellRecord& rec) {
             TNBetu& s = std::get<TNBetu>(rec);
             s.Color = 255;
             s.Letter = 'S';
             s.Letter2 = 'Z';
             s.Given = 1;
             s.FontName = "Arial";
             s.Circle = 1;
             s.MarkNumber = 2;
             s.CircleNumber = 3;
             s.Number = -1;
             s.NumberShown = 0;
             s.AcrossDefinition = "across";
             s.DownDefinition = "down";
             s.Turn = 1;
         },
         [](TCellRecord& rec) {
             TNBetu& s = std::get<TNBetu>(rec);
             s.FontName[0] = 'X';
             s.AcrossDefinition[0] = 'X';
             s.DownDefinition[0] = 'X';
         }},
        {ckClue,
         [](TCellRecord& rec) {
             std::get<TClueSquare>(rec) = {"clue\r\n-\r\nmore", "Arial", 7, 3, arRight | arDown, 0, 0};
         },
         [](TCellRecord& rec) {
             std::get<TClueSquare>(rec).Text[0] = 'X';
             std::get<TClueSquare>(rec).FontName[0] = 'X';
         }},
        {ckBlack, [](TCellRecord& rec) { std::get<TBlackSquare>(rec).Hidden = 1; }, nullptr},
        {ckPicture,
         [](TCellRecord& rec) { std::get<TPictureCell>(rec) = {"pic.bmp", 2, 3, 99, 0, 1, 0, 1.5}; },
         [](TCellRecord& rec) { std::get<TPictureCell>(rec).FileName[0] = 'X'; }},
        {ckPicturePart, [](TCellRecord& rec) { std::get<TPicturePart>(rec) = {1, 2}; }, nullptr},
        {ckMargin, [](TCellRecord& rec) { std::get<TMarginCell>(rec).Color = 12345; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        r().SetCellKind(2, 2, c.kind);
        // fill writes straight into the cell's record, outside any undo step, so the state below
        // is the starting point.
        c.fill(*r().Cell(2, 2).Data);

        // The old address and a value copy let the callback check it got a different record that
        // starts equal.
        const TCellRecord* old = r().Cell(2, 2).Data.get();
        const TCellRecord original = *old;

        // Editing the same kind passes a fresh record; writing into its strings must leave the old
        // one unchanged, or undo would restore altered text.
        TEdit(r()).Change(2, 2, c.kind, [&](TCellRecord& fresh) {
            EXPECT_NE(&fresh, old);
            EXPECT_EQ(fresh, original);
            if (c.scribble) {
                c.scribble(fresh);
                EXPECT_EQ(*old, original);
            }
        });
        ASSERT_EQ(r().Cell(2, 2).Kind, c.kind);
        // The undo entry holds the old kind and the record as it was before the change.
        EXPECT_EQ(r().UndoList.back().OldKind, c.kind);
        EXPECT_EQ(*r().UndoList.back().OldRecord, original);
    }
}

TEST_F(CellGrid, ChangedKindGetsDefaults)
{
    L(2, 2).Color = 5;
    r().SetCellKind(2, 2, ckClue);
    // Switching from letter to clue drops the letter's colour 5; the clue starts from its own
    // defaults.
    EXPECT_EQ(*r().Cell(2, 2).As<TClueSquare>(), (TClueSquare{"text 96", "", -1, 0, 0, 1, 1}));

    r().SetCellKind(2, 2, ckPicture);
    EXPECT_EQ(*r().Cell(2, 2).As<TPictureCell>(), (TPictureCell{"", 1, 1, -1, 2, 2, 1, 1.0}));

    r().SetCellKind(2, 2, ckLetter);
    // Back to letter gives a default-constructed record.
    EXPECT_EQ(L(2, 2), TNBetu{});

    r().SetCellKind(2, 2, ckEmpty);
    EXPECT_EQ(r().Cell(2, 2).Kind, ckEmpty);
    // An empty square holds no record at all.
    EXPECT_EQ(r().Cell(2, 2).Data, nullptr);
}

TEST_F(CellGrid, UnknownKindLeavesAnEmptySquare)
{
    // SetCellKind reports failure for a kind it does not handle and leaves the square empty.
    EXPECT_FALSE(r().SetCellKind(1, 1, TCellKind(7)));
    EXPECT_EQ(r().Cell(1, 1).Kind, ckEmpty);
    EXPECT_EQ(r().Cell(1, 1).Data, nullptr);
}

TEST_F(CellGrid, FreeCellsEmptiesEverySlot)
{
    // A slot far outside the puzzle, so freeing must reach the whole index range.
    r().SetCellKind(52, 52, ckBlack);
    r().FreeCells();
    // Both bounds of the slot range are inclusive.
    for (int x = MinGridIndex; x <= MaxGridIndex; ++x)
        for (int y = MinGridIndex; y <= MaxGridIndex; ++y) {
            ASSERT_EQ(r().Cell(x, y).Kind, ckEmpty) << x << "," << y;
            ASSERT_EQ(r().Cell(x, y).Data, nullptr) << x << "," << y;
        }
}

} // namespace

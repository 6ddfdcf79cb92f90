/*
 * Holds the TRindo operations that change squares: resetting the margin ring, setting kinds with
 * symmetry, setting edges on both sides of a border, colouring squares and writing words. Each
 * operation opens a TEdit, and nested edits join the outermost one. So all changes an operation
 * makes, including those through recursion as in SetEdgeAt, end up in one undo step.
 */
#include "model/Edit.h"

namespace rindo {

namespace {

bool IsPictureKind(TCellKind kind)
{
    return kind == ckPicture || kind == ckPicturePart;
}

} // namespace

void TRindo::ResetMargin()
{
    // The first pass covers columns -2, -1, Width and Width + 1 over the full height, and the
    // second covers the matching rows; corner slots are set twice.
    for (int y = -2; y <= Height + 1; ++y)
        for (int x : {-1, Width, -2, Width + 1})
            SetCellKind(x, y, ckMargin);
    for (int x = -2; x <= Width + 1; ++x)
        for (int y : {-1, Height, -2, Height + 1})
            SetCellKind(x, y, ckMargin);
}

// Pictures are placed and removed only as whole blocks, never by symmetry.
void TRindo::SetKindSymmetric(int x, int y, TCellKind kind)
{
    TEdit edit(*this);
    std::vector<TPoint> squares = SymmetryPartners(x, y);
    squares.push_back({x, y});
    for (const TPoint& p : squares)
        if (!IsPictureKind(Cell(p.x, p.y).Kind))
            edit.SetKind(p.x, p.y, kind);
}

void TRindo::SetEdge(int x, int y, int side, uint8_t style)
{
    TEdit edit(*this);
    for (const TPartner& p : PartnersWithSides(x, y, side))
        SetEdgeAt(p.x, p.y, p.side, style, true);
    SetEdgeAt(x, y, side, style, true);
}

void TRindo::SetEdgeAt(int x, int y, int side, uint8_t style, bool alsoNeighbour)
{
    TEdit edit(*this);
    if (alsoNeighbour) {
        // Sides run top, right, bottom, left, so side ^ 2 is the opposite side: 0 with 2, and 1
        // with 3.
        static constexpr int StepX[4] = {0, 1, 0, -1}, StepY[4] = {-1, 0, 1, 0};
        // The neighbour call passes false, so the recursion stops after one step.
        SetEdgeAt(x + StepX[side], y + StepY[side], side ^ 2, style, false);
    }
    // Only letter squares store borders; for any other square, that half of the edge is ignored.
    if (Inside(x, y) && IsLetter(x, y))
        edit.Change<TNBetu>(x, y, [side, style](TNBetu& square) { square.Borders[side] = TBorder{style, 1}; });
}

void TRindo::SetSquareColor(int x, int y, int32_t color)
{
    if (!InGrid(x, y))
        return;
    // A picture part is redirected by its offsets to its picture's origin; if that slot is not a
    // picture, nothing changes.
    if (const TPicturePart* part = Cell(x, y).As<TPicturePart>()) {
        x -= part->OffsetX;
        y -= part->OffsetY;
        if (!InGrid(x, y) || Cell(x, y).Kind != ckPicture)
            return;
    }
    const TCellKind kind = Cell(x, y).Kind;
    if (kind != ckLetter && kind != ckClue && kind != ckPicture && kind != ckMargin)
        return;
    TEdit(*this).Change(x, y, kind, [color](TCellRecord& record) {
        std::visit(
            [color](auto& square) {
                // Only record types that have a Color member are changed; the requires-expression
                // drops the assignment for the others at compile time.
                if constexpr (requires { square.Color; })
                    square.Color = color;
            },
            record);
    });
}

void TRindo::WriteWord(int x, int y, const std::string& letters, int stepX, int stepY)
{
    TEdit edit(*this);
    size_t next = 0;
    // The letters are meant for squares of the puzzle; never turn the margin
    // into letter squares.
    while (next < letters.size() && Inside(x, y)) {
        edit.Change<TNBetu>(x, y, [&](TNBetu& square) {
            square.Letter = letters[next++];
            // A square that has a second letter takes the next letter as well, so it uses up two
            // letters in one step.
            if (square.Letter2 != 0 && next < letters.size())
                square.Letter2 = letters[next++];
        });
        // Read the slot again: the bookkeeping of the change may have replaced its record.
        if (Letter(x, y)->Turn)
            std::swap(stepX, stepY);
        // After a turning square the steps have been swapped, so (1, 0) becomes (0, 1) and the
        // word goes on downward.
        x += stepX;
        y += stepY;
    }
}

} // namespace rindo

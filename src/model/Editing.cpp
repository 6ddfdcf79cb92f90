#include "model/Rindo.h"

namespace rindo {

namespace {

bool IsPictureKind(TCellKind kind)
{
    return kind == ckPicture || kind == ckPicturePart;
}

} // namespace

void TRindo::ResetMargin()
{
    for (int y = -2; y <= Height + 1; ++y)
        for (int x : {-1, Width, -2, Width + 1})
            SetCellKind(x, y, ckMargin);
    for (int x = -2; x <= Width + 1; ++x)
        for (int y : {-1, Height, -2, Height + 1})
            SetCellKind(x, y, ckMargin);
}

void TRindo::SetKindAt(int x, int y, TCellKind kind, int closeStep)
{
    RecordChange(closeStep, x, y, BeginChange(x, y, kind));
    Renumber(x, y);
    RedrawAround(x, y);
}

void TRindo::SetKindSymmetric(int x, int y, TCellKind kind)
{
    bool partnerRecorded = false;
    for (const TPoint& p : SymmetryPartners(x, y))
        if (!IsPictureKind(Cell(p.x, p.y).Kind)) {
            SetKindAt(p.x, p.y, kind, 0);
            partnerRecorded = true;
        }
    if (!IsPictureKind(Cell(x, y).Kind))
        SetKindAt(x, y, kind, 1);
    else if (partnerRecorded)
        CloseStep(); // the partners' changes still form one action of their own
}

void TRindo::SetEdge(int x, int y, int side, uint8_t style)
{
    for (const TPartner& p : PartnersWithSides(x, y, side))
        SetEdgeAt(p.x, p.y, p.side, style, true);
    SetEdgeAt(x, y, side, style, true);
    CloseStep();
}

void TRindo::SetEdgeAt(int x, int y, int side, uint8_t style, bool alsoNeighbour)
{
    if (alsoNeighbour) {
        static constexpr int StepX[4] = {0, 1, 0, -1}, StepY[4] = {-1, 0, 1, 0};
        SetEdgeAt(x + StepX[side], y + StepY[side], side ^ 2, style, false);
    }
    if (!Inside(x, y) || !IsLetter(x, y))
        return;
    TCellBefore before = BeginChange(x, y, ckLetter);
    Letter(x, y)->Borders[side] = TBorder{style, 1};
    RecordChange(0, x, y, std::move(before));
    Renumber(x, y);
    RedrawAround(x, y);
}

void TRindo::SetSquareColor(int x, int y, int32_t color)
{
    if (!InGrid(x, y))
        return;
    if (const TPicturePart* part = Cell(x, y).As<TPicturePart>()) {
        x -= part->OffsetX;
        y -= part->OffsetY;
        if (!InGrid(x, y) || Cell(x, y).Kind != ckPicture)
            return;
    }
    const TCellKind kind = Cell(x, y).Kind;
    if (kind != ckLetter && kind != ckClue && kind != ckPicture && kind != ckMargin)
        return;

    ToggleCursor(false, false);
    TCellBefore before = BeginChange(x, y, kind);
    std::visit(
        [color](auto& record) {
            if constexpr (requires { record.Color; })
                record.Color = color;
        },
        *Cell(x, y).Data);
    RecordChange(1, x, y, std::move(before));
    if (const TPictureCell* picture = Cell(x, y).As<TPictureCell>())
        RedrawBlock(x, y, picture->CellsWide, picture->CellsHigh);
    else
        RedrawSquare(x, y);
    ToggleCursor(false, true);
}

void TRindo::WriteWord(int x, int y, const std::string& letters, int stepX, int stepY, bool redraw)
{
    size_t next = 0;
    bool recorded = false;
    while (next < letters.size()) {
        // The letters are meant for squares of the puzzle; never turn the
        // margin into letter squares.
        if (!Inside(x, y)) {
            if (recorded)
                CloseStep();
            return;
        }
        TCellBefore before = BeginChange(x, y, ckLetter);
        TNBetu& square = *Letter(x, y);
        square.Letter = letters[next++];
        if (square.Letter2 != 0 && next < letters.size())
            square.Letter2 = letters[next++];
        RecordChange(next == letters.size() ? 1 : 0, x, y, std::move(before));
        recorded = true;
        if (redraw)
            RedrawSquare(x, y);
        // Read the slot again: the bookkeeping of the change may have replaced its record.
        if (Letter(x, y)->Turn)
            std::swap(stepX, stepY);
        x += stepX;
        y += stepY;
    }
}

} // namespace rindo

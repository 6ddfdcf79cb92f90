#include "model/Rindo.h"

#include <algorithm>

namespace rindo {

void TRindo::RecordChange(int closeStep, int x, int y, TCellKind oldKind, TCellData oldRecord)
{
    if (UndoGrouping)
        closeStep = 0;
    ClearRedo();

    // The entry goes into the log before the neighbours are checked, so that a
    // check that touches this square again is undone before this change.
    const size_t index = UndoList.size();
    TChangeEntry& entry = UndoList.emplace_back();
    entry.Step = UndoCount;
    entry.X = x;
    entry.Y = y;
    if (x != ClosingSquare) {
        const TCellSlot& slot = Cell(x, y);
        entry.OldKind = oldKind;
        entry.NewKind = slot.Kind;
        entry.OldRecord = std::move(oldRecord);
        AdjustMarkNumbers(x, y, entry.OldKind, entry.OldRecord.get(), slot.Kind, slot.Data.get());

        static constexpr int ClueX[8] = {-1, 1, 0, 0, -1, -1, 1, 1}, ClueY[8] = {0, 0, -1, 1, -1, 1, -1, 1};
        for (int i = 0; i < 8; ++i)
            if (KindAt(x + ClueX[i], y + ClueY[i]) == ckClue)
                CheckClueArrows(x + ClueX[i], y + ClueY[i]);

        static constexpr int BendX[4] = {1, -1, 0, 0}, BendY[4] = {0, 0, -1, 1};
        for (int i = 0; i < 4; ++i) {
            const int bx = x + BendX[i], by = y + BendY[i];
            if (KindAt(bx, by) == ckLetter && Letter(bx, by)->Turn)
                CheckBend(bx, by);
        }
    }
    if (closeStep == 1) {
        TChangeEntry& closing = UndoList[index];
        closing.HasSelection = true;
        closing.SelAnchor = Anchor;
        closing.SelCursor = Cursor;
        ++UndoCount;
    }
    Modified = 1;
}

void TRindo::CheckClueArrows(int x, int y)
{
    const TClueSquare* clue = Cell(x, y).As<TClueSquare>();
    if (!clue)
        return;
    struct TArrowRule {
        uint8_t bit;
        int dx, dy;
        bool across, needsTwoSquares;
    };
    static constexpr TArrowRule Rules[6] = {
        {arUpRight, 0, -1, true, true},     {arRight, 1, 0, true, false},
        {arDownRight, 0, 1, true, true},    {arLeftDown, -1, 0, false, true},
        {arRightDown, 1, 0, false, true},   {arDown, 0, 1, false, false},
    };
    uint8_t arrows = clue->Arrows;
    for (const TArrowRule& rule : Rules) {
        const int tx = x + rule.dx, ty = y + rule.dy;
        const bool starts = rule.across ? StartsAcross(tx, ty) : StartsDown(tx, ty);
        const bool ends = rule.across ? EndsAcross(tx, ty) : EndsDown(tx, ty);
        if ((arrows & rule.bit) && !(starts && !(rule.needsTwoSquares && ends)))
            arrows &= uint8_t(~rule.bit);
    }
    if (arrows == clue->Arrows)
        return;
    TCellBefore before = BeginChange(x, y, ckClue);
    Cell(x, y).As<TClueSquare>()->Arrows = arrows;
    RecordChange(0, x, y, std::move(before));
    RedrawAround(x, y);
}

void TRindo::CheckBend(int x, int y)
{
    const TNBetu* square = Letter(x, y);
    if (!square || !square->Turn || IsBendCorner(x, y))
        return;
    TCellBefore before = BeginChange(x, y, ckLetter);
    Letter(x, y)->Turn = 0;
    RecordChange(0, x, y, std::move(before));
    RedrawAround(x, y);
}

// Swaps the entry's record back into the grid and returns the entry that
// reverses it.
TChangeEntry TRindo::ApplyChange(TChangeEntry entry)
{
    if (entry.HasSelection) {
        Anchor = entry.SelAnchor;
        Cursor = entry.SelCursor;
    }
    if (entry.IsClosing())
        return entry;

    const int x = entry.X, y = entry.Y;
    TCellSlot& slot = Cell(x, y);
    TChangeEntry reversed;
    reversed.Step = entry.Step;
    reversed.X = x;
    reversed.Y = y;
    reversed.HasSelection = entry.HasSelection;
    reversed.SelAnchor = entry.SelAnchor;
    reversed.SelCursor = entry.SelCursor;
    reversed.OldKind = slot.Kind;
    reversed.OldRecord = std::move(slot.Data);
    reversed.NewKind = entry.OldKind;
    slot.Kind = entry.OldKind;
    slot.Data = std::move(entry.OldRecord);

    if (reversed.OldKind != slot.Kind) {
        UpdateWordStarts(x - 1, y);
        UpdateWordStarts(x + 1, y);
        UpdateWordStarts(x, y - 1);
        UpdateWordStarts(x, y + 1);
        UpdateWordStarts(x, y);
    }
    AdjustMarkNumbers(x, y, reversed.OldKind, reversed.OldRecord.get(), slot.Kind, slot.Data.get());
    if (DrawEnabled) {
        const TPictureCell* before = reversed.OldRecord ? std::get_if<TPictureCell>(reversed.OldRecord.get()) : nullptr;
        const TPictureCell* after = slot.As<TPictureCell>();
        if (before && after)
            RedrawBlock(x, y, std::max(before->CellsWide, after->CellsWide),
                        std::max(before->CellsHigh, after->CellsHigh));
        RedrawAround(x, y);
    }
    return reversed;
}

void TRindo::Undo()
{
    if (UndoCount == 0)
        return;
    --UndoCount;
    while (!UndoList.empty() && UndoList.back().Step == UndoCount) {
        TChangeEntry entry = std::move(UndoList.back());
        UndoList.pop_back();
        RedoList.push_back(ApplyChange(std::move(entry)));
    }
    ++RedoCount;
    Modified = 1;
    Renumber(-1, -1);
}

void TRindo::Redo()
{
    if (RedoCount == 0)
        return;
    --RedoCount;
    while (!RedoList.empty() && RedoList.back().Step == UndoCount) {
        TChangeEntry entry = std::move(RedoList.back());
        RedoList.pop_back();
        UndoList.push_back(ApplyChange(std::move(entry)));
    }
    ++UndoCount;
    Modified = 1;
    Renumber(-1, -1);
}

void TRindo::ClearUndo()
{
    UndoCount = 0;
    UndoList.clear();
}

void TRindo::ClearRedo()
{
    RedoCount = 0;
    RedoList.clear();
}

} // namespace rindo

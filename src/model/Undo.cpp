/*
 * Logs edits and replays them. RecordChange and RecordValue append entries stamped with the
 * current UndoCount, so all entries of one edit share a step. Recording also runs follow-up checks
 * (marker numbers, neighbouring clue arrows, bends), which may open nested edits and log more
 * entries under the same step. Undo and Redo move every entry of one step between the two lists,
 * and ApplyChange turns each entry into its reverse. CleanStep follows the step count of the saved
 * state.
 */
#include "model/ClueArrows.h"
#include "model/Edit.h"

#include <algorithm>

namespace rindo {

namespace {

// A square's edges count for its words only through their styles.
bool SameShape(TCellKind oldKind, const TCellRecord* oldRecord, TCellKind newKind, const TCellRecord* newRecord)
{
    if (oldKind != newKind)
        return false;
    // Two squares of the same kind that are not letter squares always count as the same shape.
    if (oldKind != ckLetter)
        return true;
    const TNBetu& before = std::get<TNBetu>(*oldRecord);
    const TNBetu& after = std::get<TNBetu>(*newRecord);
    // Only border styles are compared, so any other change to a letter square does not mark it as
    // reshaped.
    return std::equal(std::begin(before.Borders), std::end(before.Borders), std::begin(after.Borders),
                      [](const TBorder& a, const TBorder& b) { return a.Style == b.Style; });
}

} // namespace

void TRindo::RecordChange(int x, int y, TCellBefore before)
{
    // A new change makes the redo history unreachable. ClearRedo also forgets the saved state if
    // it lay there.
    ClearRedo();
    const TCellSlot& slot = Cell(x, y);
    OpenEdit.Recorded = true;
    TouchChanged(x, y, before.Record.get(), slot.Data.get());
    if (!SameShape(before.Kind, before.Record.get(), slot.Kind, slot.Data.get()))
        OpenEdit.Reshaped.push_back({x, y});

    // The entry goes into the log before the neighbours are checked, so that a
    // check that touches this square again is undone before this change.
    TChangeEntry& entry = UndoList.emplace_back();
    entry.Step = UndoCount;
    entry.X = x;
    entry.Y = y;
    entry.OldKind = before.Kind;
    entry.NewKind = slot.Kind;
    // The entry now owns the old record, while the slot keeps the new one.
    entry.OldRecord = std::move(before.Record);
    AdjustMarkNumbers(x, y, entry.OldKind, entry.OldRecord.get(), slot.Kind, slot.Data.get());

    // All eight neighbours, diagonals included, are checked. CheckClueArrows drops any arrow bit
    // whose target ArrowTargetValid now rejects.
    static constexpr int ClueX[8] = {-1, 1, 0, 0, -1, -1, 1, 1}, ClueY[8] = {0, 0, -1, 1, -1, 1, -1, 1};
    for (int i = 0; i < 8; ++i)
        if (KindAt(x + ClueX[i], y + ClueY[i]) == ckClue)
            CheckClueArrows(x + ClueX[i], y + ClueY[i]);

    // Only the four side neighbours that are letter squares with Turn set are checked.
    static constexpr int BendX[4] = {1, -1, 0, 0}, BendY[4] = {0, 0, -1, 1};
    for (int i = 0; i < 4; ++i) {
        const int bx = x + BendX[i], by = y + BendY[i];
        if (KindAt(bx, by) == ckLetter && Letter(bx, by)->Turn)
            CheckBend(bx, by);
    }
}

void TRindo::RecordValue(TValueChange change)
{
    ClearRedo();
    OpenEdit.Recorded = true;
    OpenEdit.Parts |= change.Part;
    TChangeEntry& entry = UndoList.emplace_back();
    entry.Step = UndoCount;
    entry.Value = std::move(change);
}

void TRindo::CheckClueArrows(int x, int y)
{
    const TClueSquare* clue = Cell(x, y).As<TClueSquare>();
    if (!clue)
        return;
    uint8_t arrows = clue->Arrows;
    for (const TArrowRule& rule : ArrowRules)
        if ((arrows & rule.Bit) && !ArrowTargetValid(*this, x, y, rule))
            arrows &= uint8_t(~rule.Bit);
    // A new nested edit is logged only when some arrow bit was actually removed.
    if (arrows != clue->Arrows)
        TEdit(*this).Change<TClueSquare>(x, y, [arrows](TClueSquare& changed) { changed.Arrows = arrows; });
}

void TRindo::CheckBend(int x, int y)
{
    const TNBetu* square = Letter(x, y);
    if (square && square->Turn && !IsBendCorner(x, y))
        TEdit(*this).Change<TNBetu>(x, y, [](TNBetu& changed) { changed.Turn = 0; });
}

// Swaps the entry's record back into the grid and returns the entry that
// reverses it.
TChangeEntry TRindo::ApplyChange(TChangeEntry entry)
{
    if (entry.HasSelection) {
        Anchor = entry.SelAnchor;
        Cursor = entry.SelCursor;
        OpenEdit.CursorMoved = true;
    }
    if (entry.Value) {
        entry.Value->Swap(*this);
        OpenEdit.Parts |= entry.Value->Part;
        // The same entry goes back unchanged, since a second Swap restores the other value.
        return entry; // swapping again reverses it
    }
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
    // Records change owners instead of being copied: the slot's current record moves into the
    // reversed entry, and the logged record moves back into the slot.
    reversed.OldRecord = std::move(slot.Data);
    reversed.NewKind = entry.OldKind;
    slot.Kind = entry.OldKind;
    slot.Data = std::move(entry.OldRecord);

    AdjustMarkNumbers(x, y, reversed.OldKind, reversed.OldRecord.get(), slot.Kind, slot.Data.get());
    TouchChanged(x, y, reversed.OldRecord.get(), slot.Data.get());
    return reversed;
}

void TRindo::Undo()
{
    if (UndoCount == 0)
        return;
    TEdit edit(*this);
    OpenEdit.Replaying = true;
    // The newest step's entries carry Step == UndoCount - 1, so the count is lowered before
    // matching. With two edits, UndoCount is 2; Undo lowers it to 1 and pops the entries stamped
    // 1, newest first.
    --UndoCount;
    while (!UndoList.empty() && UndoList.back().Step == UndoCount) {
        TChangeEntry entry = std::move(UndoList.back());
        UndoList.pop_back();
        RedoList.push_back(ApplyChange(std::move(entry)));
    }
    ++RedoCount;
}

void TRindo::Redo()
{
    if (RedoCount == 0)
        return;
    TEdit edit(*this);
    OpenEdit.Replaying = true;
    --RedoCount;
    // Reversed entries keep their Step, so they match the count before it is raised again. Popping
    // from the back restores the original order.
    while (!RedoList.empty() && RedoList.back().Step == UndoCount) {
        TChangeEntry entry = std::move(RedoList.back());
        RedoList.pop_back();
        UndoList.push_back(ApplyChange(std::move(entry)));
    }
    ++UndoCount;
}

// The saved state stays reachable only when it is the state kept.
void TRindo::ClearUndo()
{
    // If CleanStep equals UndoCount (say both 3), the saved state becomes step 0 of the empty
    // history. Otherwise (say CleanStep 2, UndoCount 3) it can no longer be reached, so CleanStep
    // becomes NoCleanStep.
    CleanStep = CleanStep == UndoCount ? 0 : NoCleanStep;
    UndoCount = 0;
    UndoList.clear();
}

void TRindo::ClearRedo()
{
    // A CleanStep above UndoCount lies in the redo history being dropped. For example, saved at 4
    // and undone to 2: Modified() then stays true.
    if (CleanStep > UndoCount)
        CleanStep = NoCleanStep;
    RedoCount = 0;
    RedoList.clear();
}

} // namespace rindo

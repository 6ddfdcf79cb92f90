#include "model/Edit.h"

#include <utility>

namespace rindo {

TEdit::TEdit(TRindo& rindo) : rindo_(rindo) { ++rindo_.OpenEdit.Depth; }

TEdit::~TEdit()
{
    TRindo::TOpenEdit& open = rindo_.OpenEdit;
    if (open.Depth > 1) {
        --open.Depth;
        return;
    }
    if (open.Recorded)
        EndUndoStep();
    if (!open.Changed.Empty())
        UpdateNumbers();
    const TRindo::TOpenEdit closed = std::exchange(open, {});
    rindo_.Announce(closed.Changed, closed.CursorMoved);
}

void TEdit::Change(int x, int y, TCellKind kind, const std::function<void(TCellRecord&)>& change)
{
    TCellBefore before = rindo_.BeginChange(x, y, kind);
    if (TCellRecord* record = rindo_.Cell(x, y).Data.get())
        change(*record);
    rindo_.RecordChange(x, y, std::move(before));
}

// The selection at the end of the action goes with its last entry, so that
// undo and redo both put it back.
void TEdit::EndUndoStep()
{
    TChangeEntry& last = rindo_.UndoList.back();
    last.HasSelection = true;
    last.SelAnchor = rindo_.Anchor;
    last.SelCursor = rindo_.Cursor;
    ++rindo_.UndoCount;
}

void TEdit::UpdateNumbers()
{
    for (const TPoint& p : rindo_.OpenEdit.Reshaped)
        rindo_.UpdateWordStartsAround(p.x, p.y);
    rindo_.Renumber(-1, -1);
}

} // namespace rindo

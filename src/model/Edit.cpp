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
    if (!open.Replaying)
        LogWordStarts();
    if (open.Recorded)
        EndUndoStep();
    if (!open.Changed.Empty())
        rindo_.Renumber(-1, -1);
    // The solution view on screen is the puzzle's stored one.
    if ((open.Parts & ppSettings) && rindo_.ViewButton == 2)
        rindo_.View = rindo_.SolutionView;
    const TRindo::TOpenEdit closed = std::exchange(open, {});
    rindo_.Announce(closed.Changed, closed.Parts, closed.CursorMoved);
}

void TEdit::Change(int x, int y, TCellKind kind, const std::function<void(TCellRecord&)>& change)
{
    TCellBefore before = rindo_.BeginChange(x, y, kind);
    if (TCellRecord* record = rindo_.Cell(x, y).Data.get())
        change(*record);
    rindo_.RecordChange(x, y, std::move(before));
}

void TEdit::SetPageItem(int n, const TPageItem& item)
{
    TPageItem& current = rindo_.PageItems[size_t(n - 1)];
    if (current == item)
        return;
    rindo_.RecordValue(
        {ppPageLayout, [n, old = current](TRindo& r) mutable { std::swap(r.PageItems[size_t(n - 1)], old); }});
    current = item;
}

void TEdit::SetLexiconWeights(const std::string& text)
{
    TLexiconWeightsStore& lexicon = *rindo_.Lexicon;
    if (lexicon.GetLexiconWeightsText() == text)
        return;
    rindo_.RecordValue({ppWeights, [old = lexicon.GetLexiconWeightsText()](TRindo& r) mutable {
                            std::string now = r.Lexicon->GetLexiconWeightsText();
                            r.Lexicon->SetLexiconWeightsText(old);
                            old = std::move(now);
                        }});
    lexicon.SetLexiconWeightsText(text);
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

// Word starts follow the shape of the words around a changed square. They
// change as part of this step, so that undo brings back flags set by hand.
void TEdit::LogWordStarts()
{
    static constexpr int AroundX[5] = {-1, 1, 0, 0, 0}, AroundY[5] = {0, 0, -1, 1, 0};
    const std::vector<TPoint> reshaped = std::move(rindo_.OpenEdit.Reshaped);
    for (const TPoint& p : reshaped)
        for (int i = 0; i < 5; ++i)
            LogWordStartsAt(p.x + AroundX[i], p.y + AroundY[i]);
}

void TEdit::LogWordStartsAt(int x, int y)
{
    bool across = false, down = false;
    if (!rindo_.WordStartsFromShape(x, y, across, down))
        return;
    const TNBetu& square = *rindo_.Letter(x, y);
    if (bool(square.AcrossStart) == across && bool(square.DownStart) == down)
        return;
    Change<TNBetu>(x, y, [across, down](TNBetu& changed) {
        changed.AcrossStart = across;
        changed.DownStart = down;
    });
}

} // namespace rindo

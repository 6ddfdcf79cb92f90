// Putting a picture over the selection.
#include "editor/PelkoImage.h"

#include "editor/Dialogs.h"
#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "qt/QtText.h"
#include "base/LanguageTexts.h"

#include <algorithm>

namespace rindo {

namespace {

bool IsPicture(TCellKind kind) { return kind == ckPicture || kind == ckPicturePart; }

} // namespace

void TPelkoImage::OKepBetolt()
{
    // The corners are normalised, so the selection may have been dragged in any direction. For
    // example, anchor (5,2) and cursor (3,4) give left 3, right 5, top 2, bottom 4.
    const int left = std::min(rindo_.Anchor.x, rindo_.Cursor.x), right = std::max(rindo_.Anchor.x, rindo_.Cursor.x);
    const int top = std::min(rindo_.Anchor.y, rindo_.Cursor.y), bottom = std::max(rindo_.Anchor.y, rindo_.Cursor.y);
    auto anyPicture = [&] {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (IsPicture(KindAt(x, y)))
                    return true;
        return false;
    };
    const bool replacing = anyPicture();
    // The question comes only when some square in the rectangle already belongs to a picture, and
    // any answer but Yes abandons the command before any change.
    if (replacing && st_.Dialogs.Question(this, LanguageText(150), LanguageText(151), false) != TAnswer::Yes)
        return;
    // One description/pattern pair, in the "description|patterns" form that the file dialog's
    // filter parser reads.
    st_.Main->PictureFilter = LanguageText(88) + "|*.bmp";
    const auto file = st_.Dialogs.OpenFileName(this, {st_.Main->PictureFilter, ""});
    if (!file)
        return;

    if (replacing) {
        // Every picture touched goes whole, also its squares outside the selection.
        rindo_.UndoGrouping = 1;
        // The deletions run with UndoGrouping set to 1, and it is reset at the end, before the new
        // picture is written.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (IsPicture(KindAt(x, y))) {
                    // The anchor goes along: the delete command acts only when it
                    // does not lie on a hole, which the previous deletion left.
                    rindo_.Anchor = rindo_.Cursor = {x, y};
                    st_.Main->DeleteAction();
                }
        rindo_.UndoGrouping = 0;
        // The deletions moved the anchor and cursor, so the original selection is restored.
        rindo_.Anchor = {left, top};
        rindo_.Cursor = {right, bottom};
    }

    // The cursor stays hidden while squares are rewritten and redrawn, and it is shown again only
    // after the redraw.
    HideCursor();
    // Changing a square's kind means the word starts of its four orthogonal neighbours are
    // recomputed.
    auto updateNeighbours = [this](int x, int y) {
        rindo_.UpdateWordStarts(x - 1, y);
        rindo_.UpdateWordStarts(x + 1, y);
        rindo_.UpdateWordStarts(x, y - 1);
        rindo_.UpdateWordStarts(x, y + 1);
    };
    {
        // The top-left square becomes the one picture cell that carries the file and the size. For
        // example, columns 3..5 and rows 2..4 give CellsWide 3 and CellsHigh 3.
        TCellBefore before = rindo_.BeginChange(left, top, ckPicture);
        TPictureCell& picture = *rindo_.Cell(left, top).As<TPictureCell>();
        picture.FileName = FileNameAsCp1250(*file);
        picture.CellsWide = right - left + 1;
        picture.CellsHigh = bottom - top + 1;
        // BeginChange captures the square before it is rewritten, and RecordChange pairs that
        // state with the new one, so the two must bracket the edit.
        rindo_.RecordChange(0, left, top, std::move(before));
        updateNeighbours(left, top);
    }
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            if (x == left && y == top)
                continue;
            TCellBefore before = rindo_.BeginChange(x, y, ckPicturePart);
            TPicturePart& part = *rindo_.Cell(x, y).As<TPicturePart>();
            // Each part knows its offset from the picture cell. For example, (5,4) with left 3 and
            // top 2 gets offset (2,2).
            part.OffsetX = x - left;
            part.OffsetY = y - top;
            rindo_.RecordChange(0, x, y, std::move(before));
            updateNeighbours(x, y);
        }
    rindo_.Renumber(-1, -1);
    // A ring one square wider than the rectangle is redrawn, because the neighbours' word starts
    // may have changed. With left 3 and right 5, columns 2..6 are repainted.
    for (int y = top - 1; y <= bottom + 1; ++y)
        for (int x = left - 1; x <= right + 1; ++x)
            rindo_.RedrawSquare(x, y);
    ShowCursor();
    // The step is closed only after every square is recorded.
    rindo_.CloseStep();
}

} // namespace rindo

// Putting a picture over the selection.
#include "editor/grid/GridView.h"

#include "base/LanguageTexts.h"
#include "editor/grid/MainWindow.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "model/Edit.h"
#include "qt/QtText.h"

#include <algorithm>

namespace rindo {

void GridView::placePicture()
{
    // The rectangle is normalised so that selecting in any direction works: anchor (5,2) with
    // cursor (3,4) gives columns 3..5 and rows 2..4.
    const int left = std::min(rindo_.Anchor.x, rindo_.Cursor.x), right = std::max(rindo_.Anchor.x, rindo_.Cursor.x);
    const int top = std::min(rindo_.Anchor.y, rindo_.Cursor.y), bottom = std::max(rindo_.Anchor.y, rindo_.Cursor.y);
    auto anyPicture = [&] {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (IsPicture(kindAt(x, y)))
                    return true;
        return false;
    };
    // The check comes before the file dialog, so declining the replacement returns before anything
    // is chosen or changed.
    const bool replacing = anyPicture();
    if (replacing && st_.dialogs.Question(this, LanguageText(Text::ReplacePictureQuestion),
                                          LanguageText(Text::ReplacePicture), false) != TAnswer::Yes)
        return;
    // The filter is rewritten on the main window each time, replacing whatever was there before.
    st_.mainWindow->pictureFilter = LanguageText(Text::BitmapFilter) + "|*.bmp";
    const auto file = st_.dialogs.OpenFileName(this, {st_.mainWindow->pictureFilter, ""});
    if (!file)
        return;

    TEdit edit(rindo_);
    if (replacing) {
        // Every picture touched goes whole, also its squares outside the selection.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (IsPicture(kindAt(x, y))) {
                    // The anchor goes along: the delete command acts only when it
                    // does not lie on a hole, which the previous deletion left.
                    rindo_.Select({x, y}, {x, y});
                    st_.mainWindow->deleteCursorSquare();
                }
        // The deletions above moved the selection onto single squares, so the full rectangle is
        // selected again before filling it.
        rindo_.Select({left, top}, {right, bottom});
    }
    const std::string fileName = FileNameAsCp1250(*file);
    // The top-left square carries the file name and the picture's size in squares; selecting
    // columns 3..5 and rows 2..4 gives 3 by 3.
    edit.Change<TPictureCell>(left, top, [&](TPictureCell& picture) {
        picture.FileName = fileName;
        picture.CellsWide = right - left + 1;
        picture.CellsHigh = bottom - top + 1;
    });
    // Every other square becomes a part that records its offset from the top-left square; (5,4)
    // gets the offset (2,2) when the top-left square is (3,2).
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (x != left || y != top)
                edit.Change<TPicturePart>(x, y, [&](TPicturePart& part) {
                    part.OffsetX = x - left;
                    part.OffsetY = y - top;
                });
}

} // namespace rindo

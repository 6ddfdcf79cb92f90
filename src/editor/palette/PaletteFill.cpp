// The palette's automatic fill command.
#include "editor/palette/ToolPalette.h"

#include "base/LanguageTexts.h"
#include "editor/fill/FillDialog.h"
#include "editor/grid/MainWindow.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/wordsearch/WordSearchWindow.h"
#include "model/Rindo.h"

namespace rindo {

void ToolPalette::onAutoFillClicked()
{
    TRindo& r = rindo_;
    int x = r.Cursor.x, y = r.Cursor.y;
    bool numbered = false;
    if (r.Inside(x, y) && r.IsLetter(x, y)) {
        const bool across = r.Direction == 0;
        // A one-square word in the current direction (Direction 0 is read as across) is never
        // filled, so numbered stays false for it.
        const bool oneLetter = across ? r.StartsAcross(x, y) && r.EndsAcross(x, y)
                                      : r.StartsDown(x, y) && r.EndsDown(x, y);
        if (!oneLetter) {
            // The fill starts from the word's first square; the anchor stays.
            while (!(across ? r.StartsAcross(x, y) : r.StartsDown(x, y))) {
                (across ? x : y) -= 1;
                // Each step moves the selection's far end one square back, so when the loop stops
                // the selection reaches the word's first square.
                r.Select(r.Anchor, {x, y});
            }
            const TNBetu& first = *r.Letter(x, y);
            // Only the start flag of the word's first square, for the current direction, decides
            // whether the fill dialog may open.
            numbered = across ? first.AcrossStart : first.DownStart;
        }
    }
    if (!numbered) {
        st_.dialogs.Message(this, LanguageText(Text::NotInNumberedWord), LanguageText(Text::AutomaticFillCaption));
    } else {
        // A running word search is stopped before the fill dialog runs.
        if (st_.wordSearch)
            st_.wordSearch->stopSearch();
        st_.fillDialog->exec();
    }
    // The main window is raised on both paths, after the message or the dialog has closed.
    st_.mainWindow->bringToFront();
}

} // namespace rindo

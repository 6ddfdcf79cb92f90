#include "editor/app/RecoveryOffer.h"

#include "editor/app/Editor.h"
#include "editor/app/RecoveryDialog.h"
#include "editor/app/RecoveryKeeper.h"
#include "editor/grid/MainWindow.h"
#include "files/RecoveryCopies.h"

namespace rindo {

void OfferRecoveryCopies(Editor& editor, RecoveryKeeper& keeper, const std::string& folder)
{
    TLeftCopies left = ClaimLeftCopies(folder);
    if (left.Copies.empty() && left.Damaged.empty())
        return;
    RecoveryDialog dialog(left, editor.mainWindow.get());
    if (dialog.exec() != QDialog::Accepted)
        return; // every copy kept; the claims go with left
    const std::vector<TRecoveryChoice> choices = dialog.choices();
    for (size_t i = 0; i < choices.size(); ++i) {
        TLeftCopy& copy = left.Copies[i];
        switch (choices[i]) {
        case TRecoveryChoice::Open:
            editor.openRecoveredPuzzle(*copy.Puzzle);
            keeper.adopt(std::move(copy));
            break;
        case TRecoveryChoice::Delete:
            DeleteRecoveryCopy(folder, copy.Id);
            break;
        case TRecoveryChoice::Keep:
            break;
        }
    }
}

} // namespace rindo

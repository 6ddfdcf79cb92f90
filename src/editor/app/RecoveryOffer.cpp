/*
 * Turns the claimed left copies into actions. The offer's choices become deletions, one puzzle
 * opened in this editor and a list of ids started in other editors. OpenRecoveryCopy serves such a
 * started editor by claiming again and opening only its id. A copy opened here is handed to the
 * keeper, which replaces it with this run's own copy.
 */
#include "editor/app/RecoveryOffer.h"

#include "base/LanguageTexts.h"
#include "editor/app/Editor.h"
#include "editor/app/RecoveryDialog.h"
#include "editor/app/RecoveryKeeper.h"
#include "editor/grid/MainWindow.h"
#include "editor/widgets/Dialogs.h"
#include "files/RecoveryCopies.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <vector>

namespace rindo {

namespace {

void OpenHere(Editor& editor, RecoveryKeeper& keeper, TLeftCopy& copy)
{
    // The puzzle is opened before adopt, because adopt takes the copy by move and clears its
    // Puzzle.
    editor.openRecoveredPuzzle(*copy.Puzzle);
    keeper.adopt(std::move(copy));
}

} // namespace

void OfferRecoveryCopies(Editor& editor, RecoveryKeeper& keeper, const std::string& folder,
                         const std::function<void(const std::string& id)>& openElsewhere)
{
    TLeftCopies left = ClaimLeftCopies(folder);
    // With nothing claimed, not even a damaged copy, no dialog is shown.
    if (left.Copies.empty() && left.Damaged.empty())
        return;
    RecoveryDialog dialog(left, editor.mainWindow.get());
    if (dialog.exec() != QDialog::Accepted)
        return; // every copy kept; the claims go with left
    const std::vector<TRecoveryChoice> choices = dialog.choices();
    std::vector<std::string> elsewhere;
    bool openedHere = false;
    // Keep does nothing, so that copy stays in the folder; only the first Open is opened here, and
    // later ones wait in elsewhere.
    for (size_t i = 0; i < choices.size(); ++i) {
        TLeftCopy& copy = left.Copies[i];
        if (choices[i] == TRecoveryChoice::Delete) {
            DeleteRecoveryCopy(folder, copy.Id);
        } else if (choices[i] == TRecoveryChoice::Open && !openedHere) {
            OpenHere(editor, keeper, copy);
            openedHere = true;
        } else if (choices[i] == TRecoveryChoice::Open) {
            elsewhere.push_back(copy.Id);
        }
    }
    left = {}; // the claims go, so that the other editors can take their copies
    // Other editors start only after the claims are gone, since each one claims the folder itself
    // in OpenRecoveryCopy.
    for (const std::string& id : elsewhere)
        openElsewhere(id);
}

void OpenRecoveryCopy(Editor& editor, RecoveryKeeper& keeper, const std::string& folder, const std::string& id)
{
    TLeftCopies left = ClaimLeftCopies(folder);
    const auto copy =
        std::find_if(left.Copies.begin(), left.Copies.end(), [&id](const TLeftCopy& c) { return c.Id == id; });
    if (copy != left.Copies.end())
        return OpenHere(editor, keeper, *copy);
    editor.state.dialogs.Beep();
    editor.state.dialogs.UnicodeMessage(
        editor.mainWindow.get(),
        QCoreApplication::translate("RecoveryOffer", "The recovery copy %1 is gone, damaged, or open in another editor.")
            .arg(QString::fromStdString(id)),
        LanguageText(Text::Warning));
}

void StartEditorOnCopy(const std::string& id)
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--no-splash"), QStringLiteral("--recover"), QString::fromStdString(id)});
}

} // namespace rindo

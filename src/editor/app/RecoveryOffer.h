// On start: the recovery copies that runs which did not end cleanly left are
// offered in one dialog, and each is opened, kept for later or deleted as the
// user chose. The editor holds one puzzle: the first copy chosen is opened in
// it, each further one in an editor of its own.
#pragma once

#include <functional>
#include <string>

namespace rindo {

class Editor;
class RecoveryKeeper;

// folder is the recovery folder; the copy opened here becomes keeper's to
// replace; openElsewhere opens a copy, by its id, in another editor.
void OfferRecoveryCopies(Editor& editor, RecoveryKeeper& keeper, const std::string& folder,
                         const std::function<void(const std::string& id)>& openElsewhere);
// Opens copy id without asking; when no ended run left it whole, says so.
void OpenRecoveryCopy(Editor& editor, RecoveryKeeper& keeper, const std::string& folder, const std::string& id);
// Starts another editor on copy id.
void StartEditorOnCopy(const std::string& id);

} // namespace rindo

// On start: the recovery copies that runs which did not end cleanly left are
// offered in one dialog, and each is opened, kept for later or deleted as the
// user chose.
#pragma once

#include <string>

namespace rindo {

class Editor;
class RecoveryKeeper;

// folder is the recovery folder; an opened copy becomes keeper's to replace.
void OfferRecoveryCopies(Editor& editor, RecoveryKeeper& keeper, const std::string& folder);

} // namespace rindo

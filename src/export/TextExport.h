// The plain text export: title, introduction and the definition lists of the
// puzzle in code page 1250 with CR LF line ends. The lists must have been
// built (TRindo::BuildClueLists) before.
#pragma once

#include <string>

namespace rindo {

class TRindo;

std::string TextDocument(const TRindo& rindo);

// TextDocument through the safe replace; false when the file cannot be written.
bool WriteTextDocument(const TRindo& rindo, const std::string& path);

} // namespace rindo

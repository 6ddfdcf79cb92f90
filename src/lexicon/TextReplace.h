// Replacing every occurrence of a text inside another.
#pragma once

#include <string>

namespace rindo {

// Scans left to right and continues after each inserted replacement.
std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement);
// Continues at the start of each inserted replacement, so replacing two blanks by
// one collapses any run of blanks. A replacement that contains find could never
// finish this way; it is then replaced in one ReplaceAll pass instead.
std::string ReplaceAllRepeated(const std::string& text, const std::string& find, const std::string& replacement);

} // namespace rindo

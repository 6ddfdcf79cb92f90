// Whether an entry's text answers a definition search.
#pragma once

#include <string>

namespace rindo {

// Both texts in normal form (upper case, accent variants folded).
// mode 0: searchText occurs in entryText; 1: every word of searchText does;
// 2: at least one word does. Words are split at single spaces, and an empty word
// is never found.
bool DefinitionMatches(const std::string& entryText, const std::string& searchText, int mode);

} // namespace rindo

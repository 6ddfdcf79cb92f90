// Matching a word against a pattern with "*" (any run of letters), "?" (any
// letter) and bracketed sets, in order or as an anagram.
#pragma once

#include <string_view>

namespace rindo {

// Letters are compared byte for byte. As an anagram, the order of the word's
// letters does not count: every item but "*" takes a letter of its own, and the
// stars take whatever is left.
bool MatchWildcard(std::string_view pattern, std::string_view word, bool anagram);

// Number of items of the pattern that are not "*" (a bracketed set counts once).
int CountFixedItems(std::string_view pattern);

} // namespace rindo

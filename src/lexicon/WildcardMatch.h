// Matching a word against a pattern with "*" (any run of letters), "?" (any
// letter) and bracketed sets, in order or as an anagram.
#pragma once

#include <string_view>

namespace rindo {

enum class TWildcardOutcome {
    NoMatch,
    Match,
    // The anagram search with "*" grew beyond a fixed amount of work. The caller
    // counts such a word as a match rather than hang on it.
    GaveUp,
};

// Letters are compared byte for byte.
TWildcardOutcome MatchWildcard(std::string_view pattern, std::string_view word, bool anagram);

// Number of items of the pattern that are not "*" (a bracketed set counts once).
int CountFixedItems(std::string_view pattern);

} // namespace rindo

// The index words of a headword: which words a headword can be found by.
#pragma once

#include <string>
#include <vector>

namespace rindo {

struct THeadwordWords {
    std::string letters;            // the whole headword, letters only, upper case
    std::vector<std::string> words; // letters first, then the part words in sorted order
};

// words is empty when the headword has no letters. Words longer than 255 letters
// are left out.
THeadwordWords HeadwordWords(const std::string& headword);

} // namespace rindo

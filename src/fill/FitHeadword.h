// Finding where a grid word is spelled inside a lexicon headword, so that a word
// taken from part of a headword can be shown with the rest of the headword.
#pragma once

#include <string>
#include <string_view>

namespace rindo {

struct TFittedHeadword {
    bool found = false;
    // The headword with "..." in place of the word; empty when the word is the
    // whole headword.
    std::string rest;
    // The stretch of the headword that spells the word, with its own case,
    // hyphens and spaces.
    std::string word;
};

// Letters are the bytes of the lower- and upper-case letter strings; the word
// is compared in upper case.
TFittedHeadword FitHeadwordToWord(std::string_view headword, std::string_view word);

} // namespace rindo

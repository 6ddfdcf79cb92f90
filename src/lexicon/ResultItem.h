// One line of a result list: the word, then the fields that lead back to its
// entry, in a form that sorts by word, definition first, whole headword first.
#pragma once

#include "lexicon/LexiconFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rindo {

// 8 characters "A".."P", the lowest 4 bits first.
std::string NumberToLetters(uint32_t value);
// The reverse of NumberToLetters; characters outside "A".."P" count as "A".
uint32_t LettersToNumber(std::string_view letters);

// word, space, D ("0" with a definition), W ("0" whole headword), then the
// difficulty, lexicon, entry offset and run start in letter code.
std::string ResultItem(const TWordRecord& record);

struct TResultFields {
    std::string word;
    bool hasDefinition = false;
    bool wholeHeadword = false;
    int difficulty = 10;
    int lexicon = 0;
    uint32_t offset = 0;
    uint32_t runStart = 0;
};
// False when the item is too short to hold the fields.
bool ParseResultItem(std::string_view item, TResultFields& fields);
// The last 24 characters: lexicon, entry offset and run start (the same for every
// word of one entry).
std::string_view ResultEntryKey(std::string_view item);

} // namespace rindo

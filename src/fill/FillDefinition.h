// The definition text stored with a word that automatic fill placed.
#pragma once

#include <cstdint>
#include <string>

namespace rindo {

class TGDB;

// The entry's definition and headword, reworded when the word is only part of
// the headword, followed by the difficulty (unless it is 10) and the lexicon's
// name: "def{Headword}[3]‹Name›". An entry that cannot be read counts as empty.
std::string FormatFillDefinition(TGDB& gdb, int lexicon, uint32_t offset, const std::string& word, int difficulty,
                                 bool wholeHeadword);

} // namespace rindo

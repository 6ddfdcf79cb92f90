// Search patterns compiled into one table of letter costs per position, and the
// pricing of word index records against them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rindo {

using TCostTable = std::array<uint8_t, 256>;
using TCostTables = std::vector<TCostTable>;

inline constexpr uint8_t CostOutsideSet = 1;
inline constexpr uint8_t CostWrongLetter = 128;

using TLetterClassTable = std::array<std::string, 256>;

// Replaces each cicamica token ("]" and three more characters) by the set its two
// reference letters stand for, or by "?"; bracketed sets pass through untouched.
std::string ExpandCicamicaTokens(const std::string& pattern, bool cicamica, const TLetterClassTable& letterClass,
                                 const TLetterClassTable& letterClassOwners);

// Fills tables with one cost table per position and returns the number of
// positions; a pattern of more than 255 positions compiles to nothing (0).
int CompilePattern(const std::string& pattern, TCostTables& tables, bool accentExact, bool cicamica,
                   const TLetterClassTable& letterClass, const TLetterClassTable& letterClassOwners);

// Unscrambles count consecutive word records in place and sets the rejected bit
// (0x40) of every record that is deleted or does not fit the tables within budget
// (exactly the budget in exact mode).
void FilterWordRecords(uint8_t* block, uint32_t firstRecordNumber, size_t recordSize, bool exact, int budget,
                       int length, const TCostTables& tables, size_t count);

} // namespace rindo

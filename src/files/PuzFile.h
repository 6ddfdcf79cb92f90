// The Across Lite .puz file: a binary format most solving apps read. It holds
// plain numbered puzzles only: letter and black squares, one letter each,
// words cut by black squares alone, every word numbered.
#pragma once

#include "files/ExchangePuzzle.h"
#include "model/Rindo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rindo {

// The puzzle as .puz bytes (ISO-8859-1 text, every checksum set); empty with
// report.Error when the puzzle does not fit the format.
std::string WritePuz(const TRindo& r, TExchangeReport& report);

// Reads .puz bytes into r, which changes only when everything was read. A
// checksum that does not match is a warning; a locked (scrambled) file is
// refused.
bool ReadPuz(const std::string& bytes, TRindo& r, TExchangeReport& report);

// The format's running 16-bit checksum over data, continuing from sum.
uint16_t PuzChecksum(std::string_view data, uint16_t sum = 0);

} // namespace rindo

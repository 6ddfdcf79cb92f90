// ipuz (version 2, kind crossword): the open JSON format puzzle makers
// exchange. Squares, blocks, clue numbers, circles and number markers,
// colours, thick lines (bars), the solution, given letters, title,
// introduction, definitions by direction, and clue squares as clues with a
// location and the list of their word's cells ([column, row], counted from
// 1), so that arrows and bent words come back.
#pragma once

#include "files/ExchangePuzzle.h"
#include "model/Rindo.h"

#include <string>

namespace rindo {

// The puzzle as ipuz text (UTF-8). What ipuz cannot hold is dropped, and one
// warning names all of it.
std::string WriteIpuz(const TRindo& r, TExchangeReport& report);

// Reads ipuz text into r, which changes only when everything was read; a
// text that is not a crossword we can hold gives report.Error and false.
bool ReadIpuz(const std::string& bytes, TRindo& r, TExchangeReport& report);

} // namespace rindo

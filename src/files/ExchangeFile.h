// Opening and saving the exchange formats by file name: ".ipuz" and ".puz"
// (any case); everything else is our own puzzle file.
#pragma once

#include "files/ExchangePuzzle.h"
#include "model/Rindo.h"

#include <string>

namespace rindo {

enum class TExchangeFormat { Own, Ipuz, Puz };

TExchangeFormat ExchangeFormatOf(const std::string& path);

// Reads an ipuz or .puz file into r as a new, unnamed puzzle; r changes only
// on success. report.Error is one line naming the file and the problem.
bool ImportPuzzle(const std::string& path, TRindo& r, TExchangeReport& report);
// Writes r as an ipuz or .puz file through a safe replace; nothing on disk
// changes when the puzzle does not fit the format.
bool ExportPuzzle(const TRindo& r, const std::string& path, TExchangeReport& report);

} // namespace rindo

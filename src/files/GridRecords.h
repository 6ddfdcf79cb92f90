// The grid section of puzzle and style files: each square inside the puzzle,
// row by row, as its kind byte and the fields of its record.
#pragma once

#include "files/PuzzleStreams.h"
#include "model/Rindo.h"

#include <string>

namespace rindo {

// Replaces every square inside the puzzle with the one read; picture names
// are resolved against puzzleFolder. A kind byte above ckMargin fails the input.
void ReadGrid(TPuzzleInput& in, TRindo& r, const std::string& puzzleFolder);
// blankContent writes each record as a style file keeps it (letters, markers,
// definitions, clue texts and picture names blanked); r stays as it is.
void WriteGrid(TPuzzleOutput& out, const TRindo& r, const std::string& puzzleFolder, bool blankContent);

// The copy of a record that a style file stores.
TCellRecord BlankedForStyle(const TCellRecord& record);

} // namespace rindo

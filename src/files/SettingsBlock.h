// The puzzle settings at the start of puzzle and style files, in the layouts
// of the three format versions.
#pragma once

#include "files/PuzzleFileHeaders.h"
#include "files/PuzzleStreams.h"
#include "model/Rindo.h"

namespace rindo {

// Reads the block of the given version into the puzzle. A size outside 3..50
// sets both sizes to 0 and fails the input; the lexicon weights text of a 3.0
// block goes to r.Lexicon at once (and is dropped without one).
void ReadSettingsBlock(TPuzzleInput& in, TRindo& r, TFileVersion version);
// Writes the 3.0 block.
void WriteSettingsBlock(TPuzzleOutput& out, const TRindo& r);

} // namespace rindo

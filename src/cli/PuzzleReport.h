// What the info command prints about a loaded puzzle: every field as one JSON
// object, or a readable summary. Texts are converted from code page 1250.
#pragma once

#include "files/PuzzleFileHeaders.h"
#include "model/Rindo.h"

#include <string>

namespace rindo::cli {

std::string PuzzleJson(const TRindo& r, const TPuzzleFileHeader& header);
std::string PuzzleSummary(const TRindo& r, const TPuzzleFileHeader& header);

} // namespace rindo::cli

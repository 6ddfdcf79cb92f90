// Loading any puzzle, style or printer-style file for the commands.
#pragma once

#include "files/PuzzleFileHeaders.h"
#include "model/Rindo.h"

#include <optional>
#include <string>

namespace rindo::cli {

// Starts r as a new 10 x 10 puzzle (what a printer-style file lays its page
// items over) and loads path into it. Empty, after one line on stderr naming
// the command, when the file cannot be read.
std::optional<TPuzzleFileHeader> LoadPuzzleFile(const char* command, const std::string& path, TRindo& r);

// "puzzle", "style" or "printer-style".
const char* FileTypeName(TFileType type);

} // namespace rindo::cli

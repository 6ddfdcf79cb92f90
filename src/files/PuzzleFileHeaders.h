// The plain header line that opens every puzzle, style and printer-style file
// and tells its type and format version.
#pragma once

#include "model/Rindo.h"

#include <optional>
#include <string>

namespace rindo {

enum class TFileVersion { v20, v21, v30 };

struct TPuzzleFileHeader {
    TFileType Type;
    TFileVersion Version;
    bool TenPageItems; // the underscore forms; all others hold eight page items
    const char* Text;  // the header line including its CR LF
};

// Longest header line a reader accepts; the real ones are about 40 bytes.
inline constexpr int32_t MaxHeaderLength = 64;

std::optional<TPuzzleFileHeader> ParsePuzzleFileHeader(const std::string& line);
// The header written for a file type (always an underscore form).
const TPuzzleFileHeader& WrittenPuzzleFileHeader(TFileType type);
// Reads only the header of a file; empty when it cannot be read or is unknown.
std::optional<TPuzzleFileHeader> ReadPuzzleFileHeader(const std::string& fileName);

} // namespace rindo

// The lines of a word list to import, as code page 1250 text. A file that starts
// with a UTF-8 byte-order mark, or whose bytes are well-formed UTF-8, is read as
// UTF-8 and converted; any other file is code page 1250 already.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rindo {

struct TImportLines {
    std::vector<std::string> lines; // without their CR LF or LF
    // A UTF-8 character that code page 1250 cannot hold (U+FFFD for a malformed
    // sequence after a byte-order mark) and its line, counted from 1; 0 when none.
    char32_t unmappable = 0;
    size_t unmappableLine = 0;
};

// Stops at the first unmappable character: then lines is left empty.
TImportLines SplitImportLines(std::string_view bytes);

} // namespace rindo

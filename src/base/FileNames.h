// File names made of the program's text, and their extensions. The program's
// text is code page 1250; the file system's names are UTF-8 (as Qt takes them),
// and every name built from a puzzle's or a lexicon's text, or read back as
// such text, crosses over here, through the code page conversion.
#pragma once

#include <string>
#include <string_view>

namespace rindo {

// One file name (no folder) made of code page 1250 text, as UTF-8; a separator
// or control character, which a single name cannot hold, becomes '_'.
std::string FileNameFromText(std::string_view text);
// A file name or path as code page 1250 text; a name that is not UTF-8 is taken
// to be code page 1250 already.
std::string TextFromFileName(std::string_view name);

// Whether the file name ends with "." + extension (given in lower case), in
// any letter case.
bool HasExtension(std::string_view fileName, std::string_view extension);

} // namespace rindo

// Putting the program's text (code page 1250 bytes) into an RTF document.
#pragma once

#include <string>

namespace rindo {

// Backslash and braces escaped, every byte above 127 as its Unicode character
// (\uN) followed by the byte itself (\'xx) for readers without Unicode. Readers
// decode \'xx by the code page of the current font, and the table's font is a
// Western one, so the Unicode form is what keeps ő and ű there.
std::string RtfText(const std::string& text);

} // namespace rindo

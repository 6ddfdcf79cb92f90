// Putting the program's text (code page 1250 bytes) into an RTF document.
#pragma once

#include <string>

namespace rindo {

// Backslash and braces escaped, every byte above 127 as \'xx: the document
// declares code page 1250, so readers map the bytes back to the same letters.
std::string RtfText(const std::string& text);

} // namespace rindo

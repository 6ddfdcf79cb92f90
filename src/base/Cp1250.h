// Conversion between code page 1250 bytes (the program's text) and Unicode.
// The Qt front end and the command-line output convert through here only.
#pragma once

#include <string>
#include <string_view>

namespace rindo {

char32_t Cp1250ToUnicode(unsigned char byte); // U+FFFD for the unassigned bytes
int UnicodeToCp1250(char32_t cp);            // -1 when the code page lacks it
std::string Cp1250ToUtf8(std::string_view text);
// Characters the code page lacks become '?'; *exact tells whether that happened.
std::string Utf8ToCp1250(std::string_view text, bool* exact = nullptr);

// One code point of UTF-8 text from byte i on (i moves past it; U+FFFD for a
// broken sequence), and one code point appended as UTF-8.
char32_t DecodeUtf8(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

} // namespace rindo

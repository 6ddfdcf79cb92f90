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
// One character as UTF-8.
std::string CodePointToUtf8(char32_t cp);
// No stray, cut-off or overlong sequence, no surrogate: the test that tells a
// UTF-8 file from a code page 1250 one.
bool IsWellFormedUtf8(std::string_view text);
// The first character of a UTF-8 text that the code page lacks (U+FFFD for a
// malformed sequence), 0 when there is none.
char32_t FirstUnmappable(std::string_view utf8);

// One code point of UTF-8 text from byte i on (i moves past it; U+FFFD for a
// broken sequence), and one code point appended as UTF-8.
char32_t DecodeUtf8(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

} // namespace rindo

// Text of the exchange formats: our code page 1250 to and from UTF-8 (ipuz)
// and ISO-8859-1 (.puz). A character our side cannot hold stops an import with
// a one-line message that says where it stands; on export to ISO-8859-1 it is
// written as its nearest letter and a warning says where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rindo {

// where names the text, e.g. "clue 12 across"; on failure error reads
// "<where>: the character 'ő' (U+0151) cannot be written in ISO-8859-1".
bool Utf8ToCp1250Exactly(std::string_view utf8, std::string_view where, std::string& cp1250, std::string& error);
std::string Cp1250ToLatin1(std::string_view cp1250, std::string_view where, std::vector<std::string>& warnings);
bool Latin1ToCp1250(std::string_view latin1, std::string_view where, std::string& cp1250, std::string& error);

// Clue texts keep line breaks as "\n"; the puzzle keeps CR LF.
std::string CrLfToNewLine(std::string_view text);
std::string NewLineToCrLf(std::string_view text);

} // namespace rindo

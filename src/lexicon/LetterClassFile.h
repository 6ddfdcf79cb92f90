// "Chars.kvc" in the style folder: the letter-class settings text as one plain line.
#pragma once

#include <string>

namespace rindo {

inline constexpr const char* LetterClassFileName = "Chars.kvc";

// The file's first line; empty when the file is missing or unreadable.
std::string ReadLetterClassFile(const std::string& styleFolder);
// Replaces the file with text, no line end; the old file survives a failed write.
bool WriteLetterClassFile(const std::string& styleFolder, const std::string& text);

} // namespace rindo

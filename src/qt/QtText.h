// The one place where the windows convert text: the core keeps code page 1250
// bytes, Qt shows Unicode.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace rindo {

QString FromCp1250(const std::string& text);
// Characters the code page lacks become '?'.
std::string ToCp1250(const QString& text);
// The first character of text that the code page lacks, when there is one.
std::optional<char32_t> FirstNonCp1250(const QString& text);
// Caption text n (from 1) of the language file; empty when there is none.
QString CaptionText(const std::vector<std::string>& captions, int n);
// The code page 1250 byte of one typed character; 0 when it has none.
char Cp1250Char(QChar c);

} // namespace rindo

namespace rindo {

// File names are kept as the file system gives them (bytes for fopen); these
// show them, or store them where the puzzle keeps code page 1250 text.
QString FileNameText(const std::string& fileName);
std::string FileNameAsCp1250(const std::string& fileName);

} // namespace rindo

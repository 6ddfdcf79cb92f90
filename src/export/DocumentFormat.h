// Document formats of the export, chosen by the file name's extension.
#pragma once

#include <optional>
#include <string_view>

namespace rindo {

enum class TDocumentFormat { Rtf, Html, Text };

// ".rtf", ".htm" or ".html", ".txt" in any letter case; nothing for other names.
std::optional<TDocumentFormat> DocumentFormatForFile(std::string_view fileName);

} // namespace rindo

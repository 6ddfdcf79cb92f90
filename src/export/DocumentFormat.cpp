/*
 * Maps an export file name to its document format by its extension: "htm" and "html" both give
 * HTML, and any other extension gives no format.
 */
#include "export/DocumentFormat.h"

#include "base/FileNames.h"

namespace rindo {

std::optional<TDocumentFormat> DocumentFormatForFile(std::string_view fileName)
{
    if (HasExtension(fileName, "rtf"))
        return TDocumentFormat::Rtf;
    if (HasExtension(fileName, "htm") || HasExtension(fileName, "html"))
        return TDocumentFormat::Html;
    if (HasExtension(fileName, "txt"))
        return TDocumentFormat::Text;
    return std::nullopt;
}

} // namespace rindo

#include "export/DocumentFormat.h"

#include <algorithm>

namespace rindo {

bool HasExtension(std::string_view fileName, std::string_view extension)
{
    if (fileName.size() <= extension.size() || fileName[fileName.size() - extension.size() - 1] != '.')
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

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

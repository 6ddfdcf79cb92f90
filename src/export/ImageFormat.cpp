/*
 * Picks an export picture format from a file name's extension. The extension is lowercased for
 * ASCII letters only and then looked up in a fixed table; an extension missing from the table
 * gives nothing.
 */
#include "export/ImageFormat.h"

#include <algorithm>
#include <string>

namespace rindo {

std::optional<TImageFormat> ImageFormatForFile(std::string_view fileName)
{
    // The last dot counts only if no path separator follows it, so "a.dir\grid" has no extension
    // while "grid.PNG" gives Png; a trailing dot leaves an empty extension.
    const size_t dot = fileName.find_last_of("./\\");
    if (dot == std::string_view::npos || fileName[dot] != '.')
        return std::nullopt;
    std::string extension(fileName.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    static const struct {
        const char* extension;
        TImageFormat format;
    } Formats[] = {{"bmp", TImageFormat::Bmp}, {"gif", TImageFormat::Gif}, {"jpg", TImageFormat::Jpeg},
                   {"png", TImageFormat::Png}, {"wmf", TImageFormat::Wmf}, {"svg", TImageFormat::Svg},
                   {"pdf", TImageFormat::Pdf}};
    for (const auto& f : Formats)
        if (extension == f.extension)
            return f.format;
    return std::nullopt;
}

} // namespace rindo

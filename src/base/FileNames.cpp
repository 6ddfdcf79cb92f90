/*
 * Turns code page 1250 text into a single UTF-8 file name and back, and tests extensions in any
 * letter case.
 */
#include "base/FileNames.h"

#include "base/Cp1250.h"

#include <algorithm>

namespace rindo {

std::string FileNameFromText(std::string_view text)
{
    std::string name(text);
    // Checked on the code page bytes before conversion, where '/' and '\\' are plain ASCII.
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            c = '_';
    return Cp1250ToUtf8(name);
}

std::string TextFromFileName(std::string_view name)
{
    return IsWellFormedUtf8(name) ? Utf8ToCp1250(name) : std::string(name);
}

bool HasExtension(std::string_view fileName, std::string_view extension)
{
    // At least one character must precede the dot: "kvw" fails and ".kvw" passes for "kvw".
    if (fileName.size() <= extension.size() || fileName[fileName.size() - extension.size() - 1] != '.')
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
        // Only the file name is lowered, so "A.KVW" matches "kvw", but an upper-case extension
        // argument never matches a letter.
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

} // namespace rindo

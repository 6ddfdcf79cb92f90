/*
 * Maps style names to ".KST" files in one folder and reads, writes and deletes them. Writing and
 * deleting resolve the file through ArrowStylePath, which returns nothing for names
 * IsSafeStyleName rejects, so both fail for those names. Safety copies are styles named
 * "_safety_(name)": SafetyStyleName builds such a name, StyleNameOfItem unwraps it and
 * DeleteSafetyCopies removes every such file. A folder that cannot be opened yields an empty
 * listing through the error_code overload.
 */
#include "files/ArrowStyleFiles.h"

#include "base/AtomicFile.h"
#include "base/FileNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace rindo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SafetyPrefix = "_safety_(";

bool IsStyleFile(const fs::directory_entry& entry)
{
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    // The extension is compared in upper case, so ".kst" and ".Kst" count too.
    return entry.is_regular_file() && extension == ".KST";
}

std::string NameOf(const fs::path& file)
{
    const std::string name = TextFromFileName(file.filename().string());
    // The name is cut at its first dot: "a.b.KST" lists as "a".
    return name.substr(0, name.find('.'));
}

} // namespace

bool IsSafeStyleName(std::string_view name)
{
    const bool control = std::any_of(name.begin(), name.end(), [](char c) { return (unsigned char)c < ' '; });
    return !name.empty() && !control && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::vector<std::string> ListArrowStyles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (IsStyleFile(entry))
            names.push_back(NameOf(entry.path()));
    // Sorted by byte value, so upper case comes before lower case.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ArrowStylePath(const std::string& folder, std::string_view name)
{
    if (!IsSafeStyleName(name))
        return {};
    std::error_code error;
    // An existing file is matched on its whole stem, whatever the case of its extension.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (IsStyleFile(entry) && TextFromFileName(entry.path().stem().string()) == name)
            return entry.path().string();
    // The folder is joined by plain concatenation, so it must already end with a separator.
    return folder + FileNameFromText(name) + ".KST";
}

std::optional<std::string> ReadArrowStyle(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    // getline splits at LF and a trailing CR is dropped, so LF and CR LF files both come out with
    // CR LF. A last line without a line end gets one too, and an empty file gives an empty string.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += line + "\r\n";
    }
    // Reaching end of file sets eof and fail, which is normal; only bad counts as a read error.
    if (in.bad())
        return std::nullopt;
    return text;
}

bool WriteArrowStyle(const std::string& folder, std::string_view name, std::string_view text)
{
    const std::string path = ArrowStylePath(folder, name);
    return !path.empty() && ReplaceFileContents(path, text);
}

bool DeleteArrowStyle(const std::string& folder, std::string_view name)
{
    const std::string path = ArrowStylePath(folder, name);
    std::error_code error;
    // remove returns false when the file does not exist, so deleting an absent style reports
    // failure.
    return !path.empty() && fs::remove(path, error);
}

std::string SafetyStyleName(std::string_view styleName)
{
    std::string name(styleName);
    // Separators and control bytes become "_".
    for (char& c : name)
        if (c == '/' || c == '\\' || (unsigned char)c < ' ')
            c = '_';
    // The first dot of each ".." becomes "_", repeated until none is left: "..." becomes "_.." and
    // then "__.".
    for (size_t dots; (dots = name.find("..")) != std::string::npos;)
        name[dots] = '_';
    return std::string(SafetyPrefix) + name + ")";
}

std::string StyleNameOfItem(std::string_view item)
{
    // Any item not starting with "_safety_" is a plain style name and is returned unchanged.
    if (!item.starts_with("_safety_"))
        return std::string(item);
    const size_t open = item.find(SafetyPrefix);
    const size_t close = item.rfind(')');
    // The item must start with the full 9-character prefix and have a ")" after it; anything else
    // is returned whole.
    if (open != 0 || close == std::string_view::npos || close < SafetyPrefix.size())
        return std::string(item);
    // rfind takes the last ")", so "_safety_(a)b)" yields "a)b" and "_safety_(abc)" yields "abc".
    return std::string(item.substr(SafetyPrefix.size(), close - SafetyPrefix.size()));
}

void DeleteSafetyCopies(const std::string& folder)
{
    std::error_code error;
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (IsStyleFile(entry) && entry.path().filename().string().starts_with("_safety_"))
            copies.push_back(entry.path());
    // Removal waits until the listing is done, so the folder does not change while it is being
    // iterated.
    for (const fs::path& copy : copies)
        fs::remove(copy, error);
}

} // namespace rindo

#include "files/PictureNames.h"

#include "base/FileNames.h"

#include <algorithm>
#include <filesystem>

namespace rindo {

namespace {

namespace fs = std::filesystem;

inline constexpr char StoredSeparator = '\\';
inline constexpr char NativeSeparator = static_cast<char>(fs::path::preferred_separator);

std::string WithSeparator(std::string path, char from, char to)
{
    std::replace(path.begin(), path.end(), from, to);
    return path;
}

} // namespace

std::string PuzzleFolderOf(const std::string& puzzleFileName)
{
    std::error_code error;
    fs::path path = fs::absolute(fs::path(puzzleFileName), error);
    // If the path cannot be made absolute, the name is used as given.
    if (error)
        path = fs::path(puzzleFileName);
    std::string folder = path.parent_path().string();
    if (folder.empty() || folder.back() != NativeSeparator)
        folder += NativeSeparator;
    return folder;
}

std::string StoredPictureName(const std::string& path, const std::string& puzzleFolder)
{
    const std::string stored = WithSeparator(path, '/', StoredSeparator);
    const std::string folder = WithSeparator(TextFromFileName(puzzleFolder), '/', StoredSeparator);
    // The length test keeps a path equal to the folder itself from becoming a bare ".".
    if (!folder.empty() && stored.size() > folder.size() && stored.starts_with(folder))
        return "." + stored.substr(folder.size());
    return stored;
}

std::string LoadedPictureName(const std::string& stored, const std::string& puzzleFolder)
{
    const std::string native = WithSeparator(stored, StoredSeparator, NativeSeparator);
    if (native.starts_with('.'))
        return TextFromFileName(puzzleFolder) + native.substr(1);
    return native;
}

} // namespace rindo

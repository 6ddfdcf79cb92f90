#include "base/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace rindo {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up.
constexpr int MaxLinkHops = 40;

// The end of the chain of symbolic links that starts at path (path itself when it
// is no link), or nothing when the chain does not end.
std::optional<fs::path> FollowLinks(fs::path path)
{
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// The replacement keeps the old file's permissions; a new file is readable by all
// (mkstemp alone would leave it private to the owner).
mode_t ModeFor(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644;
}

bool WriteAndRename(const std::string& target, const std::function<bool(std::FILE*)>& write)
{
    std::string temp = target + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    fchmod(fd, ModeFor(target));
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        std::remove(temp.c_str());
        return false;
    }
    bool ok = write(file);
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

// The file a save to path replaces, or nothing with the reason in refusal.
std::optional<fs::path> ReplacedFile(const std::string& path, std::string& refusal)
{
    const std::optional<fs::path> target = FollowLinks(path);
    struct stat st;
    if (!target)
        refusal = path + ": the symbolic links never lead to a file";
    else if (lstat(target->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        refusal = target->string() + ": not a regular file, so it is not replaced";
    return refusal.empty() ? target : std::nullopt;
}

} // namespace

std::string ReplaceRefusal(const std::string& path)
{
    std::string refusal;
    ReplacedFile(path, refusal);
    return refusal;
}

bool ReplaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write)
{
    std::string refusal;
    const std::optional<fs::path> target = ReplacedFile(path, refusal);
    return target && WriteAndRename(target->string(), write);
}

bool ReplaceFileContents(const std::string& path, std::string_view contents)
{
    return ReplaceFile(path, [contents](std::FILE* file) {
        return std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    });
}

} // namespace rindo

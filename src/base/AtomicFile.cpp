#include "base/AtomicFile.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace rindo {

namespace {

// The replacement keeps the old file's permissions; a new file is readable by all
// (mkstemp alone would leave it private to the owner).
mode_t ModeFor(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644;
}

} // namespace

bool ReplaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write)
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    fchmod(fd, ModeFor(path));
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
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

bool ReplaceFileContents(const std::string& path, std::string_view contents)
{
    return ReplaceFile(path, [contents](std::FILE* file) {
        return std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    });
}

} // namespace rindo

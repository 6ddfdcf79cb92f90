/*
 * Finds the data shipped with an installed program and copies it into a per-user folder, which
 * then serves as the data folder. The shipped folder is known by its language file. Seeding keeps
 * whatever the user already has, except the program-owned language and translation files, and
 * skips the examples.
 */
#include "base/InstalledData.h"

#include "base/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace rindo {

namespace {

std::string WithSlash(const fs::path& folder)
{
    std::string text = folder.string();
    // Unlike the WithSlash of Folders.cpp, an empty path stays empty here.
    if (!text.empty() && text.back() != '/')
        text += '/';
    return text;
}

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), {}};
}

bool ProgramOwned(const fs::path& relative)
{
    // Decided by the first component of the path relative to the shipped folder.
    const fs::path top = *relative.begin();
    return top == "languages" || top == "translations";
}

} // namespace

std::string UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over for HOME; with neither usable, the result is empty.
    if (xdg && fs::path(xdg).is_absolute())
        return WithSlash(fs::path(xdg) / "rindo");
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return WithSlash(fs::path(home) / ".local/share/rindo");
    return {};
}

bool SeedUserDataFolder(const std::string& shipped, const std::string& user)
{
    std::error_code ec;
    // create_directories returns false for a folder that already exists, hence the second test.
    bool ok = fs::create_directories(user, ec) || fs::is_directory(user, ec);
    // The loop stops at the first failed step; an error still left in ec afterwards also makes the
    // result false.
    for (fs::recursive_directory_iterator it(shipped, ec), end; ok && it != end; it.increment(ec)) {
        const fs::path relative = fs::relative(it->path(), shipped, ec);
        if (*relative.begin() == "examples") {
            // Skips the examples folder and everything below it.
            it.disable_recursion_pending();
            continue;
        }
        const fs::path target = fs::path(user) / relative;
        if (it->is_directory(ec)) {
            ok = fs::create_directories(target, ec) || fs::is_directory(target, ec);
        } else if (!fs::exists(target, ec)) {
            ok = fs::copy_file(it->path(), target, ec);
        } else if (ProgramOwned(relative) && Contents(it->path()) != Contents(target)) {
            ok = fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        }
    }
    return ok && !ec;
}

std::string InstalledDataFolder(const std::string& programFolder)
{
    // RINDO_SHIPPED_DATA is the shipped data folder relative to the programs'
    // folder, from the install layout (src/CMakeLists.txt).
    const fs::path shipped = fs::path(programFolder) / RINDO_SHIPPED_DATA;
    std::error_code ec;
    if (!fs::is_regular_file(shipped / "KVINDO3.LNG", ec))
        return {};
    const std::string user = UserDataFolder();
    // With no user folder, or a failed seeding, the shipped folder itself is used.
    if (!user.empty() && SeedUserDataFolder(shipped.string(), user))
        return user;
    return WithSlash(shipped.lexically_normal());
}

bool IsFirstStartOfInstalled(const TFolders& folders)
{
    std::error_code ec;
    // A missing lexicon folder in the user data folder marks the first start.
    return folders.Data == UserDataFolder() && !fs::exists(folders.Lexicon, ec);
}

} // namespace rindo

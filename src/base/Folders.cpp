/*
 * Builds the fixed subfolders and language file path under one data folder. It chooses that folder
 * from the environment, from the program's own location, or from the installed layout.
 */
#include "base/Folders.h"

#include "base/InstalledData.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace rindo {

namespace {

std::string WithSlash(std::string folder)
{
    // An empty folder becomes "./", so the appended subfolder names stay relative to the current
    // folder instead of starting at the root.
    if (folder.empty())
        return "./";
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

TFolders FoldersFor(std::string dataFolder)
{
    TFolders f;
    f.Data = WithSlash(std::move(dataFolder));
    f.Lexicon = f.Data + "Lexikon/";
    f.Style = f.Data + "Style/";
    f.Index = f.Data + "Index/";
    f.LanguageFile = f.Data + "KVINDO3.LNG";
    f.Recovery = f.Data + "recovery/";
    return f;
}

std::string DefaultDataFolder()
{
    // An empty RINDO_DATA counts as unset.
    if (const char* env = std::getenv("RINDO_DATA"); env && *env)
        return WithSlash(env);
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current folder stands in for the program's folder.
    const std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    const std::filesystem::path beside = base / "data";
    if (!std::filesystem::is_directory(beside, ec))
        if (std::string installed = InstalledDataFolder(base.string()); !installed.empty())
            return installed;
    // Also reached when neither folder exists, so the returned folder may be missing.
    return WithSlash(beside.string());
}

bool EnsureLexiconFolders(const TFolders& folders)
{
    bool ok = true;
    for (const std::string& dir : {folders.Lexicon, folders.Index}) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // After one folder fails, the next is still created, but ok stays false.
        ok = ok && std::filesystem::is_directory(dir, ec);
    }
    return ok;
}

} // namespace rindo

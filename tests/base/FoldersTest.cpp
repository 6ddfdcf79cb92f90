/*
 * Checks how the data folder and its subfolders are derived, how the default data folder is found,
 * and how the lexicon folders are created.
 */
#include "base/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace rindo;

TEST(Folders, AllHangBelowTheDataFolder)
{
    // Both spellings, with and without a trailing slash, must give the same folders, each ending
    // in a slash.
    for (const char* data : {"/opt/rindo/data", "/opt/rindo/data/"}) {
        const TFolders f = FoldersFor(data);
        EXPECT_EQ(f.Data, "/opt/rindo/data/");
        EXPECT_EQ(f.Lexicon, "/opt/rindo/data/Lexikon/");
        EXPECT_EQ(f.Style, "/opt/rindo/data/Style/");
        EXPECT_EQ(f.Index, "/opt/rindo/data/Index/");
        EXPECT_EQ(f.LanguageFile, "/opt/rindo/data/KVINDO3.LNG");
        EXPECT_EQ(f.Recovery, "/opt/rindo/data/recovery/");
    }
    // An empty data folder becomes the current folder, "./", and never "/".
    EXPECT_EQ(FoldersFor("").Data, "./") << "never the root folder";
}

TEST(Folders, DefaultDataFolderComesFromTheEnvironmentOrBesideTheProgram)
{
    const char* saved = std::getenv("RINDO_DATA");
    const std::string restore = saved ? saved : "";

    // A value set in the environment wins, and a slash is added to it.
    setenv("RINDO_DATA", "/somewhere/else", 1);
    EXPECT_EQ(DefaultDataFolder(), "/somewhere/else/");

    unsetenv("RINDO_DATA");
    // Without the variable, the default is the data folder beside the running executable, found
    // through /proc/self/exe.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(DefaultDataFolder(), (exe.parent_path() / "data").string() + "/");

    // Puts back a value that was set before. An unset variable stays unset.
    if (saved)
        setenv("RINDO_DATA", restore.c_str(), 1);
}

TEST(Folders, LexiconFoldersAreCreatedWhenMissing)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "foldersXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The data folder does not exist yet, so the creation has to make every missing parent.
    const TFolders f = FoldersFor(pattern + "/nested/data");
    EXPECT_TRUE(EnsureLexiconFolders(f));
    EXPECT_TRUE(std::filesystem::is_directory(f.Lexicon));
    EXPECT_TRUE(std::filesystem::is_directory(f.Index));
    EXPECT_FALSE(std::filesystem::exists(f.Style)) << "only the lexicon and index folders";
    EXPECT_TRUE(EnsureLexiconFolders(f)) << "existing folders are fine";

    std::FILE* blocker = std::fopen((pattern + "/file").c_str(), "w");
    std::fclose(blocker);
    // A regular file where a folder is needed makes the creation fail.
    EXPECT_FALSE(EnsureLexiconFolders(FoldersFor(pattern + "/file")));
    std::filesystem::remove_all(pattern);
}

/*
 * Checks how an installed program finds its data. The shipped files under share/rindo are copied
 * into a per-user folder chosen by the XDG rules. Updated shipped files replace the user's copies,
 * except for the user's own language choice and presets. When no user folder can be made, the
 * program reads the shipped folder directly.
 */
#include "base/Folders.h"
#include "base/InstalledData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

using namespace rindo;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable (or removes it) for one test.
class TEnvironment {
public:
    // Remembers any earlier value before setting or removing the variable, and the destructor puts
    // that value back. The name pointer is kept as given, so it must outlive the object; the tests
    // pass string literals.
    TEnvironment(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~TEnvironment()
    {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// An installed program in root: bin/ and the shipped data in share/rindo/.
class InstalledDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A random suffix keeps roots from different runs apart. The layout puts bin beside
        // share/rindo, the way an installation does.
        root_ = fs::temp_directory_path() / ("rindo-installed-" + std::to_string(std::random_device{}()));
        for (const char* file : {"KVINDO3.LNG", "languages/en/KVINDO3.LNG", "translations/LexiconDialog_hu.qm",
                                 "Style/Alap.KST", "Style/1.kvb", "examples/hungarian.kvw"})
            Write(Shipped() / file, std::string("shipped ") + file);
        fs::create_directories(root_ / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Shipped() const { return root_ / "share/rindo"; }
    static void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root_;
};

} // namespace

TEST_F(InstalledDataTest, TheUsersFolderGetsTheShippedFilesAndKeepsTheUsersChanges)
{
    const fs::path user = root_ / "user/rindo";
    ASSERT_TRUE(SeedUserDataFolder(Shipped().string(), user.string()));
    for (const char* file : {"KVINDO3.LNG", "languages/en/KVINDO3.LNG", "translations/LexiconDialog_hu.qm",
                             "Style/Alap.KST", "Style/1.kvb"})
        EXPECT_EQ(Read(user / file), Read(Shipped() / file)) << file;
    // The examples folder is shipped but never copied.
    EXPECT_FALSE(fs::exists(user / "examples")) << "the examples are read where they are installed";

    // The user switches the language and saves a preset; the program is updated.
    Write(user / "KVINDO3.LNG", "english");
    Write(user / "Style/1.kvb", "own weights");
    Write(Shipped() / "translations/LexiconDialog_hu.qm", "updated translation");
    Write(Shipped() / "languages/en/KVINDO3.LNG", "updated language");
    Write(Shipped() / "Style/Uj.KST", "new style");
    // The second seeding overwrites the translation and the shipped language copy and adds the new
    // style. It keeps the user's top-level language file and the saved preset.
    ASSERT_TRUE(SeedUserDataFolder(Shipped().string(), user.string()));
    EXPECT_EQ(Read(user / "KVINDO3.LNG"), "english");
    EXPECT_EQ(Read(user / "Style/1.kvb"), "own weights");
    EXPECT_EQ(Read(user / "translations/LexiconDialog_hu.qm"), "updated translation");
    EXPECT_EQ(Read(user / "languages/en/KVINDO3.LNG"), "updated language");
    EXPECT_EQ(Read(user / "Style/Uj.KST"), "new style");
}

TEST_F(InstalledDataTest, TheUsersFolderFollowsTheXdgRules)
{
    {
        const TEnvironment xdg("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(UserDataFolder(), "/data/home/rindo/");
    }
    const TEnvironment home("HOME", "/home/maker");
    // An unset variable and a relative path are both ignored, and the folder falls back to
    // .local/share under HOME.
    for (const std::optional<std::string>& xdg : {std::optional<std::string>(), std::optional<std::string>("relative")}) {
        const TEnvironment unusable("XDG_DATA_HOME", xdg);
        EXPECT_EQ(UserDataFolder(), "/home/maker/.local/share/rindo/");
    }
}

TEST_F(InstalledDataTest, AnInstalledProgramWorksInTheUsersFolderMadeOnItsFirstStart)
{
    const TEnvironment xdg("XDG_DATA_HOME", (root_ / "xdg").string());
    const std::string user = (root_ / "xdg/rindo/").string();
    // Given the bin folder, the shipped data is found beside it, the user folder is seeded, and
    // that folder is returned with a trailing slash.
    EXPECT_EQ(InstalledDataFolder((root_ / "bin").string()), user);
    EXPECT_EQ(Read(fs::path(user) / "KVINDO3.LNG"), Read(Shipped() / "KVINDO3.LNG"));
    // This stays a first start until the lexicon folder exists. A folder that was never seeded is
    // not a first start.
    EXPECT_TRUE(IsFirstStartOfInstalled(FoldersFor(user))) << "no lexicon folder yet";
    fs::create_directories(FoldersFor(user).Lexicon);
    EXPECT_FALSE(IsFirstStartOfInstalled(FoldersFor(user)));
    EXPECT_FALSE(IsFirstStartOfInstalled(FoldersFor((root_ / "elsewhere").string())));

    // A bin folder with no shipped data beside it gives an empty result.
    EXPECT_EQ(InstalledDataFolder((root_ / "elsewhere/bin").string()), "") << "no shipped data: not installed";
}

TEST_F(InstalledDataTest, WithoutAUsableUsersFolderTheShippedDataIsRead)
{
    Write(root_ / "file", "");
    // The XDG variable names a regular file, so no user folder can be made there.
    const TEnvironment xdg("XDG_DATA_HOME", (root_ / "file").string());
    EXPECT_EQ(InstalledDataFolder((root_ / "bin").string()), Shipped().string() + "/");
}

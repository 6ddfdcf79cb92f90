/*
 * Checks that file replacement either leaves the old contents untouched or installs the new ones
 * completely. The tests cover permissions and temporaries, symbolic link chains, and which targets
 * are refused with what message. Each test works in a fresh folder made by mkdtemp.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace rindo;

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so embedded zero bytes survive the comparison.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ScratchFolder {
public:
    // mkdtemp replaces the XXXXXX in place and creates the folder. If it fails, the path is
    // cleared.
    ScratchFolder()
    {
        path_ = (fs::temp_directory_path() / "atomicXXXXXX").string();
        if (!mkdtemp(path_.data()))
            path_.clear();
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Counts the entries directly inside the named subfolder, which is how the tests see that no
    // temporary file was left behind.
    size_t Count(const std::string& folder) const { return size_t(std::distance(fs::directory_iterator(File(folder)), {})); }

private:
    std::string path_;
};

} // namespace

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    std::string folder = (std::filesystem::temp_directory_path() / "atomicXXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/target.txt";

    ASSERT_TRUE(ReplaceFileContents(path, "first"));
    // Sets a permission mode that is not the default, so the test can later show that a
    // replacement keeps it.
    chmod(path.c_str(), 0640);
    // The writer callback returns false after writing part of the text. That failure must leave
    // the old contents in place.
    EXPECT_FALSE(ReplaceFile(path, [](std::FILE* f) {
        std::fputs("half written", f);
        return false;
    }));
    EXPECT_EQ(Contents(path), "first");

    // The embedded zero byte shows that the contents are written by length, not as a C string.
    ASSERT_TRUE(ReplaceFileContents(path, std::string("se\0cond", 7)));
    EXPECT_EQ(Contents(path), std::string("se\0cond", 7));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replacement keeps the permissions";

    // The target is the only entry left, so neither the failed nor the successful replacement left
    // a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    // A parent folder that does not exist makes the replacement fail.
    EXPECT_FALSE(ReplaceFileContents(folder + "/missing/x.txt", "x"));
    std::filesystem::remove_all(folder);
}

TEST(AtomicFile, LinksLeadToTheFileThatIsReplaced)
{
    ScratchFolder dir;
    fs::create_directories(dir.File("data/deep"));
    fs::create_directory(dir.File("links"));
    const std::string target = dir.File("data/deep/target.txt");
    ASSERT_TRUE(ReplaceFileContents(target, "old"));
    chmod(target.c_str(), 0604);
    // A relative link to an absolute one to the file: every step is followed.
    fs::create_symlink(target, dir.File("data/absolute"));
    fs::create_symlink("../data/absolute", dir.File("links/relative"));

    // An empty refusal means the path may be replaced.
    EXPECT_EQ(ReplaceRefusal(dir.File("links/relative")), "");
    ASSERT_TRUE(ReplaceFileContents(dir.File("links/relative"), "new"));
    EXPECT_EQ(Contents(target), "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File("links/relative"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File("data/absolute"))));
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    // The link lives in another folder, but the temporary is made next to the final target, which
    // keeps the count at one.
    EXPECT_EQ(dir.Count("data/deep"), 1u) << "the temporary file was beside the target";
    EXPECT_EQ(dir.Count("links"), 1u);

    // A link to a file not yet there creates it.
    fs::create_symlink("later.txt", dir.File("data/deep/pending"));
    ASSERT_TRUE(ReplaceFileContents(dir.File("data/deep/pending"), "made"));
    EXPECT_EQ(Contents(dir.File("data/deep/later.txt")), "made");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File("data/deep/pending"))));
}

TEST(AtomicFile, TargetsThatAreNoRegularFileAreRefused)
{
    ScratchFolder dir;
    fs::create_directory(dir.File("folder"));
    fs::create_symlink(dir.File("folder"), dir.File("to-folder"));
    fs::create_symlink("/dev/null", dir.File("to-device"));
    fs::create_symlink("loop-b", dir.File("loop-a"));
    fs::create_symlink("loop-a", dir.File("loop-b"));
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);

    // Each case pairs a path with a phrase its refusal must contain. The link to the device must
    // name the final target in its message.
    const struct {
        std::string path, refusalMentions;
    } cases[] = {
        {dir.File("folder"), "not a regular file"},
        {dir.File("to-folder"), "not a regular file"},
        {dir.File("to-device"), "/dev/null: not a regular file"},
        {dir.File("fifo"), "not a regular file"},
        {dir.File("loop-a"), "never lead to a file"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(ReplaceRefusal(c.path).find(c.refusalMentions), std::string::npos)
            << c.path << ": " << ReplaceRefusal(c.path);
        EXPECT_FALSE(ReplaceFileContents(c.path, "x")) << c.path;
    }
    // After the refused attempts, the device, the link, the fifo and the empty folder are all
    // unchanged.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File("to-device"))));
    EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
    EXPECT_EQ(dir.Count("folder"), 0u);
    EXPECT_EQ(ReplaceRefusal(dir.File("new.txt")), "") << "a file not yet there is no reason to refuse";
}

#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace rindo;

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    std::string folder = (std::filesystem::temp_directory_path() / "atomicXXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/target.txt";

    ASSERT_TRUE(ReplaceFileContents(path, "first"));
    chmod(path.c_str(), 0640);
    EXPECT_FALSE(ReplaceFile(path, [](std::FILE* f) {
        std::fputs("half written", f);
        return false;
    }));
    EXPECT_EQ(Contents(path), "first");

    ASSERT_TRUE(ReplaceFileContents(path, std::string("se\0cond", 7)));
    EXPECT_EQ(Contents(path), std::string("se\0cond", 7));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replacement keeps the permissions";

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_FALSE(ReplaceFileContents(folder + "/missing/x.txt", "x"));
    std::filesystem::remove_all(folder);
}

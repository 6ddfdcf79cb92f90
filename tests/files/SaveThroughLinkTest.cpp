// Saving to a symbolic link updates the file it leads to and keeps the link.
#include "PuzzleFileTestSupport.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace rindo;
using namespace rindo::test;

namespace fs = std::filesystem;

TEST(SaveThroughLink, PuzzleInAnotherFolderIsUpdatedAndTheLinkStays)
{
    ScratchFolder dir;
    fs::create_directory(dir.File("puzzles"));
    fs::create_directory(dir.File("shortcuts"));
    const std::string target = dir.File("puzzles/real.kvw");
    const std::string link = dir.File("shortcuts/link.kvw");
    TRindo small;
    small.NewPuzzle(4, 4);
    ASSERT_TRUE(SaveToFile(small, target, ftPuzzle));
    // A mode other than the default lets the check below show that the target's permissions
    // survive the save.
    chmod(target.c_str(), 0600);
    // The link's target is relative to the shortcuts folder.
    fs::create_symlink("../puzzles/real.kvw", link);

    TRindo wide;
    // A width of 9 instead of 4 shows after loading which save the target holds.
    wide.NewPuzzle(9, 5);
    ASSERT_TRUE(SaveToFile(wide, link, ftPuzzle));

    // The link must still be a link with the same relative path, not replaced by a regular file.
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), "../puzzles/real.kvw");
    TGDB lexicon;
    TRindo loaded;
    loaded.Lexicon = &lexicon;
    loaded.FileName = target;
    ASSERT_TRUE(LoadFromFile(loaded));
    EXPECT_EQ(loaded.Width, 9) << "the edits reached the file the link leads to";
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Each folder must hold exactly its one entry afterwards.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("puzzles")), {}), 1) << "no temporary file left";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("shortcuts")), {}), 1);
}

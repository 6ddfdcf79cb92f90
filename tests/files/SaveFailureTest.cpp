// A failed save never destroys the file that was there before.
#include "FileSizeLimit.h"
#include "PuzzleFileTestSupport.h"

#include "files/PuzzleFile.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace rindo;
using namespace rindo::test;

namespace {

// Lists the bare names of the folder's direct entries in directory_iterator order; callers compare
// with a single name, so the order does not matter.
std::vector<std::string> FolderListing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

} // namespace

// A small puzzle is saved first; each later save of a large puzzle under a 200-byte limit must
// fail and leave those bytes and that folder exactly as they were.
TEST(SaveFailure, WriteErrorKeepsTheOldFileByteForByte)
{
    ScratchFolder dir;
    const std::string path = dir.File("keep.kvw");
    TRindo small;
    small.NewPuzzle(4, 4);
    ASSERT_TRUE(SaveToFile(small, path, ftPuzzle));
    const std::vector<uint8_t> before = FileBytes(path);

    TRindo big;
    FillEverything(big);
    MakeUnsaved(big);
    for (int type : {ftPuzzle, ftStyle, ftPrinterStyle}) {
        SCOPED_TRACE(type);
        bool saved = true;
        {
            // The limit lives only in this block, so the checks after it run without it.
            const FileSizeLimit limit(200);
            saved = SaveToFile(big, path, type);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(FileBytes(path), before);
        // Only the original file is left, with no temporary or partial file beside it.
        EXPECT_EQ(FolderListing(dir.Path()), std::vector<std::string>{"keep.kvw"});
        // A failed save must not mark the puzzle as saved.
        EXPECT_TRUE(big.Modified());
    }
}

TEST(SaveFailure, MissingFolderOrBadTypeWritesNothing)
{
    ScratchFolder dir;
    TRindo r;
    r.NewPuzzle(4, 4);
    MakeUnsaved(r);
    // Saving into a folder that does not exist fails and must not create the folder.
    EXPECT_FALSE(SaveToFile(r, dir.File("missing/p.kvw"), ftPuzzle));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

    ASSERT_TRUE(SaveToFile(r, dir.File("p.kvw"), ftPuzzle));
    const std::vector<uint8_t> before = FileBytes(dir.File("p.kvw"));
    // Marked unsaved again after the successful save, so the Modified check below means something.
    MakeUnsaved(r);
    // Type 3 is not one of the named file types; the save is rejected and the existing file is
    // untouched.
    EXPECT_FALSE(SaveToFile(r, dir.File("p.kvw"), 3));
    EXPECT_EQ(FileBytes(dir.File("p.kvw")), before);
    EXPECT_TRUE(r.Modified());
}

TEST(SaveFailure, SuccessfulSaveLeavesNoTemporaryFile)
{
    ScratchFolder dir;
    TRindo r;
    FillEverything(r);
    ASSERT_TRUE(SaveToFile(r, dir.File("p.kvw"), ftPuzzle));
    // The second save replaces an existing file, the case where a temporary could be left behind.
    ASSERT_TRUE(SaveToFile(r, dir.File("p.kvw"), ftPuzzle));
    EXPECT_EQ(FolderListing(dir.Path()), std::vector<std::string>{"p.kvw"});
}

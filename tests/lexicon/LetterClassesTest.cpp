/*
 * Tests the letter class table that TGDB builds from tab-separated text, one entry per class, a
 * letter followed by the letters of its class. The same text fills LetterClass, the reverse
 * LetterClassOwners and the letter class file, and ReadLetterClassFile reads it back. Each test
 * gets its own temporary folder, removed afterwards.
 */
#include "lexicon/GDB.h"
#include "lexicon/LetterClassFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace rindo;

namespace {

class LetterClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "letterclassesXXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the folder name is taken from the buffer it
        // filled.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string FileContents() const
    {
        std::ifstream in(folder + LetterClassFileName, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string folder;
};

} // namespace

TEST_F(LetterClasses, ClassesAndOwnersFollowTheEntries)
{
    TGDB gdb(folder);
    // Worked example: "ABC" gives A the class BC, so B and C each list A as an owner; "\xC1A\xC9"
    // makes \xC1 the owner of A and \xC9.
    gdb.SetLetterClassText("ABC\tDB\t\xC1" "A\xC9\t");
    EXPECT_EQ(gdb.LetterClass['A'], "BC");
    EXPECT_EQ(gdb.LetterClass['D'], "B");
    EXPECT_EQ(gdb.LetterClass[0xC1], "A\xC9");
    EXPECT_EQ(gdb.LetterClassOwners['B'], "AD");
    EXPECT_EQ(gdb.LetterClassOwners['C'], "A");
    EXPECT_EQ(gdb.LetterClassOwners['A'], "\xC1");
    EXPECT_EQ(gdb.LetterClassOwners[0xC9], "\xC1");
    EXPECT_TRUE(gdb.LetterClass['B'].empty());
    EXPECT_EQ(gdb.GetLetterClassText(), "ABC\tDB\t\xC1" "A\xC9\t");
    EXPECT_EQ(FileContents(), "ABC\tDB\t\xC1" "A\xC9\t");
    EXPECT_EQ(ReadLetterClassFile(folder), "ABC\tDB\t\xC1" "A\xC9\t");
}

TEST_F(LetterClasses, RepeatsEmptyClassesAndAMissingLastTab)
{
    TGDB gdb(folder);
    gdb.SetLetterClassText("ABB\tC\tDB");
    // B appears twice in A's class and once in D's, so its owners read AAD; the last entry has no
    // closing tab yet still counts.
    EXPECT_EQ(gdb.LetterClassOwners['B'], "AAD");
    EXPECT_TRUE(gdb.LetterClass['C'].empty());
    EXPECT_EQ(gdb.LetterClass['D'], "B");
}

TEST_F(LetterClasses, EmptyTextClearsTablesAndFile)
{
    TGDB gdb(folder);
    gdb.SetLetterClassText("AB\t");
    gdb.SetLetterClassText("");
    EXPECT_TRUE(gdb.LetterClass['A'].empty());
    EXPECT_TRUE(gdb.LetterClassOwners['B'].empty());
    EXPECT_TRUE(std::filesystem::exists(folder + LetterClassFileName));
    EXPECT_EQ(FileContents(), "");
    // Setting the text leaves only the class file in the folder, with no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary left";
}

TEST_F(LetterClasses, ReadingTakesTheFirstLineOrNothing)
{
    EXPECT_EQ(ReadLetterClassFile(folder), "");
    // Only the first line is read, and its CR LF is not part of it.
    std::ofstream(folder + LetterClassFileName, std::ios::binary) << "AB\tC\r\nsecond line";
    EXPECT_EQ(ReadLetterClassFile(folder), "AB\tC");
}

// Only the CR of a CR LF line end is dropped: a text the engine wrote (with no
// line end) reads back as it was, even when it ends with a CR.
TEST_F(LetterClasses, WrittenTextReadsBackWhole)
{
    std::ofstream(folder + LetterClassFileName, std::ios::binary) << "A\xC1\t\r\r\n";
    const std::string read = ReadLetterClassFile(folder);
    // Of "\r\r\n" only the CR just before the LF goes, so the text keeps its own trailing CR.
    EXPECT_EQ(read, "A\xC1\t\r");
    TGDB(folder).SetLetterClassText(read);
    EXPECT_EQ(ReadLetterClassFile(folder), read);
}

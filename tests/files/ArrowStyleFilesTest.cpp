// Arrow-style files in the style folder: names that stay inside it, the list,
// reading with CR LF lines, and the safety copy.
#include "files/ArrowStyleFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rindo::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the temp directory, named from the process id and the test
// name. folder is the Style subfolder with a trailing slash, which is the form the functions under
// test take.
class ArrowStyleFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("styles-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an earlier run left under the same name before the folder is made again.
        fs::remove_all(root);
        fs::create_directories(root / "Style");
        folder = (root / "Style").string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }
    // Writes a file straight into the style folder without going through the code under test. A
    // relative name may reach outside the folder, and the next test relies on that.
    void Put(const std::string& file, const std::string& text) { std::ofstream(folder + file) << text; }

    fs::path root;
    std::string folder;
};

TEST_F(ArrowStyleFiles, OnlyNamesThatStayInTheFolderAreSafe)
{
    // Empty names, either kind of path separator, two dots in a row (even in the middle of a name)
    // and a tab are refused. A single dot, a space and non-ASCII letters pass.
    const std::pair<const char*, bool> cases[] = {
        {"Alap", true},       {"Vastag nyíl", true}, {"a.b", true},    {"", false},
        {"../evil", false},   {"..", false},         {"a/b", false},   {"a\\b", false},
        {"/etc/passwd", false}, {"x..y", false},     {"tab\there", false},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(IsSafeStyleName(name), safe) << name;
}

TEST_F(ArrowStyleFiles, UnsafeNamesWriteAndDeleteNothing)
{
    // A file just outside the style folder, where ../outside would lead. It must survive both
    // calls with its text.
    Put("../outside.KST", "keep");
    EXPECT_FALSE(WriteArrowStyle(folder, "../outside", "[Right] END"));
    EXPECT_FALSE(DeleteArrowStyle(folder, "../outside"));
    EXPECT_TRUE(fs::exists(root / "outside.KST"));
    std::ifstream in(root / "outside.KST");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep");
}

TEST_F(ArrowStyleFiles, ListReadWriteAndDelete)
{
    // A lowercase .kst file is listed like the .KST files the writer makes, and notes.txt is left
    // out. On reading, the lone LF comes back as CR LF, and the last line also gets a CR LF.
    Put("Vekony.kst", "[Right]\nLINES 2 0 0 100 0\r\nEND");
    Put("notes.txt", "not a style");
    ASSERT_TRUE(WriteArrowStyle(folder, "Alap", "[Right] END"));
    EXPECT_EQ(ListArrowStyles(folder), (std::vector<std::string>{"Alap", "Vekony"}));
    EXPECT_EQ(ReadArrowStyle(ArrowStylePath(folder, "Vekony")), "[Right]\r\nLINES 2 0 0 100 0\r\nEND\r\n");
    EXPECT_EQ(ReadArrowStyle(ArrowStylePath(folder, "Alap")), "[Right] END\r\n");
    EXPECT_TRUE(DeleteArrowStyle(folder, "Vekony"));
    EXPECT_EQ(ListArrowStyles(folder), std::vector<std::string>{"Alap"});
    // Reading a deleted style gives a value that tests false, not an empty text.
    EXPECT_FALSE(ReadArrowStyle(ArrowStylePath(folder, "Vekony")));
}

// Style names are the puzzle's code page 1250 text; the file system holds UTF-8
// names, which come back as the same text.
TEST_F(ArrowStyleFiles, AccentedNamesAreUtf8FileNamesThatComeBackAsTheirText)
{
    const std::string thin = "V\xE9kony ny\xEDl"; // "Vékony nyíl"
    ASSERT_TRUE(WriteArrowStyle(folder, thin, "[Right] END"));
    // On disk the name is the UTF-8 bytes followed by .KST, not the code page bytes passed in.
    EXPECT_TRUE(fs::exists(folder + "V\xC3\xA9kony ny\xC3\xADl.KST"));
    Put("Dup\xC3\xA1n.kst", "[Down] END"); // "Dupán", made by another program
    // The list turns UTF-8 file names back into code page text. This holds both for the file
    // another program made and for the one the writer made.
    EXPECT_EQ(ListArrowStyles(folder), (std::vector<std::string>{"Dup\xE1n", thin}));
    EXPECT_EQ(ReadArrowStyle(ArrowStylePath(folder, "Dup\xE1n")), "[Down] END\r\n");
    EXPECT_EQ(ReadArrowStyle(ArrowStylePath(folder, thin)), "[Right] END\r\n");
    EXPECT_TRUE(DeleteArrowStyle(folder, thin));
    EXPECT_EQ(ListArrowStyles(folder), std::vector<std::string>{"Dup\xE1n"});
}

TEST_F(ArrowStyleFiles, SafetyCopiesNameTheirStyleAndGoAway)
{
    // A safety copy wraps the style name in _safety_( and ). StyleNameOfItem removes the wrapper
    // and returns other names unchanged.
    EXPECT_EQ(SafetyStyleName("Alap"), "_safety_(Alap)");
    EXPECT_EQ(StyleNameOfItem("_safety_(Alap)"), "Alap");
    EXPECT_EQ(StyleNameOfItem("Alap"), "Alap");
    // Wrapping must not let a traversing name through, so the wrapped name has to pass
    // IsSafeStyleName.
    const std::string hostile = SafetyStyleName("../../x");
    EXPECT_TRUE(IsSafeStyleName(hostile)) << hostile;
    ASSERT_TRUE(WriteArrowStyle(folder, SafetyStyleName("Alap"), "x"));
    ASSERT_TRUE(WriteArrowStyle(folder, "Alap", "x"));
    // Only the wrapped copy is removed; the style it copies stays.
    DeleteSafetyCopies(folder);
    EXPECT_EQ(ListArrowStyles(folder), std::vector<std::string>{"Alap"});
}

} // namespace
} // namespace rindo::test

// ipuz and .puz through the palette's open and save dialogs.
#include "EditorFixture.h"

#include <gmock/gmock.h>

#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace rindo::test {
namespace {

using ::testing::StartsWith;

class ExchangeFileCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Every test here starts from the puzzle that StartWith({}) gives, and the width checks
        // below expect ten squares.
        StartWith({});
    }
};

TEST_F(ExchangeFileCommandsTest, SavingAsIpuzExportsAndOpeningItImports)
{
    Type("ab");
    const std::string name = TempFile("puzzle.ipuz");
    // The fake dialogs answer file dialogs from this queue in order, so this name goes to the
    // save-as dialog the button opens.
    dialogs.FileNames.push_back(name);
    palette().saveAsButton->click();
    ASSERT_TRUE(std::filesystem::exists(name));
    EXPECT_TRUE(dialogs.Messages.empty());
    // An export is no save: the puzzle keeps no name and stays modified.
    EXPECT_TRUE(rindo().FileName.empty());
    EXPECT_TRUE(rindo().Modified());

    Type("c");
    // Typing after the export leaves the puzzle modified, so loading asks first; No drops the "c"
    // and goes straight on to the open dialog.
    dialogs.Answers = {TAnswer::No};
    dialogs.FileNames.push_back(name);
    palette().loadButton->click();
    // The lower-case letters typed come back as capitals, and the third square is empty because
    // the "c" was typed after the export.
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'A');
    EXPECT_EQ(LetterAt(1, 0)->Letter, 'B');
    EXPECT_EQ(LetterAt(2, 0)->Letter, ' ');
    EXPECT_TRUE(rindo().FileName.empty());
    // The imported puzzle is ten squares wide, so the grid view takes ten squares plus the
    // one-pixel closing line.
    EXPECT_EQ(grid().width(), 10 * CellSize() + 1);
}

TEST_F(ExchangeFileCommandsTest, APuzzleThatDoesNotFitAPuzIsNotWritten)
{
    // Only the first square gets a letter, so the .puz writer refuses the puzzle and no file
    // appears.
    Type("a");
    const std::string name = TempFile("puzzle.puz");
    dialogs.FileNames.push_back(name);
    palette().saveAsButton->click();
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(dialogs.Beeps, 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    // StartsWith lets more text follow the path and the named square.
    EXPECT_THAT(dialogs.Messages[0],
                StartsWith("The file was not written:\n" + name + ": square [2, 1] has no letter"));
}

TEST_F(ExchangeFileCommandsTest, AFileThatCannotBeReadOpensNothing)
{
    Type("q");
    const std::string name = TempFile("broken.ipuz");
    // The file gives a width of 900 but no height, so the reader stops at its dimensions check.
    std::ofstream(name) << "{\"kind\": [\"http://ipuz.org/crossword#1\"], \"dimensions\": {\"width\": 900}}";
    dialogs.Answers = {TAnswer::No};
    dialogs.FileNames.push_back(name);
    palette().loadButton->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0], "The file was not opened:\n" + name +
                                       ": \"dimensions\" with width and height is missing");
    // A failed open keeps the modified puzzle as it was, letters and modified flag included.
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'Q');
    EXPECT_TRUE(rindo().Modified());
}

} // namespace
} // namespace rindo::test

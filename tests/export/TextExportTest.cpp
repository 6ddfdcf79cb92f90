/*
 * Checks the plain-text export. TextDocument returns the whole document as one string with CR LF
 * line ends, and WriteTextDocument puts the same bytes in a file. Each test starts from the
 * fixture's puzzle through r(), sets which puzzle types are on, fills their lists, and compares
 * the result with Head followed by the expected list sections.
 */
#include "export/TextExport.h"

#include "DocumentFixture.h"
#include "ImageDecoding.h"

#include <fstream>
#include <sstream>

namespace rindo::test {
namespace {

using TextExport = DocumentTest;

// Title, a blank line and the introduction. Every expected text below starts with this, and a
// puzzle with no type turned on yields only this.
const std::string Head = "A c\xEDm\r\n\r\nBevezet\xF5 sz\xF6veg\r\n";

TEST_F(TextExport, WithoutPuzzleTypeOnlyTitleAndIntroduction)
{
    GeneralLists();
    r().TypeGeneral = 0;
    EXPECT_EQ(TextDocument(r()), Head);
}

TEST_F(TextExport, NumberedLists)
{
    GeneralLists();
    // The heading comes from the fixture's Across. Each numbered entry ends in CR LF, and the
    // section closes with two more empty line ends.
    const std::string across = Across + "\r\n1. \xC1rv\xEDzt\xFBr\xF5.Other.\r\n4. Fourth.\r\n\r\n\r\n";
    EXPECT_EQ(TextDocument(r()), Head + across + Down + "\r\n2. Down one.\r\n3. Down two.\r\n\r\n\r\n");
    // Either list alone is written, without the other's heading.
    r().DownList.clear();
    EXPECT_EQ(TextDocument(r()), Head + across);
}

TEST_F(TextExport, ItalianLists)
{
    r().TypeGeneral = 0;
    r().TypeItalian = 1;
    struct Case {
        uint8_t combined;
        int acrossMode, downMode;
        Lines across, down;
        std::string lists;
    };
    const Case cases[] = {
        {0, 0, 2, {"a", "b"}, {"c", "d"}, "Rows0\r\na - b\r\n\r\n\r\nCols2\r\nc - d\r\n\r\n\r\n"},
        // By label: each label on a line of its own.
        {0, 1, 1, {"A|a", "A|b", "B|c"}, {"1|d"}, "Rows1\r\nA. a - b\r\nB. c\r\n\r\n\r\nCols1\r\n1. d\r\n\r\n\r\n"},
        // An empty list writes nothing, an unknown mode only the blank lines.
        {0, 7, 0, {"a"}, {}, "\r\n\r\n"},
    };
    // Each case sets all five Italian fields, so nothing from an earlier case carries over. The
    // two modes are streamed so that a failure names its case.
    for (const Case& c : cases) {
        r().ItalianCombined = c.combined;
        r().ItalianAcrossMode = c.acrossMode;
        r().ItalianDownMode = c.downMode;
        r().ItalianAcross = c.across;
        r().ItalianDown = c.down;
        EXPECT_EQ(TextDocument(r()), Head + c.lists) << c.acrossMode << c.downMode;
    }
    // With ItalianCombined set, only ItalianAll is written, under one heading. The across and down
    // lists left over from the last case are ignored.
    r().ItalianCombined = 1;
    r().ItalianAll = {"a", "b", "c"};
    EXPECT_EQ(TextDocument(r()), Head + "Defs\r\na - b - c\r\n\r\n\r\n");
    // An empty combined list writes no heading, and unlike an unknown mode it writes no blank
    // lines either.
    r().ItalianAll.clear();
    EXPECT_EQ(TextDocument(r()), Head);
}

TEST_F(TextExport, WordList)
{
    r().TypeGeneral = 0;
    r().TypeWordList = 1;
    // Entries are length|word. Words of the same length share one line, and that line starts with
    // the length.
    r().WordList = {"2|AB", "2|CD", "5|KUTYA"};
    EXPECT_EQ(TextDocument(r()), Head + "Words\r\n2 bet\xFBs AB - CD\r\n5 bet\xFBs KUTYA\r\n\r\n\r\n");
}

TEST_F(TextExport, FileHoldsTheDocumentBytes)
{
    GeneralLists();
    ScratchFolder folder;
    const std::string path = folder.File("lists.txt");
    ASSERT_TRUE(WriteTextDocument(r(), path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), TextDocument(r()));
    // A path inside a folder that does not exist makes the write report failure.
    EXPECT_FALSE(WriteTextDocument(r(), folder.File("missing/lists.txt")));
}

} // namespace
} // namespace rindo::test

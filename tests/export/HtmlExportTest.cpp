/*
 * Checks HTML export: HtmlDocument turns the model and two options (puzzle, solution) into one
 * page string, and WriteHtmlDocument draws pictures through an encoder callback before it writes
 * that page. Body splits a page on CR LF, checks the fixed head, and returns what follows, so most
 * tests compare only the body lines. Tests change the fixture's model through r() between calls to
 * choose which lists appear. The HtmlFiles fixture records the view button, cell size and draw
 * flag for each picture the encoder receives, then checks that the renderer and model settings are
 * restored afterwards.
 */
#include "export/HtmlExport.h"

#include "DocumentFixture.h"
#include "ImageDecoding.h"
#include "render/Renderer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace rindo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using HtmlExport = DocumentTest;

// The file name puzzle.htm becomes the prefix of the picture names (puzzle.htm_rejtveny.gif), and
// the full path appears in the TITLE line of PageHead.
const std::string PagePath = "/tmp/pages/puzzle.htm";

// Every page must start with these lines, whatever the options; the bytes are windows-1250, as the
// META line declares.
const Lines PageHead = {
    "<HTML>",
    "<HEAD>",
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">",
    "<TITLE>/tmp/pages/puzzle.htm - Pelko's Rindo</TITLE>",
    "</HEAD>",
    "<BODY BGCOLOR=\"WHITE\">",
    "<!---------Created by Pelko's Rindo------>",
    "<FONT FACE=\"arial,helvetica\"><P><CENTER><H1>A c\xEDm</H1></CENTER>",
};

// The page's lines after the heading; every line must end with CR LF.
Lines Body(const std::string& page)
{
    Lines lines;
    size_t start = 0;
    // Each CR LF found ends one line, and start moves past its two bytes; for "a\r\nb\r\n" the
    // lines are a and b, and start ends at 6, the page size.
    for (size_t end = page.find("\r\n"); end != std::string::npos; end = page.find("\r\n", start)) {
        lines.push_back(page.substr(start, end - start));
        start = end + 2;
    }
    // A trailing piece without CR LF leaves start below the size, and that piece is left out of
    // the lines.
    EXPECT_EQ(start, page.size()) << "unfinished last line";
    // The min keeps a page shorter than the head from reading past the end; that page fails this
    // comparison instead.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + long(std::min(lines.size(), PageHead.size()))), PageHead);
    return Lines(lines.begin() + long(std::min(lines.size(), PageHead.size())), lines.end());
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the CR LF bytes unchanged, so the file can be compared byte for byte with
    // HtmlDocument.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(HtmlExport, WithoutContentOnlyHeadAndEnd)
{
    GeneralLists();
    // With both options off, only the closing line follows the head: no introduction, picture or
    // lists.
    EXPECT_THAT(Body(HtmlDocument(r(), {false, false}, PagePath)), ElementsAre("</FONT></BODY></HTML>"));
}

TEST_F(HtmlExport, PuzzleWithNumberedListsAndSolution)
{
    GeneralLists();
    // Expected order: introduction, puzzle picture, across heading and entries, down heading and
    // entries, then the solution heading and picture.
    EXPECT_THAT(Body(HtmlDocument(r(), {true, true}, PagePath)),
                ElementsAre("<P ALIGN=\"JUSTIFY\">Bevezet\xF5 sz\xF6veg",
                            "<P ALIGN=\"CENTER\"><IMG SRC=\"puzzle.htm_rejtveny.gif\"><P>",
                            "<P><B>" + Across + "</B>", "<SMALL><P ALIGN=\"JUSTIFY\">",
                            " <B>1.</B> \xC1rv\xEDzt\xFBr\xF5. - Other. <B>4.</B> Fourth.</SMALL>",
                            "<P><B>" + Down + "</B>", "<SMALL><P ALIGN=\"JUSTIFY\">",
                            " <B>2.</B> Down one. <B>3.</B> Down two.", "</SMALL>", "<H2>Megfejt\xE9s</H2>",
                            "<P ALIGN=\"CENTER\"><IMG SRC=\"puzzle.htm_megfejtes.gif\"><P>",
                            "</FONT></BODY></HTML>"));
}

// A puzzle with words in one direction only has its one list.
TEST_F(HtmlExport, NumberedListOfOneDirection)
{
    GeneralLists();
    const std::string introduction = "<P ALIGN=\"JUSTIFY\">Bevezet\xF5 sz\xF6veg";
    const std::string picture = "<P ALIGN=\"CENTER\"><IMG SRC=\"puzzle.htm_rejtveny.gif\"><P>";
    // The down list is saved so that the second half can restore it after the across list is
    // emptied.
    const Lines down = r().DownList;
    r().DownList.clear();
    EXPECT_THAT(Body(HtmlDocument(r(), {true, false}, PagePath)),
                ElementsAre(introduction, picture, "<P><B>" + Across + "</B>", "<SMALL><P ALIGN=\"JUSTIFY\">",
                            " <B>1.</B> \xC1rv\xEDzt\xFBr\xF5. - Other. <B>4.</B> Fourth.</SMALL>",
                            "</FONT></BODY></HTML>"));
    // Second case, the other way round: only the down list holds entries.
    r().AcrossList.clear();
    r().DownList = down;
    EXPECT_THAT(Body(HtmlDocument(r(), {true, false}, PagePath)),
                ElementsAre(introduction, picture, "<P><B>" + Down + "</B>", "<SMALL><P ALIGN=\"JUSTIFY\">",
                            " <B>2.</B> Down one. <B>3.</B> Down two.", "</SMALL>", "</FONT></BODY></HTML>"));
}

TEST_F(HtmlExport, ItalianAndWordLists)
{
    // General numbered lists are off, so only Italian and word lists appear; across mode 1 entries
    // carry labels, so "A|a" and "A|b" share one bold A joined by " - ", and mode 2 entries are
    // bare.
    r().TypeGeneral = 0;
    r().TypeItalian = 1;
    r().TypeWordList = 1;
    r().ItalianAcrossMode = 1;
    r().ItalianDownMode = 2;
    r().ItalianAcross = {"A|a", "A|b", "B|c"};
    r().ItalianDown = {"d", "e"};
    // Word-list entries are grouped by the number before the bar: both 2-letter words go on one
    // line and KUTYA goes on its own.
    r().WordList = {"2|AB", "2|CD", "5|KUTYA"};
    EXPECT_THAT(Body(HtmlDocument(r(), {true, false}, PagePath)),
                ElementsAre("<P ALIGN=\"JUSTIFY\">Bevezet\xF5 sz\xF6veg",
                            "<P ALIGN=\"CENTER\"><IMG SRC=\"puzzle.htm_rejtveny.gif\"><P>", "<P><B>Rows1</B>",
                            "<P ALIGN=\"JUSTIFY\"><SMALL>", " <B>A</B> a - b <B>B</B> c", "</SMALL>",
                            "<P><B>Cols2</B>", "<P ALIGN=\"JUSTIFY\"><SMALL>", "d - e", "</SMALL>", "<P><B>Words</B>",
                            "<SMALL>", "<P ALIGN=\"JUSTIFY\"><B>2 bet\xFBs</B> AB - CD",
                            "<P ALIGN=\"JUSTIFY\"><B>5 bet\xFBs</B> KUTYA", "</SMALL>", "</FONT></BODY></HTML>"));

    // Combined mode replaces the two Italian lists with ItalianAll under a single heading; the two
    // wildcards skip the introduction and the picture.
    r().ItalianCombined = 1;
    r().ItalianAll = {"a", "b"};
    r().TypeWordList = 0;
    EXPECT_THAT(Body(HtmlDocument(r(), {true, false}, PagePath)),
                ElementsAre(::testing::_, ::testing::_, "<P><B>Defs</B>", "<P ALIGN=\"JUSTIFY\"><SMALL>", " a -b",
                            "</SMALL>", "</FONT></BODY></HTML>"));
}

TEST_F(HtmlExport, PuzzleTextsCannotAddMarkup)
{
    // PageItems[8] becomes the H1 title and PageItems[9] the introduction; every model text and
    // the page path must reach the page entity-escaped.
    r().PageItems[8].Text = "<b>&";
    r().PageItems[9].Text = "<script>alert('x')</script>";
    r().AcrossList = {"1|a < b & \"c\""};
    r().DownList = {"2|<img src=x onerror=alert(1)>"};
    const std::string page = HtmlDocument(r(), {true, true}, "/tmp/a&b/<p>.htm");
    EXPECT_THAT(page, HasSubstr("<H1>&lt;b&gt;&amp;</H1>"));
    EXPECT_THAT(page, HasSubstr("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"));
    EXPECT_THAT(page, HasSubstr(" <B>1.</B> a &lt; b &amp; &quot;c&quot;</SMALL>"));
    EXPECT_THAT(page, HasSubstr("&lt;img src=x onerror=alert(1)&gt;"));
    EXPECT_THAT(page, HasSubstr("<TITLE>/tmp/a&amp;b/&lt;p&gt;.htm - "));
    // In IMG SRC the file name is percent-encoded (< to %3C, > to %3E), while the TITLE gets
    // entity escapes.
    EXPECT_THAT(page, HasSubstr("<IMG SRC=\"%3Cp%3E.htm_rejtveny.gif\">"));
    // The page's own markup is upper case, so a lower-case tag can come only from unescaped model
    // text.
    EXPECT_THAT(page, Not(HasSubstr("<script")));
    EXPECT_THAT(page, Not(HasSubstr("<img")));
}

TEST_F(HtmlExport, PictureNamesFollowThePage)
{
    // The picture paths append a fixed suffix to the whole page path and keep the space as it is.
    EXPECT_EQ(PuzzlePicturePath("/a/b c.htm"), "/a/b c.htm_rejtveny.gif");
    EXPECT_EQ(SolutionPicturePath("/a/b c.htm"), "/a/b c.htm_megfejtes.gif");
    // Only the file name goes into SRC, with the space as %20 and # as %23.
    EXPECT_THAT(HtmlDocument(r(), {true, true}, "/a/b c#1.htm"),
                HasSubstr("<IMG SRC=\"b%20c%231.htm_megfejtes.gif\">"));
}

class HtmlFiles : public HtmlExport {
protected:
    void SetUp() override
    {
        HtmlExport::SetUp();
        GeneralLists();
        renderer = std::make_unique<TRenderer>(r());
        renderer->SetCellSize(32);
        // View button 0 is the starting state that ExpectRestored compares against after each
        // write.
        r().ApplyViewButton(0);
    }

    // Records the state each picture is drawn in and returns its view as bytes.
    TGifEncoder Recorder(bool succeed = true)
    {
        // Captures this to append to drawn_; the bytes name the drawn view, so each file on disk
        // can be matched to its view; succeed lets a test make the encoder fail.
        return [this, succeed](TRenderer& drawn, std::string& bytes) {
            drawn_.emplace_back(drawn.Rindo.ViewButton, drawn.CellSize, drawn.Rindo.DrawEnabled);
            bytes = "GIF view " + std::to_string(drawn.Rindo.ViewButton);
            return succeed;
        };
    }

    // After any write, whether it succeeds or fails: cell size 32, view button 0, full view, and
    // drawing enabled again.
    void ExpectRestored()
    {
        EXPECT_EQ(renderer->CellSize, 32);
        EXPECT_EQ(r().ViewButton, 0);
        EXPECT_EQ(r().View, FullView);
        EXPECT_EQ(r().DrawEnabled, 1);
    }

    std::unique_ptr<TRenderer> renderer;
    std::vector<std::tuple<int, int, int>> drawn_;
    ScratchFolder folder;
};

TEST_F(HtmlFiles, PicturesInTheirViewsThenThePage)
{
    const std::string page = folder.File("puzzle.htm");
    // 48 is the picture cell size: the puzzle is drawn in view 1 and the solution in view 2, both
    // at 48 with drawing disabled.
    ASSERT_TRUE(WriteHtmlDocument(*renderer, {true, true}, 48, page, Recorder()));
    EXPECT_THAT(drawn_, ElementsAre(std::tuple{1, 48, 0}, std::tuple{2, 48, 0}));
    EXPECT_EQ(ReadAll(page + "_rejtveny.gif"), "GIF view 1");
    EXPECT_EQ(ReadAll(page + "_megfejtes.gif"), "GIF view 2");
    // The written page equals HtmlDocument for the same path, so the file holds exactly that page.
    EXPECT_EQ(ReadAll(page), HtmlDocument(r(), {true, true}, page));
    ExpectRestored();
}

TEST_F(HtmlFiles, OnlyThePicturesAsked)
{
    const std::string page = folder.File("puzzle.htm");
    // Only the solution is asked for, so only view 2 is drawn and no puzzle picture file is
    // created.
    ASSERT_TRUE(WriteHtmlDocument(*renderer, {false, true}, 32, page, Recorder()));
    EXPECT_THAT(drawn_, ElementsAre(std::tuple{2, 32, 0}));
    EXPECT_FALSE(std::filesystem::exists(page + "_rejtveny.gif"));
    // With neither option nothing is drawn; drawn_ still holds the one entry from the earlier
    // call.
    ASSERT_TRUE(WriteHtmlDocument(*renderer, {false, false}, 32, page, Recorder()));
    EXPECT_EQ(drawn_.size(), 1u);
}

TEST_F(HtmlFiles, FailedPictureLeavesNoPage)
{
    const std::string page = folder.File("puzzle.htm");
    // If the encoder fails, the write returns false, no page file exists, and the state is still
    // restored.
    EXPECT_FALSE(WriteHtmlDocument(*renderer, {true, true}, 64, page, Recorder(false)));
    EXPECT_FALSE(std::filesystem::exists(page));
    ExpectRestored();
    // A folder that does not exist makes the write fail, and the state must be restored in this
    // case too.
    EXPECT_FALSE(WriteHtmlDocument(*renderer, {true, true}, 64, folder.File("no/puzzle.htm"), Recorder()));
    ExpectRestored();
}

} // namespace
} // namespace rindo::test

#include "export/RtfExport.h"

#include "../render/FixedMeasurer.h"
#include "DocumentFixture.h"
#include "ImageDecoding.h"
#include "export/RtfGridTable.h"
#include "export/RtfText.h"
#include "render/Renderer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace rindo::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using RtfExport = DocumentTest;

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Opening minus closing braces outside escapes and binary data.
int BraceBalance(const std::string& rtf)
{
    int balance = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf.compare(i, 4, "\\bin") == 0) {
            size_t end = i + 4;
            const size_t length = std::stoul(rtf.substr(end, 12));
            while (std::isdigit(static_cast<unsigned char>(rtf[end])))
                ++end;
            i = end + length - 1;
        } else if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++balance;
        } else if (rtf[i] == '}') {
            --balance;
        }
    }
    return balance;
}

TEST(RtfText, EscapesCodePageBytesAndSyntax)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"\xC1rv\xEDzt\xFBr\xF5", "\\u193\\'c1rv\\u237\\'edzt\\u369\\'fbr\\u337\\'f5"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        // The en dash, the euro sign, the dot above; 0x98 is unassigned.
        {"\x96\x80\xFF\x98", "\\u8211\\'96\\u8364\\'80\\u729\\'ff\\u-3\\'98"},
    };
    for (const auto& [text, rtf] : cases)
        EXPECT_EQ(RtfText(text), rtf) << text;
}

TEST_F(RtfExport, HeadAloneWhenNothingIsChosen)
{
    TRenderer renderer(r());
    FixedMeasurer measurer;
    const std::string rtf = RtfDocument(renderer, measurer, {false, false, false});
    EXPECT_EQ(rtf, RtfHead() + "\r\n}}");
    EXPECT_THAT(rtf, StartsWith("{\\rtf1\\ansi\\ansicpg1250\\uc1 \\deff0\\deflang1033\\deflangfe1038{\\fonttbl{\\f0"));
    EXPECT_THAT(rtf, HasSubstr("\\red192\\green192\\blue192;}{\\stylesheet"));
    EXPECT_THAT(rtf, HasSubstr("{\\vern73}}\\paperw11906\\paperh16838\\margl1417"));
    EXPECT_THAT(RtfHead(), EndsWith("\\linex0\\headery709\\footery709\\colsx709\\sectdefaultcl "));
    EXPECT_EQ(BraceBalance(RtfHead()), 1);
}

TEST_F(RtfExport, TableMeasures)
{
    struct Case {
        int width, height;
        bool labels;
        int cell, letter, number, thin, thick;
    };
    const Case cases[] = {
        {15, 15, false, 604, 13, 7, 6, 49},
        {13, 9, true, 648, 14, 7, 6, 49},
        {50, 50, false, 181, 4, 2, 1, 9},
        {4, 30, false, 372, 8, 4, 3, 25},
    };
    for (const Case& c : cases) {
        r().NewPuzzle(c.width, c.height);
        r().TypeItalian = c.labels;
        r().ItalianAcrossMode = r().ItalianDownMode = 1;
        const TRtfTableMeasures m = RtfTableMeasures(r());
        EXPECT_EQ((std::vector{m.Cell, m.LetterSize, m.NumberSize, m.Thin, m.Thick}),
                  (std::vector{c.cell, c.letter, c.number, c.thin, c.thick}))
            << c.width << "x" << c.height;
    }
}

TEST_F(RtfExport, TableOfAGeneralGrid)
{
    r().NewPuzzle(15, 15);
    TNBetu& first = *r().Letter(0, 0);
    first.Letter = '\xD5';
    first.Number = 1;
    first.Borders[sideRight].Style = edgeThick;
    first.CircleNumber = 3;
    r().Letter(1, 0)->Letter = 'S';
    r().Letter(1, 0)->Letter2 = 'Z';
    r().SetCellKind(2, 0, ckClue);
    r().Cell(2, 0).As<TClueSquare>()->Text = "Kis\r\nfoly\xF3\r\n{x}";
    r().SetCellKind(3, 0, ckBlack);
    r().ApplyViewButton(1); // the table shows the letters in any view
    const std::string table = RtfGridTable(r());

    EXPECT_THAT(table, StartsWith("{\\qc \\trowd \\trgaph0\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "));
    EXPECT_EQ(Count(table, "\\trrh-604"), 15u);
    EXPECT_EQ(Count(table, "\\row }"), 15u);
    EXPECT_EQ(Count(table, "\\cellx9060"), 15u);
    EXPECT_THAT(table, Not(HasSubstr("\\cellx9664")));
    // The first square: thick right border, number, letter, circled number.
    EXPECT_THAT(table, HasSubstr("\\clvertalt\\clbrdrt\\brdrs\\brdrw6 \\clbrdrl\\brdrs\\brdrw6 "
                                 "\\clbrdrb\\brdrs\\brdrw6 "
                                 "\\clbrdrr\\brdrs\\brdrw49 \\cltxlrtb \\cellx604"));
    EXPECT_THAT(table, HasSubstr("{\\fs14\\cgrid0 1\\par }\\pard \\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright "
                                 "{\\fs26\\cgrid0 \\u336\\'d5\\par }\\pard \\qr\\nowidctlpar\\widctlpar\\intbl\\adjustright "
                                 "{\\fs14\\cgrid0 (3)\\cell }"));
    EXPECT_THAT(table, HasSubstr("{\\fs26\\cgrid0 SZ\\par }"));
    // A clue of three lines is one cell with two paragraph breaks.
    EXPECT_THAT(table, HasSubstr("{\\fs14\\qc\\cgrid0 Kis{\\par}foly\\u243\\'f3{\\par}\\{x\\}\\cell }"));
    EXPECT_THAT(table, HasSubstr("\\clvertalt\\clcbpat1\\cltxlrtb \\cellx2416"));
    // Only the first row resets the paragraph.
    EXPECT_EQ(Count(table, "\\pard\\plain \\nowidctlpar\\widctlpar\\intbl\\adjustright \\fs20\\lang1038\\cgrid {"), 1u);
    EXPECT_THAT(table, EndsWith("\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f11\\fs24\\cgrid0 }} { \\par\\qj }"));
    EXPECT_EQ(BraceBalance(table), 0);
}

TEST_F(RtfExport, TableWithLabelRowAndColumn)
{
    r().NewPuzzle(13, 9);
    r().TypeItalian = 1;
    r().ItalianAcrossMode = r().ItalianDownMode = 1;
    r().RowLabelStyle = 1;    // numbers
    r().ColumnLabelStyle = 0; // letters
    const std::string table = RtfGridTable(r());
    // The label row: thick row borders, an empty corner, then A to M.
    EXPECT_THAT(table, StartsWith("{\\qc \\trowd \\trgaph0\\trbrdrt\\brdrs\\brdrw49 "));
    EXPECT_THAT(table, HasSubstr("\\adjustright {\\fs28\\cgrid0 }{\\cell }\\pard \\nowidctlpar"));
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b A}}{\\cell }"));
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b M}}{\\cell }"));
    // Every grid row starts with its number.
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b 1}}{\\cell}"));
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b 9}}{\\cell}"));
    EXPECT_EQ(Count(table, "\\cellx9072"), 10u);
    EXPECT_EQ(Count(table, "\\row }"), 10u);
    EXPECT_EQ(BraceBalance(table), 0);
}

TEST_F(RtfExport, TextsWithNumberedLists)
{
    GeneralLists();
    r().PageItems[8].Text = "{Title}\\";
    EXPECT_EQ(RtfTexts(r()), "{\\b \\{Title\\}\\\\\\b0\\par\\par}{\\b Bevezet\\u337\\'f5 sz\\u246\\'f6veg\\b0\\par\\par}"
                             "\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b V\\u237\\'edzszintes\\b0\\par}"
                             "{\\b 1.} \\u193\\'c1rv\\u237\\'edzt\\u369\\'fbr\\u337\\'f5.Other. {\\b 4.} Fourth.\\par\\par"
                             "\\pard\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b F\\u252\\'fcgg\\u337\\'f5leges\\b0\\par "
                             "{\\b 2.} Down one. {\\b 3.} Down two.\\par\\par");
    r().DownList.clear();
    EXPECT_THAT(RtfTexts(r()), Not(HasSubstr("V\\u237\\'edzszintes")));
}

TEST_F(RtfExport, TextsWithItalianAndWordLists)
{
    r().TypeGeneral = 0;
    r().TypeItalian = 1;
    r().TypeWordList = 1;
    r().ItalianAcrossMode = 1;
    r().ItalianDownMode = 0;
    r().ItalianAcross = {"A|a", "A|b"};
    r().ItalianDown = {"c", "d"};
    r().WordList = {"2|AB", "2|CD"};
    const std::string dash = " {\\b \\u8211\\'96} ";
    const std::string texts = RtfTexts(r());
    EXPECT_THAT(texts, HasSubstr("\\pard\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b Rows1}\\b0\\par {\\b A} a" +
                                 dash + "b\\par\\par"));
    EXPECT_THAT(texts,
                HasSubstr("\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b Cols0\\b0\\par}c" + dash + "d\\par\\par"));
    EXPECT_THAT(texts, EndsWith("{\\b Words\\b0}\\par {\\b 2 bet\\u369\\'fbs} AB" + dash + "CD\\par\\par"));
}

TEST_F(RtfExport, PicturesOfPuzzleAndSolution)
{
    r().Letter(0, 0)->Letter = 'A';
    TRenderer renderer(r());
    renderer.SetCellSize(40);
    r().ApplyViewButton(0);
    FixedMeasurer measurer;
    const std::string rtf = RtfDocument(renderer, measurer, {true, false, false});
    // 5 x 4 squares at 128 pixels: 641 x 513, scaled by min(16000 div 641, 24000 div 513) = 24.
    EXPECT_EQ(Count(rtf, "\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0"
                         "\\picw15384\\pich12312\\wmetafile8 \\bin"),
              2u);
    // Each picture holds the metafile without its placeable header: its own
    // header (type 1, 9 words) follows "\bin" and the length.
    const std::regex picture(R"(\\bin(\d+)\x01\x00\x09\x00)");
    auto found = std::sregex_iterator(rtf.begin(), rtf.end(), picture);
    ASSERT_EQ(std::distance(found, std::sregex_iterator()), 2);
    const std::string after = "}\\par \\pard\\plain\\cgrid \\par \\pard\\plain\\cgrid ";
    for (; found != std::sregex_iterator(); ++found) {
        const size_t end = size_t(found->position(0)) + 4 + found->str(1).size() + std::stoul(found->str(1));
        EXPECT_EQ(rtf.compare(end, after.size(), after), 0);
    }
    const std::string pictures = rtf.substr(RtfHead().size(), rtf.size() - RtfHead().size() - 4);
    EXPECT_EQ(BraceBalance(pictures), 0);
    EXPECT_EQ(renderer.CellSize, 40);
    EXPECT_EQ(r().ViewButton, 0);
    EXPECT_EQ(r().DrawEnabled, 1);
}

TEST_F(RtfExport, FileIsReplacedWhole)
{
    GeneralLists();
    TRenderer renderer(r());
    FixedMeasurer measurer;
    ScratchFolder folder;
    const std::string path = folder.File("puzzle.rtf");
    ASSERT_TRUE(WriteRtfDocument(renderer, measurer, {false, true, true}, path));
    EXPECT_EQ(std::filesystem::file_size(path), RtfDocument(renderer, measurer, {false, true, true}).size());
    EXPECT_FALSE(WriteRtfDocument(renderer, measurer, {}, folder.File("missing/puzzle.rtf")));
}

} // namespace
} // namespace rindo::test

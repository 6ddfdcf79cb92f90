/*
 * Checks RTF export: RtfText escapes windows-1250 text, RtfHead is the fixed start of the
 * document, RtfGridTable writes the grid as a table, RtfTexts writes titles and lists, and
 * RtfDocument joins the head with the chosen parts for WriteRtfDocument. Expectations compare
 * exact fragments, use Count for repeated control words, and use GroupDepth and RtfPlainText to
 * check that braces balance and that a reader gets every definition whole. RtfListCombinations
 * sets the model to each list setup in turn and passes the definitions expected in document order.
 */
#include "export/RtfExport.h"

#include "../render/FixedMeasurer.h"
#include "DocumentFixture.h"
#include "ImageDecoding.h"
#include "RtfReading.h"
#include "export/RtfGridTable.h"
#include "export/RtfText.h"
#include "render/Renderer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

namespace rindo::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using RtfExport = DocumentTest;

// Counts overlapping matches too, because the search resumes one byte after each match; "aaa"
// holds "aa" twice.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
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
    // With nothing chosen, the document is the head followed by CR LF and the closing brace.
    EXPECT_EQ(rtf, RtfHead() + "\r\n}");
    EXPECT_THAT(rtf, StartsWith("{\\rtf1\\ansi\\ansicpg1250\\uc1 \\deff0\\deflang1033\\deflangfe1038{\\fonttbl{\\f0"));
    EXPECT_THAT(rtf, HasSubstr("\\red192\\green192\\blue192;}{\\stylesheet"));
    EXPECT_THAT(rtf, HasSubstr("{\\vern73}}\\paperw11906\\paperh16838\\margl1417"));
    EXPECT_THAT(RtfHead(), EndsWith("\\linex0\\headery709\\footery709\\colsx709\\sectdefaultcl "));
    // The head leaves exactly one group open: the document's own.
    EXPECT_EQ(GroupDepth(RtfHead()).End, 1);
}

TEST_F(RtfExport, TableMeasures)
{
    struct Case {
        int width, height;
        bool labels;
        int cell, letter, number, thin, thick;
    };
    // Per case: grid size, label row and column, then cell width in twips, letter and number size
    // in points, and thin and thick border widths.
    const Case cases[] = {
        {15, 15, false, 604, 13, 7, 6, 49},
        {13, 9, true, 648, 14, 7, 6, 49},
        {50, 50, false, 181, 4, 2, 1, 9},
        {4, 30, false, 372, 8, 4, 3, 25},
    };
    for (const Case& c : cases) {
        r().NewPuzzle(c.width, c.height);
        r().TypeItalian = c.labels;
        // Labels add a row and column only when TypeItalian is set; the modes alone add none.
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

    // The whole table sits in one centred group, and each row repeats the row definition.
    EXPECT_THAT(table, StartsWith("{\\qc \\trowd \\trgaph0\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "));
    // At least a square high: rows grow to a clue square's text.
    EXPECT_EQ(Count(table, "\\trrh604"), 15u);
    EXPECT_EQ(Count(table, "\\row }"), 15u);
    // Each row's last cell ends at 15 * 604 = 9060; 9664 would mean a 16th column.
    EXPECT_EQ(Count(table, "\\cellx9060"), 15u);
    EXPECT_THAT(table, Not(HasSubstr("\\cellx9664")));
    // The first square: thick right border, number, letter, circled number.
    EXPECT_THAT(table, HasSubstr("\\clvertalt\\clbrdrt\\brdrs\\brdrw6 \\clbrdrl\\brdrs\\brdrw6 "
                                 "\\clbrdrb\\brdrs\\brdrw6 "
                                 "\\clbrdrr\\brdrs\\brdrw49 \\cltxlrtb \\cellx604"));
    // Number at half-point size 14 on top, letter centred at 26 (13 pt), circled number
    // right-aligned in parentheses, all in one cell.
    EXPECT_THAT(table, HasSubstr("{\\fs14\\cgrid0 1\\par }\\pard \\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright "
                                 "{\\fs26\\cgrid0 \\u336\\'d5\\par }\\pard \\qr\\nowidctlpar\\widctlpar\\intbl\\adjustright "
                                 "{\\fs14\\cgrid0 (3)\\cell }"));
    // Two letters in one square are written side by side in the same paragraph.
    EXPECT_THAT(table, HasSubstr("{\\fs26\\cgrid0 SZ\\par }"));
    // A clue of three lines is one cell with two paragraph breaks.
    EXPECT_THAT(table, HasSubstr("{\\fs14\\qc\\cgrid0 Kis{\\par}foly\\u243\\'f3{\\par}\\{x\\}\\cell }"));
    // The black square is shaded with colour 1 and holds no text; as the fourth cell it ends at 4
    // * 604 = 2416.
    EXPECT_THAT(table, HasSubstr("\\clvertalt\\clcbpat1\\cltxlrtb \\cellx2416"));
    // Only the first row resets the paragraph.
    EXPECT_EQ(Count(table, "\\pard\\plain \\nowidctlpar\\widctlpar\\intbl\\adjustright \\fs20\\lang1038\\cgrid {"), 1u);
    // The table ends with an empty paragraph and opens a justified one for the text after it.
    EXPECT_THAT(table, EndsWith("\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f11\\fs24\\cgrid0 }} { \\par\\qj }"));
    EXPECT_EQ(GroupDepth(table).End, 0);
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
    // Column labels are bold letters, A through M for 13 columns.
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b A}}{\\cell }"));
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b M}}{\\cell }"));
    // Every grid row starts with its number.
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b 1}}{\\cell}"));
    EXPECT_THAT(table, HasSubstr("{\\fs28\\cgrid0 {\\b 9}}{\\cell}"));
    // Nine grid rows plus the label row, each with 14 cells ending at 14 * 648 = 9072.
    EXPECT_EQ(Count(table, "\\cellx9072"), 10u);
    EXPECT_EQ(Count(table, "\\row }"), 10u);
    EXPECT_EQ(GroupDepth(table).End, 0);
}

TEST_F(RtfExport, TextsWithNumberedLists)
{
    GeneralLists();
    // The title's braces and backslash must be escaped; it comes first, in bold, followed by the
    // introduction.
    r().PageItems[8].Text = "{Title}\\";
    EXPECT_EQ(RtfTexts(r()), "{\\b \\{Title\\}\\\\\\b0\\par\\par}{\\b Bevezet\\u337\\'f5 sz\\u246\\'f6veg\\b0\\par\\par}"
                             "\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b V\\u237\\'edzszintes\\b0\\par}"
                             "{\\b 1.} \\u193\\'c1rv\\u237\\'edzt\\u369\\'fbr\\u337\\'f5.Other. {\\b 4.} Fourth.\\par\\par"
                             "\\pard\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b F\\u252\\'fcgg\\u337\\'f5leges\\b0\\par}"
                             "{\\b 2.} Down one. {\\b 3.} Down two.\\par\\par");
    // A puzzle with words in one direction only has its one list.
    r().AcrossList.clear();
    // With the across list empty, only the down heading and entries remain.
    const std::string down = RtfTexts(r());
    EXPECT_THAT(down, HasSubstr("F\\u252\\'fcgg\\u337\\'f5leges\\b0\\par}{\\b 2.} Down one. {\\b 3.} Down two."));
    EXPECT_THAT(down, Not(HasSubstr("V\\u237\\'edzszintes")));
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
    // Entries sharing a label, and bare entries, are joined by this bold en dash with its 0x96
    // fallback.
    const std::string dash = " {\\b \\u8211\\'96} ";
    const std::string texts = RtfTexts(r());
    // Across mode 1 keeps the label A once and puts a dash before b; the headings carry their mode
    // numbers (Rows1, Cols0).
    EXPECT_THAT(texts, HasSubstr("\\pard\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b Rows1}\\b0\\par {\\b A} a" +
                                 dash + "b\\par\\par"));
    EXPECT_THAT(texts,
                HasSubstr("\\qj\\nowidctlpar\\widctlpar\\adjustright {\\b Cols0\\b0\\par}c" + dash + "d\\par\\par"));
    // The word list comes last, with each group headed by its length label.
    EXPECT_THAT(texts, EndsWith("{\\b Words\\b0}\\par {\\b 2 bet\\u369\\'fbs} AB" + dash + "CD\\par\\par"));
}

// Italian definitions that start with a letter and with a digit: a reader
// takes either into a control word written right before it.
const Lines RowTexts = {"Alma f\xE1ja", "12 h\xF3nap"};
const Lines ColumnTexts = {"3 kismalac", "\xD5szi lev\xE9l"};

// Every combination of the lists a document can hold: numbered lists both,
// across or down only, Italian lists combined or in each pair of modes, and
// the word list. The test gets the definitions the document must show, in
// their order.
class RtfListCombinations : public DocumentTest {
protected:
    using TCheck = std::function<void(const std::string& name, const Lines& expected)>;

    // 4 * 11 * 2 * 2 = 176 setups; each one leaves the model set before check runs, with the
    // expected definitions ordered numbered, then Italian, then words.
    void ForEachCombination(const TCheck& check)
    {
        for (int numbered : {0, 1, 2, 3}) // none, both, across only, down only
            for (int italian = -2; italian < 9; ++italian) // off, combined, modes 3 × across + down
                for (int words : {0, 1})
                    for (bool reversed : {false, true}) {
                        const Lines expected =
                            Concat(Concat(Numbered(numbered), Italian(italian, reversed)), WordList(words));
                        check("numbered " + std::to_string(numbered) + ", Italian " + std::to_string(italian) +
                                  ", words " + std::to_string(words) + (reversed ? ", reversed" : ""),
                              expected);
                    }
    }

private:
    static Lines Concat(Lines first, const Lines& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    static Lines Texts(const Lines& list)
    {
        Lines texts;
        for (const std::string& entry : list)
            texts.push_back(entry.substr(entry.find('|') + 1));
        return texts;
    }

    Lines Numbered(int numbered)
    {
        // GeneralLists fills both lists even when numbered is 0; only the flag then hides them.
        r().TypeGeneral = numbered != 0;
        GeneralLists();
        if (numbered == 2)
            r().DownList.clear();
        if (numbered == 3)
            r().AcrossList.clear();
        return numbered ? Concat(Texts(r().AcrossList), Texts(r().DownList)) : Lines{};
    }

    // Mode 1 lists carry their labels; the others are bare, as the model builds them.
    static Lines ModeList(const Lines& texts, int mode, bool reversed)
    {
        Lines list(texts);
        if (reversed)
            std::reverse(list.begin(), list.end());
        // Labels are numbered after reversing, so they stay 1, 2 in the order the document shows
        // them.
        if (mode == 1)
            for (size_t n = 0; n < list.size(); ++n)
                list[n] = std::to_string(n + 1) + "|" + list[n];
        return list;
    }

    Lines Italian(int italian, bool reversed)
    {
        // -2 turns Italian lists off, -1 combines them (both modes become 0 through max), and 0 to
        // 8 split into across = italian / 3 and down = italian % 3, so 5 gives across 1 and down
        // 2.
        r().TypeItalian = italian != -2;
        r().ItalianCombined = italian == -1;
        r().ItalianAcrossMode = std::max(italian, 0) / 3;
        r().ItalianDownMode = std::max(italian, 0) % 3;
        r().ItalianAcross = ModeList(RowTexts, r().ItalianAcrossMode, reversed);
        r().ItalianDown = ModeList(ColumnTexts, r().ItalianDownMode, reversed);
        // ItalianAll is filled in every setup but shown only in combined mode.
        r().ItalianAll = Concat(ModeList(RowTexts, 0, reversed), ModeList(ColumnTexts, 0, reversed));
        if (!r().TypeItalian)
            return {};
        // Combined mode shows ItalianAll as it is; otherwise the texts come with any labels
        // removed.
        return r().ItalianCombined ? r().ItalianAll : Concat(Texts(r().ItalianAcross), Texts(r().ItalianDown));
    }

    Lines WordList(int words)
    {
        r().TypeWordList = words;
        r().WordList = {"5|ALMAS", "6|KORTEK"};
        return words ? Lines{"ALMAS", "KORTEK"} : Lines{};
    }
};

TEST_F(RtfListCombinations, EveryGroupIsClosedAndTheDocumentLast)
{
    TRenderer renderer(r());
    FixedMeasurer measurer;
    ForEachCombination([&](const std::string& name, const Lines&) {
        // End 0 means the braces balance, and Lowest 0 means no point closes more groups than were
        // opened.
        const TGroupDepth texts = GroupDepth(RtfTexts(r()));
        EXPECT_EQ(std::pair(texts.End, texts.Lowest), std::pair(0, 0)) << name;
        // Without the document's own braces nothing may close too much.
        const std::string rtf = RtfDocument(renderer, measurer, {false, true, true});
        // Dropping the outer braces means that a stray closing brace would end the document early
        // and push Lowest below 0.
        const TGroupDepth inside = GroupDepth(rtf.substr(1, rtf.size() - 2));
        EXPECT_EQ(std::pair(inside.End, inside.Lowest), std::pair(0, 0)) << name;
        EXPECT_EQ(rtf.back(), '}') << name;
    });
}

TEST_F(RtfListCombinations, ReadersFindEveryDefinitionWholeInOrder)
{
    ForEachCombination([&](const std::string& name, const Lines& expected) {
        // Each search starts after the previous match, so all definitions must appear whole and in
        // order; a control word swallowing a leading letter or digit would break the match.
        const std::string text = RtfPlainText(RtfTexts(r()));
        size_t from = 0;
        for (const std::string& definition : expected) {
            const size_t at = text.find(definition, from);
            ASSERT_NE(at, std::string::npos) << name << ": " << definition << " after " << from << " in\n" << text;
            from = at + definition.size();
        }
    });
}

TEST_F(RtfExport, EmptySquaresKeepTheirCells)
{
    // Squares without a record (kind 0) at the start, inside and at the end of rows.
    r().NewPuzzle(4, 3);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            // Letters run row by row from A ('A' + 4y + x), so each table cell shows where its
            // letter came from.
            r().Letter(x, y)->Letter = char('A' + 4 * y + x);
            r().Letter(x, y)->Number = 0; // each cell holds its letter alone
        }
    // These four squares become empty and appear as the blank cells in expected.
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(2, 1), std::pair(3, 2), std::pair(1, 2)})
        r().SetCellKind(x, y, ckEmpty);
    const std::vector<std::vector<std::string>> expected = {
        {"", "B", "C", "D"}, {"E", "F", "", "H"}, {"I", "", "K", ""}};
    EXPECT_EQ(TableCells(RtfGridTable(r())), expected);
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
        // The data ends 4 bytes for "\bin", plus the digits, plus the stated length after the
        // match start; the fixed text must follow there, so the length covers exactly the binary
        // data.
        const size_t end = size_t(found->position(0)) + 4 + found->str(1).size() + std::stoul(found->str(1));
        EXPECT_EQ(rtf.compare(end, after.size(), after), 0);
    }
    // The head and the closing CR LF brace are cut away, so that the pictures alone must balance
    // their braces.
    const std::string pictures = rtf.substr(RtfHead().size(), rtf.size() - RtfHead().size() - std::string("\r\n}").size());
    EXPECT_EQ(GroupDepth(pictures).End, 0);
    // Drawing the pictures must leave cell size, view button and drawing flag as they were.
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
    // The file size equals the document length, so the file holds that document and nothing more.
    EXPECT_EQ(std::filesystem::file_size(path), RtfDocument(renderer, measurer, {false, true, true}).size());
    // A folder that does not exist makes the write return false.
    EXPECT_FALSE(WriteRtfDocument(renderer, measurer, {}, folder.File("missing/puzzle.rtf")));
}

} // namespace
} // namespace rindo::test

// Files laid out field by field in the test, for every header the reader knows.
#include "PuzzleFileTestSupport.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

using namespace rindo;
using namespace rindo::test;

namespace {

// Every field gets a value other than the default, so a field the reader skips or misreads would
// show up.
TNBetu FullLetter()
{
    TNBetu c;
    c.Borders[sideTop] = {edgeThick, 1};
    c.Borders[sideBottom] = {edgeDashed, 0};
    c.Color = 0x00AA00;
    c.Letter = '\xD5';
    c.Letter2 = 'Y';
    c.Given = 1;
    c.FontName = "Georgia";
    c.Reserved = 12;
    c.Circle = 1;
    c.MarkNumber = 2;
    c.CircleNumber = 3;
    c.Number = 4;
    c.NumberShown = 0;
    c.AcrossStart = 1;
    c.AcrossDefinition = "V\xEDzszintes";
    c.DownStart = 1;
    c.DownDefinition = "F\xFCgg\xF5leges";
    c.Turn = 1;
    return c;
}

// 3 x 3, row by row; the picture's name is stored relative to the file's folder.
std::vector<StoredSquare> SampleGrid()
{
    TNBetu plain;
    plain.Letter = 'X';
    // These nine squares go into the 3 x 3 grid row by row and cover every square kind. The
    // picture's name is stored with a leading "." and a backslash, and ExpectGridRead expects it
    // back as the folder plus "sub/…".
    return {
        {ckLetter, FullLetter()},
        {ckClue, TClueSquare{"Egy\r\n-\r\nK\xE9t", "Arial", 0x0000FF, 2, arRight | arDownRight, 2, 0}},
        {ckBlack, TBlackSquare{1}},
        {ckMargin, TMarginCell{0x445566}},
        {ckEmpty, std::nullopt},
        {ckLetter, plain},
        {ckPicture, TPictureCell{".sub\\k\xE9p.bmp", 2, 1, 0x111111, 0, 1, 0, 2.5}},
        {ckPicturePart, TPicturePart{1, 0}},
        {ckLetter, TNBetu{}},
    };
}

// TenItems marks the headers with an underscore. Those files store ten page items instead of
// eight.
struct HeaderCase {
    const char* Header;
    TFileType Type;
    Layout Version;
    bool TenItems;
};

const HeaderCase AllHeaders[] = {
    {"Pelko's Rindo ver. 2.0 File\r\n", ftPuzzle, Layout::v20, false},
    {"Pelko's Rindo ver. 2.1 File\r\n", ftPuzzle, Layout::v21, false},
    {"Pelko's Rindo ver. 3.0 File\r\n", ftPuzzle, Layout::v30, false},
    {"Pelko's Rindo ver. 3.0_File\r\n", ftPuzzle, Layout::v30, true},
    {"Pelko's Rindo ver. 2.0 Style\r\n", ftStyle, Layout::v20, false},
    {"Pelko's Rindo ver. 2.1 Style\r\n", ftStyle, Layout::v21, false},
    {"Pelko's Rindo ver. 3.0 Style\r\n", ftStyle, Layout::v30, false},
    {"Pelko's Rindo ver. 3.0_Style\r\n", ftStyle, Layout::v30, true},
    {"Pelko's Rindo ver. 2.0 Printer Style\r\n", ftPrinterStyle, Layout::v20, false},
    {"Pelko's Rindo ver. 3.0 Printer Style\r\n", ftPrinterStyle, Layout::v30, false},
    {"Pelko's Rindo ver. 3.0 Printer_Style\r\n", ftPrinterStyle, Layout::v30, true},
};

// Every field is derived from n, so each item differs from the others. For example, n = 3 gives
// Top 103, Left 203, FontSize 23 and Alignment 0.
TPageItem WrittenItem(int n)
{
    TPageItem item;
    item.Page = n;
    item.Top = 100 + n;
    item.Left = 200 + n;
    item.Width = 300 + n;
    item.Height = 400 + n;
    item.Text = "Elem " + std::to_string(n);
    item.FontName = "Font " + std::to_string(n);
    item.FontSize = 20 + n;
    item.Alignment = n % 3;
    item.Bold = 0;
    item.NewLine = 1;
    return item;
}

// Writes the header and a reserved int. Files that are not printer styles then get the settings,
// the grid, and two ints that are read back as NextMarkNumber 5 and NextCircleNumber 6. Every type
// ends with the page size and eight or ten page items.
void WriteFile(const std::string& path, const HeaderCase& c, const StoredSettings& settings)
{
    RawFile f(path, c.Header);
    f.Int(0x5A5A5A5A); // reserved, skipped by the reader
    if (c.Type != ftPrinterStyle) {
        WriteSettings(f, settings, c.Version);
        WriteSquares(f, SampleGrid());
        f.Int(5);
        f.Int(6);
    }
    f.Int(2480);
    f.Int(3508);
    for (int n = 1; n <= (c.TenItems ? 10 : 8); ++n)
        f.PageItem(WrittenItem(n));
}

void ExpectSettingsRead(const TRindo& r, const StoredSettings& s, Layout version)
{
    EXPECT_EQ(r.TypeGeneral, s.TypeGeneral);
    EXPECT_EQ(r.TypeItalian, s.TypeItalian);
    EXPECT_EQ(r.ItalianCombined, s.ItalianCombined);
    EXPECT_EQ(r.ItalianAcrossMode, s.ItalianAcrossMode);
    EXPECT_EQ(r.ItalianDownMode, s.ItalianDownMode);
    EXPECT_EQ(r.RowLabelStyle, s.RowLabelStyle);
    EXPECT_EQ(r.ColumnLabelStyle, s.ColumnLabelStyle);
    EXPECT_EQ(r.TypeWordList, s.TypeWordList);
    EXPECT_EQ(r.WordListSorted, s.WordListSorted);
    EXPECT_EQ(r.WordListCapitals, s.WordListCapitals);
    // Version 2.0 settings have no extra word-list text, so the read value stays empty.
    EXPECT_EQ(r.WordListExtra, version == Layout::v20 ? "" : s.WordListExtra);
    EXPECT_EQ(r.CapitalInitial, s.CapitalInitial);
    EXPECT_EQ(r.AllCapitals, s.AllCapitals);
    EXPECT_EQ(r.FullStop, s.FullStop);
    EXPECT_EQ(r.Width, s.Width);
    EXPECT_EQ(r.Height, s.Height);
    EXPECT_EQ(r.BackgroundColor, s.BackgroundColor);
    EXPECT_EQ(r.ThinLine, s.ThinLine);
    EXPECT_EQ(r.ThickLine, s.ThickLine);
    EXPECT_EQ(r.DashCount, s.DashCount);
    // The older blocks have no style texts: the puzzle keeps the ones it had.
    EXPECT_EQ(r.StyleName, version == Layout::v30 ? s.StyleName : "Alap");
    EXPECT_EQ(r.ArrowStyle, version == Layout::v30 ? s.ArrowStyle : BuiltInArrowStyle);
    // Only version 3.0 stores lexicon weights.
    EXPECT_EQ(r.Lexicon->GetLexiconWeightsText(), version == Layout::v30 ? s.Weights : "");
    EXPECT_EQ(r.BlackColor, s.BlackColor);
    EXPECT_EQ(r.LineColor, s.LineColor);
    EXPECT_EQ(r.LetterFont, s.LetterFont);
    EXPECT_EQ(r.LetterColor, s.LetterColor);
    EXPECT_EQ(r.NumberFont, s.NumberFont);
    EXPECT_EQ(r.NumberColor, s.NumberColor);
    EXPECT_EQ(r.MarkFont, s.MarkFont);
    EXPECT_EQ(r.MarkColor, s.MarkColor);
    EXPECT_EQ(r.CircleColor, s.CircleColor);
    EXPECT_EQ(r.ArrowColor, s.ArrowColor);
    EXPECT_EQ(r.ClueFont, s.ClueFont);
    EXPECT_EQ(r.ClueColor, s.ClueColor);
    EXPECT_EQ(r.ClueRows, s.ClueRows);
    EXPECT_EQ(r.SolutionView, s.SolutionView);
}

void ExpectGridRead(const TRindo& r, const std::string& folder)
{
    const std::vector<StoredSquare> grid = SampleGrid();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // The grid is stored row by row, so the square at (x, y) is entry y * 3 + x.
            StoredSquare expected = grid[y * 3 + x];
            // The expected picture name is rewritten to the full path under the file's folder, the
            // form the reader is expected to produce.
            if (auto* picture = expected.Record ? std::get_if<TPictureCell>(&*expected.Record) : nullptr)
                picture->FileName = folder + "sub/k\xE9p.bmp";
            const TCellSlot& slot = r.Cell(x, y);
            ASSERT_EQ(slot.Kind, expected.Kind) << x << "," << y;
            ASSERT_EQ(bool(slot.Data), bool(expected.Record)) << x << "," << y;
            if (expected.Record) {
                EXPECT_TRUE(*slot.Data == *expected.Record) << "record at " << x << "," << y;
            }
        }
    // The test expects Cell to report a margin square for every position up to two squares outside
    // the 3 x 3 grid, on all four sides.
    for (int i = -2; i <= 4; ++i)
        for (auto [x, y] : {std::pair{i, -2}, {i, -1}, {i, 3}, {i, 4}, {-2, i}, {-1, i}, {3, i}, {4, i}})
            EXPECT_EQ(r.Cell(x, y).Kind, ckMargin) << x << "," << y;
}

class HandBuiltFile : public testing::TestWithParam<HeaderCase> {};

} // namespace

// The puzzle starts at 5 x 5 with stale state: a title text, a font size, a scroll position, a
// cursor and unsaved changes. This shows what a load replaces and what it keeps.
TEST_P(HandBuiltFile, IsReadFieldByField)
{
    const HeaderCase& c = GetParam();
    UseNumberedLanguageTexts();
    ScratchFolder dir;
    const std::string path = dir.File("hand.kvw");
    StoredSettings settings;
    // Older layouts store divisors rather than sizes. The values 5, 4 and 8 convert to the 800,
    // 250 and 125 checked below.
    if (c.Version != Layout::v30) {
        settings.LetterSize = 5;
        settings.NumberSize = 4;
        settings.MarkSize = 8;
    }
    WriteFile(path, c, settings);

    TRindo r;
    TGDB lexicon;
    r.Lexicon = &lexicon;
    r.NewPuzzle(5, 5);
    r.PageItems[8].Text = "stale title";
    r.PageItems[9].FontSize = 99;
    r.ScrollX = 3;
    r.Cursor = {2, 2};
    MakeUnsaved(r);
    r.FileName = path;
    ASSERT_TRUE(LoadFromFile(r));

    EXPECT_FALSE(r.Modified());
    // Only a puzzle file keeps its path as the file name. Loading a style file clears it.
    EXPECT_EQ(r.FileName, c.Type == ftPuzzle ? path : "");
    // A printer style file carries only the page size and page items. The grid, the scroll
    // position and the cursor stay as they were.
    if (c.Type == ftPrinterStyle) {
        EXPECT_EQ(r.Width, 5);
        EXPECT_EQ(r.Cell(4, 4).Kind, ckLetter);
        EXPECT_EQ(r.ScrollX, 3);
        EXPECT_EQ(r.Cursor, (TPoint{2, 2}));
    } else {
        ExpectSettingsRead(r, settings, c.Version);
        EXPECT_EQ(r.LetterSize, c.Version == Layout::v30 ? 700 : 800);
        EXPECT_EQ(r.NumberSize, c.Version == Layout::v30 ? 300 : 250);
        EXPECT_EQ(r.MarkSize, c.Version == Layout::v30 ? 150 : 125);
        ExpectGridRead(r, dir.Path());
        EXPECT_EQ(r.NextMarkNumber, 5);
        EXPECT_EQ(r.NextCircleNumber, 6);
        EXPECT_EQ(r.ScrollX, 0);
        EXPECT_EQ(r.Cursor, (TPoint{}));
    }
    EXPECT_EQ(r.PageWidth, 2480);
    EXPECT_EQ(r.PageHeight, 3508);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(r.PageItems[n - 1], WrittenItem(n)) << "item " << n;
    // When the file holds only eight items, items 9 and 10 are reset to the title and intro
    // defaults from the numbered language texts. These defaults replace the stale values set
    // above.
    TPageItem title, intro;
    title.Text = "Text 141";
    title.FontSize = 32;
    intro.Text = "Text 142";
    EXPECT_EQ(r.PageItems[8], c.TenItems ? WrittenItem(9) : title);
    EXPECT_EQ(r.PageItems[9], c.TenItems ? WrittenItem(10) : intro);
}

// Skips the 19 characters of "Pelko's Rindo ver. " and keeps letters, digits and underscores up to
// the CR. So "2.0 File" becomes "20File" and "3.0_File" becomes "30_File", which gives every
// header a distinct test name.
INSTANTIATE_TEST_SUITE_P(AllHeaders, HandBuiltFile, testing::ValuesIn(AllHeaders),
                         [](const testing::TestParamInfo<HeaderCase>& info) {
                             std::string name;
                             for (const char* c = info.param.Header + 19; *c != '\r'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_')
                                     name += *c;
                             return name;
                         });

// The rows follow this pattern. A letter divisor d gives 1000 - 1000/d, so 5 → 800, 2 → 500 and 10
// → 900. Number and mark divisors give 1000/d, so 4 → 250, 3 → 333 and 8 → 125. A zero divisor
// gives 800, 200 and 200.
TEST(HandBuiltFile, LegacySizesAreConvertedFromDivisors)
{
    struct Row {
        Layout Version;
        int32_t Letter, Number, Mark;
        int32_t LetterSize, NumberSize, MarkSize;
    };
    const Row rows[] = {
        {Layout::v21, 5, 4, 8, 800, 250, 125},
        {Layout::v20, 0, 0, 0, 800, 200, 200},
        {Layout::v21, 2, 3, 1, 500, 333, 1000},
        {Layout::v20, 10, 5, 4, 900, 200, 250},
    };
    ScratchFolder dir;
    for (const Row& row : rows) {
        // The letter divisor differs in every row, so the trace identifies the failing row.
        SCOPED_TRACE(row.Letter);
        const HeaderCase c{row.Version == Layout::v20 ? "Pelko's Rindo ver. 2.0 File\r\n"
                                                      : "Pelko's Rindo ver. 2.1 File\r\n",
                           ftPuzzle, row.Version, false};
        StoredSettings s;
        s.LetterSize = row.Letter;
        s.NumberSize = row.Number;
        s.MarkSize = row.Mark;
        // Every row overwrites the same file before loading it into a new puzzle.
        WriteFile(dir.File("sizes.kvw"), c, s);
        TRindo r;
        r.NewPuzzle(4, 4);
        r.FileName = dir.File("sizes.kvw");
        ASSERT_TRUE(LoadFromFile(r));
        EXPECT_EQ(r.LetterSize, row.LetterSize);
        EXPECT_EQ(r.NumberSize, row.NumberSize);
        EXPECT_EQ(r.MarkSize, row.MarkSize);
    }
}

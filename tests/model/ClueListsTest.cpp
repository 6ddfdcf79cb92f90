/*
 * Tests how the model turns the grid's definitions into printable clue lists. It covers formatting
 * one definition by the capital, all-capitals and full-stop settings, and labels made from numbers
 * or letters. It also covers numbered lists, the italian lists of words excluded from numbering,
 * and a word list of lengths and words. Shuffled lists must come out the same on every build, and
 * empty lists must build without trouble.
 */
#include "ModelFixture.h"

#include <algorithm>

using namespace rindo;
using namespace rindo::test;

namespace {

using Lines = std::vector<std::string>;

class ClueLists : public ModelTest {
protected:
    // Two numbered words cross at (0, 0); (2, 1) across and (3, 1) down are
    // excluded from numbering.
    void SampleGrid()
    {
        Layout({"...#",
                ".#LM",
                "...N"});
        // The note after the bar and the braced word are not printed, as "1|First word." shows
        // below.
        L(0, 0).AcrossDefinition = "first word {ONE} | note";
        L(0, 0).DownDefinition = "\xE1rva | jegyzet";
        L(2, 0).DownDefinition = "why?";
        L(2, 1).AcrossDefinition = "italian row";
        L(3, 1).DownDefinition = "{MONO}";
        // A number of -1 excludes that start from numbering; Renumber numbers the remaining
        // starts, here 1 at (0, 0), 2 at (2, 0) and 3 at (0, 2).
        L(2, 1).Number = -1;
        L(3, 1).Number = -1;
        r().Renumber(-1, -1);
    }
};

TEST_F(ClueLists, DefinitionFormatting)
{
    struct Case {
        std::string raw;
        uint8_t capitalInitial, allCapitals, fullStop;
        std::string printed;
    };
    // The bar's note and braced word go. A full stop is added unless the text ends in ?, ! or . or
    // is empty. So "1984 |x" prints "1984." and "{csak szo}" prints nothing.
    const Case cases[] = {
        {"alma | egy jegyzet", 1, 0, 1, "Alma."},
        {"alma {ALMA}", 1, 0, 1, "Alma."},
        {"\xE1rva {X} | y", 1, 0, 0, "\xC1rva"},
        {"mi az?", 1, 0, 1, "Mi az?"},
        {"kiabal!", 0, 0, 1, "kiabal!"},
        {"pont.", 0, 0, 1, "pont."},
        {"sz\xF3  ", 0, 0, 0, "sz\xF3 "},
        {"\xE9n \xF5", 0, 1, 0, "\xC9N \xD5"},
        {"1984 |x", 1, 0, 1, "1984."},
        {"", 1, 0, 1, ""},
        {"{csak szo}", 1, 1, 1, ""},
    };
    for (const Case& c : cases) {
        r().CapitalInitial = c.capitalInitial;
        r().AllCapitals = c.allCapitals;
        r().FullStop = c.fullStop;
        L(1, 1).AcrossDefinition = c.raw;
        L(1, 1).DownDefinition = c.raw;
        // Across and down formatting follow the same rules, so both must give the same text.
        EXPECT_EQ(r().FormatAcrossDefinition(1, 1), c.printed) << c.raw;
        EXPECT_EQ(r().FormatDownDefinition(1, 1), c.printed) << c.raw;
    }
}

TEST_F(ClueLists, LabelTexts)
{
    struct Case {
        bool numbers;
        int n;
        std::string label;
    };
    // Letter labels write n minus 1 in base 26 with A as 0: 27 gives 26, "BA"; 702 gives 701 = 676
    // + 25, "BAZ".
    const Case cases[] = {
        {false, 1, "A"},  {false, 26, "Z"}, {false, 27, "BA"},  {false, 50, "BX"},
        {false, 702, "BAZ"}, {true, 27, "27"}, {true, 1, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRindo::LabelText(c.numbers, c.n), c.label) << c.n;
}

TEST_F(ClueLists, NumberedItalianAndWordLists)
{
    SampleGrid();
    r().BuildClueLists();
    // The across word at (0, 2) has no definition, so only its number prints.
    EXPECT_EQ(r().AcrossList, (Lines{"1|First word.", "3|"}));
    EXPECT_EQ(r().DownList, (Lines{"1|\xC1rva.", "2|Why?"}));
    // Excluded words are labelled by position: the across word at (2, 1) is in row 2, the down
    // word at (3, 1) in column 4.
    EXPECT_EQ(r().ItalianAcross, (Lines{"2|Italian row."}));
    EXPECT_EQ(r().ItalianDown, (Lines{"4|"}));
    // The word between braces replaces the grid word, with the grid word's length.
    EXPECT_EQ(r().WordList, (Lines{"00000002|LM", "00000002|MONO"}));
    EXPECT_TRUE(r().WordListKeepSorted);

    r().TypeWordList = 1;
    r().WordListSorted = 1;
    r().WordListCapitals = 1;
    r().WordListExtra = " kutya  \xE1g macska ";
    r().BuildClueLists();
    // Turning the word list on adds the extra words, split on spaces with runs of spaces ignored.
    // Capitals makes them upper case, and the lengths print without padding.
    EXPECT_EQ(r().WordList, (Lines{"2|\xC1G", "2|LM", "2|MONO", "5|KUTYA", "6|MACSKA"}));
    EXPECT_FALSE(r().WordListKeepSorted);
}

TEST_F(ClueLists, ItalianListStyles)
{
    SampleGrid();
    r().TypeItalian = 1;
    struct Case {
        uint8_t combined;
        int acrossMode, downMode, rowStyle, columnStyle;
        Lines across, down;
    };
    // Row style 1 labels the across word by letter, row 2 as B, and column style 1 the down word,
    // column 4 as D; modes 0 and 2 print no label.
    const Case cases[] = {
        {0, 1, 1, 0, 1, {"B|Italian row."}, {"4|"}},
        {0, 1, 1, 1, 0, {"2|Italian row."}, {"D|"}},
        {0, 0, 2, 0, 0, {"Italian row."}, {""}},
        {1, 1, 1, 0, 0, {"2|Italian row."}, {"4|"}},
    };
    for (const Case& c : cases) {
        r().ItalianCombined = c.combined;
        r().ItalianAcrossMode = c.acrossMode;
        r().ItalianDownMode = c.downMode;
        r().RowLabelStyle = c.rowStyle;
        r().ColumnLabelStyle = c.columnStyle;
        r().BuildClueLists();
        EXPECT_EQ(r().ItalianAcross, c.across);
        EXPECT_EQ(r().ItalianDown, c.down);
    }
    // After the last build ItalianAll holds both texts without labels, the across one first.
    EXPECT_EQ(r().ItalianAll, (Lines{"Italian row.", ""}));
}

TEST_F(ClueLists, ShufflesAreRepeatable)
{
    // Every row start but the last and the first three column starts are excluded.
    for (int y = 0; y < 4; ++y) {
        L(0, y).Number = -1;
        L(0, y).AcrossDefinition = std::string(1, char('a' + y));
    }
    for (int x = 0; x < 3; ++x) {
        L(x, 0).Number = -1;
        L(x, 0).DownDefinition = std::string(1, char('x' + x));
    }
    r().Renumber(-1, -1);
    r().TypeItalian = 1;
    r().ItalianAcrossMode = 2;
    r().ItalianDownMode = 2;
    r().CapitalInitial = 0;
    r().FullStop = 0;
    r().BuildClueLists();
    // The shuffle gives the same order on every build, here d a c b and z x y.
    EXPECT_EQ(r().ItalianAcross, (Lines{"d", "a", "c", "b"}));
    EXPECT_EQ(r().ItalianDown, (Lines{"z", "x", "y"}));

    r().TypeWordList = 1;
    r().WordListExtra = "aa bb cc dd ee fff ggg hhh iii jjjj kkkk";
    r().BuildClueLists();
    const Lines first = r().WordList;
    r().BuildClueLists();
    EXPECT_EQ(r().WordList, first);
    EXPECT_EQ(r().ItalianAcross, (Lines{"d", "a", "c", "b"}));

    // Shuffled, but only within each length.
    Lines sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Sorting changes the list, so it was shuffled, yet lengths never drop. It holds 4 excluded
    // across words, 3 excluded down words and the 11 extra words.
    EXPECT_NE(first, sorted);
    EXPECT_EQ(sorted.size(), 4u + 3u + 11u);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b);
    }));
}

TEST_F(ClueLists, WordListIsAlphabeticalWithinEachLength)
{
    r().TypeWordList = 1;
    r().WordListSorted = 1;
    r().WordListExtra = "RA alma \xC1G Beka AZ \xE1g ALMA";
    r().BuildClueLists();
    // Within each length the order ignores case, so ALMA and alma stand together and Beka follows
    // them.
    EXPECT_EQ(r().WordList, (Lines{"2|AZ", "2|\xC1G", "2|\xE1g", "2|RA", "4|ALMA", "4|alma", "4|Beka"}));
}

TEST_F(ClueLists, ShuffleOfAnEmptyListIsHarmless)
{
    r().TypeItalian = 1;
    r().ItalianAcrossMode = 2;
    r().ItalianDownMode = 2;
    r().TypeWordList = 1;
    // Shuffle modes and the word list are on with no excluded words or extras, and all three lists
    // stay empty.
    r().BuildClueLists();
    EXPECT_TRUE(r().ItalianAcross.empty());
    EXPECT_TRUE(r().ItalianDown.empty());
    EXPECT_TRUE(r().WordList.empty());
}

} // namespace

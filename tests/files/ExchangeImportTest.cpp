// ipuz and .puz files that other programs write, built here from the formats'
// descriptions, and hostile ones: each hostile file gives one line naming
// the problem and leaves the open puzzle as it was.
#include "base/Cp1250.h"
#include "files/ExchangePuzzle.h"
#include "files/IpuzFile.h"
#include "files/PuzFile.h"
#include "model/Rindo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace rindo;
using ::testing::HasSubstr;

namespace {

// A 4 x 3 crossword as another program writes it: a numbered grid with a
// block, a circle, a shaded square, a bar, given letters, clues in both
// forms the format allows.
const char* const OtherIpuz = R"({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/crossword#1"],
  "title": "Kis rejtvény",
  "intro": "Két sor\nbevezető",
  "author": "Valaki",
  "dimensions": {"width": 4, "height": 3},
  "puzzle": [[1, 2, 3, "#"],
             [{"cell": 4, "style": {"shapebg": "circle"}}, 0, {"cell": 0, "style": {"color": "FF8000"}}, 5],
             ["#", {"cell": 6, "value": "Ő"}, 0, {"cell": 0, "style": {"barred": "L"}}]],
  "solution": [["A", "L", "MA", "#"], ["K", "É", "Z", "S"], ["#", "Ő", "R", "T"]],
  "clues": {"Across": [[1, "Gyümölcs"], {"number": 4, "clue": "Testrész"}, {"number": 6, "clue": "Vigyáz"}],
            "Down": [[1, "Kérdés"], [2, "Hal"], [3, "Szótag"], {"number": "5", "clue": "Betű"}]}
})";

// Converts a UTF-8 literal into the code page 1250 bytes the puzzle stores, so expectations can be
// written as ordinary text.
std::string Cp(const char* utf8)
{
    return Utf8ToCp1250(utf8);
}

TEST(IpuzImport, ReadsAFileAnotherProgramWrote)
{
    TRindo r;
    r.NewPuzzle(5, 5);
    // Set beforehand so the test can see that the import clears it.
    r.FileName = "kept.kvw";
    TExchangeReport report;
    ASSERT_TRUE(ReadIpuz(OtherIpuz, r, report)) << report.Error;
    // The author has nowhere to go. That is a warning, not a failure.
    EXPECT_THAT(report.Warnings, ::testing::ElementsAre("the puzzle has no place for the author; left out"));
    ASSERT_EQ(r.Width, 4);
    ASSERT_EQ(r.Height, 3);
    EXPECT_TRUE(r.FileName.empty());
    EXPECT_EQ(r.Cell(3, 0).Kind, ckBlack);
    // A two-letter solution square fills both Letter and Letter2.
    EXPECT_EQ(r.Letter(2, 0)->Letter, 'M');
    EXPECT_EQ(r.Letter(2, 0)->Letter2, 'A');
    EXPECT_EQ(r.Letter(1, 1)->Letter, Cp("É")[0]);
    EXPECT_EQ(r.Letter(1, 2)->Letter, Cp("Ő")[0]);
    // A value in the puzzle grid marks the letter as given.
    EXPECT_EQ(r.Letter(1, 2)->Given, 1);
    EXPECT_EQ(r.Letter(0, 1)->Circle, 1);
    // ipuz gives RRGGBB. The puzzle keeps red in the low byte, so FF8000 becomes 0x0080FF.
    EXPECT_EQ(r.Letter(2, 1)->Color, 0x0080FF); // red in the low byte
    // A left bar on [3,2] makes a thick left edge there and a thick right edge on the neighbour to
    // its left.
    EXPECT_EQ(r.Letter(3, 2)->Borders[sideLeft].Style, edgeThick);
    EXPECT_EQ(r.Letter(2, 2)->Borders[sideRight].Style, edgeThick);
    EXPECT_EQ(r.Letter(0, 0)->AcrossDefinition, Cp("Gyümölcs"));
    EXPECT_EQ(r.Letter(0, 0)->DownDefinition, Cp("Kérdés"));
    // Clues written as objects with number and clue land the same way as two-element arrays. The
    // next line shows that a number given as a string also works.
    EXPECT_EQ(r.Letter(0, 1)->AcrossDefinition, Cp("Testrész"));
    EXPECT_EQ(r.Letter(3, 1)->DownDefinition, Cp("Betű"));
    EXPECT_EQ(r.Letter(1, 2)->AcrossDefinition, Cp("Vigyáz"));
    EXPECT_EQ(r.Letter(1, 2)->Number, 6);
    // Page items are indexed by the item constant minus one.
    EXPECT_EQ(r.PageItems[TitleItem - 1].Text, Cp("Kis rejtvény"));
    // The line feed in the intro becomes CR LF.
    EXPECT_EQ(r.PageItems[IntroItem - 1].Text, Cp("Két sor\r\nbevezető"));
}

// A character code page 1250 lacks stops the import and says where it stands.
TEST(IpuzImport, RefusesCharactersOurCodePageLacks)
{
    std::string text = OtherIpuz;
    // Puts a character that code page 1250 lacks into the clue numbered 2 down.
    text.replace(text.find("Hal"), 3, "魚");
    TRindo r;
    r.NewPuzzle(5, 5);
    TExchangeReport report;
    EXPECT_FALSE(ReadIpuz(text, r, report));
    EXPECT_EQ(report.Error, "clue 2 down: the character '魚' (U+9B5A) cannot be written in code page 1250");
    // The open 5 x 5 puzzle keeps its size after the refusal.
    EXPECT_EQ(r.Width, 5);
}

// A .puz laid out byte by byte as the format describes it.
class PuzBuilder {
public:
    // Both grids are 3 x 3, read row by row, with . for a block. In Fill, - marks an empty square.
    std::string Solution = "CAT" "A.O" "BEE";
    std::string Fill = "---" "-.-" "---";
    std::vector<std::string> Texts = {"Three", "", "", "Feline", "Cab", "Toe", "Bee", "Notes"};
    uint16_t ClueCount = 4;
    uint16_t Locked = 0;
    // One byte per square for the GEXT section. Only the first square carries 0x80 and is circled.
    std::string Circles = std::string("\x80", 1) + std::string(8, '\0');

    std::string Bytes() const
    {
        // The header is 0x34 bytes. It holds the signature at 2, the version at 0x18, width and
        // height at 0x2C and 0x2D, the clue count at 0x2E, the value 1 at 0x30 and the locked
        // value at 0x32.
        std::string header(0x34, '\0');
        header.replace(2, 12, std::string("ACROSS&DOWN\0", 12));
        header.replace(0x18, 4, std::string("1.3\0", 4));
        header[0x2C] = 3;
        header[0x2D] = 3;
        Put(header, 0x2E, ClueCount);
        Put(header, 0x30, 1);
        Put(header, 0x32, Locked);
        // Title, author and copyright count with their zero, clues without,
        // the notes with it.
        const auto texts = [&](uint16_t s) {
            for (size_t i = 0; i < Texts.size(); ++i) {
                const bool clue = i >= 3 && i + 1 < Texts.size();
                if (clue || !Texts[i].empty())
                    s = Sum(clue ? Texts[i] : Texts[i] + std::string(1, '\0'), s);
            }
            return s;
        };
        // The header sum covers the 8 bytes from the width onwards. It seeds the overall sum,
        // which then runs over the solution, the fill and the texts, in that order.
        const uint16_t cib = Sum(header.substr(0x2C, 8), 0);
        Put(header, 0x0E, cib);
        Put(header, 0x00, texts(Sum(Fill, Sum(Solution, cib))));
        // The masked sums: the low bytes of the four partial sums are XORed with ICHE at 0x10, and
        // the high bytes with ATED at 0x14.
        const uint16_t parts[4] = {cib, Sum(Solution, 0), Sum(Fill, 0), texts(0)};
        for (int i = 0; i < 4; ++i) {
            header[size_t(0x10 + i)] = char("ICHE"[i] ^ (parts[i] & 0xFF));
            header[size_t(0x14 + i)] = char("ATED"[i] ^ (parts[i] >> 8));
        }
        std::string file = header + Solution + Fill;
        // Every text is written with its zero, including the empty ones the sums skip.
        for (const std::string& text : Texts)
            file += text + std::string(1, '\0');
        if (Circles.empty())
            return file;
        std::string section = "GEXT";
        // Four placeholder bytes are appended first, then overwritten with the data length at 4
        // and its sum at 6.
        Put(section += "....", 4, uint16_t(Circles.size()));
        Put(section, 6, Sum(Circles, 0));
        return file + section + Circles + std::string(1, '\0');
    }

private:
    // Stores value as two bytes, low byte first.
    static void Put(std::string& bytes, size_t at, uint16_t value)
    {
        bytes[at] = char(value & 0xFF);
        bytes[at + 1] = char(value >> 8);
    }
    static uint16_t Sum(const std::string& data, uint16_t s)
    {
        // Rotates the 16-bit sum right by one bit, then adds the byte. For example, s = 1 and c =
        // 0 gives 0x8000, and s = 2 and c = 3 gives 4.
        for (const unsigned char c : data)
            s = uint16_t(((s & 1) ? (s >> 1) + 0x8000 : s >> 1) + c);
        return s;
    }
};

TEST(PuzImport, ReadsAFileLaidOutAsTheFormatDescribes)
{
    TRindo r;
    r.NewPuzzle(5, 5);
    TExchangeReport report;
    ASSERT_TRUE(ReadPuz(PuzBuilder().Bytes(), r, report)) << report.Error;
    EXPECT_THAT(report.Warnings, ::testing::IsEmpty());
    ASSERT_EQ(r.Width, 3);
    EXPECT_EQ(r.Cell(1, 1).Kind, ckBlack);
    EXPECT_EQ(r.Letter(2, 2)->Letter, 'E');
    EXPECT_EQ(r.Letter(0, 0)->Circle, 1);
    EXPECT_EQ(r.Letter(1, 0)->Circle, 0);
    EXPECT_EQ(r.Letter(0, 0)->AcrossDefinition, "Feline");
    EXPECT_EQ(r.Letter(0, 0)->DownDefinition, "Cab");
    EXPECT_EQ(r.Letter(2, 0)->DownDefinition, "Toe");
    EXPECT_EQ(r.Letter(0, 2)->AcrossDefinition, "Bee");
    // Numbering runs row by row. 0,0 gets 1, 2,0 gets 2 (1,0 starts no down word because of the
    // block below it), so 0,2 gets 3.
    EXPECT_EQ(r.Letter(0, 2)->Number, 3);
    EXPECT_EQ(r.PageItems[TitleItem - 1].Text, "Three");
    EXPECT_EQ(r.PageItems[IntroItem - 1].Text, "Notes");
}

TEST(PuzImport, ABadChecksumIsAWarning)
{
    std::string bytes = PuzBuilder().Bytes();
    // One changed clue byte makes the stored sums stale. The file still loads, with a warning and
    // the changed text.
    bytes[bytes.find("Feline")] = 'f';
    TRindo r;
    r.NewPuzzle(5, 5);
    TExchangeReport report;
    ASSERT_TRUE(ReadPuz(bytes, r, report)) << report.Error;
    EXPECT_THAT(report.Warnings,
                ::testing::ElementsAre("the file's checksums do not match its contents; it may be damaged"));
    EXPECT_EQ(r.Letter(0, 0)->AcrossDefinition, "feline");
}

// The open puzzle a failed import must leave alone.
struct OpenPuzzle {
    TRindo r;
    OpenPuzzle()
    {
        r.NewPuzzle(6, 5);
        r.Letter(1, 1)->Letter = 'Q';
    }
    void ExpectUnchanged() const
    {
        EXPECT_EQ(r.Width, 6);
        EXPECT_EQ(r.Height, 5);
        EXPECT_EQ(r.Letter(1, 1)->Letter, 'Q');
    }
};

// Runs one hostile input against a fresh open puzzle. The read must fail, the error must contain
// message and have no line break, and the puzzle must keep its size and letter.
void ExpectRefused(bool (*read)(const std::string&, TRindo&, TExchangeReport&), const std::string& bytes,
                   const std::string& message, const std::string& name)
{
    OpenPuzzle open;
    TExchangeReport report;
    EXPECT_FALSE(read(bytes, open.r, report)) << name;
    EXPECT_THAT(report.Error, HasSubstr(message)) << name;
    EXPECT_EQ(report.Error.find('\n'), std::string::npos) << name << ": " << report.Error;
    open.ExpectUnchanged();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    // If from is not found, the replace call would go wrong and the case would not test its
    // change, so a miss is reported here.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Each case changes the valid file in one place. Positions in messages are [column, row] counted
// from 1, so number 4 at x 0, y 1 is reported as [1, 2]. A height of 4000000000 does not fit an
// int and is reported as not a whole number.
TEST(HostileIpuz, GivesOneLineAndLeavesThePuzzleAlone)
{
    const std::string ok = OtherIpuz;
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "not JSON"},
        {"truncated", ok.substr(0, ok.size() / 2), "not JSON"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 16 levels"},
        {"array", "[1, 2]", "not a JSON object"},
        {"not a crossword", Replaced(ok, "crossword#1", "sudoku#1"), "not an ipuz crossword"},
        {"no dimensions", Replaced(ok, "\"dimensions\"", "\"sizes\""), "\"dimensions\" with width and height"},
        {"negative width", Replaced(ok, "\"width\": 4", "\"width\": -4"), "must be 3 to 50 each way"},
        {"huge height", Replaced(ok, "\"height\": 3", "\"height\": 4000000000"), "the height is not a whole number"},
        {"fractional width", Replaced(ok, "\"width\": 4", "\"width\": 4.5"), "the width is not a whole number"},
        {"short row", Replaced(ok, "[\"#\", {\"cell\": 6", "[{\"cell\": 6"), "\"puzzle\" row 3 must have 4 squares"},
        {"missing row", Replaced(ok, ", [\"#\", \"Ő\", \"R\", \"T\"]", ""), "\"solution\" must have 3 rows"},
        {"number pointing nowhere", Replaced(ok, "[2, \"Hal\"]", "[12, \"Hal\"]"),
         "clue 12 down: no square carries the number 12"},
        {"number of no word", Replaced(ok, "[2, \"Hal\"]", "[4, \"Hal\"]"),
         "clue 4 down: no down word starts at [1, 2]"},
        {"cell outside", Replaced(ok, "\"clue\": \"Testrész\"", "\"clue\": \"Testrész\", \"cells\": [[9, 2]]"),
         "clue 4 across: the cell [9, 2] lies outside the grid"},
        {"cells apart", Replaced(ok, "\"clue\": \"Testrész\"", "\"clue\": \"Testrész\", \"cells\": [[1, 2], [3, 2]]"),
         "clue 4 across: the cells [1, 2] and [3, 2] do not follow each other"},
        {"clue on a letter", Replaced(ok, "{\"number\": 4,", "{\"location\": [1, 1],"),
         "clue at [1, 1]: a clue cannot stand on a letter square"},
        {"three letters", Replaced(ok, "\"MA\"", "\"MAX\""), "solution [3, 1] holds more than two letters"},
        {"bad colour", Replaced(ok, "FF8000", "orange"), "square [3, 2]: the colour is not RRGGBB"},
        {"text as number", Replaced(ok, "\"Gyümölcs\"", "7"), "clue 1 across is not a text"},
    };
    for (const auto& c : cases)
        ExpectRefused(&ReadIpuz, c.text, c.message, c.name);
}

TEST(HostilePuz, GivesOneLineAndLeavesThePuzzleAlone)
{
    // Cuts count from the 0x34-byte header: 0x34 + 5 stops inside the 9-byte solution, and 0x34 +
    // 12 stops three bytes into the fill.
    const std::string ok = PuzBuilder().Bytes();
    std::string wrongSize = ok;
    // The width byte becomes 0x60, which is 96 squares.
    wrongSize[0x2C] = char(0x60);
    std::string tooSmall = ok;
    tooSmall[0x2D] = 0;
    PuzBuilder locked;
    locked.Locked = 4;
    PuzBuilder fewClues;
    fewClues.Texts = {"Three", "", "", "Feline", "Cab"};
    fewClues.ClueCount = 2;
    fewClues.Circles.clear();
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "the ACROSS&DOWN signature is missing"},
        {"no signature", std::string(200, 'x'), "the ACROSS&DOWN signature is missing"},
        {"truncated header", ok.substr(0, 0x20), "cut short in its header"},
        {"wrong size", wrongSize, "the puzzle is 96 x 3 squares; it must be 3 to 50 each way"},
        {"zero height", tooSmall, "the puzzle is 3 x 0 squares"},
        {"truncated solution", ok.substr(0, 0x34 + 5), "cut short in the solution"},
        {"truncated fill", ok.substr(0, 0x34 + 12), "cut short in the fill grid"},
        {"truncated clues", ok.substr(0, ok.find("Toe")), "cut short in clue 3"},
        {"too few clues", fewClues.Bytes(), "cut short in clue"},
        {"locked", locked.Bytes(), "the puzzle is locked"},
    };
    for (const auto& c : cases)
        ExpectRefused(&ReadPuz, c.bytes, c.message, c.name);
}

} // namespace

// Our puzzles through ipuz and .puz and back: what each format holds
// survives, what it cannot hold is named once, and a puzzle the format
// cannot hold is refused with nothing written.
#include "PuzzleFileTestSupport.h"

#include "base/Cp1250.h"
#include "files/ExchangeFile.h"
#include "files/IpuzFile.h"
#include "files/PuzFile.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "BuildPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace rindo;
using namespace rindo::test;
using ::testing::HasSubstr;

namespace {

// Loads a file from the examples folder into a fresh 10 x 10 puzzle and renumbers it. The load is
// checked with EXPECT rather than ASSERT, so a failed load still returns a puzzle and the
// comparisons that follow report the failure too.
std::unique_ptr<TRindo> Example(const std::string& name)
{
    auto r = std::make_unique<TRindo>();
    r->NewPuzzle(10, 10);
    r->FileName = buildpaths::SourceDir() + "/examples/" + name;
    EXPECT_TRUE(LoadFromFile(*r)) << name;
    r->Renumber(-1, -1);
    return r;
}

std::string At(int x, int y)
{
    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool StartsWord(const TNBetu& square)
{
    return square.AcrossStart || square.DownStart;
}

// Compares the letter squares field by field. Every message carries the square's position, so a
// failure names the square.
void ExpectSameLetterSquare(const TNBetu& a, const TNBetu& b, const std::string& where)
{
    EXPECT_EQ(a.Letter, b.Letter) << where;
    EXPECT_EQ(a.Letter2, b.Letter2) << where;
    EXPECT_EQ(a.Given, b.Given) << where;
    EXPECT_EQ(a.Circle, b.Circle) << where;
    EXPECT_EQ(a.MarkNumber, b.MarkNumber) << where;
    EXPECT_EQ(a.CircleNumber, b.CircleNumber) << where;
    EXPECT_EQ(a.Color, b.Color) << where;
    EXPECT_EQ(a.Turn, b.Turn) << where;
    EXPECT_EQ(a.AcrossStart, b.AcrossStart) << where;
    EXPECT_EQ(a.DownStart, b.DownStart) << where;
    // The number and both definitions are compared only on squares that start an across or down
    // word. On other squares these fields are not checked.
    if (StartsWord(a)) {
        EXPECT_EQ(a.Number, b.Number) << where;
        EXPECT_EQ(a.AcrossDefinition, b.AcrossDefinition) << where;
        EXPECT_EQ(a.DownDefinition, b.DownDefinition) << where;
    }
    // Each side is compared only as thick or not thick. A dashed or thin edge can therefore come
    // back as any other non-thick style and still pass.
    for (int side = sideTop; side <= sideLeft; ++side)
        EXPECT_EQ(a.Borders[side].Style == edgeThick, b.Borders[side].Style == edgeThick) << where << " side " << side;
}

// Grid, letters, markers, colours, numbering, definitions and clue squares
// with their arrows; pictures come back as black squares.
void ExpectSameExchangedPuzzle(const TRindo& a, const TRindo& b)
{
    ASSERT_EQ(a.Width, b.Width);
    ASSERT_EQ(a.Height, b.Height);
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x) {
            const TCellSlot& from = a.Cell(x, y);
            const TCellSlot& to = b.Cell(x, y);
            // A picture or picture-part square must come back as a black square. Every other kind
            // must come back unchanged.
            const bool picture = from.Kind == ckPicture || from.Kind == ckPicturePart;
            ASSERT_EQ(picture ? ckBlack : from.Kind, to.Kind) << At(x, y);
            // The Kind values were asserted equal just above, so `to` holds the same record type
            // as `from` and the As<> result can be dereferenced.
            if (const TNBetu* square = from.As<TNBetu>())
                ExpectSameLetterSquare(*square, *to.As<TNBetu>(), At(x, y));
            if (const TClueSquare* clue = from.As<TClueSquare>()) {
                EXPECT_EQ(clue->Text, to.As<TClueSquare>()->Text) << At(x, y);
                EXPECT_EQ(clue->Arrows, to.As<TClueSquare>()->Arrows) << At(x, y);
                EXPECT_EQ(clue->Color, to.As<TClueSquare>()->Color) << At(x, y);
            }
        }
    // Page items are numbered from 1, so each one sits at index item - 1.
    for (const int item : {TitleItem, IntroItem})
        EXPECT_EQ(a.PageItems[item - 1].Text, b.PageItems[item - 1].Text);
}

class IpuzRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(IpuzRoundTrip, KeepsWhatIpuzHolds)
{
    const auto ours = Example(GetParam());
    TExchangeReport written;
    const std::string ipuz = WriteIpuz(*ours, written);
    EXPECT_TRUE(written.Error.empty());
    TRindo back;
    // The target starts at 4 x 4, so reading must resize it to the example's size.
    back.NewPuzzle(4, 4);
    TExchangeReport read;
    ASSERT_TRUE(ReadIpuz(ipuz, back, read)) << read.Error;
    EXPECT_THAT(read.Warnings, ::testing::IsEmpty());
    ExpectSameExchangedPuzzle(*ours, back);
    EXPECT_EQ(back.TypeItalian, ours->TypeItalian);
    // An imported puzzle has no file name.
    EXPECT_TRUE(back.FileName.empty());
    EXPECT_EQ(back.NextMarkNumber, ours->NextMarkNumber);
    EXPECT_EQ(back.NextCircleNumber, ours->NextCircleNumber);
}

INSTANTIATE_TEST_SUITE_P(Examples, IpuzRoundTrip, ::testing::Values("hungarian.kvw", "general.kvw", "italian.kvw"));

// Everything ipuz cannot hold is gathered into a single warning that lists each kind left out. The
// general example has none of these, so it gives no warning at all.
TEST(IpuzExport, NamesWhatItLeavesOutInOneWarning)
{
    const auto hungarian = Example("hungarian.kvw");
    TExchangeReport report;
    WriteIpuz(*hungarian, report);
    ASSERT_EQ(report.Warnings.size(), 1u);
    EXPECT_EQ(report.Warnings[0],
              "ipuz cannot hold, left out: arrow styles, dashed lines, hidden black squares, pictures");

    const auto general = Example("general.kvw");
    TExchangeReport plain;
    WriteIpuz(*general, plain);
    EXPECT_THAT(plain.Warnings, ::testing::IsEmpty());
}

// The general example with a circle, and with texts that ISO-8859-1 holds.
std::unique_ptr<TRindo> PlainGeneral()
{
    auto r = Example("general.kvw");
    // The model keeps text in Windows-1250. Every letter of this clue also exists in ISO-8859-1,
    // so .puz can hold it without a warning.
    r->Letter(4, 2)->AcrossDefinition = Utf8ToCp1250("Ízesítés");
    r->Letter(2, 2)->Circle = 1;
    // An intro of two lines separated by CR LF must survive the .puz round trip.
    r->PageItems[IntroItem - 1].Text = "Notes\r\nin two lines";
    r->Renumber(-1, -1);
    return r;
}

TEST(PuzRoundTrip, KeepsGridLettersCirclesAndClues)
{
    const auto ours = PlainGeneral();
    TExchangeReport written;
    const std::string puz = WritePuz(*ours, written);
    ASSERT_TRUE(written.Error.empty()) << written.Error;
    TRindo back;
    back.NewPuzzle(4, 4);
    TExchangeReport read;
    ASSERT_TRUE(ReadPuz(puz, back, read)) << read.Error;
    EXPECT_THAT(read.Warnings, ::testing::IsEmpty());
    ExpectSameExchangedPuzzle(*ours, back);
}

TEST(PuzExport, WritesDoubleAcuteVowelsAsUmlautsAndSaysWhere)
{
    const auto ours = PlainGeneral();
    ours->Letter(0, 0)->AcrossDefinition = Utf8ToCp1250("Erősebb");
    TExchangeReport report;
    const std::string puz = WritePuz(*ours, report);
    ASSERT_TRUE(report.Error.empty());
    // The written bytes must contain 0xF6 in place of the double-acute letter. The warning names
    // this as 'ö' and names the clue it sits in.
    EXPECT_NE(puz.find("Er\xF6sebb"), std::string::npos);
    EXPECT_THAT(report.Warnings,
                ::testing::ElementsAre("clue 1 across: the character 'ő' (U+0151) cannot be written in ISO-8859-1; "
                                       "written as 'ö'"));
}

// Each case changes one thing that .puz cannot hold. Export must fail with a one-line error and
// must leave the file that already exists unchanged. The messages count from 1 as [column, row],
// so SetCellKind(4, 0) is reported as "square [5, 1]".
TEST(PuzExport, RefusesWhatOnlyOurFormatsHoldAndWritesNothing)
{
    const struct {
        const char* name;
        std::function<void(TRindo&)> change;
        const char* message;
    } cases[] = {
        {"clue square", [](TRindo& r) { r.SetCellKind(4, 0, ckClue); }, "square [5, 1] is a clue square"},
        {"bend", [](TRindo& r) { r.Letter(8, 0)->Turn = 1; }, "square [9, 1]: a word bends there"},
        {"thick line", [](TRindo& r) { r.SetEdgeAt(0, 0, sideRight, edgeThick, true); },
         "square [1, 1]: a thick line cuts a word"},
        {"two letters", [](TRindo& r) { r.Letter(1, 0)->Letter2 = 'S'; }, "square [2, 1] holds two letters"},
        {"no letter", [](TRindo& r) { r.Letter(2, 0)->Letter = ' '; }, "square [3, 1] has no letter"},
        {"unnumbered word", [](TRindo& r) { r.Letter(0, 0)->Number = -1; },
         "square [1, 1]: a word there has no number"},
    };
    ScratchFolder folder;
    const std::string path = folder.File("kept.puz");
    // The file is filled beforehand so that any write, even a partial one, would show up in the
    // byte comparison below.
    WriteBytes(path, {'o', 'l', 'd'});
    for (const auto& c : cases) {
        const auto r = PlainGeneral();
        c.change(*r);
        TExchangeReport report;
        EXPECT_FALSE(ExportPuzzle(*r, path, report)) << c.name;
        EXPECT_THAT(report.Error, HasSubstr(c.message)) << c.name;
        EXPECT_EQ(report.Error.find('\n'), std::string::npos) << c.name;
        EXPECT_EQ(FileBytes(path), (std::vector<uint8_t>{'o', 'l', 'd'})) << c.name;
    }
}

// The format is picked from the extension and ignores case, as "a/b.IPUZ" shows. Any other
// extension means the program's own format.
TEST(ExchangeFiles, GoByExtensionAndReplaceSafely)
{
    EXPECT_EQ(ExchangeFormatOf("a/b.IPUZ"), TExchangeFormat::Ipuz);
    EXPECT_EQ(ExchangeFormatOf("b.puz"), TExchangeFormat::Puz);
    EXPECT_EQ(ExchangeFormatOf("b.kvw"), TExchangeFormat::Own);
    ScratchFolder folder;
    const auto ours = PlainGeneral();
    // Each format is exported to a file and imported back through the same extension-based choice.
    for (const char* name : {"general.ipuz", "general.puz"}) {
        TExchangeReport written;
        ASSERT_TRUE(ExportPuzzle(*ours, folder.File(name), written)) << written.Error;
        TRindo back;
        back.NewPuzzle(4, 4);
        TExchangeReport read;
        ASSERT_TRUE(ImportPuzzle(folder.File(name), back, read)) << read.Error;
        ExpectSameExchangedPuzzle(*ours, back);
    }
}

} // namespace

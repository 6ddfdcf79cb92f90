// Truncated, garbled and hostile files fail to load without crashing, hanging
// or allocating more than the file holds, and leave a puzzle that is safe to
// draw and edit.
#include "PuzzleFileTestSupport.h"

#include "files/PuzzleFile.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace rindo;
using namespace rindo::test;

namespace {

const char* const PuzzleHeader = "Pelko's Rindo ver. 3.0_File\r\n";

// Every picture block inside the puzzle and every picture part inside the
// block of the picture square its offsets lead to.
void ExpectSafeToUse(const TRindo& r)
{
    // These checks are ASSERTs so that a size out of range stops the helper before the cell loop
    // reads through it.
    ASSERT_GE(r.Width, 0);
    ASSERT_LE(r.Width, MaxPuzzleSize);
    ASSERT_GE(r.Height, 0);
    ASSERT_LE(r.Height, MaxPuzzleSize);
    EXPECT_GE(r.ClueRows, 1);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const TCellSlot& slot = r.Cell(x, y);
            EXPECT_LE(slot.Kind, ckMargin);
            // A square holds data exactly when its kind is not empty.
            EXPECT_EQ(slot.Kind == ckEmpty, !slot.Data);
            if (const TPictureCell* p = slot.As<TPictureCell>()) {
                EXPECT_GE(p->CellsWide, 1);
                EXPECT_GE(p->CellsHigh, 1);
                // A picture's block, counted from its own corner, has to fit within the grid.
                EXPECT_LE(x + p->CellsWide, r.Width);
                EXPECT_LE(y + p->CellsHigh, r.Height);
                EXPECT_TRUE(std::isfinite(p->Scale));
            }
            if (const TPicturePart* part = slot.As<TPicturePart>()) {
                // A part's offsets lead back to the picture square that owns it. For example, a
                // part at 1,0 with offsets 1,0 leads to 0,0, which must hold a picture at least 2
                // squares wide.
                const int px = x - part->OffsetX, py = y - part->OffsetY;
                ASSERT_TRUE(r.Inside(px, py)) << x << "," << y;
                const TPictureCell* p = r.Cell(px, py).As<TPictureCell>();
                ASSERT_NE(p, nullptr) << x << "," << y;
                EXPECT_LT(part->OffsetX, p->CellsWide);
                EXPECT_LT(part->OffsetY, p->CellsHigh);
            }
        }
}

// Starts from a fresh 10 x 10 puzzle and loads path into it. It checks the result is usable
// whether or not the load worked, and returns true when the load failed.
bool LoadFails(const std::string& path, TRindo& r)
{
    r.NewPuzzle(10, 10);
    r.FileName = path;
    const bool loaded = LoadFromFile(r);
    ExpectSafeToUse(r);
    return !loaded;
}

std::vector<StoredSquare> LetterGrid()
{
    // Nine letter squares, which make up the 3 x 3 grid the picture cases below build on.
    return std::vector<StoredSquare>(9, StoredSquare{ckLetter, TNBetu{}});
}

void WritePuzzle(const std::string& path, const StoredSettings& s, const std::vector<StoredSquare>& squares)
{
    // Lays out a version 3.0 puzzle in this order: header, a zero int, the settings, the squares,
    // four ints and ten default page items.
    RawFile f(path, PuzzleHeader);
    f.Int(0);
    WriteSettings(f, s, Layout::v30);
    WriteSquares(f, squares);
    f.Int(1);
    f.Int(1);
    f.Int(-1);
    f.Int(-1);
    for (int i = 0; i < 10; ++i)
        f.PageItem(TPageItem{});
}

std::vector<StoredSquare> WithPicture(TPictureCell picture, TPicturePart part)
{
    std::vector<StoredSquare> squares = LetterGrid();
    // Puts a picture at 0,0 and a part at 1,0 next to it. The cases vary the picture's size and
    // the part's offsets.
    squares[0] = {ckPicture, picture};
    squares[1] = {ckPicturePart, part};
    return squares;
}

struct DamagedCase {
    const char* Name;
    std::function<void(const std::string& path)> Write;
};

StoredSettings SizedSettings(int32_t width, int32_t height)
{
    StoredSettings s;
    s.Width = width;
    s.Height = height;
    return s;
}

// Each entry writes one hostile file. Every one must fail to load and leave a puzzle that passes
// ExpectSafeToUse.
const DamagedCase DamagedCases[] = {
    {"width 0", [](auto& p) { WritePuzzle(p, SizedSettings(0, 3), {}); }},
    {"width 51", [](auto& p) { WritePuzzle(p, SizedSettings(51, 3), {}); }},
    {"height 2", [](auto& p) { WritePuzzle(p, SizedSettings(3, 2), {}); }},
    {"negative width", [](auto& p) { WritePuzzle(p, SizedSettings(INT_MIN, 3), {}); }},
    {"huge header length",
     [](auto& p) { WriteBytes(p, {0xFF, 0xFF, 0xFF, 0x7F, 'P', 'e', 'l', 'k', 'o'}); }},
    {"unknown header", [](auto& p) { RawFile f(p, "Pelko's Rindo ver. 4.0 File\r\n"); }},
    {"string length 0x7FFFFFFF",
     [](auto& p) {
         // Writes the leading fields by hand, so that a string length of 0x7FFFFFFF follows with
         // only 100 bytes behind it. The load must fail instead of reserving what the length
         // claims.
         RawFile f(p, PuzzleHeader);
         f.Int(0);
         for (int i = 0; i < 3; ++i)
             f.Byte(0);
         for (int i = 0; i < 4; ++i)
             f.Int(0);
         for (int i = 0; i < 3; ++i)
             f.Byte(0);
         f.Int(0x7FFFFFFF); // WordListExtra
         f.Str(std::string(100, 'x'));
     }},
    {"negative string length",
     [](auto& p) {
         StoredSettings s;
         RawFile f(p, PuzzleHeader);
         f.Int(0);
         WriteSettings(f, s, Layout::v30);
         f.Byte(ckClue);
         // A clue square whose text length is negative.
         f.Int(-3);
     }},
    {"page item text 0x7FFFFFFF",
     [](auto& p) {
         // A printer style file that claims a page item text of 0x7FFFFFFF bytes and then ends.
         RawFile f(p, "Pelko's Rindo ver. 3.0 Printer_Style\r\n");
         f.Int(0);
         f.Int(100);
         f.Int(100);
         for (int i = 0; i < 5; ++i)
             f.Int(0);
         f.Int(0x7FFFFFFF);
     }},
    {"kind byte 7",
     [](auto& p) {
         auto squares = LetterGrid();
         // Kind 7 lies past ckMargin, the highest kind ExpectSafeToUse allows.
         squares[4] = {static_cast<TCellKind>(7), std::nullopt};
         WritePuzzle(p, StoredSettings{}, squares);
     }},
    {"clue rows 0",
     [](auto& p) {
         StoredSettings s;
         s.ClueRows = 0;
         WritePuzzle(p, s, LetterGrid());
     }},
    {"picture wider than the grid",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 100, 1}, {1, 0})); }},
    {"picture of no squares",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 0, -4}, {1, 0})); }},
    {"picture higher than the grid",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 2, INT_MAX}, {1, 0})); }},
    {"picture scale not a number",
     [](auto& p) {
         TPictureCell picture{"", 2, 1};
         picture.Scale = std::numeric_limits<double>::quiet_NaN();
         WritePuzzle(p, StoredSettings{}, WithPicture(picture, {1, 0}));
     }},
    {"part offset far outside",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 2, 1}, {1000, 0})); }},
    {"part offset negative",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 2, 1}, {-1, 0})); }},
    {"part offset INT_MIN",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 2, 1}, {INT_MIN, INT_MIN})); }},
    {"part offset zero",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 2, 1}, {0, 0})); }},
    {"part outside its picture's block",
     [](auto& p) { WritePuzzle(p, StoredSettings{}, WithPicture({"", 1, 1}, {1, 0})); }},
    {"part of a letter square",
     [](auto& p) {
         auto squares = LetterGrid();
         squares[4] = {ckPicturePart, TPicturePart{1, 1}};
         WritePuzzle(p, StoredSettings{}, squares);
     }},
};

} // namespace

TEST(DamagedFiles, CraftedFilesFailCleanly)
{
    ScratchFolder dir;
    for (const DamagedCase& c : DamagedCases) {
        // SCOPED_TRACE adds the case name to every failure from the checks nested below.
        SCOPED_TRACE(c.Name);
        const std::string path = dir.File("damaged.kvw");
        c.Write(path);
        TRindo r;
        EXPECT_TRUE(LoadFails(path, r));
    }
}

TEST(DamagedFiles, SizeOutOfRangeLeavesAnEmptyGrid)
{
    ScratchFolder dir;
    // Width 51 is refused, so the grid is left at 0 x 0 rather than the 10 x 10 that LoadFails
    // starts from.
    WritePuzzle(dir.File("p.kvw"), SizedSettings(51, 3), LetterGrid());
    TRindo r;
    ASSERT_TRUE(LoadFails(dir.File("p.kvw"), r));
    EXPECT_EQ(r.Width, 0);
    EXPECT_EQ(r.Height, 0);
}

TEST(DamagedFiles, UnknownHeaderClearsTheFileName)
{
    ScratchFolder dir;
    { RawFile f(dir.File("p.kvw"), "Some other file\r\n"); }
    TRindo r;
    ASSERT_TRUE(LoadFails(dir.File("p.kvw"), r));
    // The file name that LoadFails set is cleared when the header is not recognised.
    EXPECT_EQ(r.FileName, "");
}

TEST(DamagedFiles, BrokenPicturesAreMendedNotTrusted)
{
    ScratchFolder dir;
    WritePuzzle(dir.File("p.kvw"), StoredSettings{}, WithPicture({"", 100, 1}, {1, 0}));
    TRindo r;
    ASSERT_TRUE(LoadFails(dir.File("p.kvw"), r));
    // A picture 100 wide is cut down to the 3 squares the grid has from its corner, and its part
    // stays. The load still reports failure.
    EXPECT_EQ(r.Cell(0, 0).As<TPictureCell>()->CellsWide, 3);
    EXPECT_EQ(r.Cell(1, 0).Kind, ckPicturePart);

    WritePuzzle(dir.File("p.kvw"), StoredSettings{}, WithPicture({"", 2, 1}, {1000, 0}));
    ASSERT_TRUE(LoadFails(dir.File("p.kvw"), r));
    // A part whose offset leads outside the grid becomes a margin square.
    EXPECT_EQ(r.Cell(1, 0).Kind, ckMargin);
}

TEST(DamagedFiles, EveryTruncationFails)
{
    ScratchFolder dir;
    // Saves a fully filled puzzle in both formats, then loads every prefix of its bytes, from none
    // up to one byte short. Each prefix must fail.
    for (int type : {ftPuzzle, ftPrinterStyle}) {
        TRindo full;
        FillEverything(full);
        ASSERT_TRUE(SaveToFile(full, dir.File("full"), type));
        const std::vector<uint8_t> bytes = FileBytes(dir.File("full"));
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            WriteBytes(dir.File("cut"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
            TRindo r;
            ASSERT_TRUE(LoadFails(dir.File("cut"), r)) << "type " << type << " cut at " << cut;
        }
    }
}

TEST(DamagedFiles, GarbageAfterAValidHeaderFails)
{
    ScratchFolder dir;
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    std::mt19937 random(20240607);
    for (const char* header :
         {PuzzleHeader, "Pelko's Rindo ver. 2.0 Style\r\n", "Pelko's Rindo ver. 3.0 Printer_Style\r\n"})
        for (size_t length : {4u, 40u, 400u, 40000u})
            for (int round = 0; round < 10; ++round) {
                {
                    RawFile f(dir.File("garbage"), header);
                    for (size_t i = 0; i < length; ++i)
                        f.Byte(static_cast<uint8_t>(random()));
                }
                TRindo r;
                ASSERT_TRUE(LoadFails(dir.File("garbage"), r)) << header << " " << length << " " << round;
            }
}

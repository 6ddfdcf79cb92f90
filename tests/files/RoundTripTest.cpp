// Files written by SaveToFile and read back by LoadFromFile.
#include "PuzzleFileTestSupport.h"

#include "files/PictureNames.h"
#include "files/PuzzleFile.h"
#include "files/PuzzleFileHeaders.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace rindo;
using namespace rindo::test;

namespace {

struct Loaded {
    TGDB Lexicon;
    TRindo Puzzle;
    bool Ok = false;
    // Loads path into a different 4 x 4 puzzle scrolled away from the origin.
    explicit Loaded(const std::string& path)
    {
        Puzzle.Lexicon = &Lexicon;
        Puzzle.NewPuzzle(4, 4);
        Puzzle.ScrollX = 1;
        Puzzle.Cursor = {3, 3};
        Puzzle.FileName = path;
        // Ok holds LoadFromFile's result; tests ASSERT on it before comparing anything.
        Ok = LoadFromFile(Puzzle);
    }
};

struct Filled {
    TGDB Lexicon;
    TRindo Puzzle;
    Filled()
    {
        Puzzle.Lexicon = &Lexicon;
        FillEverything(Puzzle);
        Lexicon.SetLexiconWeightsText("0=100\r\n3=25");
        // Leaves the puzzle unsaved, so tests can see whether a save clears the modified flag.
        MakeUnsaved(Puzzle);
    }
};

std::string HeaderOf(const std::string& path)
{
    const auto header = ReadPuzzleFileHeader(path);
    // An unreadable header gives an empty string, which matches none of the expected headers.
    return header ? header->Text : "";
}

} // namespace

TEST(RoundTrip, PuzzleFileRestoresEverything)
{
    ScratchFolder dir;
    Filled original;
    const std::string path = dir.File("all.kvw");
    ASSERT_TRUE(SaveToFile(original.Puzzle, path, ftPuzzle));
    EXPECT_FALSE(original.Puzzle.Modified());
    EXPECT_EQ(HeaderOf(path), "Pelko's Rindo ver. 3.0_File\r\n");

    Loaded copy(path);
    ASSERT_TRUE(copy.Ok);
    ExpectSameSettings(copy.Puzzle, original.Puzzle);
    ExpectSameGrid(copy.Puzzle, original.Puzzle);
    ExpectSamePageLayout(copy.Puzzle, original.Puzzle);
    EXPECT_EQ(copy.Puzzle.NextMarkNumber, 2);
    EXPECT_EQ(copy.Puzzle.NextCircleNumber, 2);
    EXPECT_EQ(copy.Lexicon.GetLexiconWeightsText(), "0=100\r\n3=25");
    EXPECT_EQ(copy.Puzzle.FileName, path);
    // A puzzle file resets the scroll and cursor to the origin; a printer style keeps them, as the
    // PrinterStyleCarriesOnlyThePageLayout test shows.
    EXPECT_EQ(copy.Puzzle.ScrollX, 0);
    EXPECT_EQ(copy.Puzzle.Cursor, (TPoint{}));
}

TEST(RoundTrip, SeedDiffersBetweenSavesButContentDoesNot)
{
    ScratchFolder dir;
    Filled original;
    ASSERT_TRUE(SaveToFile(original.Puzzle, dir.File("a.kvw"), ftPuzzle));
    ASSERT_TRUE(SaveToFile(original.Puzzle, dir.File("b.kvw"), ftPuzzle));
    // The two saves differ byte for byte because each save scrambles with its own seed, yet both
    // decode to the same grid.
    EXPECT_NE(FileBytes(dir.File("a.kvw")), FileBytes(dir.File("b.kvw")));
    Loaded a(dir.File("a.kvw")), b(dir.File("b.kvw"));
    ASSERT_TRUE(a.Ok && b.Ok);
    ExpectSameGrid(a.Puzzle, b.Puzzle);
}

// The saved puzzle has no lexicon, so loading it replaces the weights left from an earlier puzzle
// with empty text.
TEST(RoundTrip, PuzzleWithoutLexiconStoresEmptyWeights)
{
    ScratchFolder dir;
    TRindo original;
    original.NewPuzzle(4, 4);
    ASSERT_TRUE(SaveToFile(original, dir.File("plain.kvw"), ftPuzzle));
    TGDB lexicon;
    lexicon.SetLexiconWeightsText("from an earlier puzzle");
    TRindo copy;
    copy.Lexicon = &lexicon;
    copy.FileName = dir.File("plain.kvw");
    ASSERT_TRUE(LoadFromFile(copy));
    EXPECT_EQ(lexicon.GetLexiconWeightsText(), "");
}

TEST(RoundTrip, StyleFileBlanksContentButKeepsStructure)
{
    ScratchFolder dir;
    Filled original;
    Filled untouched;
    const std::string path = dir.File("look.kvs");
    ASSERT_TRUE(SaveToFile(original.Puzzle, path, ftStyle));
    EXPECT_EQ(HeaderOf(path), "Pelko's Rindo ver. 3.0_Style\r\n");
    EXPECT_TRUE(original.Puzzle.Modified()); // a style file is not the puzzle
    ExpectSameGrid(original.Puzzle, untouched.Puzzle); // the open puzzle keeps its content
    EXPECT_EQ(original.Puzzle.NextMarkNumber, 2);

    Loaded style(path);
    ASSERT_TRUE(style.Ok);
    const TRindo& r = style.Puzzle;
    EXPECT_EQ(r.FileName, "");
    ExpectSameSettings(r, original.Puzzle);
    ExpectSamePageLayout(r, original.Puzzle);
    // Both next numbers return to 1, because the style file holds no marks or circle numbers.
    EXPECT_EQ(r.NextMarkNumber, 1);
    EXPECT_EQ(r.NextCircleNumber, 1);

    const TNBetu& kept = *original.Puzzle.Letter(0, 0);
    const TNBetu& blank = *r.Letter(0, 0);
    // Content is blanked: the letter becomes a space, the second letter 0, and the circle and
    // definitions are cleared, while borders, colour, font and numbering are kept.
    EXPECT_EQ(blank.Letter, ' ');
    EXPECT_EQ(blank.Letter2, 0);
    EXPECT_EQ(blank.Circle, 0);
    EXPECT_EQ(blank.AcrossDefinition, "");
    EXPECT_EQ(blank.DownDefinition, "");
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(blank.Borders[side], kept.Borders[side]);
    EXPECT_EQ(blank.Color, kept.Color);
    EXPECT_EQ(blank.Given, kept.Given);
    EXPECT_EQ(blank.FontName, kept.FontName);
    EXPECT_EQ(blank.Reserved, kept.Reserved);
    EXPECT_EQ(blank.Number, kept.Number);
    EXPECT_EQ(blank.NumberShown, kept.NumberShown);
    EXPECT_EQ(blank.AcrossStart, kept.AcrossStart);
    EXPECT_EQ(blank.DownStart, kept.DownStart);
    EXPECT_EQ(r.Letter(1, 0)->Letter2, 0);
    EXPECT_EQ(r.Letter(1, 0)->MarkNumber, 0);
    EXPECT_EQ(r.Letter(2, 0)->CircleNumber, 0);
    // Turn and Number -1 count as structure and survive, while CircleNumber is cleared.
    EXPECT_EQ(r.Letter(2, 0)->Turn, 1);
    EXPECT_EQ(r.Letter(2, 0)->Number, -1);

    const TClueSquare* clue = r.Cell(3, 0).As<TClueSquare>();
    ASSERT_NE(clue, nullptr);
    // The clue's text becomes "Clue", while its arrows and font are kept.
    EXPECT_EQ(clue->Text, "Clue");
    EXPECT_EQ(clue->Arrows, arRight | arDown);
    EXPECT_EQ(clue->FontName, "Arial");
    EXPECT_EQ(r.Cell(4, 0).As<TBlackSquare>()->Hidden, 1);
    EXPECT_EQ(r.Cell(5, 0).As<TMarginCell>()->Color, 0x123456);
    EXPECT_EQ(r.Cell(0, 1).Kind, ckEmpty);
    const TPictureCell* picture = r.Cell(3, 2).As<TPictureCell>();
    ASSERT_NE(picture, nullptr);
    // The picture's file name is emptied, while its block size and scale are kept.
    EXPECT_EQ(picture->FileName, "");
    EXPECT_EQ(picture->CellsWide, 2);
    EXPECT_EQ(picture->Scale, 1.75);
    EXPECT_EQ(r.Cell(4, 3).As<TPicturePart>()->OffsetY, 1);
}

TEST(RoundTrip, PrinterStyleCarriesOnlyThePageLayout)
{
    ScratchFolder dir;
    Filled original;
    const std::string path = dir.File("page.kvp");
    ASSERT_TRUE(SaveToFile(original.Puzzle, path, ftPrinterStyle));
    EXPECT_EQ(HeaderOf(path), "Pelko's Rindo ver. 3.0 Printer_Style\r\n");

    // A new 4 x 4 puzzle matches what Loaded starts from, so it serves as the reference for the
    // unchanged grid and settings.
    TRindo before;
    before.NewPuzzle(4, 4);
    Loaded printer(path);
    ASSERT_TRUE(printer.Ok);
    ExpectSamePageLayout(printer.Puzzle, original.Puzzle);
    ExpectSameGrid(printer.Puzzle, before);
    ExpectSameSettings(printer.Puzzle, before);
    EXPECT_EQ(printer.Puzzle.FileName, "");
    // Scroll and cursor keep the values that Loaded set before the load.
    EXPECT_EQ(printer.Puzzle.ScrollX, 1);
    EXPECT_EQ(printer.Puzzle.Cursor, (TPoint{3, 3}));
}

TEST(PictureNames, StoredRelativeToThePuzzleFolder)
{
    struct Row {
        const char* Path;
        const char* Folder;
        const char* Stored;
    };
    // Names inside the folder are stored as "." plus the rest of the path with backslashes; other
    // names keep the full path with backslashes. The last row shows the check is by folder:
    // /home/u/puzzle/ shares a prefix with /home/u/puz but is not inside it.
    const Row rows[] = {
        {"/home/u/puz/sub/kep.bmp", "/home/u/puz/", ".sub\\kep.bmp"},
        {"/home/u/puz/kep.bmp", "/home/u/puz/", ".kep.bmp"},
        {"/home/u/other/kep.bmp", "/home/u/puz/", "\\home\\u\\other\\kep.bmp"},
        {"/home/u/puzzle/kep.bmp", "/home/u/puz/", "\\home\\u\\puzzle\\kep.bmp"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StoredPictureName(row.Path, row.Folder), row.Stored);
        EXPECT_EQ(LoadedPictureName(row.Stored, row.Folder), row.Path);
    }
    // A relative name resolves against whatever folder the puzzle is loaded from.
    EXPECT_EQ(LoadedPictureName(".sub\\kep.bmp", "/moved/"), "/moved/sub/kep.bmp");
    // A drive path keeps its drive letter; only its backslashes become slashes.
    EXPECT_EQ(LoadedPictureName("C:\\kepek\\a.bmp", "/f/"), "C:/kepek/a.bmp");
}

// Picture names are the puzzle's code page 1250 text; the folder comes from the
// file system in UTF-8 and is joined to them as text.
TEST(PictureNames, AnAccentedPuzzleFolderIsJoinedAsText)
{
    const std::string folder = "/home/u/\xC3\x9Aj rejtv\xC3\xA9nyek/"; // "Új rejtvények/"
    const std::string picture = "/home/u/\xDAj rejtv\xE9nyek/k\xE9p.bmp";
    // The folder and picture strings differ in the bytes of the accented letters, yet the picture
    // is stored relative to the folder and read back to the same name.
    EXPECT_EQ(StoredPictureName(picture, folder), ".k\xE9p.bmp");
    EXPECT_EQ(LoadedPictureName(".k\xE9p.bmp", folder), picture);
}

TEST(PictureNames, PuzzleMovedWithItsPicturesFindsThem)
{
    ScratchFolder dir;
    std::filesystem::create_directories(dir.File("old/sub"));
    std::filesystem::create_directories(dir.File("new"));
    Filled original;
    // The picture sits in a subfolder of old/, so its name is stored relative to the puzzle.
    original.Puzzle.Cell(3, 2).As<TPictureCell>()->FileName = dir.File("old/sub/kep.bmp");
    ASSERT_TRUE(SaveToFile(original.Puzzle, dir.File("old/p.kvw"), ftPuzzle));
    // Only the puzzle file moves; the expected new/sub name shows that the relative name is
    // resolved against the new folder.
    std::filesystem::rename(dir.File("old/p.kvw"), dir.File("new/p.kvw"));

    Loaded moved(dir.File("new/p.kvw"));
    ASSERT_TRUE(moved.Ok);
    EXPECT_EQ(moved.Puzzle.Cell(3, 2).As<TPictureCell>()->FileName, dir.File("new/sub/kep.bmp"));
}

TEST(PictureNames, PictureOutsideThePuzzleFolderKeepsItsFullPath)
{
    ScratchFolder dir;
    Filled original; // its picture lies in /pictures
    ASSERT_TRUE(SaveToFile(original.Puzzle, dir.File("p.kvw"), ftPuzzle));
    Loaded copy(dir.File("p.kvw"));
    ASSERT_TRUE(copy.Ok);
    // The picture lies outside the scratch folder, so its full name comes back unchanged.
    EXPECT_EQ(copy.Puzzle.Cell(3, 2).As<TPictureCell>()->FileName, "/pictures/k\xE9p.bmp");
}

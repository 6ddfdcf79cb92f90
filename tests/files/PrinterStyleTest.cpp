// Printer styles against the open puzzle: loading one changes only the page
// layout, as one undo step, and refuses any other file; saving any file but
// the puzzle leaves its unsaved state.
#include "PuzzleFileTestSupport.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

using namespace rindo;
using namespace rindo::test;

namespace {

// An edited puzzle with a name and a square change to undo.
struct OpenPuzzle {
    // Declared before Puzzle, so the lexicon is built before the puzzle that points at it and is
    // destroyed after it.
    TGDB Lexicon;
    TRindo Puzzle;
    OpenPuzzle()
    {
        Puzzle.Lexicon = &Lexicon;
        Puzzle.NewPuzzle(5, 5);
        Puzzle.FileName = "/puzzles/own.kvw";
        // This single edit leaves the puzzle unsaved with UndoCount 1, which the refusal cases
        // expect unchanged, and puts the 'K' that the undo check looks for at (1, 1).
        TEdit(Puzzle).Change<TNBetu>(1, 1, [](TNBetu& s) { s.Letter = 'K'; });
    }
};

TEST(PrinterStyle, LoadingReplacesOnlyThePageLayoutAsOneStep)
{
    ScratchFolder dir;
    TRindo layout;
    FillEverything(layout);
    const std::string path = dir.File("page.kvp");
    ASSERT_TRUE(SaveToFile(layout, path, ftPrinterStyle));

    // Both fixtures are built the same way; untouched stands for the state before the load,
    // because open is changed in place.
    OpenPuzzle open, untouched;
    TRindo& r = open.Puzzle;
    const TRindo* before = &untouched.Puzzle;
    // The count is taken before the load, so exactly one added step can be checked.
    const int32_t steps = r.UndoCount;
    ASSERT_EQ(LoadPrinterStyle(r, path), TPrinterStyleLoad::Loaded);

    ExpectSamePageLayout(r, layout);
    ExpectSameGrid(r, *before);
    ExpectSameSettings(r, *before);
    EXPECT_EQ(r.FileName, "/puzzles/own.kvw");
    EXPECT_EQ(r.UndoCount, steps + 1);
    EXPECT_TRUE(r.Modified());

    // One Undo restores the fixture's page layout and one Redo brings back the file's, so the
    // whole load is a single reversible step.
    r.Undo();
    ExpectSamePageLayout(r, *before);
    EXPECT_EQ(r.Letter(1, 1)->Letter, 'K'); // the earlier step stays
    r.Redo();
    ExpectSamePageLayout(r, layout);
}

TEST(PrinterStyle, AnyOtherFileIsRefusedAndChangesNothing)
{
    ScratchFolder dir;
    TRindo other;
    FillEverything(other);
    ASSERT_TRUE(SaveToFile(other, dir.File("other.kvw"), ftPuzzle));
    ASSERT_TRUE(SaveToFile(other, dir.File("other.kvs"), ftStyle));
    ASSERT_TRUE(SaveToFile(other, dir.File("cut.kvp"), ftPrinterStyle));
    std::vector<uint8_t> bytes = FileBytes(dir.File("cut.kvp"));
    // Dropping the last 30 bytes keeps a valid header but ends the body early, so the expected
    // result is Unreadable rather than NotAPrinterStyle.
    bytes.resize(bytes.size() - 30);
    WriteBytes(dir.File("cut.kvp"), bytes);
    // Five bytes with no recognisable header are also Unreadable, like missing.kvp, which is never
    // written.
    WriteBytes(dir.File("text.kvp"), {'h', 'e', 'l', 'l', 'o'});

    const struct {
        const char* Name;
        TPrinterStyleLoad Result;
    } cases[] = {
        {"other.kvw", TPrinterStyleLoad::NotAPrinterStyle},
        {"other.kvs", TPrinterStyleLoad::NotAPrinterStyle},
        {"cut.kvp", TPrinterStyleLoad::Unreadable},
        {"text.kvp", TPrinterStyleLoad::Unreadable},
        {"missing.kvp", TPrinterStyleLoad::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenPuzzle open, untouched;
        TRindo& r = open.Puzzle;
        const TRindo* before = &untouched.Puzzle;
        EXPECT_EQ(LoadPrinterStyle(r, dir.File(c.Name)), c.Result);
        ExpectSamePageLayout(r, *before);
        ExpectSameGrid(r, *before);
        ExpectSameSettings(r, *before);
        EXPECT_EQ(r.FileName, "/puzzles/own.kvw");
        // A refused load pushes no undo or redo step; only the fixture's own edit remains.
        EXPECT_EQ(r.UndoCount, 1);
        EXPECT_EQ(r.RedoCount, 0);
        EXPECT_TRUE(r.Modified());
    }
}

// Saving adds no undo step in any case; only an ftPuzzle save clears the modified flag.
TEST(PrinterStyle, OnlyAPuzzleFileSavedMakesThePuzzleClean)
{
    ScratchFolder dir;
    const struct {
        TFileType Type;
        const char* Name;
        bool ModifiedAfter;
    } cases[] = {
        {ftPuzzle, "p.kvw", false},
        {ftStyle, "s.kvs", true},
        {ftPrinterStyle, "l.kvp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenPuzzle open;
        TRindo& r = open.Puzzle;
        ASSERT_TRUE(SaveToFile(r, dir.File(c.Name), c.Type));
        EXPECT_EQ(r.Modified(), c.ModifiedAfter);
        EXPECT_EQ(r.UndoCount, 1);
    }
}

} // namespace

// Recovery copies written by a run, and claimed once that run is gone.
#include "PuzzleFileTestSupport.h"

#include "base/Version.h"
#include "files/PuzzleFile.h"
#include "files/RecoveryCopies.h"
#include "lexicon/GDB.h"
#include "model/PuzzleCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

using namespace rindo;
using namespace rindo::test;

namespace {

namespace fs = std::filesystem;

// An unsaved puzzle with every setting, square kind and page item, a picture
// beside its file, and lexicon weights.
struct Unsaved {
    // Declared before Puzzle, so the lexicon outlives the puzzle that points at it.
    TGDB Lexicon;
    TRindo Puzzle;
    Unsaved()
    {
        Puzzle.Lexicon = &Lexicon;
        FillEverything(Puzzle);
        Puzzle.FileName = "/pictures/puzzle.kvw"; // the picture lies beside it
        // The weights are set on the lexicon, not the puzzle, so a copy must carry the lexicon's
        // weights text to restore them.
        Lexicon.SetLexiconWeightsText("0=100\r\n3=25");
        // MakeUnsaved runs last, so the puzzle is unsaved while still holding the values set
        // above.
        MakeUnsaved(Puzzle);
    }
};

// A run that writes one copy of puzzle and then ends as a crash would end it:
// its lock goes, its files stay.
std::string CrashedRun(const std::string& folder, const TRindo& puzzle)
{
    TRecoveryRun run(folder);
    EXPECT_TRUE(run.Write(TPuzzleCopy(puzzle)));
    // The id is read while run is still alive; after return, only this string identifies the copy.
    return run.Id();
}

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode writes "\n" and "\r\n" byte for byte, and the temporary stream closes at the end
    // of the statement.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Ids(const TLeftCopies& left)
{
    // Keeps the order of Copies, so tests can check the newest-first order.
    std::vector<std::string> ids;
    for (const TLeftCopy& copy : left.Copies)
        ids.push_back(copy.Id);
    return ids;
}

} // namespace

TEST(RecoveryCopies, ACopyLeftByAGoneRunBringsBackEverythingTheFileStores)
{
    ScratchFolder dir;
    const std::string folder = dir.File("recovery/");
    Unsaved original;
    const std::string id = CrashedRun(folder, original.Puzzle);

    const TLeftCopies left = ClaimLeftCopies(folder);
    ASSERT_EQ(Ids(left), std::vector<std::string>{id});
    EXPECT_TRUE(left.Damaged.empty());
    const TLeftCopy& copy = left.Copies[0];
    EXPECT_EQ(copy.Record.OriginalPath, "/pictures/puzzle.kvw");
    EXPECT_EQ(copy.Record.Version, ProgramVersion());
    // Only the length of Written is checked, because its value depends on when the run wrote the
    // copy.
    EXPECT_EQ(copy.Record.Written.size(), std::string("2026-12-16T14:03:05Z").size());

    const TRindo& back = copy.Puzzle->Puzzle();
    ExpectSameSettings(back, original.Puzzle);
    ExpectSameGrid(back, original.Puzzle); // the picture found beside the original file
    ExpectSamePageLayout(back, original.Puzzle);
    EXPECT_EQ(back.NextMarkNumber, original.Puzzle.NextMarkNumber);
    EXPECT_EQ(back.FileName, "/pictures/puzzle.kvw");
    EXPECT_EQ(copy.Puzzle->GetLexiconWeightsText(), "0=100\r\n3=25");

    // Opened in place of another puzzle, it is that puzzle, weights and all.
    TGDB lexicon;
    TRindo opened;
    opened.Lexicon = &lexicon;
    // A 12 x 9 grid differs from the copy's 6 x 5, so the grid comparison passing shows that
    // CopyTo replaced the size as well.
    opened.NewPuzzle(12, 9);
    copy.Puzzle->CopyTo(opened);
    ExpectSameGrid(opened, original.Puzzle);
    ExpectSamePageLayout(opened, original.Puzzle);
    EXPECT_EQ(lexicon.GetLexiconWeightsText(), "0=100\r\n3=25");
}

TEST(RecoveryCopies, ARunningProgramsCopyIsNeverClaimedAndAClaimHoldsOthersOff)
{
    ScratchFolder dir;
    const std::string folder = dir.File("recovery/");
    Unsaved original;
    {
        TRecoveryRun running(folder);
        ASSERT_TRUE(running.Write(TPuzzleCopy(original.Puzzle)));
        EXPECT_TRUE(fs::exists(folder + running.Id() + ".kvw"));
        // The claim runs while running is still alive inside this block.
        EXPECT_TRUE(ClaimLeftCopies(folder).Copies.empty()) << "taken from a program that still runs";
    }
    TLeftCopies first = ClaimLeftCopies(folder);
    ASSERT_EQ(first.Copies.size(), 1u);
    // A second claim made while first still holds its copies gets nothing.
    EXPECT_TRUE(ClaimLeftCopies(folder).Copies.empty()) << "offered by two programs at once";
    // Resetting first releases its claim, and the same copy is offered again.
    first = {};
    EXPECT_EQ(ClaimLeftCopies(folder).Copies.size(), 1u) << "a released claim keeps the copy";
}

TEST(RecoveryCopies, RemovingTheRunsCopyLeavesNothingAndTheNextWriteStartsAfresh)
{
    ScratchFolder dir;
    const std::string folder = dir.File("recovery/");
    Unsaved original;
    TRecoveryRun run(folder);
    ASSERT_TRUE(run.Write(TPuzzleCopy(original.Puzzle)));
    run.Remove();
    EXPECT_TRUE(fs::is_empty(folder));
    // A write after Remove recreates the copy; the .txt file is checked to show the record
    // returned too.
    ASSERT_TRUE(run.Write(TPuzzleCopy(original.Puzzle)));
    EXPECT_TRUE(fs::exists(folder + run.Id() + ".txt"));
    run.Remove();
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(RecoveryCopies, SeveralGoneRunsAreListedNewestFirst)
{
    ScratchFolder dir;
    const std::string folder = dir.File("recovery/");
    Unsaved original;
    const std::string older = CrashedRun(folder, original.Puzzle);
    const std::string newer = CrashedRun(folder, original.Puzzle);
    TRecoveryRecord record{"/x/older.kvw", "2020-01-02T03:04:05Z", "3.0.0"};
    // The older run's record gets an earlier Written value, and the claim is then expected to list
    // the newer run first.
    WriteText(folder + older + ".txt", RecordText(record));
    EXPECT_EQ(Ids(ClaimLeftCopies(folder)), (std::vector<std::string>{newer, older}));
}

TEST(RecoveryCopies, ACrashInTheMiddleOfAWriteLeavesThePreviousCopy)
{
    ScratchFolder dir;
    const std::string folder = dir.File("recovery/");
    Unsaved original;
    const std::string id = CrashedRun(folder, original.Puzzle);
    // What a write cut short leaves beside the copy: temporary files, never renamed.
    WriteText(folder + id + ".kvw.Ab12Cd", "Pelko's Rindo ver. 3.0_File\r\n");
    WriteText(folder + id + ".txt.Ef34Gh", "Rindo recovery copy\npath=");

    const TLeftCopies left = ClaimLeftCopies(folder);
    ASSERT_EQ(Ids(left), std::vector<std::string>{id});
    EXPECT_TRUE(left.Damaged.empty());
    ExpectSameGrid(left.Copies[0].Puzzle->Puzzle(), original.Puzzle);

    // Deleting by id also removes the two temporary files beside the copy.
    DeleteRecoveryCopy(folder, id);
    EXPECT_TRUE(fs::is_empty(folder)) << "the leftovers go with the copy";
}

TEST(RecoveryCopies, ADamagedCopyIsReportedAndNeverOffered)
{
    ScratchFolder dir;
    Unsaved original;
    const std::string record = RecordText({"/p/a.kvw", "2026-01-01T00:00:00Z", "3.0.0"});
    struct Case {
        const char* what;
        std::function<void(const std::string& base)> damage;
    };
    const Case cases[] = {
        {"record of another program", [](const std::string& base) { WriteText(base + ".txt", "Other\npath=\n"); }},
        {"record cut short",
         [&](const std::string& base) { WriteText(base + ".txt", record.substr(0, record.find("written"))); }},
        {"record with a bad escape",
         [](const std::string& base) {
             WriteText(base + ".txt", "Rindo recovery copy\npath=%ZZ\nwritten=2026-01-01T00:00:00Z\nversion=3\n");
         }},
        {"record with more lines", [&](const std::string& base) { WriteText(base + ".txt", record + "more=1\n"); }},
        {"puzzle missing", [](const std::string& base) { fs::remove(base + ".kvw"); }},
        {"puzzle cut short",
         [](const std::string& base) { fs::resize_file(base + ".kvw", fs::file_size(base + ".kvw") / 2); }},
        {"a style file instead of a puzzle",
         [&](const std::string& base) { ASSERT_TRUE(SaveToFile(original.Puzzle, base + ".kvw", ftStyle)); }},
    };
    for (const Case& c : cases) {
        // Each case uses its own folder and its own crashed run, so the damage in one case cannot
        // affect another case's claim.
        const std::string folder = dir.File(std::string(c.what) + "/");
        const std::string id = CrashedRun(folder, original.Puzzle);
        c.damage(folder + id);
        const TLeftCopies left = ClaimLeftCopies(folder);
        EXPECT_TRUE(left.Copies.empty()) << c.what;
        ASSERT_EQ(left.Damaged.size(), 1u) << c.what;
        // Each damage report starts with the run's id followed by ": ".
        EXPECT_TRUE(left.Damaged[0].starts_with(id + ": ")) << c.what << ": " << left.Damaged[0];
        // A damaged copy's record is left in place, not deleted.
        EXPECT_TRUE(fs::exists(folder + id + ".txt")) << c.what << ": left where it is";
    }
}

TEST(RecoveryCopies, RecordKeepsAnyFileNameOnItsLine)
{
    // The path contains %, a newline, a carriage return and a backslash. The expected text below
    // writes them as %25, %0A, %0D and a plain backslash.
    const TRecoveryRecord record{"/a/100%\nb\r\\c.kvw", "2026-12-16T14:03:05Z", "3.0.0"};
    const std::string text = RecordText(record);
    EXPECT_EQ(text,
              "Rindo recovery copy\npath=/a/100%25%0Ab%0D\\c.kvw\nwritten=2026-12-16T14:03:05Z\nversion=3.0.0\n");
    TRecoveryRecord back;
    ASSERT_TRUE(ParseRecord(text, back));
    EXPECT_EQ(back.OriginalPath, record.OriginalPath);
    EXPECT_EQ(back.Written, record.Written);
    EXPECT_EQ(back.Version, record.Version);
}

TEST(RecoveryCopies, AnUntitledPuzzleKeepsItsPicturesWhole)
{
    ScratchFolder dir;
    const std::string folder = dir.File("recovery/");
    Unsaved original;
    // With no file name, the recorded original path is empty, and the grid comparison checks that
    // the picture cell's FileName comes back unchanged.
    original.Puzzle.FileName.clear();
    CrashedRun(folder, original.Puzzle);
    const TLeftCopies left = ClaimLeftCopies(folder);
    ASSERT_EQ(left.Copies.size(), 1u);
    EXPECT_EQ(left.Copies[0].Record.OriginalPath, "");
    ExpectSameGrid(left.Copies[0].Puzzle->Puzzle(), original.Puzzle);
}

TEST(RecoveryCopies, NoFolderNoCopies)
{
    ScratchFolder dir;
    // The folder was never created; the claim returns two empty lists and raises no error.
    const TLeftCopies left = ClaimLeftCopies(dir.File("never-made/"));
    EXPECT_TRUE(left.Copies.empty());
    EXPECT_TRUE(left.Damaged.empty());
}

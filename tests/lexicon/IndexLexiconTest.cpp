#include "LexiconFixture.h"

#include "lexicon/LexiconFormat.h"
#include "lexicon/LexiconOperations.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <algorithm>
#include <set>

using namespace rindo;
using namespace rindo::test;

namespace {

std::vector<std::string> LiveWords(const std::filesystem::path& path, int length)
{
    std::vector<std::string> words;
    for (const TWordRecord& r : DecodeWordFile(path, length))
        if (!(r.flags & 0x80))
            words.push_back(r.word);
    return words;
}

// The most memory the process has held at once.
long PeakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

TEST_F(LexiconTest, ReindexRebuildsTheSameIndexWithoutDeletedEntries)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(3, "Harmadik");
    ASSERT_TRUE(gdb_->AddEntry(0, 5, "Kis-asszony", "fiatal"));
    ASSERT_TRUE(gdb_->AddEntry(3, 10, "alma", ""));
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "Az alma", "|gyümölcs"));
    const std::vector<uint8_t> words10 = FileBytes(WordFile(10));
    const std::vector<uint8_t> runs = FileBytes(RunFile());

    TRecordingProgress progress;
    ASSERT_TRUE(ReindexLexicons(*gdb_, progress));
    // Lexicon 0 first, in file order, then lexicon 3: the same records as before.
    EXPECT_EQ(FileBytes(WordFile(10)), words10);
    EXPECT_EQ(FileBytes(RunFile()).size(), runs.size());
    const auto sixes = DecodeWordFile(WordFile(6), 6);
    ASSERT_EQ(sixes.size(), 1u);
    EXPECT_EQ(sixes[0].flags, WordWholeHeadword | 10); // a definition starting with "|" does not count
    EXPECT_THAT(LiveWords(WordFile(4), 4), ::testing::ElementsAre("ALMA", "ALMA"));
    EXPECT_TRUE(progress.warnings.empty());
    EXPECT_TRUE(progress.questions.empty());

    // Delete "Kis-asszony" through its run; a re-index leaves its words out for good.
    ASSERT_TRUE(gdb_->DeleteEntry(0, 240, 0));
    EXPECT_TRUE(LiveWords(WordFile(10), 10).empty());
    ASSERT_TRUE(ReindexLexicons(*gdb_, progress));
    EXPECT_FALSE(std::filesystem::exists(WordFile(10)));
    EXPECT_FALSE(std::filesystem::exists(WordFile(3)));
    EXPECT_THAT(LiveWords(WordFile(6), 6), ::testing::ElementsAre("AZALMA"));
    // The new runs lead to the new records: deleting again works through them.
    const auto fours = DecodeWordFile(WordFile(4), 4);
    ASSERT_EQ(fours.size(), 2u);
    ASSERT_TRUE(gdb_->DeleteEntry(fours[1].lexicon, fours[1].offset, fours[1].runStart));
    EXPECT_THAT(LiveWords(WordFile(4), 4), ::testing::ElementsAre("ALMA"));
    EXPECT_EQ(DecodeWordFile(WordFile(4), 4)[0].lexicon, 0);
}

TEST_F(LexiconTest, DamagedLexiconIsReportedAndRepairedOnlyWhenAsked)
{
    MakeLexicon(0, "Alap");
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "alma", "gyümölcs"));
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "korte", "gyümölcs"));
    std::vector<uint8_t> file = FileBytes(LexiconFile(0));
    const size_t second = 240 + DecodeEntry(file, 240).size;
    file.resize(second + 7); // cut inside the second record
    WriteBytes(LexiconFile(0), file);
    EXPECT_FALSE(gdb_->AddEntry(0, 10, "szilva", ""));

    for (bool answer : {false, true}) {
        gdb_->DeleteIndexFiles();
        TRecordingProgress progress;
        progress.answer = answer;
        EXPECT_EQ(gdb_->IndexLexicon(0, progress), TIndexOutcome::Damaged);
        EXPECT_THAT(progress.questions, ::testing::ElementsAre("T15|T13"));
        // The entries before the damage are indexed either way.
        EXPECT_THAT(LiveWords(WordFile(4), 4), ::testing::ElementsAre("ALMA"));
    }
    const std::vector<uint8_t> repaired = FileBytes(LexiconFile(0));
    ASSERT_EQ(repaired.size(), second + 4);
    EXPECT_TRUE(std::equal(repaired.begin(), repaired.begin() + long(second), file.begin()));
    EXPECT_EQ(U32(repaired, second), 0u);
    EXPECT_TRUE(gdb_->AddEntry(0, 10, "szilva", ""));
    TRecordingProgress progress;
    EXPECT_EQ(gdb_->IndexLexicon(0, progress), TIndexOutcome::Done);
}

TEST_F(LexiconTest, HostileLexiconFilesNeitherCrashNorAllocateWildly)
{
    MakeLexicon(0, "Alap");
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "alma", "gyümölcs"));
    const std::vector<uint8_t> good = FileBytes(LexiconFile(0));
    const long peakBefore = PeakMemoryKb();
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> bad = good;
        // Scramble a few bytes, including the name and entry lengths, or cut the file.
        for (int k = 0; k < 4; ++k)
            bad[32 + random() % (bad.size() - 32)] = uint8_t(random());
        if (round % 3 == 0)
            bad.resize(random() % bad.size());
        WriteBytes(LexiconFile(0), bad);
        gdb_->DeleteIndexFiles();
        gdb_->RefreshLexiconList();
        EXPECT_LE(gdb_->ReadLexiconEntry(0, 240).size(), bad.size()) << "round " << round;
        TRecordingProgress progress;
        progress.answer = round % 2 == 0;
        gdb_->IndexLexicon(0, progress);
        gdb_->AddEntry(0, 10, "szilva", "");
        gdb_->DeleteEntry(0, 240, 0);
        // Whatever was indexed points into the file, and the file grew by one
        // entry at most (a repair completes a header cut short, with its end mark).
        const uint64_t size = std::filesystem::exists(LexiconFile(0)) ? std::filesystem::file_size(LexiconFile(0)) : 0;
        const uint64_t repaired = std::max<uint64_t>(bad.size(), uint64_t(FirstEntryOffset + EndMarkerSize));
        EXPECT_LE(size, repaired + 64) << "round " << round;
        for (int length = 1; length <= MaxWordLength; ++length) {
            if (!std::filesystem::exists(WordFile(length)))
                continue;
            for (const TWordRecord& r : DecodeWordFile(WordFile(length), length)) {
                if (r.lexicon == 0) {
                    EXPECT_LT(r.offset, size) << "round " << round << ", " << r.word;
                }
            }
        }
    }
    // Reading a length field as it stands would have asked for up to 2 GB at once.
    EXPECT_LT(PeakMemoryKb() - peakBefore, 256 * 1024) << "kilobytes of peak memory added by the damaged files";

    // The intact file afterwards is indexed as if nothing had happened.
    WriteBytes(LexiconFile(0), good);
    gdb_->DeleteIndexFiles();
    gdb_->RefreshLexiconList();
    TRecordingProgress progress;
    EXPECT_EQ(gdb_->IndexLexicon(0, progress), TIndexOutcome::Done);
    EXPECT_THAT(LiveWords(WordFile(4), 4), ::testing::ElementsAre("ALMA"));

    // A headword index of garbage: deletion fails without touching other files.
    WriteBytes(RunFile(), std::vector<uint8_t>(64, 0xA5));
    EXPECT_FALSE(gdb_->DeleteEntry(0, 240, 1));
}

TEST_F(LexiconTest, UnreadableLexiconIsReported)
{
    TRecordingProgress progress;
    EXPECT_EQ(gdb_->IndexLexicon(2, progress), TIndexOutcome::Unreadable);
    EXPECT_THAT(progress.warnings, ::testing::ElementsAre("T36"));
}

TEST_F(LexiconTest, StoppedIndexingWritesNothing)
{
    MakeLexicon(0, "Alap");
    for (const char* w : {"alma", "korte", "szilva", "barack"})
        ASSERT_TRUE(gdb_->AddEntry(0, 10, w, ""));
    const auto index = FolderContents(root_ / "Index");
    TRecordingProgress progress;
    progress.stopAfter = 2;
    EXPECT_EQ(gdb_->IndexLexicon(0, progress), TIndexOutcome::Stopped);
    EXPECT_TRUE(progress.questions.empty());
    EXPECT_EQ(FolderContents(root_ / "Index"), index);
}

namespace {

void Restore(const std::filesystem::path& folder, const std::map<std::string, std::vector<uint8_t>>& contents)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : contents)
        if (name.ends_with('/'))
            std::filesystem::create_directories(folder / name);
        else
            WriteBytes(folder / name, bytes);
}

} // namespace

// Stopped at every point in turn, a re-index leaves the old index as it was or,
// once the new one is finished, the new one; never a mix, never a part.
TEST_F(LexiconTest, AStoppedReindexLeavesTheOldIndexOrTheFinishedNewOne)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(3, "Harmadik");
    ASSERT_TRUE(gdb_->AddEntry(0, 5, "Kis-asszony", "fiatal"));
    ASSERT_TRUE(gdb_->AddEntry(3, 10, "alma", ""));
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "Az alma", "gyumolcs"));
    ASSERT_TRUE(gdb_->DeleteEntry(0, 240, 0)); // the re-index drops its records
    const auto old = FolderContents(root_ / "Index");
    {
        TRecordingProgress progress;
        ASSERT_TRUE(ReindexLexicons(*gdb_, progress));
        EXPECT_TRUE(progress.stops.empty());
    }
    const auto rebuilt = FolderContents(root_ / "Index");
    ASSERT_NE(rebuilt, old);

    std::set<std::string> seen;
    for (long stopAfter = 0;; ++stopAfter) {
        Restore(root_ / "Index", old);
        TRecordingProgress progress;
        progress.stopAfter = stopAfter;
        const bool done = ReindexLexicons(*gdb_, progress);
        const auto index = FolderContents(root_ / "Index");
        if (progress.stops.empty()) {
            EXPECT_TRUE(done);
            EXPECT_EQ(index, rebuilt);
            break;
        }
        ASSERT_EQ(progress.stops.size(), 1u) << stopAfter;
        seen.insert(progress.stops[0]);
        if (progress.stops[0] == std::to_string(int(TStopOutcome::ReindexStopped)) + "|") {
            EXPECT_FALSE(done) << stopAfter;
            EXPECT_EQ(index, old) << stopAfter;
        } else {
            EXPECT_EQ(progress.stops[0], std::to_string(int(TStopOutcome::ReindexFinished)) + "|");
            EXPECT_TRUE(done) << stopAfter;
            EXPECT_EQ(index, rebuilt) << stopAfter;
        }
        // What is in the index is what the engine counts.
        gdb_->RefreshLexiconList();
        EXPECT_EQ(gdb_->IndexCount[4], int32_t(DecodeWordFile(WordFile(4), 4).size())) << stopAfter;
    }
    EXPECT_EQ(seen.size(), 2u);
}

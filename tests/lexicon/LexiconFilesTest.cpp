/*
 * Tests the layout and upkeep of lexicon files and their word and run indexes. A lexicon file
 * starts with a 32-byte text header, a seed at 32 and an encoded name record up to 240; entries
 * follow and a zero end marker closes it. AddEntry appends an entry, writes a record for each of
 * its words into the word file of that word's length, and writes a run listing those records;
 * DeleteEntry follows the run back to mark them. Lexicons are listed with number 0 first, then by
 * name.
 */
#include "LexiconFixture.h"

#include "lexicon/LexiconFormat.h"

#include <gmock/gmock.h>

using namespace rindo;
using namespace rindo::test;
using ::testing::ElementsAre;

namespace {

// The name is XOR-ed with a key stream seeded from the four bytes at offset 32, over bytes 36 to
// 239.
std::string DecodedName(const std::vector<uint8_t>& file)
{
    KeyStream key;
    key.Seed(U32(file, 32));
    std::string raw;
    for (size_t i = 36; i < 240; ++i)
        raw += char(file[i] ^ key.Next());
    return raw;
}

} // namespace

TEST_F(LexiconTest, NewLexiconFileHasHeaderNameRecordAndEndMarker)
{
    MakeLexicon(0, "Alap");
    const std::vector<uint8_t> file = FileBytes(LexiconFile(0));
    // 244 bytes: the 240-byte header and the four-byte end marker, with no entry yet.
    ASSERT_EQ(file.size(), 244u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 32), "Pelko's Rindo 3 Lexikon File\r\n\r\n");
    const std::string name = DecodedName(file);
    // The name record starts with its length, 200, then the name padded with spaces.
    EXPECT_EQ(U32(std::vector<uint8_t>(name.begin(), name.begin() + 4), 0), 200u);
    EXPECT_EQ(name.substr(4), "Alap" + std::string(196, ' '));
    EXPECT_EQ(U32(file, 240), 0u);
}

TEST_F(LexiconTest, LongNamesAreCutAndRenamingKeepsTheEntries)
{
    MakeLexicon(1, std::string(250, 'x'));
    // A name over 200 characters is cut to 200.
    EXPECT_EQ(gdb_->NameOf(1), std::string(200, 'x'));
    ASSERT_TRUE(gdb_->AddEntry(1, 10, "alma", "gyümölcs"));
    const std::vector<uint8_t> before = FileBytes(LexiconFile(1));

    ASSERT_TRUE(gdb_->RenameLexicon(1, "  Gyümölcsök  "));
    gdb_->RefreshLexiconList();
    EXPECT_EQ(gdb_->NameOf(1), "Gyümölcsök");
    const std::vector<uint8_t> after = FileBytes(LexiconFile(1));
    ASSERT_EQ(after.size(), before.size());
    // Renaming rewrites only the header; the entries from offset 240 keep every byte.
    EXPECT_TRUE(std::equal(after.begin() + 240, after.end(), before.begin() + 240));
    EXPECT_FALSE(gdb_->RenameLexicon(3, "missing"));
}

TEST_F(LexiconTest, ScanListsLexiconZeroFirstThenByNameAndIgnoresOtherFiles)
{
    MakeLexicon(3, "beta");
    MakeLexicon(0, "zeta");
    MakeLexicon(1, H("Álom"));
    MakeLexicon(2, "alfa");
    MakeLexicon(4, "Alfa");
    for (const char* stray : {"7.kvl", "abc.kvl", "1.txt"})
        std::ofstream(root_ / "Lexikon" / stray) << "x";
    gdb_->RefreshLexiconList();
    ASSERT_EQ(gdb_->LexiconCount, 5);
    // Case is ignored when ordering names, so alfa (number 2) comes before Alfa (4), and Álom
    // falls between Alfa and beta; the stray files add no lexicon.
    EXPECT_THAT(gdb_->LexiconName, ElementsAre("zeta", "alfa", "Alfa", H("Álom"), "beta"));
    // LexiconNumberAt maps position to number and LexiconPositionOf number to position: lexicon 1
    // sits at position 3.
    EXPECT_THAT(gdb_->LexiconNumberAt, ElementsAre(0, 2, 4, 1, 3));
    EXPECT_THAT(gdb_->LexiconPositionOf, ElementsAre(0, 3, 1, 4, 2));
    // Numbers 0 to 4 are all taken here, so there is no free one until lexicon 2 is deleted.
    EXPECT_EQ(gdb_->FirstFreeLexiconNumber(), -1);
    ASSERT_TRUE(gdb_->DeleteLexiconFile(2));
    EXPECT_EQ(gdb_->FirstFreeLexiconNumber(), 2);
}

TEST_F(LexiconTest, AddedEntryIsAppendedBeforeTheEndMarker)
{
    MakeLexicon(0, "Alap");
    ASSERT_TRUE(gdb_->AddEntry(0, 3, "Kis-asszony", H("fiatal nő|kisasszony")));
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "alma", ""));
    const std::vector<uint8_t> file = FileBytes(LexiconFile(0));

    const TDecodedEntry first = DecodeEntry(file, 240);
    EXPECT_GT(first.seed, 0u);
    // The entry seed lies between 1 and 2^28 − 1.
    EXPECT_LT(first.seed, 1u << 28);
    EXPECT_EQ(first.status, 0);
    // The stored text is definition, headword in braces, then difficulty in brackets; the second
    // entry with difficulty 10 gets no bracket.
    EXPECT_EQ(first.text, H("fiatal nő|kisasszony{Kis-asszony}[3]"));
    const TDecodedEntry second = DecodeEntry(file, 240 + first.size);
    EXPECT_EQ(second.text, "{alma}");
    EXPECT_EQ(file.size(), 240 + first.size + second.size + 4);
    EXPECT_EQ(U32(file, file.size() - 4), 0u);

    // ReadLexiconEntry returns the text without the difficulty bracket.
    EXPECT_EQ(gdb_->ReadLexiconEntry(0, 240), H("fiatal nő|kisasszony{Kis-asszony}"));
    EXPECT_EQ(gdb_->ReadLexiconEntry(0, uint32_t(240 + first.size)), "{alma}");
    // An offset past the end of the file reads as an empty entry.
    EXPECT_EQ(gdb_->ReadLexiconEntry(0, 100000), "");
}

TEST_F(LexiconTest, AddedEntryIsIndexedUnderEveryWord)
{
    MakeLexicon(2, "Nevek");
    ASSERT_TRUE(gdb_->AddEntry(2, 12, "Kis-asszony", "fiatal"));
    ASSERT_TRUE(gdb_->AddEntry(2, 4, "Kis Pista", ""));

    const auto tens = DecodeWordFile(WordFile(10), 10);
    ASSERT_EQ(tens.size(), 1u);
    EXPECT_EQ(tens[0].word, "KISASSZONY");
    EXPECT_EQ(tens[0].flags, WordWholeHeadword | WordHasDefinition | 9);
    EXPECT_EQ(tens[0].lexicon, 2);
    EXPECT_EQ(tens[0].offset, 240u);
    EXPECT_EQ(tens[0].runStart, 0u);

    const auto threes = DecodeWordFile(WordFile(3), 3);
    ASSERT_EQ(threes.size(), 2u);
    EXPECT_EQ(threes[0].flags, WordHasDefinition | 9);
    EXPECT_EQ(threes[1].word, "KIS");
    EXPECT_EQ(threes[1].flags, 4);
    EXPECT_EQ(threes[1].runStart, 4u);

    // The runs say where each word went: KISASSZONY, ASSZONY, KIS, then the second entry.
    EXPECT_THAT(DecodeRun(RunFile(), 0), ElementsAre(std::pair(10u, 0u), std::pair(7u, 0u), std::pair(3u, 0u)));
    EXPECT_THAT(DecodeRun(RunFile(), 4), ElementsAre(std::pair(8u, 0u), std::pair(3u, 1u), std::pair(5u, 0u)));
    // Run 0 holds three pairs and ends at slot 3, so the second entry's run starts at 4; eight
    // slots of eight bytes in all.
    EXPECT_EQ(FileBytes(RunFile()).size(), 8u * 8u);
    EXPECT_EQ(gdb_->IndexCount[3], 2);
}

TEST_F(LexiconTest, EntriesWithoutLettersOrOnADamagedFileAreRefused)
{
    MakeLexicon(0, "Alap");
    EXPECT_FALSE(gdb_->AddEntry(0, 10, "12-3 !", "szám"));
    EXPECT_FALSE(gdb_->AddEntry(4, 10, "alma", "")); // no such lexicon
    // Both refused entries leave the file at its bare 244 bytes and write no run file.
    EXPECT_EQ(FileBytes(LexiconFile(0)).size(), 244u);
    EXPECT_FALSE(std::filesystem::exists(RunFile()));

    std::vector<uint8_t> file = FileBytes(LexiconFile(0));
    // Changing the end marker's last byte makes AddEntry refuse to append, and the file stays as
    // it was.
    file.back() = 1;
    WriteBytes(LexiconFile(0), file);
    EXPECT_FALSE(gdb_->AddEntry(0, 10, "alma", ""));
    EXPECT_EQ(FileBytes(LexiconFile(0)), file);
}

TEST_F(LexiconTest, DeletingAnEntryMarksItAndAllItsWords)
{
    MakeLexicon(0, "Alap");
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "alma", "gyümölcs"));
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "Kis-asszony", ""));
    // The second entry starts where the first one's size ends; its run starts at 2 because ALMA's
    // run takes slots 0 and 1.
    const uint32_t second = 240 + uint32_t(DecodeEntry(FileBytes(LexiconFile(0)), 240).size);

    // Deleting twice succeeds both times and leaves the same marks.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(gdb_->DeleteEntry(0, second, 2)) << attempt;
        const std::vector<uint8_t> file = FileBytes(LexiconFile(0));
        EXPECT_EQ(DecodeEntry(file, 240).status, 0);
        EXPECT_EQ(DecodeEntry(file, second).status, 0x80);
        EXPECT_EQ(DecodeEntry(file, second).text, "{Kis-asszony}");
        // The 0x80 flag lands on KISASSZONY, ASSZONY and KIS, while ALMA of the other entry stays
        // live.
        for (auto [length, deleted] : {std::pair(4, false), std::pair(10, true), std::pair(7, true), std::pair(3, true)})
            EXPECT_EQ((DecodeWordFile(WordFile(length), length)[0].flags & 0x80) != 0, deleted) << length;
    }
    // A deleted entry still reads like a live one.
    EXPECT_EQ(gdb_->ReadLexiconEntry(0, second), "{Kis-asszony}");
}

TEST_F(LexiconTest, DeletingWithARunOfAnotherEntryChangesNothing)
{
    MakeLexicon(0, "Alap");
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "alma", ""));
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "korte", ""));
    const std::vector<uint8_t> words = FileBytes(WordFile(4));
    const std::vector<uint8_t> lexicon = FileBytes(LexiconFile(0));
    // "alma" has its run at 0 and 1, "korte" at 2, so this run does not lead to the entry at 240.
    EXPECT_FALSE(gdb_->DeleteEntry(0, 240, 2)); // run 2 belongs to "korte"
    EXPECT_FALSE(gdb_->DeleteEntry(0, 12, 0));  // not an entry offset
    EXPECT_EQ(FileBytes(WordFile(4)), words);
    EXPECT_EQ(FileBytes(LexiconFile(0)), lexicon);
    // A run that cannot be read fails the deletion, but the entry is still marked.
    EXPECT_FALSE(gdb_->DeleteEntry(0, 240, 1000));
    EXPECT_EQ(FileBytes(WordFile(4)), words);
    EXPECT_EQ(DecodeEntry(FileBytes(LexiconFile(0)), 240).status, 0x80);
}

TEST_F(LexiconTest, RemovingALexiconFromTheIndexMarksOnlyItsRecords)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(1, "Masik");
    ASSERT_TRUE(gdb_->AddEntry(0, 10, "alma", ""));
    ASSERT_TRUE(gdb_->AddEntry(1, 10, "szilva", ""));
    ASSERT_TRUE(gdb_->AddEntry(1, 10, "eper", ""));
    ASSERT_TRUE(gdb_->RemoveLexiconFromIndex(4, 1, 0));
    ASSERT_TRUE(gdb_->RemoveLexiconFromIndex(6, 1, 999)); // another offset: nothing marked
    EXPECT_FALSE(gdb_->RemoveLexiconFromIndex(9, 1, 0)); // no such file
    // Of the four-letter records only EPER of lexicon 1 is marked; ALMA of lexicon 0 and the
    // six-letter SZILVA stay live.
    const auto fours = DecodeWordFile(WordFile(4), 4);
    EXPECT_EQ(fours[0].flags & 0x80, 0);
    EXPECT_EQ(fours[1].flags & 0x80, 0x80);
    EXPECT_EQ(DecodeWordFile(WordFile(6), 6)[0].flags & 0x80, 0);
}

#include "LexiconFixture.h"

#include "lexicon/LexiconOperations.h"

#include <gmock/gmock.h>

using namespace rindo;
using namespace rindo::test;
using ::testing::ElementsAre;

namespace {

class LexiconOperationsTest : public LexiconTest {
protected:
    std::string TextFile(const char* name, const std::string& contents)
    {
        const auto path = root_ / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }
    std::vector<std::string> EntryTexts(int lexicon)
    {
        std::vector<std::string> texts;
        const std::vector<uint8_t> file = FileBytes(LexiconFile(lexicon));
        for (size_t at = 240; at + 4 < file.size();) {
            const TDecodedEntry e = DecodeEntry(file, at);
            texts.push_back(Cp1250ToUtf8(e.text));
            at += e.size;
        }
        return texts;
    }
    TRecordingProgress progress_;
};

} // namespace

TEST_F(LexiconOperationsTest, TextImportAddsEveryLine)
{
    MakeLexicon(1, "Gyakorlo");
    const std::string file = TextFile("szavak.txt", H("alma\tpiros gyümölcs\t3\r\nkörte\r\nszilva\t\t\n"));
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {file}, 1, progress_));
    EXPECT_THAT(EntryTexts(1), ElementsAre("piros gyümölcs{alma}[3]", "{körte}", "{szilva}"));
    EXPECT_EQ(DecodeWordFile(WordFile(5), 5)[0].word, H("KÖRTE"));
    EXPECT_TRUE(progress_.warnings.empty());
}

TEST_F(LexiconOperationsTest, TextImportChecksEveryLineFirstAndStopsAtTheFirstFailure)
{
    MakeLexicon(1, "Gyakorlo");
    const std::string bad = TextFile("rossz.txt", "alma\tjo\t\nkor[te\tgyumolcs\t\n");
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {bad}, 1, progress_));
    EXPECT_TRUE(EntryTexts(1).empty());
    EXPECT_THAT(progress_.warnings, ElementsAre("T44\r\nT50\r\nkor[te: \"gyumolcs\""));

    progress_.warnings.clear();
    const std::string noLetters = TextFile("szamok.txt", "alma\t\t\n123\tszam\t\nkorte\t\t\n");
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {noLetters}, 1, progress_));
    EXPECT_THAT(EntryTexts(1), ElementsAre("{alma}"));
    EXPECT_THAT(progress_.warnings, ElementsAre("T44\r\nT51\r\n123: \"szam\""));
}

TEST_F(LexiconOperationsTest, WholeLexiconsAreImportedUnderTheFirstFreeNumberAndIndexed)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(1, "Vendeg");
    ASSERT_TRUE(gdb_->AddEntry(1, 10, "szilva", "gyumolcs"));
    const std::string exported = (root_ / "ki.kvl").string();
    ASSERT_TRUE(ExportLexicons(*gdb_, {1}, exported, progress_));
    EXPECT_EQ(FileBytes(exported), FileBytes(LexiconFile(1)));

    // Importing a lexicon whose name exists is refused; after deleting it, it comes back.
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {exported}, -1, progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T38\r\nVendeg"));
    ASSERT_TRUE(DeleteLexicon(*gdb_, 1, progress_));
    EXPECT_EQ(DecodeWordFile(WordFile(6), 6)[0].flags & 0x80, 0x80);
    EXPECT_EQ(gdb_->LexiconCount, 1);

    const std::string notALexicon = TextFile("semmi.kvl", "hello");
    progress_.warnings.clear();
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {notALexicon, exported}, -1, progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T35" + notALexicon));
    EXPECT_EQ(gdb_->NameOf(1), "Vendeg");
    EXPECT_EQ(FileBytes(LexiconFile(1)), FileBytes(exported));
    const auto sixes = DecodeWordFile(WordFile(6), 6);
    ASSERT_EQ(sixes.size(), 2u);
    EXPECT_EQ(sixes[1].flags & 0x80, 0);
    EXPECT_EQ(sixes[1].lexicon, 1);
}

TEST_F(LexiconOperationsTest, ImportStopsWhenEveryNumberIsTaken)
{
    for (int n = 0; n < 5; ++n)
        MakeLexicon(n, "L" + std::to_string(n));
    const std::string path = (root_ / "uj.kvl").string();
    ASSERT_TRUE(gdb_->CreateLexicon(4, "Uj"));
    std::filesystem::copy_file(LexiconFile(4), path);
    ASSERT_TRUE(gdb_->CreateLexicon(4, "L4"));
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {path, path}, -1, progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T39"));
}

TEST_F(LexiconOperationsTest, ExportWritesFurtherLexiconsBesideTheFirst)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(3, "Nevek");
    const auto out = root_ / "out";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(ExportLexicons(*gdb_, {0, 3}, (out / "elso.kvl").string(), progress_));
    EXPECT_EQ(FileBytes(out / "elso.kvl"), FileBytes(LexiconFile(0)));
    EXPECT_EQ(FileBytes(out / "Nevek.kvl"), FileBytes(LexiconFile(3)));
    EXPECT_FALSE(ExportLexicons(*gdb_, {2}, (out / "x.kvl").string(), progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T36"));
}

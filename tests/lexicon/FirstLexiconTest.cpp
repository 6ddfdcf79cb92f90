/*
 * Tests building lexicon zero from a thesaurus file. A readable thesaurus gives lexicon 0 a name
 * and its words indexed by length. A missing file gives an empty lexicon named "T34". A build
 * stopped through the progress leaves no lexicon, no file and no indexed words.
 */
#include "LexiconFixture.h"

#include "lexicon/FirstLexicon.h"
#include "lexicon/LexiconFormat.h"

#include <gmock/gmock.h>

using namespace rindo;
using namespace rindo::test;

namespace {

class FirstLexiconTest : public LexiconTest {
protected:
    std::string Thesaurus()
    {
        const auto path = root_ / "th_hu_HU_v2.dat";
        // Three headwords are written, yet the test expects two, with ALMA and KÖRTE the only
        // words indexed at lengths 4 and 5.
        std::ofstream(path, std::ios::binary) << "UTF-8\nalma|1\n|gyümölcs|fa termése\nkörte|1\n|gyümölcs\n3D|1\n|tér\n";
        return path.string();
    }
    // The words of the index that are not marked deleted.
    std::vector<std::string> Words(int length) const
    {
        std::vector<std::string> words;
        // Decodes the index file for the length and keeps only records without the WordDeleted
        // flag.
        for (const TWordRecord& r : DecodeWordFile(WordFile(length), length))
            if (!(r.flags & WordDeleted))
                words.push_back(r.word);
        return words;
    }
    TRecordingProgress progress_;
};

} // namespace

TEST_F(FirstLexiconTest, TheThesaurusBecomesLexiconZeroWithItsWordsIndexed)
{
    const TFirstLexicon made = BuildLexiconFromThesaurus(*gdb_, Thesaurus(), progress_);
    EXPECT_EQ(made.outcome, TFirstLexiconOutcome::Built);
    EXPECT_EQ(made.number, 0);
    EXPECT_EQ(made.headwords, 2u);
    EXPECT_EQ(gdb_->NameOf(0), H("Magyar szinonimák"));
    EXPECT_THAT(Words(4), ::testing::ElementsAre(H("ALMA")));
    EXPECT_THAT(Words(5), ::testing::ElementsAre(H("KÖRTE")));
    EXPECT_TRUE(progress_.warnings.empty());
    EXPECT_THAT(FolderContents(root_ / "Lexikon"), ::testing::SizeIs(1)) << "the word list made on the way is gone";
}

TEST_F(FirstLexiconTest, WithoutAThesaurusLexiconZeroStartsEmpty)
{
    const TFirstLexicon made = BuildLexiconFromThesaurus(*gdb_, (root_ / "missing.dat").string(), progress_);
    EXPECT_EQ(made.outcome, TFirstLexiconOutcome::NoThesaurus);
    EXPECT_EQ(made.number, 0);
    EXPECT_EQ(gdb_->NameOf(0), "T34") << "named like the first lexicon of the lexicon dialog";
    EXPECT_TRUE(Words(4).empty());
}

TEST_F(FirstLexiconTest, AStoppedBuildLeavesNoLexicon)
{
    // With stopAfter at 1, the build must report Failed and number -1.
    progress_.stopAfter = 1;
    const TFirstLexicon made = BuildLexiconFromThesaurus(*gdb_, Thesaurus(), progress_);
    EXPECT_EQ(made.outcome, TFirstLexiconOutcome::Failed);
    EXPECT_EQ(made.number, -1);
    EXPECT_EQ(gdb_->LexiconCount, 0);
    EXPECT_FALSE(std::filesystem::exists(LexiconFile(0)));
    EXPECT_TRUE(Words(4).empty() && Words(5).empty()) << "no word of it stays in the index";
}

/*
 * Tests headword search over two small lexicons that the fixture builds before each test. Run
 * hands the pattern and definition text to SearchHeadwords through H, and Words keeps each result
 * item's word, the part before the first space, back in UTF-8. Simple patterns fold case and
 * accents. Star patterns and anagrams compare bytes as they stand. The same fixture also checks
 * result ordering and filters, status text, progress, damaged index files, over-long patterns and
 * how index images follow their files.
 */
#include "LexiconFixture.h"

#include "lexicon/HeadwordSearch.h"
#include "lexicon/ResultItem.h"
#include "lexicon/TextCompare.h"
#include "lexicon/WordIndexFile.h"
#include "BuildPaths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

using namespace rindo;
using namespace rindo::test;
using ::testing::ElementsAre;

namespace {

class HeadwordSearchTest : public LexiconTest {
protected:
    void SetUp() override
    {
        LexiconTest::SetUp();
        // Lexicon 0 and 1 differ in what each entry adds to the index: alma, álmá, almák and kis
        // go to 0, láma and Kis-asszony to 1, which later tests use when they filter by lexicon.
        MakeLexicon(0, "Alap");
        MakeLexicon(1, H("Másik"));
        Add(0, 3, "alma", "piros gyümölcs");
        Add(0, 10, "álmá", "");
        Add(0, 10, "almák", "több gyümölcs");
        Add(1, 10, "láma", "állat");
        // Kis-asszony is indexed as KISASSZONY, ASSZONY and KIS, so KIS exists twice, once from
        // this entry and once from the plain "kis" below.
        Add(1, 2, "Kis-asszony", "fiatal nő");
        Add(0, 10, "kis", "");
    }
    void Add(int lexicon, int difficulty, const char* headword, const char* definition)
    {
        ASSERT_TRUE(gdb_->AddEntry(lexicon, difficulty, H(headword), H(definition)));
    }
    // Patterns and definition texts pass through H before the search, as the stored headwords do,
    // so tests can write them in UTF-8.
    THeadwordResults Run(THeadwordQuery q)
    {
        q.pattern = H(q.pattern);
        q.definition = H(q.definition);
        return SearchHeadwords(*gdb_, q, progress_);
    }
    // The word is cut at the first space of each result item, because the item carries its encoded
    // fields after that space.
    std::vector<std::string> Words(const THeadwordQuery& q)
    {
        std::vector<std::string> words;
        for (const std::string& item : Run(q).items)
            words.push_back(Cp1250ToUtf8(item.substr(0, item.find(' '))));
        return words;
    }
    TRecordingProgress progress_;
};

THeadwordQuery Pattern(const char* p, bool anagram = false)
{
    THeadwordQuery q;
    q.pattern = p;
    q.anagram = anagram;
    return q;
}

THeadwordQuery Definition(const char* text, int mode)
{
    THeadwordQuery q;
    q.pattern = "*";
    q.definition = text;
    q.definitionMode = mode;
    return q;
}

} // namespace

TEST_F(HeadwordSearchTest, SimplePatternsFoldCaseAndAccents)
{
    // A?MA finds ÁLMÁ as well because a simple pattern folds Á to A; ALMÁK is left out since its
    // length is five.
    EXPECT_THAT(Words(Pattern("A?MA")), ElementsAre("ALMA", "ÁLMÁ"));
    EXPECT_THAT(Words(Pattern("  álma ")), ElementsAre("ALMA", "ÁLMÁ"));
    // The bracket [AE] still folds accents, so it accepts the Á of LÁMA.
    EXPECT_THAT(Words(Pattern("L[AE]MA")), ElementsAre("LÁMA"));
    EXPECT_THAT(Words(Pattern("AL-MA")), ElementsAre("ALMA", "ÁLMÁ")); // only letters count
    EXPECT_TRUE(Words(Pattern("A?M")).empty());
    // No indexed word is longer than 255 letters, so a pattern of 256 question marks has no word
    // file to search.
    EXPECT_TRUE(Words(Pattern(std::string(256, '?').c_str())).empty());
}

TEST_F(HeadwordSearchTest, StarsAndAnagramsMatchByteForByteOverEveryLength)
{
    // Unlike A?MA, the star pattern AL* misses ÁLMÁ, since its first byte is Á, not A.
    EXPECT_THAT(Words(Pattern("AL*")), ElementsAre("ALMA", "ALMÁK"));
    EXPECT_THAT(Words(Pattern("[LK]*")), ElementsAre("KIS", "KIS", "KISASSZONY", "LÁMA"));
    // The anagram LAMA matches ALMA but not LÁMA, whose Á is another byte.
    EXPECT_THAT(Words(Pattern("LAMA", true)), ElementsAre("ALMA"));
    // Here ? takes the missing letter: Á gives ÁLMÁ, A gives LÁMA; ALMA has no Á, so it fails.
    EXPECT_THAT(Words(Pattern("?MÁL", true)), ElementsAre("ÁLMÁ", "LÁMA"));
    // Eight words: ALMA, ÁLMÁ, ALMÁK, LÁMA, KISASSZONY, ASSZONY and KIS twice.
    EXPECT_EQ(Words(Pattern("*")).size(), 8u);
}

TEST_F(HeadwordSearchTest, DefinitionModes)
{
    // Mode 0 looks for the text as one piece inside definitions: "gyüm" is in both "piros
    // gyümölcs" and "több gyümölcs".
    EXPECT_THAT(Words(Definition("gyüm", 0)), ElementsAre("ALMA", "ALMÁK"));
    EXPECT_TRUE(Words(Definition("piros alma", 0)).empty());
    EXPECT_THAT(Words(Definition("piros alma", 1)), ElementsAre("ALMA"));         // headword counts too
    // Mode 2 also takes ÁLMÁ and ALMÁK, which lack "piros", so there one matching word is enough.
    EXPECT_THAT(Words(Definition("piros alma", 2)), ElementsAre("ALMA", "ÁLMÁ", "ALMÁK"));
    // The double space leaves an empty word between the two, which makes every mode 1 search fail,
    // while mode 2 is unaffected.
    EXPECT_TRUE(Words(Definition("piros  alma", 1)).empty());                    // an empty word is never found
    EXPECT_THAT(Words(Definition("piros  alma", 2)), ElementsAre("ALMA", "ÁLMÁ", "ALMÁK"));
}

TEST_F(HeadwordSearchTest, FiltersAndResultOrder)
{
    THeadwordQuery q = Pattern("KIS");
    const THeadwordResults both = Run(q);
    ASSERT_EQ(both.items.size(), 2u);
    // With a definition first, although the other one is the whole headword.
    TResultFields first, second;
    ASSERT_TRUE(ParseResultItem(both.items[0], first));
    ASSERT_TRUE(ParseResultItem(both.items[1], second));
    EXPECT_TRUE(first.hasDefinition);
    EXPECT_FALSE(first.wholeHeadword);
    EXPECT_EQ(first.lexicon, 1);
    EXPECT_EQ(first.difficulty, 2);
    // The stored entry ends with its headword in braces after the definition.
    EXPECT_EQ(gdb_->ReadLexiconEntry(first.lexicon, first.offset), H("fiatal nő{Kis-asszony}"));
    EXPECT_FALSE(second.hasDefinition);
    EXPECT_TRUE(second.wholeHeadword);
    EXPECT_EQ(second.difficulty, 10);

    q.wholeHeadwordOnly = true;
    EXPECT_THAT(Words(q), ElementsAre("KIS"));
    q = Pattern("*");
    q.withDefinitionOnly = true;
    // Words whose entry has no definition drop out: ÁLMÁ and the plain KIS.
    EXPECT_THAT(Words(q), ElementsAre("ALMA", "ALMÁK", "ASSZONY", "KIS", "KISASSZONY", "LÁMA"));
    gdb_->SearchLexiconEnabled[1] = false;
    // With lexicon 1 disabled, its ASSZONY, KIS, KISASSZONY and LÁMA disappear.
    EXPECT_THAT(Words(q), ElementsAre("ALMA", "ALMÁK"));
}

// A finished search, of one length or of every length, ends with a full bar.
TEST_F(HeadwordSearchTest, AFinishedSearchEndsWithAFullProgressBar)
{
    // One query each of a fixed length, every length, an anagram and a definition search.
    for (const THeadwordQuery& q : {Pattern("A?MA"), Pattern("*"), Pattern("MALA", true), Definition("gyü", 0)}) {
        Run(q);
        EXPECT_GT(progress_.rangeEnd, 0) << q.pattern;
        EXPECT_EQ(progress_.position, progress_.rangeEnd) << q.pattern;
    }
}

TEST_F(HeadwordSearchTest, StatusTellsTheCountAndWhetherTheSearchWasCutShort)
{
    EXPECT_EQ(Run(Pattern("A?MA")).status, "T462");
    THeadwordQuery q = Pattern("*");
    q.maxResults = 3;
    const THeadwordResults full = Run(q);
    EXPECT_EQ(full.items.size(), 3u);
    EXPECT_EQ(full.status, "T463+");
    progress_.stopAfter = 1;
    const THeadwordResults stopped = Run(Pattern("*"));
    EXPECT_TRUE(stopped.stopped);
    EXPECT_LT(progress_.position, progress_.rangeEnd) << "a stopped search leaves its bar where it stopped";
    EXPECT_EQ(stopped.status, "T46" + std::to_string(stopped.items.size()) + "+ T47");
    EXPECT_LT(stopped.items.size(), 8u);
}

TEST(ResultItem, NumbersInLetterCode)
{
    struct Case {
        uint32_t number;
        const char* letters;
    };
    // Each number becomes eight letters, lowest four bits first, A standing for 0: 0x12345678
    // reads 8,7,6,5,4,3,2,1, giving IHGFEDCB.
    const Case cases[] = {{0, "AAAAAAAA"}, {10, "KAAAAAAA"}, {0x12345678, "IHGFEDCB"}, {0xFFFFFFFF, "PPPPPPPP"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumberToLetters(c.number), c.letters);
        EXPECT_EQ(LettersToNumber(c.letters), c.number);
    }
    const std::string item = ResultItem({0x3A, "ALMA", 4, 123456, 789});
    // The last three eight-letter groups are lexicon 4 (EAAAAAAA), offset 123456 = 0x1E240
    // (AECOBAAA) and run start 789 = 0x315 (FBDAAAAA).
    EXPECT_EQ(item, "ALMA 00KAAAAAAAEAAAAAAAAECOBAAAFBDAAAAA");
    TResultFields f;
    ASSERT_TRUE(ParseResultItem(item, f));
    EXPECT_EQ(f.word, "ALMA");
    EXPECT_EQ(f.lexicon, 4);
    EXPECT_EQ(f.offset, 123456u);
    EXPECT_EQ(f.runStart, 789u);
    // The entry key is those last 24 letters, lexicon, offset and run start.
    EXPECT_EQ(ResultEntryKey(item), item.substr(item.size() - 24));
    // An item cut short after its word fails to parse.
    EXPECT_FALSE(ParseResultItem("ALMA 00", f));
}

// Garbage index files of three lengths with the real records planted among
// them: the real records are still found, and whatever else turns up is a
// record of the index files that names one of the lexicons.
TEST_F(HeadwordSearchTest, DamagedIndexFilesAreSearchedSafely)
{
    // A fixed seed keeps the garbage the same on every run.
    std::mt19937 random(5);
    std::set<std::string> possible, planted;
    // Every record decodable from the intact files is an acceptable result.
    for (int length = 1; length <= 20; ++length)
        if (std::filesystem::exists(WordFile(length)))
            for (const TWordRecord& r : DecodeWordFile(WordFile(length), length))
                possible.insert(ResultItem(r));
    for (int length : {3, 4, 5}) {
        // Each record of a word file of this length takes length + 11 bytes.
        const size_t size = size_t(length) + 11;
        const std::vector<TWordRecord> real = DecodeWordFile(WordFile(length), length);
        // Five hundred records plus seven bytes, so the file ends inside a record.
        std::vector<uint8_t> garbage(size * 500 + 7);
        for (uint8_t& b : garbage)
            b = uint8_t(random());
        for (size_t i = 0; i < real.size(); ++i) {
            // Real records go at record positions 100, 150, 200 and so on, passed to the encoder
            // as their position.
            const uint32_t at = 100 + uint32_t(i) * 50;
            const std::vector<uint8_t> record = EncodeWordRecords({real[i]}, length, at);
            std::copy(record.begin(), record.end(), garbage.begin() + long(at * size));
            planted.insert(ResultItem(real[i]));
        }
        WriteBytes(WordFile(length), garbage);
        // Records decoded from the garbage count as acceptable only when they name lexicon 0 or 1.
        for (const TWordRecord& r : DecodeWordFile(WordFile(length), length))
            if (r.lexicon <= 1)
                possible.insert(ResultItem(r));
    }
    auto check = [&](const THeadwordQuery& q, std::vector<std::string> mustFind) {
        const THeadwordResults results = Run(q);
        // Results must stay in CompareText order even when garbage records are among them.
        EXPECT_TRUE(std::is_sorted(results.items.begin(), results.items.end(),
                                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }))
            << q.pattern;
        for (const std::string& item : results.items)
            EXPECT_TRUE(possible.count(item)) << q.pattern << ": " << item;
        for (const std::string& word : mustFind)
            EXPECT_TRUE(std::any_of(results.items.begin(), results.items.end(),
                                    [&](const std::string& item) { return planted.count(item) && item.rfind(H(word) + " ", 0) == 0; }))
                << q.pattern << " misses " << word;
    };
    THeadwordQuery withA = Pattern("*");
    withA.definition = "a";
    check(withA, {"LÁMA"}); // "állat"
    check(Pattern("?????"), {"ALMÁK"});
    check(Pattern("A?MA"), {"ALMA", "ÁLMÁ"});
    // An anagram with brackets need find nothing; only order and origin are checked.
    check(Pattern("[AB]??", true), {});
}

// Fuzzing found an anagram of 257 letters that read past the per-length
// counts; 256 letters read one past them without a sanitizer report.
TEST_F(HeadwordSearchTest, PatternsLongerThanAnyWordFindNothing)
{
    std::ifstream in(buildpaths::SourceDir() + "/tests/lexicon/fixtures/anagram-257-letters.txt", std::ios::binary);
    const std::string fuzzed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(fuzzed.size(), 257u);
    // Each pattern is tried both as an anagram and as an ordinary pattern, with or without a
    // trailing star.
    for (const std::string& pattern : {fuzzed, std::string(256, 'A'), std::string(256, 'A') + "*"})
        for (const bool anagram : {true, false}) {
            THeadwordQuery q;
            q.pattern = pattern;
            q.anagram = anagram;
            // SearchHeadwords is called directly so the fuzzed bytes skip the H conversion that
            // Run applies.
            const THeadwordResults results = SearchHeadwords(*gdb_, q, progress_);
            EXPECT_TRUE(results.items.empty()) << pattern.size() << " letters, anagram " << anagram;
            EXPECT_FALSE(results.stopped);
        }
}

TEST_F(HeadwordSearchTest, ImagesFollowTheFiles)
{
    // Four-letter words are ALMA, ÁLMÁ and LÁMA, three records.
    const auto before = gdb_->WordIndex(4);
    ASSERT_EQ(before->Count(), 3u);
    Add(0, 10, "eper", "");
    EXPECT_EQ(gdb_->WordIndex(4)->Count(), 4u);
    // The image taken earlier keeps its three records after the file grows to four.
    EXPECT_EQ(before->Count(), 3u); // a reader keeps the image it holds
    EXPECT_EQ(before->Word(0), "ALMA");

    // A change made by another program is noticed as well.
    std::vector<uint8_t> file = FileBytes(WordFile(4));
    // Halving four records leaves two whole ones.
    file.resize(file.size() / 2);
    WriteBytes(WordFile(4), file);
    EXPECT_EQ(gdb_->WordIndex(4)->Count(), 2u);
    std::filesystem::remove(WordFile(4));
    EXPECT_EQ(gdb_->WordIndex(4)->Count(), 0u);
}

/*
 * Tests compiling search patterns into per-position cost tables, and the two searches over word
 * records that use them. FilterWordRecords prices every record of scrambled index bytes in place
 * and marks the rejected ones. TWordMatcher walks a decoded TWordIndexImage. Helpers encode
 * records as a word index file, run either search and return the kept record numbers, so the tests
 * can require both to agree for the same tables, budget and mode.
 */
#include "LexiconFixture.h"

#include "lexicon/Pattern.h"
#include "lexicon/WordIndexFile.h"
#include "lexicon/WordIndexImage.h"
#include "lexicon/WordMatcher.h"

#include <gmock/gmock.h>

using namespace rindo;
using namespace rindo::test;

namespace {

TLetterClassTable NoClasses()
{
    return {};
}

int Compile(const std::string& pattern, TCostTables& tables, bool accentExact)
{
    // Passes false as the fourth argument and empty class tables, so no class tokens are expanded.
    return CompilePattern(pattern, tables, accentExact, false, NoClasses(), NoClasses());
}

uint8_t Cost(const TCostTables& t, size_t position, const char* utf8Letter)
{
    // Looks up the first code page byte of the letter, which H converts from UTF-8.
    return t[position][static_cast<unsigned char>(H(utf8Letter)[0])];
}

// Records of `length` letters, scrambled as in a word index file.
std::vector<uint8_t> IndexBytes(const std::vector<TWordRecord>& records, int length)
{
    return EncodeWordRecords(records, length, 0);
}

// Record numbers FilterWordRecords leaves unrejected.
std::vector<int64_t> Filtered(std::vector<uint8_t> bytes, int length, const TCostTables& tables, int budget, bool exact)
{
    const size_t size = WordRecordSize(length);
    const size_t count = bytes.size() / size;
    FilterWordRecords(bytes.data(), 0, size, exact, budget, length, tables, count);
    std::vector<int64_t> kept;
    for (size_t r = 0; r < count; ++r)
        if (!(bytes[r * size] & WordRejected))
            kept.push_back(int64_t(r));
    return kept;
}

std::vector<int64_t> Matched(const TWordIndexImage& image, const TCostTables& tables, int budget, bool exact)
{
    TWordMatcher matcher(image, tables, budget, exact);
    std::vector<int64_t> found;
    // The result is compared with Filtered's ascending list, so Next must return record numbers in
    // increasing order, ending with a negative value.
    for (int64_t r; (r = matcher.Next()) >= 0;)
        found.push_back(r);
    return found;
}

} // namespace

TEST(Pattern, CompilesLettersSetsAndFreePositions)
{
    SetLetterStrings(HungarianLetters());
    TCostTables t;
    // A matching letter costs 0, a different fixed letter 128 and a letter outside a set 1, while
    // "?" costs 0 for any letter. The return value is the number of positions.
    ASSERT_EQ(Compile(H("A?[BC]"), t, true), 3);
    EXPECT_EQ(Cost(t, 0, "A"), 0);
    EXPECT_EQ(Cost(t, 0, "Á"), 128);
    EXPECT_EQ(Cost(t, 0, "B"), 128);
    EXPECT_EQ(Cost(t, 1, "Ű"), 0);
    EXPECT_EQ(Cost(t, 2, "C"), 0);
    EXPECT_EQ(Cost(t, 2, "D"), 1);

    // Without accent-exactness the partners of every listed letter cost nothing too.
    ASSERT_EQ(Compile(H("AÖO[AO]"), t, false), 4);
    EXPECT_EQ(Cost(t, 0, "Á"), 0);
    EXPECT_EQ(Cost(t, 1, "O"), 0);
    EXPECT_EQ(Cost(t, 1, "Ó"), 128);
    EXPECT_EQ(Cost(t, 2, "Ó"), 0);
    EXPECT_EQ(Cost(t, 2, "Ö"), 128); // O's partner is its first pair only
    EXPECT_EQ(Cost(t, 3, "Á"), 0);
    EXPECT_EQ(Cost(t, 3, "Ó"), 0);
    EXPECT_EQ(Cost(t, 3, "E"), 1);

    // An empty set lets every letter in at a cost of 1.
    EXPECT_EQ(Compile("[]", t, true), 1);
    EXPECT_EQ(t[0]['A'], 1);
    EXPECT_EQ(Compile(std::string(255, '?'), t, true), 255);
    // 255 positions compile; 256 return 0 and leave the tables empty.
    EXPECT_EQ(Compile(std::string(256, '?'), t, true), 0);
    EXPECT_TRUE(t.empty());
}

TEST(Pattern, CicamicaTokensBecomeClassSetsOrFreePositions)
{
    SetLetterStrings(HungarianLetters());
    TLetterClassTable classes{}, owners{};
    // The class of 'A' and the owners of 'B' give the letters of a "]AB." token.
    classes['A'] = "XE";
    owners['B'] = "CD";
    struct Case {
        std::string pattern;
        std::string on, off;
    };
    // With expansion on, "]AB." becomes the set of A's class letters followed by B's owner
    // letters; a space or letters without entries add nothing, and an empty set becomes "?". With
    // expansion off, each token is "?". An unfinished "]A" is dropped when on and becomes "?" when
    // off.
    const Case cases[] = {
        {"K]AB.T", "K[XECD]T", "K?T"},
        {"]A .", "[XE]", "?"},
        {"] B.", "[CD]", "?"},
        {"]  .", "?", "?"},
        {"]QQ.", "?", "?"},
        {"[AB]]AB.", "[AB][XECD]", "[AB]?"},
        {"K]A", "K", "K?"},
        {"K[AB", "K[AB", "K[AB"},
        {"?A]AB.]AB.", "?A[XECD][XECD]", "?A??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandCicamicaTokens(c.pattern, true, classes, owners), c.on) << c.pattern;
        EXPECT_EQ(ExpandCicamicaTokens(c.pattern, false, classes, owners), c.off) << c.pattern;
    }
    TCostTables t;
    // Compiled with expansion on, the token is one position: C, an owner of B, costs 0, while A
    // itself lies outside the set and costs 1.
    ASSERT_EQ(CompilePattern("]AB.", t, true, true, classes, owners), 1);
    EXPECT_EQ(t[0]['C'], 0);
    EXPECT_EQ(t[0]['A'], 1);
}

TEST(Pattern, BudgetsAllowLettersOutsideTheirSetsButNeverAWrongFixedLetter)
{
    SetLetterStrings(HungarianLetters());
    // pattern [AB]?[CD]
    const std::vector<TWordRecord> records = {
        {0, "AXC", 0, 0, 0}, // fits
        {0, "QXC", 0, 0, 0}, // one letter outside its set
        {0, "QXQ", 0, 0, 0}, // two
        {0x80, "AXC", 0, 0, 0}, // deleted
    };
    TCostTables t;
    ASSERT_EQ(Compile("[AB]?[CD]", t, true), 3);
    const auto bytes = IndexBytes(records, 3);
    struct Case {
        int budget;
        bool exact;
        std::vector<int64_t> kept;
    };
    const Case cases[] = {
        {0, false, {0}}, {1, false, {0, 1}}, {2, false, {0, 1, 2}}, {1, true, {1}}, {2, true, {2}}, {-1, false, {}},
    };
    const auto image = TWordIndexImage::Decode(3, bytes.data(), bytes.size());
    for (const Case& c : cases) {
        EXPECT_EQ(Filtered(bytes, 3, t, c.budget, c.exact), c.kept) << c.budget << c.exact;
        EXPECT_EQ(Matched(*image, t, c.budget, c.exact), c.kept) << c.budget << c.exact;
    }
    ASSERT_EQ(Compile("A??", t, true), 3);
    // Q against the fixed A costs 128, beyond a budget of 10.
    EXPECT_TRUE(Filtered(bytes, 3, t, 10, false) == std::vector<int64_t>{0});
}

// The bitmap matcher must find exactly what pricing every record finds, for any
// pattern, budget and mode, on clean and on damaged images.
TEST(Pattern, MatcherFindsExactlyWhatTheFilterKeeps)
{
    SetLetterStrings(HungarianLetters());
    std::mt19937 random(12345);
    const std::string alphabet = H("AÁBCOÓÖ");
    const std::string patternItems[] = {"?", "A", "B", H("Ö"), "[AB]", H("[OÓC]"), "[]", "O"};
    for (int round = 0; round < 300; ++round) {
        const int length = 1 + int(random() % 6);
        const bool damaged = round % 10 == 9; // every byte value occurs at position 0
        // Damaged rounds use 300 records, so byte values 0 to 255 all occur at position 0 and the
        // image cannot index that position.
        const size_t count = damaged ? 300 : random() % 200;
        std::vector<TWordRecord> records(count);
        for (size_t i = 0; i < count; ++i) {
            // About one record in eight is deleted; the others get random flag bits below 0x40.
            records[i].flags = uint8_t(random() % 8 == 0 ? 0x80 : random() % 0x40);
            for (int p = 0; p < length; ++p)
                records[i].word += damaged && p == 0 ? char(i % 256) : alphabet[random() % alphabet.size()];
        }
        const auto bytes = IndexBytes(records, length);
        const auto image = TWordIndexImage::Decode(length, bytes.data(), bytes.size());
        ASSERT_EQ(image->Indexed(0), !damaged);
        TCostTables tables;
        // Every seventh round uses random costs of 0 to 3 instead of a compiled pattern; even
        // rounds compile accent-exact.
        if (round % 7 == 6) {
            // Arbitrary costs, as a hand-made table could have them.
            tables.resize(size_t(length));
            for (TCostTable& t : tables)
                for (uint8_t& c : t)
                    c = uint8_t(random() % 4);
        } else {
            std::string pattern;
            for (int p = 0; p < length; ++p)
                pattern += patternItems[random() % std::size(patternItems)];
            ASSERT_EQ(Compile(pattern, tables, round % 2 == 0), length);
        }
        const int budget = int(random() % 4);
        const bool exact = random() % 2 == 0;
        const auto kept = Filtered(bytes, length, tables, budget, exact);
        ASSERT_EQ(Matched(*image, tables, budget, exact), kept) << "round " << round;
        TWordMatcher matcher(*image, tables, budget, exact);
        // Any must agree with the filter's result, and seeking to a kept record must make Next
        // return that record.
        EXPECT_EQ(matcher.Any(), !kept.empty());
        if (!kept.empty()) {
            const int64_t middle = kept[kept.size() / 2];
            matcher.Seek(uint32_t(middle));
            EXPECT_EQ(matcher.Next(), middle);
        }
    }
}

TEST(Pattern, PatternsOfAnotherLengthMatchNothing)
{
    const std::vector<TWordRecord> records = {{0, "AB", 0, 0, 0}};
    const auto bytes = IndexBytes(records, 2);
    const auto image = TWordIndexImage::Decode(2, bytes.data(), bytes.size());
    // Three positions against two-letter words match nothing; two zero-cost positions match the
    // one record.
    TCostTables tables(3);
    EXPECT_FALSE(TWordMatcher(*image, tables, 0, false).Any());
    tables.resize(2);
    EXPECT_TRUE(TWordMatcher(*image, tables, 0, false).Any());
}

// The strong fill: every fill it returns is a valid fill, checked square by
// square without the solver's own structures; it agrees with the classic
// search on whether a fill exists; it honours the options, proves a hopeless
// region hopeless at once. What it shares with the classic search is tested
// for both in BothStrategiesTest.
#include "FillFixture.h"

#include "fill/SlotCollection.h"

#include <set>

namespace rindo::test {
namespace {

class StrongFillTest : public FillTest {
protected:
    // Writes a complete fill into the puzzle and checks it against the grid
    // alone: every word of two or more squares (all of them are slots here) is
    // a word of the lexicon, appears once, and every letter drawn at the start
    // is still there. Crossing words that disagreed would read back wrong.
    void ExpectValidFill(const TFillResult& result, const std::set<std::string>& lexicon)
    {
        ASSERT_EQ(result.outcome, TFillOutcome::Complete);
        std::vector<std::string> before;
        for (int y = 0; y < r_.Height; ++y)
            before.push_back(Row(y));
        WriteBestFill(r_, *gdb_, result);
        for (const TPlacedWord& w : result.best)
            EXPECT_EQ(ReadWordAt(r_, w.x, w.y, w.direction), w.word) << "crossing words disagree";
        std::set<std::string> seen;
        for (int y = 0; y < r_.Height; ++y)
            for (int x = 0; x < r_.Width; ++x) {
                if (!r_.IsLetter(x, y))
                    continue;
                const char drawn = before[size_t(y)][size_t(x)];
                if (drawn != '.') {
                    EXPECT_EQ(r_.Letter(x, y)->Letter, drawn) << "fixed letter at " << x << "," << y;
                }
                for (int direction : {0, 1}) {
                    const bool starts = direction == 0 ? r_.StartsAcross(x, y) : r_.StartsDown(x, y);
                    const std::string word = ReadWordAt(r_, x, y, direction);
                    if (!starts || word.size() < 2)
                        continue;
                    EXPECT_TRUE(lexicon.contains(word)) << word << " at " << x << "," << y;
                    EXPECT_TRUE(seen.insert(word).second) << word << " twice";
                }
            }
        r_.Undo();
    }

    std::set<std::string> AddAll(const std::vector<std::string>& words)
    {
        AddWords(0, words);
        std::set<std::string> set;
        for (const std::string& w : words)
            set.insert(H(w));
        return set;
    }
};

struct TGridCase {
    const char* name;
    std::vector<std::string> rows;
    int length;              // of the lexicon's words: every word of this length over letters
    const char* letters;
};

TEST_F(StrongFillTest, EveryFillOfASmallGridIsValid)
{
    const TGridCase cases[] = {
        {"ring", {"...", ".#.", "..."}, 3, "AB"},
        {"lattice", {".....", ".#.#.", ".....", ".#.#.", "....."}, 5, "AB"},
        {"fixed letters", {"B....", ".#.#.", "...A.", ".#.#.", "....B"}, 5, "AB"},
        {"word square", {"....", "....", "....", "...."}, 4, "AB"},
        {"staircase", {"...##", "....#", ".....", "#....", "##..."}, 3, "ABC"},
    };
    for (const TGridCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::vector<std::string> words = AllWords(c.length, c.letters);
        if (std::string(c.name) == "staircase")
            for (const std::string& w : AllWords(4, c.letters))
                words.push_back(w), words.push_back(w + "A");
        const std::set<std::string> lexicon = AddAll(words);
        MakeGrid(c.rows);
        for (uint32_t seed : {1u, 2u, 3u})
            ExpectValidFill(Strong(0, 0, 0, TFillOptions{}, seed), lexicon);
        TearDown();
    }
}

// Sparse random lexicons make some rings and lattices fillable and others
// not; the classic search tries everything, so the two must agree, and an
// answer of no fill from the strong search is a proof.
TEST_F(StrongFillTest, AgreesWithTheClassicSearchOnWhetherAFillExists)
{
    struct TKind {
        int size;            // of the lattice
        const char* letters; // of the words, which are as long as the lattice is wide
        unsigned keepOneIn;  // of all the words of that length
    };
    const TKind kinds[] = {{3, "ABC", 4}, {5, "ABC", 20}, {7, "AB", 9}};
    std::mt19937 pick(5);
    int complete = 0, none = 0, searched = 0;
    for (int round = 0; round < 36; ++round) {
        const TKind& kind = kinds[round % 3];
        SetUp();
        std::vector<std::string> words;
        for (const std::string& w : AllWords(kind.size, kind.letters))
            if (pick() % kind.keepOneIn == 0)
                words.push_back(w);
        const std::set<std::string> lexicon = AddAll(words);
        Lattice(kind.size);
        const TFillResult classic = Fill(0, 0, 0, InFileOrder());
        const TFillResult strong = Strong(0, 0, 0, TFillOptions{}, uint32_t(round));
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(words.size()) + " words");
        EXPECT_EQ(strong.outcome == TFillOutcome::Complete, classic.outcome == TFillOutcome::Complete);
        searched += strong.stats.backtracks > 0;
        if (strong.outcome == TFillOutcome::Complete) {
            ++complete;
            ExpectValidFill(strong, lexicon);
        } else {
            ++none;
        }
        TearDown();
    }
    EXPECT_GT(complete, 0) << "the rounds should include fillable grids";
    EXPECT_GT(none, 0) << "and hopeless ones";
    EXPECT_GT(searched, 0) << "and ones that take a search to decide";
}

TEST_F(StrongFillTest, DifficultyRangeAndMaximumShareAreKeptExactly)
{
    MakeLexicon(1, "Second");
    // Lexicon 0: easy and hard words; lexicon 1: plenty of everything.
    for (const std::string& w : AllWords(3, "AB"))
        Add(0, {{w, "def", w[0] == 'A' ? 1 : 8}});
    AddWords(1, AllWords(3, "CD"));
    gdb_->LexiconWeights[0].maxDifficulty = 5;
    gdb_->LexiconWeights[1].maxShare = 50;
    MakeGrid({"...", ".#.", "..."});
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const TFillResult result = Strong(0, 0, 0, TFillOptions{}, seed);
        ASSERT_EQ(result.outcome, TFillOutcome::Complete);
        int second = 0;
        for (const TPlacedWord& w : result.best) {
            if (w.lexicon == 0) {
                EXPECT_LE(w.difficulty, 5) << w.word;
            }
            second += w.lexicon == 1;
        }
        EXPECT_LE(second, 2) << "at most half of the four slots";
    }
    gdb_->LexiconWeights[1].maxShare = 0;
    gdb_->LexiconWeights[0].maxDifficulty = 0;
    EXPECT_EQ(Strong(0, 0, 0, TFillOptions{}).outcome, TFillOutcome::Impossible)
        << "lexicon 1 switched off, lexicon 0 too hard";
}

TEST_F(StrongFillTest, WordFiltersAndAccentsDecideWhatFits)
{
    // DHI is a word taken from inside the headword Kis-dhi.
    Add(0, {{"ÁBC"}, {"ÁDE"}, {"BFG", ""}, {"Kis-dhi"}});
    MakeGrid({"A..", ".##", ".##"});
    TFillOptions options;
    ASSERT_EQ(Strong(0, 0, 0, options).outcome, TFillOutcome::Complete) << "A stands for Á when accents are not exact";
    options.accentExact = true;
    EXPECT_EQ(Strong(0, 0, 0, options).outcome, TFillOutcome::Impossible);

    // The down word crosses the second letter of the across word: B or D.
    MakeGrid({"...", "#.#", "#.#"});
    const auto down = [](const TFillResult& r) {
        for (const TPlacedWord& w : r.best)
            if (w.direction == 1)
                return w.word;
        return std::string();
    };
    options = {};
    options.wholeHeadwordsOnly = true;
    TFillResult result = Strong(0, 0, 0, options);
    ASSERT_EQ(result.outcome, TFillOutcome::Complete);
    EXPECT_EQ(down(result), "BFG") << "DHI is no whole headword";
    options = {};
    options.withDefinitionOnly = true;
    result = Strong(0, 0, 0, options);
    ASSERT_EQ(result.outcome, TFillOutcome::Complete);
    EXPECT_EQ(down(result), "DHI") << "BFG has no definition";
    options.wholeHeadwordsOnly = true;
    EXPECT_EQ(Strong(0, 0, 0, options).outcome, TFillOutcome::Impossible);
}

TEST_F(StrongFillTest, UnmetMinimumShareIsReportedNotForced)
{
    MakeLexicon(1, "Second");
    AddWords(0, AllWords(3, "AB"));
    AddWords(1, {"CCC"});
    gdb_->LexiconWeights[1].minShare = 50;
    MakeGrid({"...", ".#.", "..."});
    const TFillResult result = Strong(0, 0, 0, TFillOptions{});
    ASSERT_EQ(result.outcome, TFillOutcome::Complete);
    EXPECT_EQ(result.unmetMinimumShares, 1u << 1);
    gdb_->LexiconWeights[1].minShare = 0;
    EXPECT_EQ(Strong(0, 0, 0, TFillOptions{}).unmetMinimumShares, 0u);
}

TEST_F(StrongFillTest, HopelessRegionIsReportedWithoutSearching)
{
    // Every word starts with A and ends with B: the top right corner ends the
    // top word and starts the right one, which propagation sees before any
    // placement.
    AddWords(0, {"AAB", "ABB"});
    MakeGrid({"...", ".#.", "..."});
    TFillResult result = Strong(0, 0, 0, TFillOptions{});
    EXPECT_EQ(result.outcome, TFillOutcome::Impossible);
    EXPECT_EQ(result.stats.nodes, 0);

    MakeGrid({"....", "#.##"});
    result = Strong(0, 0, 0, TFillOptions{});
    EXPECT_EQ(result.outcome, TFillOutcome::Impossible) << "no word of four letters";
    ASSERT_TRUE(result.unfillableSlot);
    EXPECT_EQ(result.unfillableSlot->x, 0);
    EXPECT_EQ(result.unfillableSlot->direction, 0);
    EXPECT_TRUE(result.best.empty());
}

} // namespace
} // namespace rindo::test

// What the classic and the strong fill must do alike: leave slots shorter than
// the shortest alone, keep a lexicon to its maximum share, put the words that
// fit the letter classes first, follow the difficulty order, repeat a run for
// a seed and keep the deepest fill when stopped.
#include "FillFixture.h"

#include "fill/AutoFillThread.h"
#include "fill/SlotCollection.h"

#include <chrono>
#include <set>
#include <thread>

namespace rindo::test {
namespace {

class BothStrategiesTest : public FillTest, public ::testing::WithParamInterface<TFillStrategy> {
protected:
    TFillResult Run(int x, int y, int direction, const TFillOptions& options, uint32_t seed = 1)
    {
        return GetParam() == TFillStrategy::Classic ? Fill(x, y, direction, options, seed)
                                                    : Strong(x, y, direction, options, seed);
    }
    // The classic search gives up once it has tried everything; the strong one
    // proves that no word fits before placing any.
    TFillOutcome NoFill() const
    {
        return GetParam() == TFillStrategy::Classic ? TFillOutcome::Exhausted : TFillOutcome::Impossible;
    }
};

TEST_P(BothStrategiesTest, SlotsShorterThanTheShortestAreNeitherFilledNorTested)
{
    // Column 0 is two squares long and no two-letter word exists.
    AddWords(0, {"ABCD", "CAT"});
    TFillOptions options;
    options.shortestSlot = 3;
    MakeGrid({"....", ".#.#", "##.#"});
    const TFillResult shortest3 = Run(0, 0, 0, options);
    ASSERT_EQ(shortest3.outcome, TFillOutcome::Complete);
    EXPECT_EQ(shortest3.slotCount, 2);
    WriteBestFill(r_, *gdb_, shortest3);
    EXPECT_EQ(Row(0), "ABCD");
    EXPECT_EQ(Row(1), ".#A#");
    EXPECT_EQ(Row(2), "##T#");

    MakeGrid({"....", ".#.#", "##.#"});
    options.shortestSlot = 2;
    const TFillResult shortest2 = Run(0, 0, 0, options);
    EXPECT_EQ(shortest2.outcome, NoFill());
    EXPECT_EQ(shortest2.slotCount, 3);
    EXPECT_TRUE(shortest2.best.empty());

    // The two-letter words across rows 1 and 2 are not slots either.
    AddWords(0, AllWords(3, "AB"));
    MakeGrid({"...", "#..", "#.."});
    options.shortestSlot = 3;
    const TFillResult threes = Run(0, 0, 0, options);
    ASSERT_EQ(threes.outcome, TFillOutcome::Complete);
    EXPECT_EQ(threes.slotCount, 3) << "the first row and the two columns";
    options.shortestSlot = 2;
    EXPECT_EQ(Run(0, 0, 0, options).outcome, NoFill()) << "no word of two letters";
}

TEST_P(BothStrategiesTest, MaximumShareCapsTheWordsOfALexicon)
{
    MakeLexicon(1, "Second");
    const std::vector<std::string> words = AllWords(3, "AB");
    AddWords(0, words); // first in the index, so preferred in file order
    AddWords(1, words);
    for (int maxShare : {100, 50, 25, 0})
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            MakeGrid({"...", ".#.", "..."});
            gdb_->LexiconWeights[0].maxShare = uint8_t(maxShare);
            const TFillResult result = Run(0, 0, 0, InFileOrder(), seed);
            ASSERT_EQ(result.outcome, TFillOutcome::Complete);
            int fromFirst = 0;
            for (const TPlacedWord& w : result.best)
                fromFirst += w.lexicon == 0;
            // Four slots: a quarter of them is one word.
            EXPECT_LE(fromFirst, maxShare * 4 / 100) << "max share " << maxShare;
            if (GetParam() == TFillStrategy::Classic) {
                EXPECT_EQ(fromFirst, maxShare * 4 / 100) << "file order takes all the share allows";
            }
        }
}

TEST_P(BothStrategiesTest, CicamicaPutsTheWordsThatFitTheLetterClassesFirst)
{
    // Row 1's squares read their classes from the letters above them: B gives
    // A or E, C gives L or M, D gives A or O. Only ALA keeps to them.
    gdb_->SetLetterClassText("BAE\tCLM\tDAO\t");
    AddWords(0, {"XXX", "XLX", "ALX", "ALA"});
    MakeGrid({"BCD", "...", "###"});
    TFillOptions options;
    options.shortestSlot = 3;
    std::set<std::string> plain;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        options.cicamica = true;
        const TFillResult result = Run(0, 1, 0, options, seed);
        ASSERT_EQ(result.best.size(), 1u);
        EXPECT_EQ(result.best[0].word, "ALA");
        options.cicamica = false;
        plain.insert(Run(0, 1, 0, options, seed).best.at(0).word);
    }
    EXPECT_GT(plain.size(), 1u) << "without cicamica any of the words may come first";
}

TEST_P(BothStrategiesTest, DifficultyOrderDecidesWhichWordsComeFirst)
{
    // One slot: with an order the first word tried is the one placed.
    for (const std::string& w : AllWords(3, "AB"))
        Add(0, {{w, "def", w[0] == 'A' ? 3 : 6}});
    MakeGrid({"...", "###"});
    std::set<int> average;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        TFillOptions options;
        average.insert(Run(0, 0, 0, options, seed).best.at(0).difficulty);
        options.order = TDifficultyOrder::Easy;
        EXPECT_EQ(Run(0, 0, 0, options, seed).best.at(0).difficulty, 3);
        options.order = TDifficultyOrder::Hard;
        EXPECT_EQ(Run(0, 0, 0, options, seed).best.at(0).difficulty, 6);
    }
    EXPECT_EQ(average.size(), 2u) << "the average order takes any difficulty";
}

TEST_P(BothStrategiesTest, SameSeedSameFill)
{
    AddWords(0, AllWords(5, "ABC"));
    Lattice(5);
    const auto fill = [this](uint32_t seed) {
        std::vector<std::string> placed;
        for (const TPlacedWord& w : Run(0, 0, 0, TFillOptions{}, seed).best)
            placed.push_back(std::to_string(w.x) + "," + std::to_string(w.y) + w.word);
        return placed;
    };
    const auto first = fill(11);
    EXPECT_EQ(fill(11), first);
    std::set<std::vector<std::string>> fills;
    for (uint32_t seed = 1; seed <= 5; ++seed)
        fills.insert(fill(seed));
    EXPECT_GT(fills.size(), 1u) << "the seed does choose among the fills";
}

// Twelve crossing slots and eleven words that fit anywhere: no fill, but only
// trying the words in every order shows it, which takes far longer than the
// test runs. How soon the stop takes effect is measured by bench/fill_stop.
TEST_P(BothStrategiesTest, StopEndsALongRunAndKeepsTheDeepestFill)
{
    std::vector<std::string> words;
    for (const std::string& odd : AllWords(5, "BC")) {
        std::string w = "AAAAAAAAAAA";
        for (size_t i = 0; i < 5; ++i)
            w[2 * i + 1] = odd[i];
        words.push_back(w);
        if (words.size() == 11)
            break;
    }
    AddWords(0, words);
    Lattice(11);
    r_.Cursor = {0, 0};
    r_.Direction = 0;
    TAutoFillThread thread(r_, *gdb_);
    TFillOptions options;
    options.strategy = GetParam();
    thread.Start(options, 1);
    // Wait until the run has placed a word; a minute only guards against a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (thread.Progress().bestDepth.load() == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
    ASSERT_GT(thread.Progress().bestDepth.load(), 0) << "the run should have placed a word";
    ASSERT_TRUE(thread.Busy()) << "the run should still be searching";
    thread.RequestStop();
    thread.WaitUntilIdle();
    const TFillResult result = thread.Result();
    EXPECT_EQ(result.outcome, TFillOutcome::Stopped);
    ASSERT_GT(result.best.size(), 0u) << "the deepest fill reached is kept";
    EXPECT_LT(result.best.size(), 12u);
    WriteBestFill(r_, *gdb_, result);
    for (const TPlacedWord& w : result.best)
        EXPECT_EQ(ReadWordAt(r_, w.x, w.y, w.direction), w.word);
}

INSTANTIATE_TEST_SUITE_P(Strategies, BothStrategiesTest,
                         ::testing::Values(TFillStrategy::Classic, TFillStrategy::Strong),
                         [](const ::testing::TestParamInfo<TFillStrategy>& info) {
                             return info.param == TFillStrategy::Classic ? "Classic" : "Strong";
                         });

} // namespace
} // namespace rindo::test

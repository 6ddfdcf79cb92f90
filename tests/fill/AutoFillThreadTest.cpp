/*
 * Drives TAutoFillThread, which runs a fill search on a worker while the test thread polls its
 * progress, stops it or waits for it to go idle. Each test builds a lattice grid through the
 * FillTest fixture, starts a run and checks the outcome, the depth reached and that the grid in r_
 * ends as it began. A threaded run's words are compared with a direct Fill using the same seed,
 * and one test destroys the thread mid-run to check that the grid is left as before.
 */
#include "FillFixture.h"

#include "fill/AutoFillThread.h"

#include <chrono>
#include <thread>

namespace rindo::test {
namespace {

class AutoFillThreadTest : public FillTest {
protected:
    // Fills lexicon 0 with every word of the lattice length over the given letters and puts the
    // cursor at the top left going across, matching the position given to Fill below.
    void Lattice(int size, const std::string& letters)
    {
        FillTest::Lattice(size);
        AddWords(0, AllWords(size, letters));
        r_.Cursor = {0, 0};
        r_.Direction = 0;
    }

    // Ten slots of nine letters, and a maximum share that never allows the
    // tenth word: the search goes on until it is stopped.
    void EndlessSearch()
    {
        Lattice(9, "AB");
        // Ten slots at 90 per cent gives 90 * 10 / 100 = 9, so at most nine words can be placed
        // and the tenth slot never fills; a stopped run therefore keeps nine words.
        gdb_->LexiconWeights[0].maxShare = 90;
    }

    static void WaitFor(const std::function<bool()>& condition)
    {
        // Polls every millisecond for up to twenty seconds; the assertion after the loop turns a
        // timeout into a failure instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(condition());
    }
};

TEST_F(AutoFillThreadTest, RunsInTheBackgroundAndRepeatsWithTheSameSeed)
{
    Lattice(5, "ABC");
    const TGridState before = State();
    std::atomic<int> finished{0};
    // The callback counts finished runs; the count is checked with WaitFor rather than right after
    // WaitUntilIdle.
    TAutoFillThread thread(r_, *gdb_, [&] { ++finished; });
    TFillOptions options; // random start
    // 5 is the seed; the second Start reuses it, so both runs must place the same words.
    ASSERT_TRUE(thread.Start(options, 5));
    thread.WaitUntilIdle();
    const TFillResult first = thread.Result();
    EXPECT_EQ(first.outcome, TFillOutcome::Complete);
    EXPECT_EQ(thread.Progress().bestDepth, 6);
    // The run leaves the grid of r_ unchanged; the fill comes back only in the result.
    EXPECT_TRUE(State() == before);

    ASSERT_TRUE(thread.Start(options, 5));
    thread.WaitUntilIdle();
    const TFillResult again = thread.Result();
    ASSERT_EQ(again.best.size(), first.best.size());
    for (size_t i = 0; i < first.best.size(); ++i)
        EXPECT_EQ(again.best[i].word, first.best[i].word);
    WaitFor([&] { return finished == 2; });

    // A direct Fill from the same slot with seed 5 must agree with the threaded run word for word.
    const TFillResult here = Fill(0, 0, 0, options, 5);
    ASSERT_EQ(here.best.size(), first.best.size());
    for (size_t i = 0; i < first.best.size(); ++i)
        EXPECT_EQ(here.best[i].word, first.best[i].word);
}

TEST_F(AutoFillThreadTest, StopKeepsTheBestFillAndTheThreadRunsAgain)
{
    EndlessSearch();
    const TGridState before = State();
    TAutoFillThread thread(r_, *gdb_);
    ASSERT_TRUE(thread.Start(InFileOrder(), 1));
    // While a run is active a second Start is refused.
    EXPECT_FALSE(thread.Start(InFileOrder(), 1)) << "one run at a time";
    // Nine is the most the share allows, so once it is reached the best fill cannot grow further.
    WaitFor([&] { return thread.Progress().bestDepth >= 9; });
    thread.RequestStop();
    thread.WaitUntilIdle();
    const TFillResult stopped = thread.Result();
    EXPECT_EQ(stopped.outcome, TFillOutcome::Stopped);
    EXPECT_EQ(stopped.best.size(), 9u);
    EXPECT_TRUE(State() == before);

    // A stop asked for before the worker has picked the run up still counts.
    ASSERT_TRUE(thread.Start(InFileOrder(), 1));
    thread.RequestStop();
    thread.WaitUntilIdle();
    EXPECT_EQ(thread.Result().outcome, TFillOutcome::Stopped);
    EXPECT_TRUE(State() == before);
}

TEST_F(AutoFillThreadTest, DestroyingTheThreadStopsARunAndRestoresTheGrid)
{
    EndlessSearch();
    const TGridState before = State();
    {
        TAutoFillThread thread(r_, *gdb_);
        ASSERT_TRUE(thread.Start(InFileOrder(), 1));
        // Waiting past depth 3 makes sure the run is inside its search when the destructor runs.
        WaitFor([&] { return thread.Progress().currentDepth > 3; });
    }
    EXPECT_TRUE(State() == before);
}

} // namespace
} // namespace rindo::test

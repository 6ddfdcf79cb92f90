/*
 * Tests TAutoSearchThread, which searches the lexicons for words fitting a pattern on a worker and
 * reports each step to a TSearchListener. TRecordingListener records every call under its own
 * mutex and can block the worker inside ResultFound until the test releases it, which lets a test
 * queue a second request or a withdrawal while a search is known to be running. The fixture's
 * Search helper runs one search with a fresh thread and listener, waits for it to finish and
 * returns the found items as short strings for comparison.
 */
#include "FillFixture.h"

#include "fill/AutoSearchThread.h"
#include "lexicon/ResultItem.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace rindo::test {
namespace {

// Records what the worker reports; can hold the worker inside ResultFound.
class TRecordingListener : public TSearchListener {
public:
    // Starting clears the items, so after a replaced search only the new search's results remain.
    void SearchStarted(const std::string& status) override
    {
        std::lock_guard lock(mutex_);
        ++started;
        startStatus = status;
        items.clear();
    }
    void SearchProgress(int64_t examined, int64_t total) override
    {
        std::lock_guard lock(mutex_);
        lastProgress = {examined, total};
    }
    bool ResultFound(const std::string& item) override
    {
        // A unique_lock is needed because the hold below waits on the condition variable with this
        // lock.
        std::unique_lock lock(mutex_);
        // When a hold is asked for, the worker flags that it is holding, wakes WaitHolding and
        // sleeps until Release clears holdNext.
        if (holdNext) {
            holding = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !holdNext; });
            holding = false;
        }
        // Returning false once capacity items are stored tells the worker the list is full; with
        // capacity 1 the second match ends the search.
        if (int(items.size()) >= capacity)
            return false;
        items.push_back(item);
        return true;
    }
    void SearchFinished(const std::string& status, int results, bool stopped) override
    {
        std::lock_guard lock(mutex_);
        finished.push_back(status);
        lastResults = results;
        lastStopped = stopped;
        // Wakes WaitFinished, which waits on the same condition variable.
        changed_.notify_all();
    }

    void WaitFinished(size_t count)
    {
        std::unique_lock lock(mutex_);
        // Twenty seconds only guards against a hang; the assertion fails the test if the count is
        // not reached.
        ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(20), [&] { return finished.size() >= count; }));
    }
    void WaitHolding()
    {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(20), [&] { return holding; }));
    }
    void Release()
    {
        std::lock_guard lock(mutex_);
        holdNext = false;
        changed_.notify_all();
    }
    // The words found, each with its lexicon, definition and whole-headword marks.
    std::vector<std::string> Found()
    {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const std::string& item : items) {
            TResultFields f;
            EXPECT_TRUE(ParseResultItem(item, f));
            out.push_back(Cp1250ToUtf8(f.word) + "/" + std::to_string(f.lexicon) + (f.hasDefinition ? "d" : "") +
                          (f.wholeHeadword ? "w" : "") + std::to_string(f.difficulty));
        }
        return out;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int started = 0;
    std::string startStatus;
    std::vector<std::string> items;
    std::vector<std::string> finished;
    // The -1 values mark that no progress or finish has been reported yet.
    std::pair<int64_t, int64_t> lastProgress{-1, -1};
    int lastResults = -1;
    bool lastStopped = false;
    bool holdNext = false;
    bool holding = false;
    // Large enough that ResultFound accepts every item unless a test lowers it.
    int capacity = 1000;
};

class AutoSearchThreadTest : public FillTest {
protected:
    // The listener and thread live only for this call, so each search starts fresh; the checks
    // expect the finish status to begin with the number of items found.
    std::vector<std::string> Search(const std::string& pattern, const TSearchOptions& options = {})
    {
        TRecordingListener listener;
        TAutoSearchThread thread(*gdb_, listener);
        thread.SetOptions(options);
        thread.RequestSearch(H(pattern));
        listener.WaitFinished(1);
        EXPECT_EQ(listener.startStatus, "T60");
        EXPECT_EQ(listener.lastProgress, (std::pair<int64_t, int64_t>{100, 100}));
        EXPECT_EQ(listener.finished.back(), std::to_string(listener.items.size()) + " T61");
        return listener.Found();
    }
};

TEST_F(AutoSearchThreadTest, ListsFittingWordsInFileOrderThroughItsFilters)
{
    MakeLexicon(1, "Second");
    Add(0, {{"ALMA", "gyümölcs", 3}, {"ALMA", ""}, {"Kis-alma"}, {"ALFA", "betű", 8}});
    Add(1, {{"ALKA", "madár"}});
    // Kis-alma gives ALMA without w, the empty definition gives ALMA without d, and entries given
    // no difficulty show 10.
    const std::vector<std::string> all = {"ALMA/0dw3", "ALMA/0w10", "ALMA/0d10", "ALFA/0dw8", "ALKA/1dw10"};
    EXPECT_EQ(Search("AL?A"), all);

    TSearchOptions withDefinition;
    withDefinition.withDefinitionOnly = true;
    EXPECT_EQ(Search("AL?A", withDefinition),
              (std::vector<std::string>{"ALMA/0dw3", "ALMA/0d10", "ALFA/0dw8", "ALKA/1dw10"}));
    TSearchOptions whole;
    whole.wholeHeadwordsOnly = true;
    EXPECT_EQ(Search("AL?A", whole), (std::vector<std::string>{"ALMA/0dw3", "ALMA/0w10", "ALFA/0dw8", "ALKA/1dw10"}));

    // Share 0 drops every word of lexicon 1 and difficulty limit 5 drops ALFA at 8, while the ALMA
    // entries shown with 10 stay.
    gdb_->LexiconWeights[1].maxShare = 0;
    gdb_->LexiconWeights[0].maxDifficulty = 5;
    EXPECT_EQ(Search("AL?A"), (std::vector<std::string>{"ALMA/0dw3", "ALMA/0w10", "ALMA/0d10"}));
}

TEST_F(AutoSearchThreadTest, BudgetCountsLettersOutsideSetsAndClasses)
{
    // Letter classes: B gives A or E, C gives L or M, D gives A or O.
    gdb_->SetLetterClassText("BAE\tCLM\tDAO\t");
    AddWords(0, {"XXX", "XLX", "ALX", "ALA"});
    const std::string tokens = "]B []C []D [";
    struct TCase {
        std::string pattern;
        bool cicamica;
        int budget;
        std::vector<std::string> found;
    } cases[] = {
        {tokens, true, 0, {"ALA/0dw10"}},
        {tokens, true, 2, {"XLX/0dw10", "ALX/0dw10", "ALA/0dw10"}},
        {tokens, false, 0, {"XXX/0dw10", "XLX/0dw10", "ALX/0dw10", "ALA/0dw10"}},
        {"[AE][LM][AO]", false, 1, {"ALX/0dw10", "ALA/0dw10"}},
        {"A?A", false, 2, {"ALA/0dw10"}}, // a wrong fixed letter is never paid for
    };
    // For [AE][LM][AO] each letter outside its set costs one: ALX costs 1, XLX 2 and XXX 3, so
    // budget 1 keeps only ALX and ALA.
    for (const TCase& c : cases) {
        TSearchOptions options;
        options.cicamica = c.cicamica;
        options.budget = c.budget;
        EXPECT_EQ(Search(c.pattern, options), c.found) << c.pattern << " " << c.cicamica << " " << c.budget;
    }
}

TEST_F(AutoSearchThreadTest, PatternsWithoutAnIndexFindNothing)
{
    AddWords(0, {"ALMA"});
    // Neither an all-wildcard pattern nor a 300-character one yields any word.
    EXPECT_TRUE(Search("?????").empty());
    EXPECT_TRUE(Search(std::string(300, '?')).empty());
}

TEST_F(AutoSearchThreadTest, NewRequestReplacesTheRunningSearch)
{
    AddWords(0, {"ALMA", "ALFA", "ALKA"});
    TRecordingListener listener;
    TAutoSearchThread thread(*gdb_, listener);
    // The first result blocks the worker, so the second request arrives while the first search is
    // still running.
    listener.holdNext = true;
    thread.RequestSearch("AL?A");
    listener.WaitHolding();
    thread.RequestSearch("ALFA");
    listener.Release();
    listener.WaitFinished(1);
    thread.AutomataSearchStop();
    // Both searches started but only the replacing one finished, and its list holds only ALFA.
    EXPECT_EQ(listener.started, 2);
    EXPECT_EQ(listener.finished, (std::vector<std::string>{"1 T61"})) << "only the new search reports";
    EXPECT_EQ(listener.Found(), (std::vector<std::string>{"ALFA/0dw10"}));
}

TEST_F(AutoSearchThreadTest, AFullListStopsTheSearch)
{
    AddWords(0, {"ALMA", "ALFA", "ALKA"});
    TRecordingListener listener;
    // One item fills the list, so the second match stops the search and the finish count carries a
    // plus.
    listener.capacity = 1;
    TAutoSearchThread thread(*gdb_, listener);
    thread.RequestSearch("AL?A");
    listener.WaitFinished(1);
    EXPECT_EQ(listener.finished.back(), "1+ T61");
    EXPECT_TRUE(listener.lastStopped);
}

TEST_F(AutoSearchThreadTest, AnEmptyRequestWithdrawsAWaitingSearchAndStopWaitsForTheWorker)
{
    AddWords(0, {"ALMA", "ALFA", "ALKA"});
    TRecordingListener listener;
    TAutoSearchThread thread(*gdb_, listener);
    listener.holdNext = true;
    thread.RequestSearch("AL?A");
    listener.WaitHolding();
    thread.RequestSearch("ALFA"); // waits behind the held search
    thread.RequestSearch({});     // and is withdrawn before the held search ends
    // AutomataSearchStop blocks until the worker ends and the worker is held, so the release has
    // to come from another thread.
    std::thread releaser([&] { listener.Release(); });
    thread.AutomataSearchStop();
    {
        // Stop returns only once the held search has ended and reported.
        std::lock_guard lock(listener.mutex_);
        // The listener's mutex is held so these reads do not race with the worker's callbacks.
        EXPECT_FALSE(thread.Busy());
        EXPECT_EQ(listener.started, 1) << "the withdrawn search must not start";
        EXPECT_EQ(listener.finished, (std::vector<std::string>{"1+ T61"})) << "the stopped search reports";
    }
    // Joined after the checks; Stop could not have returned without the release, so the releaser
    // has already run.
    releaser.join();
}

} // namespace
} // namespace rindo::test

// Whether the grid can still be filled: the survey's impossible words and
// dead squares, the judgement of a word in a slot against a plain search of
// every fill, and the worker that checks again after each edit.
#include "FillFixture.h"

#include "fill/FeasibilityThread.h"
#include "fill/GridFeasibility.h"
#include "fill/WordJudgeThread.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace rindo::test {
namespace {

// A cross: the across word of the middle row, the down words of the outer
// columns; the middle column's squares are words of one square.
const std::vector<std::string> Cross = {".#.", "...", ".#."};
const TSlotStart Across{0, 1, 0};
const TSlotStart LeftDown{0, 0, 1};
const TSlotStart RightDown{2, 0, 1};

class GridFeasibilityTest : public FillTest {
protected:
    // ABC across leaves XAY and PCQ down; AQA would need XAY twice.
    const std::vector<std::string> words_ = {"ABC", "XAY", "PCQ", "AQA"};

    TFeasibility Survey(const TFillOptions& options = {})
    {
        const auto found = SurveyGrid(r_, *gdb_, options, TLexiconLimits{gdb_->LexiconWeights}, stop_);
        EXPECT_TRUE(found.has_value());
        return found.value_or(TFeasibility{});
    }

    static std::vector<TSlotStart> Impossible(const TFeasibility& found)
    {
        std::vector<TSlotStart> starts;
        for (const TSlotReport& s : found.wordSlots)
            if (s.candidates == 0)
                starts.push_back(s.start);
        return starts;
    }

    // The cross filled with word across: two different lexicon words down
    // whose middle letters are its first and last, none of them word itself.
    static bool CrossFillExists(const std::string& word, const std::vector<std::string>& lexicon)
    {
        for (const std::string& left : lexicon)
            for (const std::string& right : lexicon)
                if (left[1] == word[0] && right[1] == word[2] && left != right && left != word && right != word)
                    return true;
        return false;
    }
};

TEST_F(GridFeasibilityTest, MarksTheWordsNothingFitsAndTheirEmptySquares)
{
    struct TCase {
        const char* name;
        std::vector<std::string> rows;
        std::vector<TSlotStart> impossible;
        std::vector<TPoint> dead;
    };
    AddWords(0, words_);
    const TCase cases[] = {
        {"empty", Cross, {}, {}},
        {"a fitting word", {".#.", "ABC", ".#."}, {}, {}},
        {"a word that no down word crosses",
         {".#.", "ZZZ", ".#."},
         {LeftDown, RightDown},
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        // The across word has lost its candidates; the down words keep theirs,
        // so that the marks stay where the trouble is.
        {"a dead word spreads no further", {".#.", "AZ.", ".#."}, {Across}, {{2, 1}}},
        {"a fixed letter far from the edit", {".#.", "...", ".#Z"}, {RightDown}, {{2, 0}, {2, 1}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGrid(c.rows);
        const TFeasibility found = Survey();
        EXPECT_EQ(Impossible(found), c.impossible);
        EXPECT_EQ(found.deadSquares, c.dead);
    }
}

TEST_F(GridFeasibilityTest, TakingTheWordBackClearsTheMarks)
{
    AddWords(0, words_);
    MakeGrid(Cross);
    TEdit(r_).Change<TNBetu>(1, 1, [](TNBetu& square) { square.Letter = 'Z'; });
    EXPECT_EQ(Impossible(Survey()), std::vector<TSlotStart>{Across});
    r_.Undo();
    const TFeasibility found = Survey();
    EXPECT_TRUE(Impossible(found).empty());
    EXPECT_TRUE(found.deadSquares.empty());
    EXPECT_EQ(found.wordSlots.size(), 3u);
}

TEST_F(GridFeasibilityTest, TheFillOptionsDecideTheCandidates)
{
    // XAY has no definition: with definitions required, the left word has
    // nothing left.
    Add(0, {{"ABC"}, {"XAY", ""}, {"PCQ"}});
    MakeGrid({"X#.", "...", ".#."});
    EXPECT_TRUE(Survey().deadSquares.empty());
    TFillOptions withDefinition;
    withDefinition.withDefinitionOnly = true;
    EXPECT_EQ(Impossible(Survey(withDefinition)), std::vector<TSlotStart>{LeftDown});
}

TEST_F(GridFeasibilityTest, AJudgedWordIsDoomedExactlyWhenNoFullFillHasIt)
{
    AddWords(0, words_);
    MakeGrid(Cross);
    r_.Cursor = {Across.x, Across.y};
    r_.Direction = 0;
    TStrongFill fill(r_, *gdb_, TFillOptions{}, TLexiconLimits{gdb_->LexiconWeights}, random_, stop_, progress_,
                     TFillScope::WholeGridAndCursorWord);
    ASSERT_TRUE(fill.Survey());
    ASSERT_EQ(fill.Slots()[0].x, Across.x) << "the cursor's word comes first";
    const int candidates = fill.Candidates(0);
    const auto inOneSecond = TStrongFill::TClock::now() + std::chrono::seconds(1);
    int doomed = 0;
    for (const std::string& word : words_) {
        SCOPED_TRACE(word);
        const TWordVerdict verdict = fill.Judge(0, word, inOneSecond);
        EXPECT_EQ(verdict == TWordVerdict::Doomed, !CrossFillExists(word, words_));
        EXPECT_NE(verdict, TWordVerdict::Consistent) << "the full fill decides a grid this small";
        doomed += verdict == TWordVerdict::Doomed;
    }
    EXPECT_EQ(doomed, 3);
    // Arc consistency alone sees only the crossing letters: AQA needs XAY on
    // both sides, which only a fill notices.
    const auto now = TStrongFill::TClock::now();
    EXPECT_EQ(fill.Judge(0, "AQA", now), TWordVerdict::Consistent);
    EXPECT_EQ(fill.Judge(0, "XAY", now), TWordVerdict::Doomed);
    EXPECT_EQ(fill.Candidates(0), candidates) << "judging leaves the survey as it was";
}

TEST_F(GridFeasibilityTest, AFullFillOfTheWholeGridIsFoundOrRefuted)
{
    AddWords(0, words_);
    const auto solve = [this](const std::vector<std::string>& rows) {
        MakeGrid(rows);
        TStrongFill fill(r_, *gdb_, TFillOptions{}, TLexiconLimits{gdb_->LexiconWeights}, random_, stop_,
                         progress_, TFillScope::WholeGrid);
        EXPECT_TRUE(fill.Survey());
        return fill.Solve(TStrongFill::TClock::time_point::max());
    };
    EXPECT_EQ(solve(Cross), TFillOutcome::Complete);
    EXPECT_EQ(solve({".#.", "AQA", ".#."}), TFillOutcome::Exhausted);
    EXPECT_EQ(solve({".#.", "ZZZ", ".#."}), TFillOutcome::Impossible);
}

// The worker's deliveries, in the order they came, with marks of the
// requests made in between.
class TDeliveries {
public:
    void Deliver(uint64_t generation, const TFeasibility& found)
    {
        std::lock_guard lock(mutex_);
        log_.push_back({generation, found.deadSquares.size()});
        arrived_.notify_all();
    }
    void Note(uint64_t generation)
    {
        std::lock_guard lock(mutex_);
        log_.push_back({generation, NoteMark});
    }
    bool WaitFor(uint64_t generation)
    {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(30), [&] {
            return std::any_of(log_.begin(), log_.end(),
                               [&](const auto& e) { return e.first == generation && e.second != NoteMark; });
        });
    }
    std::vector<std::pair<uint64_t, size_t>> Log()
    {
        std::lock_guard lock(mutex_);
        return log_;
    }
    static constexpr size_t NoteMark = SIZE_MAX;

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::pair<uint64_t, size_t>> log_; // (generation, dead squares or NoteMark)
};

TEST_F(GridFeasibilityTest, ANewRequestCancelsTheCheckThatRuns)
{
    AddWords(0, words_);
    TDeliveries deliveries;
    TFeasibilityThread thread(*gdb_, [&](uint64_t g, const TFeasibility& f) { deliveries.Deliver(g, f); });
    MakeGrid({".#.", "ZZZ", ".#."});
    for (int round = 0; round < 20; ++round)
        thread.Request(r_, TFillOptions{});
    MakeGrid(Cross);
    const uint64_t last = thread.Request(r_, TFillOptions{});
    deliveries.Note(last);
    ASSERT_TRUE(deliveries.WaitFor(last));
    const auto log = deliveries.Log();
    const auto noted = std::find(log.begin(), log.end(), std::pair{last, TDeliveries::NoteMark});
    for (auto e = noted + 1; e != log.end(); ++e) {
        EXPECT_EQ(e->first, last) << "a stale result came after the newer request";
        EXPECT_EQ(e->second, 0u) << "the marks of the older grid";
    }

    // Cancelled before or while it runs, a check delivers nothing afterwards.
    MakeGrid({".#.", "ZZZ", ".#."});
    thread.Request(r_, TFillOptions{});
    thread.Cancel();
    deliveries.Note(thread.Generation());
    while (thread.Busy())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto after = deliveries.Log();
    EXPECT_EQ(after.back(), std::pair(thread.Generation(), TDeliveries::NoteMark)) << "a cancelled check delivered";
}

TEST_F(GridFeasibilityTest, TheJudgeThreadDeliversTheVerdictsOfItsLatestStartOnly)
{
    AddWords(0, words_);
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<uint64_t, TWordJudgeThread::TVerdicts>> batches;
    TWordJudgeThread thread(*gdb_, [&](uint64_t g, const TWordJudgeThread::TVerdicts& v) {
        std::lock_guard lock(mutex);
        batches.emplace_back(g, v);
        arrived.notify_all();
    });
    // A first start overtaken at once: the down words' letters fixed differently.
    MakeGrid({"Q#.", "...", ".#."});
    thread.Queue(thread.Start(r_, Across, TFillOptions{}), words_);
    MakeGrid(Cross);
    const uint64_t latest = thread.Start(r_, Across, TFillOptions{});
    const size_t before = [&] {
        std::lock_guard lock(mutex);
        return batches.size();
    }();
    thread.Queue(latest, words_);
    std::map<std::string, TWordVerdict> verdicts;
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(30), [&] {
            verdicts.clear();
            for (size_t i = before; i < batches.size(); ++i) {
                EXPECT_EQ(batches[i].first, latest);
                for (const auto& [word, verdict] : batches[i].second)
                    verdicts[word] = verdict;
            }
            return verdicts.size() == words_.size();
        }));
    }
    for (const std::string& word : words_)
        EXPECT_EQ(verdicts[word] == TWordVerdict::Doomed, !CrossFillExists(word, words_)) << word;
}

} // namespace
} // namespace rindo::test

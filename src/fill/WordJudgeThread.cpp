/*
 * A worker thread judges candidate words for one word of a grid. Start snapshots the grid, places
 * the cursor on the word, raises the generation and sets stop_. Queue replaces the waiting words.
 * Loop builds a TRun, a strong fill over the whole grid with that word first, surveys it once, and
 * then judges waiting words. Verdicts are sent to the callback in batches. The generation number
 * discards runs, words and verdicts that belong to an older start or to a cancel.
 */
#include "fill/WordJudgeThread.h"

#include "fill/GridSnapshot.h"
#include "lexicon/GDB.h"

namespace rindo {

namespace {

// Verdicts go out when this many are ready or this long has passed.
constexpr size_t BatchWords = 16;
// Batching keeps callback calls few while still sending verdicts out at short intervals.
constexpr auto BatchInterval = std::chrono::milliseconds(20);

} // namespace

// One start's grid and the survey on it.
struct TWordJudgeThread::TRun {
    // Members are initialised in declaration order. This puts grid, random and progress in place
    // before fill takes references to them.
    TRun(std::unique_ptr<TRindo> grid, const TGDB& gdb, const TFillOptions& options, const TLexiconLimits& limits,
         const std::atomic<bool>& stop)
        : grid(std::move(grid)), fill(*this->grid, gdb, options, limits, random, stop, progress,
                                      TFillScope::WholeGridAndCursorWord)
    {
    }
    std::unique_ptr<TRindo> grid;
    TFillRandom random;
    TFillProgress progress;
    TStrongFill fill;
    uint64_t generation = 0;
    TSlotStart word;
    bool surveyed = false;
    // The word is the fill's first slot; a word too short for the fill is none.
    bool slot = false;
    // Counts the words judged so far; only the first FullFillWords of them get time for a full
    // fill.
    int judged = 0;
};

TWordJudgeThread::TWordJudgeThread(const TGDB& gdb, TJudged judged)
    : gdb_(gdb), judged_(std::move(judged)), thread_([this] { Loop(); })
{
}

TWordJudgeThread::~TWordJudgeThread()
{
    {
        // Setting stop_ makes a survey or judgement in progress end, so the join does not wait for
        // it.
        std::lock_guard lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

uint64_t TWordJudgeThread::Start(const TRindo& r, TSlotStart word, const TFillOptions& options)
{
    std::unique_ptr<TRindo> grid = SnapshotGrid(r);
    // The fill starts at the cursor, which must be on the word's first square, and in the grid's
    // direction.
    grid->Cursor = grid->Anchor = {word.x, word.y};
    grid->Direction = uint8_t(word.direction);
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        pendingGrid_ = std::move(grid);
        pendingWord_ = word;
        options_ = options;
        limits_ = TLexiconLimits{gdb_.LexiconWeights};
        waiting_.clear();
        generation = ++generation_;
        // Stops the older run's survey or search. Loop clears the flag only when it builds the new
        // run.
        stop_ = true;
        busy_ = true;
    }
    changed_.notify_all();
    return generation;
}

void TWordJudgeThread::Queue(uint64_t generation, std::vector<std::string> words)
{
    {
        std::lock_guard lock(mutex_);
        // Words sent for an older start are dropped.
        if (generation != generation_)
            return;
        waiting_.assign(std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
        busy_ = busy_ || !waiting_.empty();
    }
    changed_.notify_all();
}

void TWordJudgeThread::Cancel()
{
    {
        std::lock_guard lock(mutex_);
        pendingGrid_.reset();
        waiting_.clear();
        ++generation_;
        stop_ = true;
    }
    changed_.notify_all();
}

void TWordJudgeThread::Loop()
{
    std::unique_ptr<TRun> run;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // A Start or Cancel since this run was built makes it stale.
            if (run && run->generation != generation_)
                run.reset();
            // Recomputed on every wake: a cancel may leave nothing to do.
            for (;;) {
                // A run with no words waiting is not work, so the thread sleeps until Queue, Start
                // or Cancel wakes it.
                const bool work = pendingGrid_ || (run && !waiting_.empty());
                busy_ = work;
                if (quit_ || work)
                    break;
                changed_.wait(lock);
            }
            if (quit_)
                return;
            if (pendingGrid_) {
                stop_ = false;
                // stop_ is cleared under the lock, after the stale run is gone and before the new
                // fill can read it.
                run = std::make_unique<TRun>(std::move(pendingGrid_), gdb_, options_, limits_, stop_);
                run->generation = generation_;
                run->word = pendingWord_;
            }
        }
        // The survey runs outside the lock, so Start or Cancel can set stop_ meanwhile.
        if (!run->surveyed) {
            // A stopped survey discards the run. The next pass finds the newer pending grid, if
            // there is one.
            if (!run->fill.Survey()) {
                run.reset();
                continue;
            }
            const std::vector<TFillSlot>& slots = run->fill.Slots();
            // The scope puts the cursor word first, unless it was dropped as too short. In that
            // case no slot is judged and every word is called Consistent.
            run->slot = !slots.empty() && TSlotStart{slots[0].x, slots[0].y, slots[0].direction} == run->word;
            run->surveyed = true;
        }
        JudgeWaiting(*run);
    }
}

void TWordJudgeThread::JudgeWaiting(TRun& run)
{
    TVerdicts verdicts;
    auto sent = TStrongFill::TClock::now();
    for (;;) {
        std::string next;
        {
            std::lock_guard lock(mutex_);
            if (run.generation != generation_ || waiting_.empty())
                break;
            // One word is taken under the lock and judged outside it, so Queue and Cancel are not
            // blocked during a judgement.
            next = std::move(waiting_.front());
            waiting_.pop_front();
        }
        const auto now = TStrongFill::TClock::now();
        const TWordVerdict verdict =
            run.slot ? run.fill.Judge(0, next, run.judged < FullFillWords ? now + FillBudget : now)
                     : TWordVerdict::Consistent;
        ++run.judged;
        verdicts.emplace_back(std::move(next), verdict);
        if (verdicts.size() >= BatchWords || TStrongFill::TClock::now() - sent >= BatchInterval) {
            Deliver(run.generation, verdicts);
            sent = TStrongFill::TClock::now();
        }
    }
    // What is left is sent when the queue runs dry or the generation changes. Deliver drops it in
    // the latter case.
    Deliver(run.generation, verdicts);
}

void TWordJudgeThread::Deliver(uint64_t generation, TVerdicts& verdicts)
{
    if (verdicts.empty())
        return;
    std::lock_guard lock(mutex_);
    // The callback runs with mutex_ held.
    if (generation == generation_ && judged_)
        judged_(generation, verdicts);
    // The batch is cleared even when it was dropped as stale.
    verdicts.clear();
}

} // namespace rindo

/*
 * Runs SurveyGrid on a worker thread. Request and Cancel replace or clear the pending grid under
 * the mutex, bump the generation and raise stop_ so a running survey can end early. Loop takes the
 * latest grid, clears stop_, surveys outside the lock and calls done_ only if no request or cancel
 * came in meanwhile.
 */
#include "fill/FeasibilityThread.h"

#include "fill/GridSnapshot.h"
#include "lexicon/GDB.h"

#include <utility>

namespace rindo {

TFeasibilityThread::TFeasibilityThread(const TGDB& gdb, TDone done)
    : gdb_(gdb), done_(std::move(done)), thread_([this] { Loop(); })
{
}

TFeasibilityThread::~TFeasibilityThread()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

uint64_t TFeasibilityThread::Request(const TRindo& r, const TFillOptions& options)
{
    // The snapshot is taken before locking, so the worker is not held up while the grid is copied.
    std::unique_ptr<TRindo> grid = SnapshotGrid(r);
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(grid);
        options_ = options;
        limits_ = TLexiconLimits{gdb_.LexiconWeights};
        generation = ++generation_;
        stop_ = true;
        busy_ = true;
    }
    changed_.notify_all();
    return generation;
}

void TFeasibilityThread::Cancel()
{
    std::lock_guard lock(mutex_);
    pending_.reset();
    ++generation_;
    stop_ = true;
    // busy_ stays true only while a survey still runs; Loop clears it when it goes back to
    // waiting.
    busy_ = running_;
}

void TFeasibilityThread::Loop()
{
    for (;;) {
        std::unique_ptr<TRindo> grid;
        TFillOptions options;
        TLexiconLimits limits;
        uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            running_ = false;
            // A request that arrived during the last survey leaves pending_ set, so busy_ stays
            // true and the wait returns at once.
            busy_ = pending_ != nullptr;
            changed_.wait(lock, [this] { return pending_ || quit_; });
            if (quit_)
                return;
            grid = std::move(pending_);
            options = options_;
            limits = limits_;
            generation = generation_;
            stop_ = false;
            running_ = true;
        }
        const std::optional<TFeasibility> result = SurveyGrid(*grid, gdb_, options, limits, stop_);
        // The lock orders the delivery before any later request returns, so
        // a caller that saw a newer generation sees no older result after it.
        std::lock_guard lock(mutex_);
        if (result && generation == generation_ && done_)
            done_(generation, *result);
    }
}

} // namespace rindo

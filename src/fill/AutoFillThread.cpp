/*
 * Runs automatic fill on its own thread. Start stores the options, the lexicon limits and the seed
 * under the mutex and wakes Loop. Loop copies them, runs TStrongFill or TFillSearch outside the
 * lock, then stores the result, clears busy_ and calls finished_. The destructor sets quit_ and
 * stopRequested_, so a run in progress is asked to stop before the join.
 */
#include "fill/AutoFillThread.h"

#include "fill/FillSearch.h"
#include "fill/StrongFill.h"
#include "lexicon/GDB.h"

#include <utility>

namespace rindo {

TAutoFillThread::TAutoFillThread(TRindo& r, const TGDB& gdb, std::function<void()> finished)
    : r_(r), gdb_(gdb), finished_(std::move(finished)), thread_([this] { Loop(); })
{
}

TAutoFillThread::~TAutoFillThread()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        stopRequested_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool TAutoFillThread::Start(const TFillOptions& options, uint32_t seed)
{
    {
        std::lock_guard lock(mutex_);
        if (busy_)
            return false;
        // Busy from the request on, so that a stop asked for before the worker
        // picks the run up is not lost.
        progress_.Reset();
        random_.Seed(seed);
        options_ = options;
        // The limits are taken from the lexicon weights at the time of Start, so weights that
        // change during a run do not affect it.
        limits_ = TLexiconLimits{gdb_.LexiconWeights};
        stopRequested_ = false;
        busy_ = true;
        startRequested_ = true;
    }
    changed_.notify_all();
    return true;
}

void TAutoFillThread::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

TFillResult TAutoFillThread::Result() const
{
    std::lock_guard lock(mutex_);
    return result_;
}

void TAutoFillThread::Loop()
{
    for (;;) {
        TFillOptions options;
        TLexiconLimits limits;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return startRequested_ || quit_; });
            // When quit_ and a start request are both set, quit_ wins and the request is dropped.
            if (quit_)
                return;
            startRequested_ = false;
            options = options_;
            limits = limits_;
        }
        TFillResult result =
            options.strategy == TFillStrategy::Strong
                ? TStrongFill(r_, gdb_, options, limits, random_, stopRequested_, progress_).Run()
                : TFillSearch(r_, gdb_, options, limits, random_, stopRequested_, progress_).Run();
        {
            std::lock_guard lock(mutex_);
            result_ = std::move(result);
            // busy_ is cleared before the notify and before finished_ runs, so WaitUntilIdle
            // returns and a new Start can succeed while finished_ is still running.
            busy_ = false;
        }
        changed_.notify_all();
        if (finished_)
            finished_();
    }
}

} // namespace rindo

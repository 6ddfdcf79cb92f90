// The worker that runs automatic fill off the interface thread. It lives as
// long as its owner and waits for start requests; the interface starts a run,
// may ask it to stop, reads the progress counters, and is told when a run has
// ended, after which it takes the result and writes it into the puzzle.
#pragma once

#include "fill/FillOptions.h"
#include "fill/FillProgress.h"
#include "fill/FillRandom.h"
#include "fill/FillResult.h"
#include "fill/LexiconLimits.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace rindo {

class TGDB;
class TRindo;

class TAutoFillThread {
public:
    // finished runs on the worker thread once a run's result is final and the
    // worker is idle again; an interface hands it over to its own thread.
    TAutoFillThread(TRindo& r, const TGDB& gdb, std::function<void()> finished = {});
    ~TAutoFillThread();
    TAutoFillThread(const TAutoFillThread&) = delete;
    TAutoFillThread& operator=(const TAutoFillThread&) = delete;

    // Starts a run from the puzzle's cursor word with the lexicon weights of
    // now and the random source reseeded; false while a run is in progress.
    // Until the run ends nothing else may touch the puzzle or the lexicons.
    bool Start(const TFillOptions& options, uint32_t seed);
    // The run unwinds promptly, keeping the deepest fill reached so far.
    void RequestStop() { stopRequested_ = true; }
    bool Busy() const { return busy_; }
    void WaitUntilIdle();
    // The result of the latest run.
    TFillResult Result() const;
    const TFillProgress& Progress() const { return progress_; }

private:
    void Loop();

    TRindo& r_;
    const TGDB& gdb_;
    std::function<void()> finished_;
    TFillRandom random_;
    TFillProgress progress_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> stopRequested_{false};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool startRequested_ = false;
    bool quit_ = false;
    TFillOptions options_;
    TLexiconLimits limits_;
    TFillResult result_;
    std::thread thread_; // last: starts once everything above exists
};

} // namespace rindo

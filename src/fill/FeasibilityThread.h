// The worker that checks, off the interface thread, whether the grid can
// still be filled. Each request takes a copy of the grid, stops the check
// that runs and starts again; a check's result carries the generation of its
// request, and the result of a request that a newer one replaced is never
// delivered by the worker. Whoever hands results over to another thread
// still compares the generation on arrival.
#pragma once

#include "fill/FillOptions.h"
#include "fill/GridFeasibility.h"
#include "fill/LexiconLimits.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace rindo {

class TGDB;
class TRindo;

class TFeasibilityThread {
public:
    // done runs on the worker thread.
    using TDone = std::function<void(uint64_t generation, const TFeasibility& result)>;

    TFeasibilityThread(const TGDB& gdb, TDone done);
    ~TFeasibilityThread();
    TFeasibilityThread(const TFeasibilityThread&) = delete;
    TFeasibilityThread& operator=(const TFeasibilityThread&) = delete;

    // Checks r's grid as it is now with the lexicon weights of now; returns
    // the request's generation.
    uint64_t Request(const TRindo& r, const TFillOptions& options);
    // Stops the running check; nothing earlier is delivered any more.
    void Cancel();
    uint64_t Generation() const { return generation_; }
    bool Busy() const { return busy_; }

private:
    void Loop();

    const TGDB& gdb_;
    TDone done_;
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> busy_{false}; // a check runs or waits to

    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<TRindo> pending_; // the grid of the latest request not yet taken
    TFillOptions options_;
    TLexiconLimits limits_;
    bool running_ = false;
    bool quit_ = false;
    std::thread thread_; // last: starts once everything above exists
};

} // namespace rindo

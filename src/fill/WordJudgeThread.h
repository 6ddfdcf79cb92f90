// The worker that judges, off the interface thread, the words the word
// search lists for the word at the cursor: whether the grid stays fillable
// with each (TStrongFill::Judge). A start takes a copy of the grid and
// surveys it once; the words then come in the order the list shows them and
// may be replaced at any time by the words now in view. The first words of a
// start also get a short full fill. Verdicts go out in small batches with the
// generation of their start; a newer start or a cancel stops the delivery of
// an older one.
#pragma once

#include "fill/FillOptions.h"
#include "fill/FillResult.h"
#include "fill/LexiconLimits.h"
#include "fill/StrongFill.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rindo {

class TGDB;
class TRindo;

class TWordJudgeThread {
public:
    using TVerdicts = std::vector<std::pair<std::string, TWordVerdict>>;
    // judged runs on the worker thread.
    using TJudged = std::function<void(uint64_t generation, const TVerdicts& verdicts)>;

    // The first FullFillWords words of a start get up to FillBudget each for a full fill.
    static constexpr int FullFillWords = 50;
    static constexpr std::chrono::milliseconds FillBudget{2};

    TWordJudgeThread(const TGDB& gdb, TJudged judged);
    ~TWordJudgeThread();
    TWordJudgeThread(const TWordJudgeThread&) = delete;
    TWordJudgeThread& operator=(const TWordJudgeThread&) = delete;

    // Judges words of the word that starts at word on r's grid as it is now,
    // with the lexicon weights of now; returns the start's generation.
    uint64_t Start(const TRindo& r, TSlotStart word, const TFillOptions& options);
    // The words to judge next, in this order, in place of those still waiting;
    // ignored unless generation is the latest start's.
    void Queue(uint64_t generation, std::vector<std::string> words);
    // Stops judging; nothing earlier is delivered any more.
    void Cancel();
    uint64_t Generation() const { return generation_; }
    // Judging, or words waiting to be judged.
    bool Busy() const { return busy_; }

private:
    struct TRun;
    void Loop();
    // Judges the waiting words of run until none wait or a newer start comes.
    void JudgeWaiting(TRun& run);
    void Deliver(uint64_t generation, TVerdicts& verdicts);

    const TGDB& gdb_;
    TJudged judged_;
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> busy_{false};

    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<TRindo> pendingGrid_; // of a start not yet taken
    TSlotStart pendingWord_;
    TFillOptions options_;
    TLexiconLimits limits_;
    std::deque<std::string> waiting_;
    bool quit_ = false;
    std::thread thread_; // last: starts once everything above exists
};

} // namespace rindo

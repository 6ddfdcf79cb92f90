// The worker behind the word search window: each request stops the running
// search and starts a new one, which scans the word index of the pattern's
// length and streams the fitting words, in file order, to a listener.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace rindo {

class TGDB;

struct TSearchOptions {
    bool accentExact = false;
    bool withDefinitionOnly = false;
    bool wholeHeadwordsOnly = false;
    bool cicamica = false; // read "]xy[" tokens as letter-class sets
    int budget = 0;        // letters allowed outside their sets, 0..10
};

// Called on the worker thread; an interface hands the calls over to its own
// thread without waiting for them there.
class TSearchListener {
public:
    virtual ~TSearchListener() = default;
    // A search begins: clear the result list and show status.
    virtual void SearchStarted(const std::string& /*status*/) {}
    // Before each block of records.
    virtual void SearchProgress(int64_t /*examined*/, int64_t /*total*/) {}
    // One more fitting word, as a result item; false when it could not be added,
    // which stops the search.
    virtual bool ResultFound(const std::string& /*item*/) { return true; }
    // The search ended and no other is waiting: the status line and counts.
    virtual void SearchFinished(const std::string& /*status*/, int /*results*/, bool /*stopped*/) {}
};

class TAutoSearchThread {
public:
    TAutoSearchThread(const TGDB& gdb, TSearchListener& listener);
    ~TAutoSearchThread();
    TAutoSearchThread(const TAutoSearchThread&) = delete;
    TAutoSearchThread& operator=(const TAutoSearchThread&) = delete;

    // Taken by each search when it starts.
    void SetOptions(const TSearchOptions& options);
    // Stops the running search; a pattern that is not empty is searched next,
    // an empty one also withdraws a search not yet begun.
    void RequestSearch(const std::string& pattern);
    // Stops and waits until the worker is idle; afterwards the lexicons and
    // their index files may change. Not to be called from a listener call.
    void AutomataSearchStop();
    bool Busy() const { return busy_; }
    // Neither searching nor holding a search not yet begun.
    bool Idle() const;

private:
    void Loop();
    void Search(const std::string& pattern, const TSearchOptions& options);
    // Scans the records; returns the number of results.
    int Scan(const std::string& pattern, const TSearchOptions& options);

    const TGDB& gdb_;
    TSearchListener& listener_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> stopRequested_{false};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool startRequested_ = false;
    bool quit_ = false;
    std::string pendingPattern_;
    TSearchOptions options_;
    std::thread thread_; // last: starts once everything above exists
};

} // namespace rindo

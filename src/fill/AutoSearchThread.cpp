/*
 * Runs word searches on a worker thread for the search window. RequestSearch sets stopRequested_
 * and stores the pattern. Between searches Loop marks itself idle and notifies, then takes the
 * latest pattern and options under the mutex and calls Search. Search reports the start, runs
 * Scan, and reports the end unless another request is already waiting. Scan compiles the pattern,
 * walks the word index of its length with a TWordMatcher and passes each listed record to the
 * listener. It reports progress per block and checks for a stop between records.
 */
#include "fill/AutoSearchThread.h"

#include "base/LanguageTexts.h"
#include "fill/LexiconLimits.h"
#include "lexicon/GDB.h"
#include "lexicon/ResultItem.h"
#include "lexicon/WordMatcher.h"

namespace rindo {

namespace {

// Records per block: what fits the search buffer of 16 KB.
constexpr uint32_t SearchBufferBytes = 16384;

// A record passes when its flag byte has every bit the options require, its lexicon takes part in
// search, and its difficulty bits are within that lexicon's limits.
bool Listed(const TSearchOptions& options, const TLexiconLimits& limits, const uint8_t* record, int length)
{
    const uint8_t flags = record[0];
    if (options.withDefinitionOnly && !(flags & WordHasDefinition))
        return false;
    if (options.wholeHeadwordsOnly && !(flags & WordWholeHeadword))
        return false;
    const int lexicon = RecordLexicon(record, length);
    return limits.SearchEnabled(lexicon) && limits.DifficultyAllowed(lexicon, flags & WordDifficultyMask);
}

} // namespace

TAutoSearchThread::TAutoSearchThread(const TGDB& gdb, TSearchListener& listener)
    : gdb_(gdb), listener_(listener), thread_([this] { Loop(); })
{
}

TAutoSearchThread::~TAutoSearchThread()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        stopRequested_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void TAutoSearchThread::SetOptions(const TSearchOptions& options)
{
    std::lock_guard lock(mutex_);
    options_ = options;
}

void TAutoSearchThread::RequestSearch(const std::string& pattern)
{
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
        pendingPattern_ = pattern;
        // An empty pattern clears startRequested_, which withdraws a queued search that has not
        // yet begun; the stop flag still ends the running one.
        startRequested_ = !pattern.empty();
    }
    changed_.notify_all();
}

bool TAutoSearchThread::Idle() const
{
    std::lock_guard lock(mutex_);
    return !busy_ && !startRequested_;
}

void TAutoSearchThread::AutomataSearchStop()
{
    // After the empty request no search is queued, so once busy_ falls the worker stays waiting
    // unless another request arrives.
    RequestSearch({});
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

void TAutoSearchThread::Loop()
{
    for (;;) {
        std::string pattern;
        TSearchOptions options;
        {
            std::unique_lock lock(mutex_);
            // This runs at the top of every pass, the first included, so waiters in
            // AutomataSearchStop wake as soon as a search returns.
            busy_ = false;
            changed_.notify_all();
            changed_.wait(lock, [this] { return startRequested_ || quit_; });
            if (quit_)
                return;
            busy_ = true;
            // The stop set by the request that ended the previous search is cleared only now, once
            // the new pattern has been taken.
            stopRequested_ = false;
            startRequested_ = false;
            pattern = pendingPattern_;
            options = options_;
        }
        Search(pattern, options);
    }
}

void TAutoSearchThread::Search(const std::string& pattern, const TSearchOptions& options)
{
    listener_.SearchStarted(LanguageText(Text::SearchingWords));
    const int results = Scan(pattern, options);
    bool anotherWaits;
    {
        std::lock_guard lock(mutex_);
        anotherWaits = startRequested_;
    }
    if (anotherWaits)
        return; // the next search takes over the status line
    // A stopped search marks its count with "+", because the count may be short; 12 results would
    // show as "12+" followed by the found text.
    const bool stopped = stopRequested_;
    listener_.SearchFinished(std::to_string(results) + (stopped ? "+" : "") + " " + LanguageText(Text::Found), results,
                             stopped);
}

int TAutoSearchThread::Scan(const std::string& pattern, const TSearchOptions& options)
{
    TCostTables tables;
    const int length = gdb_.CompilePattern(pattern, tables, options.accentExact, options.cicamica);
    // A length outside 1..MaxWordLength gives no image. The total is then 0, progress jumps to
    // 100/100, and the result is 0.
    const auto image = length >= 1 && length <= MaxWordLength ? gdb_.WordIndex(length) : nullptr;
    const uint32_t total = image ? image->Count() : 0;
    if (total == 0) {
        listener_.SearchProgress(100, 100);
        return 0;
    }
    const TLexiconLimits limits{gdb_.LexiconWeights};
    // If a record took 16 bytes, this would give 1024 records per progress step.
    const uint32_t perBlock = SearchBufferBytes / uint32_t(WordRecordSize(length));
    TWordMatcher matcher(*image, tables, options.budget, false);
    int results = 0;
    uint32_t nextBlock = 0;
    for (;;) {
        const int64_t record = matcher.Next();
        // Once the matcher is done, reached becomes total, so the loop below reports every
        // remaining block up to the end.
        const int64_t reached = record < 0 ? int64_t(total) : record;
        // Progress is reported for each block boundary the matcher has passed. With perBlock 1024
        // and record 2500, the loop reports 0, 1024 and 2048 and leaves nextBlock at 3072.
        for (; nextBlock < total && nextBlock <= reached; nextBlock += perBlock) {
            listener_.SearchProgress(nextBlock, total);
            if (stopRequested_)
                return results;
        }
        if (record < 0)
            break;
        if (!Listed(options, limits, image->Record(uint32_t(record)), length))
            continue;
        if (stopRequested_)
            return results;
        if (!listener_.ResultFound(ResultItem(image->Unpack(uint32_t(record))))) {
            // Setting the flag makes Search report the search as stopped.
            stopRequested_ = true;
            return results;
        }
        ++results;
    }
    // The final 100/100 is sent only for a search that ran to the end.
    if (!stopRequested_)
        listener_.SearchProgress(100, 100);
    return results;
}

} // namespace rindo

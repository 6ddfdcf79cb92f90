/*
 * Gathers the search worker's calls into one pending batch under a mutex and hands it to the
 * interface thread through queued calls of deliver. postLocked keeps at most one delivery in
 * flight, marked by posted_. deliver either puts itself off with a single-shot timer until
 * MergeIntervalMs has passed since the last merge, or takes the whole batch and, outside the lock,
 * clears and fills the result model and emits started, progressed and finished in that order.
 */
#include "editor/wordsearch/WordSearchFeed.h"

#include "editor/wordsearch/WordSearchResults.h"
#include "qt/QtText.h"

#include <QMetaObject>
#include <QTimer>

#include <utility>

namespace rindo {

WordSearchFeed::WordSearchFeed(WordSearchResults& results, QObject* parent) : QObject(parent), results_(results) {}

void WordSearchFeed::postLocked(bool urgent)
{
    // An urgent post goes out even while one is waiting for its timer; the extra call finds urgent
    // data and delivers at once, and the timer's call then finds nothing posted.
    if (posted_ && !(urgent && waiting_))
        return;
    posted_ = true;
    waiting_ = false;
    QMetaObject::invokeMethod(this, &WordSearchFeed::deliver, Qt::QueuedConnection);
}

void WordSearchFeed::SearchStarted(const std::string& status)
{
    std::lock_guard lock(mutex_);
    // A start ends dropping and discards whatever was gathered for an older search, including its
    // finish.
    dropping_ = false;
    pending_ = TPending{};
    pending_.started = status;
    postLocked(true);
}

void WordSearchFeed::SearchProgress(int64_t examined, int64_t total)
{
    std::lock_guard lock(mutex_);
    if (dropping_ || total <= 0)
        return;
    // Only a change of whole percent is posted: 1,234 of 10,000 examined is 12, and further
    // progress within 12 posts nothing.
    const int percent = int(examined * 100 / total);
    if (percent == pending_.percent)
        return;
    pending_.percent = percent;
    postLocked(false);
}

bool WordSearchFeed::ResultFound(const std::string& item)
{
    std::lock_guard lock(mutex_);
    if (dropping_)
        return true;
    pending_.items.push_back(item);
    postLocked(false);
    return true;
}

void WordSearchFeed::SearchFinished(const std::string& status, int, bool)
{
    std::lock_guard lock(mutex_);
    if (dropping_)
        return;
    pending_.finished = status;
    postLocked(true);
}

void WordSearchFeed::dropUntilNextStart()
{
    std::lock_guard lock(mutex_);
    dropping_ = true;
    pending_.items.clear();
    pending_.finished.reset();
}

bool WordSearchFeed::delivered() const
{
    std::lock_guard lock(mutex_);
    return !posted_;
}

void WordSearchFeed::deliver()
{
    TPending batch;
    {
        std::lock_guard lock(mutex_);
        const bool urgent = pending_.started || pending_.finished;
        // sinceMerge_ is invalid until the first delivery, so the first results are delivered
        // without waiting.
        if (!urgent && sinceMerge_.isValid() && sinceMerge_.elapsed() < MergeIntervalMs) {
            if (!waiting_) {
                waiting_ = true;
                QTimer::singleShot(int(MergeIntervalMs - sinceMerge_.elapsed()), this, &WordSearchFeed::deliver);
            }
            return;
        }
        posted_ = false;
        waiting_ = false;
        batch = std::exchange(pending_, TPending{});
    }
    sinceMerge_.start();
    if (batch.started) {
        results_.clear();
        emit started(FromCp1250(*batch.started));
    }
    results_.addBatch(std::move(batch.items));
    if (batch.percent >= 0)
        emit progressed(batch.percent);
    if (batch.finished)
        emit finished(FromCp1250(*batch.finished));
}

} // namespace rindo

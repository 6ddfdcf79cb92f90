// Carries the word search worker's calls to the interface thread. The worker
// only appends to a pending batch under a lock and, when no delivery is on its
// way, posts one that hands everything gathered so far to the result list in
// one go. The start and the end of a search are delivered at once; results
// alone at most every MergeIntervalMs, since each batch is merged into the
// sorted list: a long search is a few large merges, and the interface thread
// never waits for the worker.
#pragma once

#include "fill/AutoSearchThread.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace rindo {

class WordSearchResults;

class WordSearchFeed : public QObject, public TSearchListener {
    Q_OBJECT
public:
    static constexpr int MergeIntervalMs = 40;

    explicit WordSearchFeed(WordSearchResults& results, QObject* parent = nullptr);

    // Worker side.
    void SearchStarted(const std::string& status) override;
    void SearchProgress(int64_t examined, int64_t total) override;
    bool ResultFound(const std::string& item) override;
    void SearchFinished(const std::string& status, int results, bool stopped) override;

    // Interface side: results of the search running now are dropped until the
    // next search starts (a new request makes them stale).
    void dropUntilNextStart();
    // Hands over what has arrived; also run by the posted call.
    void deliver();
    // Everything the worker handed over has reached the window.
    bool delivered() const;

signals:
    void started(const QString& status);
    void progressed(int percent);
    void finished(const QString& status);

private:
    struct TPending {
        std::optional<std::string> started;
        std::vector<std::string> items;
        int percent = -1;
        std::optional<std::string> finished;
    };
    // Posts a delivery unless one is on its way; an urgent one also replaces a
    // delivery that waits for its merge interval. Called with the lock held.
    void postLocked(bool urgent);

    WordSearchResults& results_;
    mutable std::mutex mutex_;
    TPending pending_;
    bool posted_ = false;
    bool waiting_ = false; // the posted delivery waits for the merge interval
    bool dropping_ = false;
    QElapsedTimer sinceMerge_;
};

} // namespace rindo

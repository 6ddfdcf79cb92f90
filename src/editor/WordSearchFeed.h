// Carries the word search worker's calls to the interface thread. The worker
// only appends to a pending batch under a lock and, when the batch was empty,
// posts one call that hands everything gathered so far to the result list in
// one go: the faster the worker, the larger the batches, and the interface
// thread never waits for it.
#pragma once

#include "fill/AutoSearchThread.h"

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
    // Posts a delivery unless one is on its way. Called with the lock held.
    void postLocked();

    WordSearchResults& results_;
    std::mutex mutex_;
    TPending pending_;
    bool posted_ = false;
    bool dropping_ = false;
};

} // namespace rindo

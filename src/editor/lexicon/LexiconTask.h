// A long lexicon operation (import, export, re-index, deletion, headword search)
// on a worker thread. Its progress reaches the window's bar and two labels through
// queued calls; its warnings and questions are shown on the interface thread while
// the worker waits for the answer; a stop request ends it at the next point where
// the files are consistent.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QThread;
class QWidget;

namespace rindo {

class Dialogs;
class TLexiconProgress;

class LexiconTask : public QObject {
    Q_OBJECT
public:
    // Where the progress shows; label may be null (the headword search has one).
    struct TView {
        QProgressBar* bar = nullptr;
        QLabel* title = nullptr;
        QLabel* label = nullptr;
    };
    LexiconTask(QWidget* window, Dialogs& dialogs);
    ~LexiconTask() override;

    // Runs work on a new thread; done runs on the interface thread after it.
    void start(TView view, std::function<void(TLexiconProgress&)> work, std::function<void()> done);
    bool running() const { return thread_ != nullptr; }
    void stop() { stopRequested_ = true; }

signals:
    void finished();

private:
    QWidget* window_;
    Dialogs& dialogs_;
    QThread* thread_ = nullptr;
    std::atomic<bool> stopRequested_{false};
};

} // namespace rindo

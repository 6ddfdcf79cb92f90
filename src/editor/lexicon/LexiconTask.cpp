/*
 * Runs one long lexicon operation on a thread of its own and relays its progress to the dialog's
 * widgets. start creates a QThread that runs the work with a QueuedProgress reading the task's
 * stop flag. Widget updates are posted to the interface thread without waiting, while questions
 * and messages block the worker until they are answered. When the thread ends, a handler on the
 * interface thread schedules its deletion, clears thread_, runs done and emits finished. start
 * overwrites thread_ without checking it, so a new task may start only after the last one's
 * finished.
 */
#include "editor/lexicon/LexiconTask.h"

#include "base/LanguageTexts.h"

#include "editor/widgets/Dialogs.h"
#include "lexicon/LexiconProgress.h"
#include "qt/QtText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QWidget>

namespace rindo {

namespace {

QString StopOutcomeText(TStopOutcome outcome, const QString& lexicon)
{
    // Builds the text of the stop message for the outcome; the lexicon name fills %1 of the two
    // import outcomes, and an unknown outcome gives an empty text.
    switch (outcome) {
    case TStopOutcome::ReindexStopped:
        return QCoreApplication::translate("LexiconDialog",
                                           "The re-index was stopped. The previous index stays in use, complete.");
    case TStopOutcome::ReindexFinished:
        return QCoreApplication::translate("LexiconDialog",
                                           "The new index was finished when the stop came; it is in use.");
    case TStopOutcome::ImportStopped:
        return QCoreApplication::translate("LexiconDialog", "The import was stopped while \u201C%1\u201D was being "
                                                            "indexed. The lexicon was not imported; the index is as "
                                                            "it was before.")
            .arg(lexicon);
    case TStopOutcome::ImportFinished:
        return QCoreApplication::translate("LexiconDialog", "\u201C%1\u201D was imported and indexed when the stop "
                                                            "came; it is kept. No further file was imported.")
            .arg(lexicon);
    }
    return {};
}

// The worker's side: every call reaches the widgets on the interface thread.
class QueuedProgress : public TLexiconProgress {
public:
    QueuedProgress(QWidget* window, Dialogs& dialogs, LexiconTask::TView view, const std::atomic<bool>& stop)
        : window_(window), dialogs_(dialogs), view_(view), stop_(stop)
    {
    }
    void SetTitle(const std::string& text) override { setText(view_.title, text); }
    void SetLabel(const std::string& text) override { setText(view_.label, text); }
    void SetRange(int64_t min, int64_t max) override
    {
        min_ = min;
        // A maximum below the minimum is raised to it; shown_ is reset so the next position is
        // always posted.
        max_ = std::max(min, max);
        shown_ = INT64_MIN;
        post(view_.bar, [bar = view_.bar, min, max] { bar->setRange(int(min), int(std::max(min, max))); });
    }
    // A bar has a few hundred pixels: more updates than that only flood the queue.
    void SetPosition(int64_t position) override
    {
        // The step is a 400th of the range, at least 1: for 0 to 100000 it is 250, so a position
        // 100 past the last one shown is skipped, while the maximum is always posted.
        const int64_t step = std::max<int64_t>(1, (max_ - min_) / 400);
        if (position != max_ && shown_ != INT64_MIN && std::abs(position - shown_) < step)
            return;
        shown_ = position;
        post(view_.bar, [bar = view_.bar, position] { bar->setValue(int(position)); });
    }
    // Reads the task's atomic flag, so a stop asked for on the interface thread is seen at the
    // worker's next check.
    bool KeepGoing() override { return !stop_; }
    void Warn(const std::string& text) override { warn(FromCp1250(text)); }
    void WarnUnmappable(const std::string& path, size_t line, char32_t character) override
    {
        const QString text =
            QCoreApplication::translate("LexiconDialog", "%1, line %2: the character \u201C%3\u201D (U+%4) cannot be "
                                                        "stored in a lexicon. Nothing of this file was imported.")
                .arg(QString::fromLocal8Bit(path.c_str()))
                .arg(line)
                .arg(QString::fromUcs4(&character, 1))
                .arg(QString::number(uint(character), 16).toUpper().rightJustified(4, QChar('0')));
        warn(text);
    }
    // Not a failure: the user asked for the stop and is told what it left.
    void Stopped(TStopOutcome outcome, const std::string& lexicon) override
    {
        // References captured here stay valid because ask waits until the lambda has run.
        ask([&] { dialogs_.UnicodeMessage(window_, StopOutcomeText(outcome, FromCp1250(lexicon)), {}); });
    }
    // Left in the lower label, which the import has just cleared.
    void Imported(const TImportCounts& added) override
    {
        const QString text = QCoreApplication::translate("LexiconDialog", "%1 entries and %2 words were added.")
                                 .arg(added.entries)
                                 .arg(added.words);
        // Posted without waiting, so the worker carries on while the label is updated.
        post(view_.label, [label = view_.label, text] { label->setText(text); });
    }
    bool Ask(const std::string& question, const std::string& caption) override
    {
        bool yes = false;
        // yes is written on the interface thread and read only after the blocking call returns.
        ask([&] { yes = dialogs_.Question(window_, question, caption, false) == TAnswer::Yes; });
        return yes;
    }

private:
    // Shown as Unicode: a refusal may name a character the code page has no place for.
    void warn(const QString& text)
    {
        ask([&] {
            dialogs_.Beep();
            dialogs_.UnicodeMessage(window_, text, LanguageText(Text::Warning));
        });
    }
    template <typename F>
    static void post(QObject* to, F&& f)
    {
        // A null widget drops the update; otherwise the functor runs queued in the thread of that
        // widget.
        if (to)
            QMetaObject::invokeMethod(to, std::forward<F>(f), Qt::QueuedConnection);
    }
    void setText(QLabel* label, const std::string& text)
    {
        // The text is converted on the worker, and the widget is touched only on its own thread.
        post(label, [label, text = FromCp1250(text)] { label->setText(text); });
    }
    // Runs f on the interface thread and waits for it.
    template <typename F>
    void ask(F&& f)
    {
        // The worker waits until f has run; calling this from the interface thread itself would
        // deadlock.
        QMetaObject::invokeMethod(window_, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }

    QWidget* window_;
    Dialogs& dialogs_;
    LexiconTask::TView view_;
    const std::atomic<bool>& stop_;
    // INT64_MIN means no position has been shown since the last SetRange.
    int64_t min_ = 0, max_ = 100, shown_ = INT64_MIN;
};

} // namespace

// Parented to the window, so the task is deleted with it.
LexiconTask::LexiconTask(QWidget* window, Dialogs& dialogs) : QObject(window), window_(window), dialogs_(dialogs) {}

// The window never closes while a task runs; this is for the end of the program.
LexiconTask::~LexiconTask()
{
    // Nothing to wait for when no task is running.
    if (!thread_)
        return;
    // The work sees the stop through KeepGoing and returns at its next check, which the wait
    // allows for.
    stop();
    thread_->wait();
    delete thread_;
}

void LexiconTask::start(TView view, std::function<void(TLexiconProgress&)> work, std::function<void()> done)
{
    // Cleared for each task, so a stop from the previous run does not end this one.
    stopRequested_ = false;
    thread_ = QThread::create([this, view, work = std::move(work)] {
        QueuedProgress progress(window_, dialogs_, view, stopRequested_);
        work(progress);
    });
    connect(thread_, &QThread::finished, this, [this, done = std::move(done)] {
        // deleteLater, because this runs from the thread's own finished signal; thread_ is cleared
        // before done runs, so done may call start without the new thread being dropped.
        thread_->deleteLater();
        thread_ = nullptr;
        done();
        emit finished();
    });
    thread_->start();
}

} // namespace rindo

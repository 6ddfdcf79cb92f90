/*
 * FillableFilter hides the rows whose verdict is Doomed while only_ is set; WordSearchJudge feeds
 * words to a judging worker. follow clears the old verdicts, starts a new generation on the worker
 * and queues words; each set of verdicts comes back through a queued call to deliver, which stores
 * them in the results, schedules the filter and queues the next words. New rows, layout changes
 * and scrolling also queue words, through a zero-interval single-shot timer, so several of them in
 * one turn of the event loop make one queue.
 */
#include "editor/wordsearch/WordSearchJudge.h"

#include "editor/state/EditorState.h"
#include "editor/wordsearch/WordSearchResults.h"
#include "lexicon/GDB.h"

#include <QListView>
#include <QScrollBar>

#include <string>
#include <unordered_set>
#include <vector>

namespace rindo {

namespace {

// The most words queued at a time; the next ones follow as verdicts arrive.
constexpr int QueuedWords = 400;
constexpr int FilterIntervalMs = 150;

} // namespace

FillableFilter::FillableFilter(WordSearchResults& results, QObject* parent)
    : QSortFilterProxyModel(parent), results_(results)
{
    setSourceModel(&results_);
}

void FillableFilter::setOnlyFillable(bool only)
{
    only_ = only;
    invalidateRowsFilter();
}

void FillableFilter::verdictsChanged()
{
    if (only_)
        invalidateRowsFilter();
}

bool FillableFilter::filterAcceptsRow(int row, const QModelIndex&) const
{
    // Rows with no verdict yet stay visible.
    return !only_ || results_.verdict(row) != TWordVerdict::Doomed;
}

WordSearchJudge::WordSearchJudge(EditorState& state, TGDB& gdb, WordSearchResults& results, FillableFilter& filter,
                                 QListView& list)
    : QObject(&list), st_(state), gdb_(gdb), results_(results), filter_(filter), list_(list)
{
    queueTimer_.setSingleShot(true);
    queueTimer_.setInterval(0);
    connect(&queueTimer_, &QTimer::timeout, this, &WordSearchJudge::queueFromView);
    filterTimer_.setSingleShot(true);
    filterTimer_.setInterval(FilterIntervalMs);
    connect(&filterTimer_, &QTimer::timeout, &filter_, &FillableFilter::verdictsChanged);
    const auto soon = [this] {
        // Generation 0 means no word is being judged, so list changes then queue nothing.
        if (generation_ != 0)
            queueTimer_.start();
    };
    connect(&results_, &QAbstractItemModel::rowsInserted, this, soon);
    connect(&results_, &QAbstractItemModel::layoutChanged, this, soon);
    connect(list_.verticalScrollBar(), &QScrollBar::valueChanged, this, soon);
}

WordSearchJudge::~WordSearchJudge() = default;

void WordSearchJudge::follow(TSlotStart word)
{
    if (!thread_)
        thread_ = std::make_unique<TWordJudgeThread>(gdb_, [this](uint64_t g, const TWordJudgeThread::TVerdicts& v) {
            // The callback runs on the worker; the verdicts are copied into a call queued to this
            // object's thread.
            QMetaObject::invokeMethod(this, [this, g, v] { deliver(g, v); }, Qt::QueuedConnection);
        });
    // Old verdicts belong to another word or grid, so they go before the new generation starts.
    results_.clearVerdicts();
    filter_.verdictsChanged();
    generation_ = thread_->Start(st_.rindo, word, fillOptions_ ? fillOptions_() : TFillOptions{});
    queueTimer_.start();
}

void WordSearchJudge::stop()
{
    if (thread_)
        thread_->Cancel();
    generation_ = 0;
    results_.clearVerdicts();
    filter_.verdictsChanged();
}

bool WordSearchJudge::settled() const
{
    if (filterTimer_.isActive())
        return false;
    if (generation_ == 0)
        return true;
    // Any row still without a verdict means not settled, even while the worker is idle.
    for (int row = 0; row < results_.rowCount(); ++row)
        if (!results_.verdict(row))
            return false;
    return !thread_->Busy();
}

void WordSearchJudge::queueFromView()
{
    if (generation_ == 0)
        return;
    // The scan starts at the first row in view, mapped through the filter, or at row 0 with none,
    // and wraps: with 1,000 rows and row 990 at the top, rows 990–999 come first, then 0–989. Each
    // word is queued at most once.
    const QModelIndex top = list_.indexAt(QPoint(0, 0));
    const int first = top.isValid() ? filter_.mapToSource(top).row() : 0;
    const int rows = results_.rowCount();
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    for (int i = 0; i < rows && int(words.size()) < QueuedWords; ++i) {
        const int row = (first + i) % rows;
        if (results_.verdict(row))
            continue;
        std::string word = results_.word(row);
        if (seen.insert(word).second)
            words.push_back(std::move(word));
    }
    thread_->Queue(generation_, std::move(words));
}

void WordSearchJudge::deliver(uint64_t generation, const TWordJudgeThread::TVerdicts& verdicts)
{
    // Verdicts of a generation replaced since the call was queued are dropped.
    if (generation != generation_ || generation != thread_->Generation())
        return;
    results_.addVerdicts(verdicts);
    // The filter runs again at most once per FilterIntervalMs; a timer already running will cover
    // these verdicts too.
    if (filter_.onlyFillable() && !filterTimer_.isActive())
        filterTimer_.start();
    queueTimer_.start();
}

} // namespace rindo

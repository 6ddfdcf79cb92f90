// Whether the grid stays fillable with each word of the word search's list:
// the words of the word at the cursor are judged on a worker
// (fill/WordJudgeThread.h), those in view first, while the list stays in
// use. The verdicts land in the result list; the list's filter can hide the
// doomed words. Verdicts of an older grid or word never arrive.
#pragma once

#include "fill/FillResult.h"
#include "fill/WordJudgeThread.h"

#include <QObject>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QListView;

namespace rindo {

struct EditorState;
class TGDB;
class WordSearchResults;

// The result list as the window shows it: every word, or only those not doomed.
class FillableFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FillableFilter(WordSearchResults& results, QObject* parent = nullptr);
    void setOnlyFillable(bool only);
    bool onlyFillable() const { return only_; }
    // New verdicts: the filter decides again.
    void verdictsChanged();

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    WordSearchResults& results_;
    bool only_ = false;
};

class WordSearchJudge : public QObject {
    Q_OBJECT
public:
    WordSearchJudge(EditorState& state, TGDB& gdb, WordSearchResults& results, FillableFilter& filter,
                    QListView& list);
    ~WordSearchJudge() override;

    void setFillOptions(std::function<TFillOptions()> options) { fillOptions_ = std::move(options); }
    // The list now holds the words of the grid's word that starts at word.
    void follow(TSlotStart word);
    // The list holds words of no word of the grid: no verdicts.
    void stop();
    // Every word of the list has its verdict, or nothing is judged.
    bool settled() const;

private:
    // The words to judge next, from the first row in view down, then the rows above.
    void queueFromView();
    void deliver(uint64_t generation, const TWordJudgeThread::TVerdicts& verdicts);

    EditorState& st_;
    TGDB& gdb_;
    WordSearchResults& results_;
    FillableFilter& filter_;
    QListView& list_;
    std::function<TFillOptions()> fillOptions_;
    QTimer queueTimer_; // gathers the changes of one turn of the event loop into one queue
    // The filter decides again at most this often: on a long list that takes a while.
    QTimer filterTimer_;
    uint64_t generation_ = 0; // of the words judged now; 0 when none
    std::unique_ptr<TWordJudgeThread> thread_; // made with the first word
};

} // namespace rindo

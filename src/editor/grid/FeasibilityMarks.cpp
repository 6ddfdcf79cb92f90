/*
 * Keeps the latest feasibility result for one grid view and paints it. gridChanged reads the
 * on/off setting from the store the first time one exists, then asks a worker thread, made on the
 * first request, to check the current grid. The worker's callback posts each result to deliver on
 * this object's thread, which keeps the result only if its generation is still the worker's
 * latest. draw then tints the dead squares and strikes through the word slots without candidates.
 */
#include "editor/grid/FeasibilityMarks.h"

#include "editor/fill/FillDialog.h"
#include "editor/state/EditorState.h"
#include "fill/FeasibilityThread.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSettings>

#include <algorithm>

namespace rindo {

namespace {

const char* const EnabledValue = "FeasibilityMarks";

// Quiet: a light wash on the dead squares, a thin line through the words.
const QColor DeadSquareColor(220, 40, 40, 60);
const QColor ImpossibleWordColor(200, 30, 30, 150);

} // namespace

FeasibilityMarks::FeasibilityMarks(EditorState& state, QWidget* view) : QObject(view), st_(state)
{
    setObjectName("FeasibilityMarks");
}

FeasibilityMarks::~FeasibilityMarks() = default;

FeasibilityMarks& FeasibilityMarks::of(const QWidget& view)
{
    // The view must already have the marks as a direct child; the result is dereferenced without a
    // check.
    return *view.findChild<FeasibilityMarks*>(QString(), Qt::FindDirectChildrenOnly);
}

void FeasibilityMarks::addMenuItem(QMenu& menu)
{
    QAction* item = menu.addAction(tr("Mark the words that can no longer be filled"));
    item->setObjectName("PFeasibilityMarks");
    item->setCheckable(true);
    item->setChecked(enabled_);
    connect(item, &QAction::toggled, this, &FeasibilityMarks::setEnabled);
}

void FeasibilityMarks::stop()
{
    if (thread_)
        thread_->Cancel();
}

void FeasibilityMarks::setEnabled(bool on)
{
    enabled_ = on;
    // Marked as loaded so that the next gridChanged doesn't replace the user's choice with the
    // stored value.
    loaded_ = true;
    if (st_.store)
        st_.store->setValue(EnabledValue, on);
    if (on) {
        gridChanged();
    } else {
        stop();
        // Switched off, the shown result is cleared, and changed asks the view to repaint without
        // marks.
        shown_ = {};
    }
    emit changed();
}

void FeasibilityMarks::gridChanged()
{
    // The store comes with the editor's start, after the view.
    if (st_.store && !loaded_) {
        // When the store has no value, the marks are on.
        enabled_ = st_.store->value(EnabledValue, true).toBool();
        loaded_ = true;
    }
    if (!enabled_ || !st_.lexicons)
        return;
    // Without a word in any lexicon every word would be marked.
    const auto& counts = st_.lexicons->IndexCount;
    if (std::all_of(counts.begin(), counts.end(), [](int32_t n) { return n == 0; })) {
        stop();
        shown_ = {};
        return;
    }
    if (!thread_)
        thread_ = std::make_unique<TFeasibilityThread>(*st_.lexicons, [this](uint64_t g, const TFeasibility& f) {
            // The generation and the result are copied into the queued call, which runs deliver on
            // this object's thread.
            QMetaObject::invokeMethod(this, [this, g, f] { deliver(g, f); }, Qt::QueuedConnection);
        });
    thread_->Request(st_.rindo, st_.fillDialog ? st_.fillDialog->options() : TFillOptions{});
}

bool FeasibilityMarks::settled() const
{
    // Without a worker there is nothing pending, so the marks count as settled.
    return !thread_ || shownGeneration_ == thread_->Generation();
}

void FeasibilityMarks::deliver(uint64_t generation, const TFeasibility& result)
{
    if (!enabled_ || generation != thread_->Generation())
        return;
    shown_ = result;
    shownGeneration_ = generation;
    emit changed();
}

void FeasibilityMarks::draw(QPainter& painter, int S, int scrollX, int scrollY) const
{
    if (!enabled_)
        return;
    const auto corner = [&](const TPoint& p) { return QPoint((p.x - scrollX) * S, (p.y - scrollY) * S); };
    for (const TPoint& p : shown_.deadSquares)
        painter.fillRect(QRect(corner(p), QSize(S, S)), DeadSquareColor);
    // The line is a twentieth of the square wide, at least 1: S 40 gives 2, S 15 gives 1.
    painter.setPen(QPen(ImpossibleWordColor, std::max(1, S / 20), Qt::SolidLine, Qt::RoundCap));
    for (const TSlotReport& slot : shown_.wordSlots) {
        if (slot.candidates > 0)
            continue;
        // A line joins the centres of successive squares, so a one-square slot draws nothing.
        for (size_t i = 1; i < slot.squares.size(); ++i)
            painter.drawLine(corner(slot.squares[i - 1]) + QPoint(S / 2, S / 2),
                             corner(slot.squares[i]) + QPoint(S / 2, S / 2));
    }
}

} // namespace rindo

// The marks of the words the grid can no longer fill and of their empty
// squares, where no letter can go. After each edit a worker checks a copy of
// the grid with the fill window's options (fill/FeasibilityThread.h); the
// grid view draws the latest result over its squares, so that prints and
// exports never show it. A result that a newer edit overtook is dropped.
// The view owns the marks as its child.
#pragma once

#include "fill/GridFeasibility.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QMenu;
class QPainter;
class QWidget;

namespace rindo {

struct EditorState;
class TFeasibilityThread;

class FeasibilityMarks : public QObject {
    Q_OBJECT
public:
    FeasibilityMarks(EditorState& state, QWidget* view);
    ~FeasibilityMarks() override;
    // The marks of a view that made them.
    static FeasibilityMarks& of(const QWidget& view);

    // The view option, kept in the settings store; on by default.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Checks the grid as it stands now; the marks shown stay until the result is in.
    void gridChanged();
    // Stops the running check; the marks shown stay.
    void stop();
    // The latest check's result has arrived and no edit came after it.
    bool settled() const;
    const TFeasibility& shown() const { return shown_; }
    // Over a view whose top left square is (scrollX, scrollY).
    void draw(QPainter& painter, int cellSize, int scrollX, int scrollY) const;
    // The view option as a checkable item of the view's context menu.
    void addMenuItem(QMenu& menu);

signals:
    void changed();

private:
    void deliver(uint64_t generation, const TFeasibility& result);

    EditorState& st_;
    bool enabled_ = true;
    bool loaded_ = false; // enabled_ read from the settings store
    TFeasibility shown_;
    uint64_t shownGeneration_ = 0;
    std::unique_ptr<TFeasibilityThread> thread_; // made with the first check, when the lexicons exist
};

} // namespace rindo

// Windows kept whole on the screen that shows them, frame and title bar
// included, and dialogs that open beside the main window rather than over the
// grid whose changes they show.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace rindo {

// The window goes back to the left or top of the screen when its left or top
// lies at or beyond the screen's edge, and is then moved as little as needed
// to lie whole on the screen that holds its corner (the primary screen, of
// the given size, when none does).
void PullBack(QWidget& window, QSize screen);
// The same at once and then every time the window is shown, again once the
// window manager has framed it (its frame is unknown before).
void KeepOnScreen(QWidget& window, QSize screen);
// True while a window shown for the first time still waits for its frame to
// stand where it was to go; moves made meanwhile are undone.
bool StillPlacing(const QWidget& window);

// Where a frame of this size goes beside the main window's frame: right of
// it, left, below or above, whichever lies on the screen covering the least
// of the main window, then of the other windows.
QPoint PlaceBeside(QSize frame, QRect main, const QList<QRect>& others, QRect screen);
// The first time the window is shown it goes beside the main window, clear of
// the other windows shown then.
void OpenBesideOnce(QWidget& window, const QWidget& main, const QList<const QWidget*>& others);

} // namespace rindo

#include "editor/app/WindowsOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <limits>

namespace rindo {

namespace {

// The screen that holds the point; the primary screen's rectangle when none does.
QRect ScreenAround(QPoint at, QSize primary)
{
    if (const QScreen* screen = QGuiApplication::screenAt(at))
        return screen->geometry();
    return {QPoint(0, 0), primary};
}

// The top left corner that puts a frame of this size whole on the area, as
// near to the wanted corner as it can; at the area's top left when it is too big.
QPoint Inside(QPoint wanted, QSize frame, QRect area)
{
    return {std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()))};
}

// Where the frame goes back on the screen, as PullBack tells.
QPoint OnScreen(QRect frame, QSize primary)
{
    QPoint at = frame.topLeft();
    const QRect area = ScreenAround(at, primary);
    if (at.x() > area.right())
        at.setX(area.left());
    if (at.y() > area.bottom())
        at.setY(area.top());
    return Inside(at, frame.size(), area);
}

int64_t Covered(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : int64_t(both.width()) * both.height();
}

// A frame is known once the window manager has put one around the window.
bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

constexpr const char* KeeperName = "screenKeeper";

class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget& window, QSize screen) : QObject(&window), window_(window), screen_(screen)
    {
        setObjectName(KeeperName);
        // The real frame may arrive later than Qt's first guess at it, and
        // without a move of the window (the window manager's frame extents
        // come separately): the frame is looked at now and then until it has
        // stood where it was to go for a few looks in a row.
        framePoll_.setInterval(50);
        connect(&framePoll_, &QTimer::timeout, this, [this] {
            placeOnceFramed();
            if (!framePending_ || ++polls_ >= MaxPolls)
                stopPlacing();
        });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (framedBefore_) {
                PullBack(window_, screen_);
                break;
            }
            wanted_ = window_.pos();
            framePending_ = true;
            stillPolls_ = 0;
            polls_ = 0;
            // Some platforms frame the window while showing it, others later.
            QMetaObject::invokeMethod(this, [this] { placeOnceFramed(); }, Qt::QueuedConnection);
            framePoll_.start();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            placeOnceFramed();
            break;
        case QEvent::Hide:
            stopPlacing();
            break;
        default:
            break;
        }
        return false;
    }

    bool placing() const { return framePending_; }

private:
    void placeOnceFramed()
    {
        if (!framePending_ || !window_.isVisible() || !Framed(window_))
            return;
        framedBefore_ = true;
        const QPoint at = OnScreen(QRect(wanted_, window_.frameGeometry().size()), screen_);
        if (at != window_.pos()) {
            stillPolls_ = 0;
            window_.move(at);
        } else if (++stillPolls_ >= SettledPolls) {
            framePending_ = false;
        }
    }
    void stopPlacing()
    {
        framePending_ = false;
        framePoll_.stop();
    }

    static constexpr int SettledPolls = 4; // the frame where it was to go four looks in a row
    static constexpr int MaxPolls = 100; // five seconds

    QWidget& window_;
    QSize screen_;
    QPoint wanted_; // where the frame was to go when the window was first shown
    bool framePending_ = false;
    bool framedBefore_ = false;
    QTimer framePoll_;
    int polls_ = 0;
    int stillPolls_ = 0;
};

class FirstOpening : public QObject {
public:
    FirstOpening(QWidget& window, const QWidget& main, const QList<const QWidget*>& others)
        : QObject(&window), window_(window), main_(main), others_(others)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        // Not framed yet: it will get the frame the main window has.
        const QMargins frame(main_.geometry().left() - main_.frameGeometry().left(),
                             main_.geometry().top() - main_.frameGeometry().top(),
                             main_.frameGeometry().right() - main_.geometry().right(),
                             main_.frameGeometry().bottom() - main_.geometry().bottom());
        QList<QRect> others;
        for (const QWidget* other : others_)
            if (other->isVisible())
                others << other->frameGeometry();
        const QScreen* screen = main_.screen();
        const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), window_.size());
        window_.move(PlaceBeside(window_.size().grownBy(frame), main_.frameGeometry(), others, area));
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    const QWidget& main_;
    QList<const QWidget*> others_;
};

} // namespace

void PullBack(QWidget& window, QSize screen)
{
    const QPoint at = OnScreen(window.frameGeometry(), screen);
    if (at != window.pos())
        window.move(at);
}

void KeepOnScreen(QWidget& window, QSize screen)
{
    PullBack(window, screen);
    window.installEventFilter(new ScreenKeeper(window, screen));
}

bool StillPlacing(const QWidget& window)
{
    const auto* keeper = window.findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly);
    return keeper && static_cast<const ScreenKeeper*>(keeper)->placing();
}

QPoint PlaceBeside(QSize frame, QRect main, const QList<QRect>& others, QRect screen)
{
    const std::array<QPoint, 4> sides = {QPoint(main.right() + 1, main.top()),
                                         QPoint(main.left() - frame.width(), main.top()),
                                         QPoint(main.left(), main.bottom() + 1),
                                         QPoint(main.left(), main.top() - frame.height())};
    QPoint best;
    int64_t fewest = std::numeric_limits<int64_t>::max();
    for (const QPoint& side : sides) {
        const QRect placed(Inside(side, frame, screen), frame);
        // Covering the grid costs more than any overlap with the other windows.
        int64_t cost = Covered(placed, main) * (int64_t(screen.width()) * screen.height() + 1);
        for (const QRect& other : others)
            cost += Covered(placed, other);
        if (cost < fewest) {
            fewest = cost;
            best = placed.topLeft();
        }
    }
    return best;
}

void OpenBesideOnce(QWidget& window, const QWidget& main, const QList<const QWidget*>& others)
{
    window.installEventFilter(new FirstOpening(window, main, others));
}

} // namespace rindo

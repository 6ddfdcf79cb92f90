#include "editor/app/WindowPositions.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace rindo {

namespace {

constexpr const char* WindowNames[PlacedWindowCount] = {
    "Tool", "Form", "AutoSearch", "Automata", "Clue", "Extra", "Meghatarozasok", "New", "OutPut", "DataBase"};
constexpr const char* Group = "Settings";

// The screen that holds the point; the primary screen's rectangle when none does.
QRect ScreenAround(QPoint at, QSize primary)
{
    if (const QScreen* screen = QGuiApplication::screenAt(at))
        return screen->geometry();
    return {QPoint(0, 0), primary};
}

void PullBack(QWidget& window, QSize screen)
{
    const QRect frame = window.frameGeometry();
    QPoint at = frame.topLeft();
    const QRect area = ScreenAround(at, screen);
    if (at.x() > area.right())
        at.setX(area.left());
    if (at.y() > area.bottom())
        at.setY(area.top());
    // The whole window, title bar included, stays where the user can reach it.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        window.move(at);
}

// Pulls its window back once the window manager has told the frame's size,
// then leaves.
class FramedPullBack : public QObject {
public:
    FramedPullBack(QWidget& window, QSize screen) : QObject(&window), window_(window), screen_(screen) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (placed && window_.isVisible() && window_.frameGeometry() != window_.geometry()) {
            PullBack(window_, screen_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QSize screen_;
};

} // namespace

QString PositionValueName(TPlacedWindow window, bool top)
{
    return QStringLiteral("F%1%2").arg(QLatin1String(WindowNames[window]), top ? "Top" : "Left");
}

std::unique_ptr<QSettings> OpenSettingsStore()
{
    return std::make_unique<QSettings>(QStringLiteral("Pelko"), QStringLiteral("Pelko's Rindo"));
}

void ReadWindowPositions(QSettings& store, const TPlacedWindows& windows, QSize screen)
{
    store.beginGroup(Group);
    for (int i = 0; i < PlacedWindowCount; ++i) {
        QWidget* window = windows[size_t(i)];
        if (!window)
            continue;
        const auto id = TPlacedWindow(i);
        QPoint at = window->pos();
        if (id == pwTool)
            at = {screen.width() - window->frameGeometry().width(), 0};
        if (id == pwAutoSearch)
            at = {screen.width() - window->frameGeometry().width(), screen.height() - window->frameGeometry().height()};
        bool ok = false;
        if (const int left = store.value(PositionValueName(id, false)).toInt(&ok); ok)
            at.setX(left);
        if (const int top = store.value(PositionValueName(id, true)).toInt(&ok); ok)
            at.setY(top);
        window->move(at);
    }
    store.endGroup();
}

void WriteWindowPositions(QSettings& store, const TPlacedWindows& windows)
{
    if (!store.isWritable())
        return;
    store.beginGroup(Group);
    for (int i = 0; i < PlacedWindowCount; ++i)
        if (const QWidget* window = windows[size_t(i)]) {
            store.setValue(PositionValueName(TPlacedWindow(i), false), window->x());
            store.setValue(PositionValueName(TPlacedWindow(i), true), window->y());
        }
    store.endGroup();
    store.sync();
}

void PullBackOffScreen(const QList<QWidget*>& windows, QSize screen)
{
    for (QWidget* window : windows)
        PullBack(*window, screen);
}

void PullBackOnceFramed(const QList<QWidget*>& windows, QSize screen)
{
    for (QWidget* window : windows)
        window->installEventFilter(new FramedPullBack(*window, screen));
}

} // namespace rindo

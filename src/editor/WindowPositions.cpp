/*
 * Saves and restores the screen positions of the program's placed windows in a QSettings store.
 * Each coordinate is one integer under a shared group, keyed by a name built from the window's
 * entry in WindowNames. ReadWindowPositions starts from each window's current position, or a
 * screen-corner default for two of them, and overrides whichever coordinates the store holds.
 * WriteWindowPositions writes both coordinates of every present window and syncs.
 * PullBackOffScreen resets coordinates that lie past the screen's edges.
 */
#include "editor/WindowPositions.h"

#include <QSettings>
#include <QWidget>

namespace rindo {

namespace {

// The array is indexed by TPlacedWindow values, so the names must stay in the enumerators' order.
constexpr const char* WindowNames[PlacedWindowCount] = {
    "Tool", "Form", "AutoSearch", "Automata", "Clue", "Extra", "Meghatarozasok", "New", "OutPut", "DataBase"};
constexpr const char* Group = "Settings";

} // namespace

QString PositionValueName(TPlacedWindow window, bool top)
{
    // Example: the tool window with top false gives "FToolLeft", and with top true "FToolTop".
    return QStringLiteral("F%1%2").arg(QLatin1String(WindowNames[window]), top ? "Top" : "Left");
}

std::unique_ptr<QSettings> OpenSettingsStore()
{
    // Reading and writing must use this same pair of names, since QSettings picks the store's
    // location from them.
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
        // Frame geometry includes the title bar and borders, so the whole window fits. Example: on
        // a 1920-wide screen, a 300-wide frame puts the tool window at x 1620.
        if (id == pwTool)
            at = {screen.width() - window->frameGeometry().width(), 0};
        if (id == pwAutoSearch)
            at = {screen.width() - window->frameGeometry().width(), screen.height() - window->frameGeometry().height()};
        bool ok = false;
        // toInt sets ok to false for a missing or non-numeric value, so each coordinate is
        // overridden on its own: a stored left without a top keeps the default top.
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
    // Flushes the values now instead of when the store is destroyed.
    store.sync();
}

void PullBackOffScreen(const QList<QWidget*>& windows, QSize screen)
{
    for (QWidget* window : windows) {
        QPoint at = window->pos();
        // Only coordinates at or past the right or bottom edge go to 0. Example: on a 1024 × 768
        // screen, (1100, 500) becomes (0, 500). Negative coordinates are kept.
        if (at.x() >= screen.width())
            at.setX(0);
        if (at.y() >= screen.height())
            at.setY(0);
        if (at != window->pos())
            window->move(at);
    }
}

} // namespace rindo

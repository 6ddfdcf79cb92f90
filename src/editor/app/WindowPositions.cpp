/*
 * Saves and restores the top-left corners of up to ten program windows in a QSettings store, as
 * two integer values per window. Each value is named by PositionValueName, and both reading and
 * writing enter the same group, so the names written are the names read back. ReadWindowPositions
 * uses each window's current frame size to place the two windows that have a default corner, so it
 * must run after the windows have their size.
 */
#include "editor/app/WindowPositions.h"

#include <QSettings>
#include <QWidget>

namespace rindo {

namespace {

// Indexed by TPlacedWindow, so the entries must stay in the enum's order: each value name is built
// from the entry at the window's index.
constexpr const char* WindowNames[PlacedWindowCount] = {
    "Tool", "Form", "AutoSearch", "Automata", "Clue", "Extra", "Meghatarozasok", "New", "OutPut", "DataBase"};
constexpr const char* Group = "Settings";

} // namespace

QString PositionValueName(TPlacedWindow window, bool top)
{
    // Example: (pwForm, false) gives "FFormLeft" and (pwDataBase, true) gives "FDataBaseTop".
    return QStringLiteral("F%1%2").arg(QLatin1String(WindowNames[window]), top ? "Top" : "Left");
}

std::unique_ptr<QSettings> OpenSettingsStore()
{
    return std::make_unique<QSettings>(QStringLiteral("Pelko"), QStringLiteral("Pelko's Rindo"));
}

std::array<bool, PlacedWindowCount> ReadWindowPositions(QSettings& store, const TPlacedWindows& windows,
                                                        QSize screen)
{
    // Starts all false; an entry becomes true when at least one of the window's two values was
    // read.
    std::array<bool, PlacedWindowCount> restored{};
    store.beginGroup(Group);
    for (int i = 0; i < PlacedWindowCount; ++i) {
        QWidget* window = windows[size_t(i)];
        if (!window)
            continue;
        const auto id = TPlacedWindow(i);
        QPoint at = window->pos();
        const QSize frame = window->frameGeometry().size();
        // The default corners are set before the saved values are read, so a saved coordinate
        // overrides only its own axis. Example: a 1920×1080 screen and a 300×600 frame put the
        // palette at (1620, 0).
        if (id == pwTool)
            at = {screen.width() - frame.width(), 0};
        if (id == pwAutoSearch)
            at = {screen.width() - frame.width(), screen.height() - frame.height()};
        bool& saved = restored[size_t(i)];
        bool ok = false;
        // toInt sets ok to false when the value is missing or not a number, and the coordinate
        // then keeps its default.
        if (const int left = store.value(PositionValueName(id, false)).toInt(&ok); ok) {
            at.setX(left);
            saved = true;
        }
        if (const int top = store.value(PositionValueName(id, true)).toInt(&ok); ok) {
            at.setY(top);
            saved = true;
        }
        if (saved || id == pwTool || id == pwAutoSearch)
            window->move(at);
    }
    store.endGroup();
    return restored;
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
    // sync writes the values to permanent storage now, not only when the QSettings object is
    // destroyed.
    store.sync();
}

} // namespace rindo

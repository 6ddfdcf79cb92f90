// Window positions kept between runs: twenty integer values under the
// organisation "Pelko", the application "Pelko's Rindo" and the group
// "Settings" (the registry on Windows, the user's settings file elsewhere).
#pragma once

#include <QList>
#include <QSize>

#include <array>
#include <memory>

class QSettings;
class QWidget;

namespace rindo {

// The windows with a kept position, in the order their values are written.
enum TPlacedWindow {
    pwTool,
    pwForm,
    pwAutoSearch,
    pwAutomata,
    pwClue,
    pwExtra,
    pwMeghatarozasok,
    pwNew,
    pwOutPut,
    pwDataBase,
    PlacedWindowCount
};
// Null for a window the program does not have; its values stay as they are.
using TPlacedWindows = std::array<QWidget*, PlacedWindowCount>;

// "FToolLeft", "FToolTop", "FFormLeft", … "FDataBaseTop".
QString PositionValueName(TPlacedWindow window, bool top);

std::unique_ptr<QSettings> OpenSettingsStore();
// Each value that exists sets the window's left or top; the palette goes to
// the top right corner of the screen and the word search window to the bottom
// right corner when their values are missing.
void ReadWindowPositions(QSettings& store, const TPlacedWindows& windows, QSize screen);
// Nothing is written when the store cannot be written.
void WriteWindowPositions(QSettings& store, const TPlacedWindows& windows);
// Positions are those of the window frames, as Qt's pos() and move() take them,
// in both directions. A window whose left or top lies at or beyond the edge of
// the screen goes back to 0 there, and every window is then moved as little as
// needed to lie whole on the screen that holds its corner (the primary screen
// when none does), so its title bar can always be reached.
void PullBackOffScreen(const QList<QWidget*>& windows, QSize screen);
// The same again for each window once it is shown and its frame (unknown
// before a window manager has framed it) is known.
void PullBackOnceFramed(const QList<QWidget*>& windows, QSize screen);

} // namespace rindo

// Window positions kept between runs: twenty integer values under the
// organisation "Pelko", the application "Pelko's Rindo" and the group
// "Settings" (the registry on Windows, the user's settings file elsewhere).
#pragma once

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
// right corner when their values are missing, and the other windows stay
// where they are. Positions are those of the window frames, as Qt's pos() and
// move() take them. Returns the windows that had a saved position.
std::array<bool, PlacedWindowCount> ReadWindowPositions(QSettings& store, const TPlacedWindows& windows,
                                                        QSize screen);
// Nothing is written when the store cannot be written.
void WriteWindowPositions(QSettings& store, const TPlacedWindows& windows);

} // namespace rindo

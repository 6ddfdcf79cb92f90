// Keyboard and mouse input in the terms the editor's key table and mouse
// handling are written in: virtual key codes of the Windows keyboard, a shift
// state that also holds the mouse buttons, and the character a key types.
#pragma once

class QKeyEvent;

#include <Qt>

namespace rindo {

enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = unsigned;

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

namespace vk {
inline constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Prior = 33, Next = 34, End = 35, Home = 36,
                     Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, Add = 107,
                     Subtract = 109, F1 = 112, OemPlus = 187, OemMinus = 189;
} // namespace vk

// The virtual key of a key event; 0 for keys without one.
int VirtualKey(const QKeyEvent& event);
// The code page 1250 character the key types, as a key-press handler would get
// it (Enter 13, Ctrl+letter the control character); 0 when it types none.
char KeyChar(const QKeyEvent& event);

} // namespace rindo

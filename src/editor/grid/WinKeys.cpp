/*
 * Translates Qt input into the Windows terms the editor's key handling uses. ShiftOf folds
 * keyboard modifiers and mouse buttons into one bitmask. VirtualKey maps a key event to a virtual
 * key code. KeyChar gives the code page 1250 character the key types. The three functions share no
 * state and can be called in any order on the same event.
 */
#include "editor/grid/WinKeys.h"

#include "qt/QtText.h"

#include <QKeyEvent>

namespace rindo {

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= ssShift;
    if (modifiers & Qt::AltModifier)
        s |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

int VirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Qt's codes for A–Z and 0–9 are their ASCII values, which are also the virtual key codes, so
    // these keys are returned unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vk::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab; it still maps to Tab, and the shift stays in the modifiers.
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_PageUp:
        return vk::Prior;
    case Qt::Key_PageDown:
        return vk::Next;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // the plus key of the main keyboard, unshifted on many layouts
        return keypad ? vk::Add : vk::OemPlus;
    case Qt::Key_Minus:
        return keypad ? vk::Subtract : vk::OemMinus;
    default:
        // Any key not handled above has no virtual key and gives 0.
        return 0;
    }
}

char KeyChar(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & Qt::AltModifier)
        return 0; // Alt combinations are menu keys, they type nothing
    if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    // This check comes after the switch, so Ctrl+Enter still types '\r' while every other Ctrl
    // combination types nothing.
    if (mods & Qt::ControlModifier)
        return 0;
    const QString text = event.text();
    // Empty text, or text of more than one character, types nothing; a single character is
    // converted to code page 1250.
    return text.size() == 1 ? Cp1250Char(text[0]) : 0;
}

} // namespace rindo

// Qt key events in the terms of the key table, and the zoom sizes.
#include "editor/grid/WinKeys.h"
#include "editor/state/ZoomSizes.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace rindo {
namespace {

// Each case gives a key press in Qt terms and expects a virtual key code and a one-byte character.
// Keypad plus and minus give codes (107, 109) that differ from the main keyboard's (187, 189).
// With Ctrl or Alt held, the character is 0 except for Ctrl+letter control codes such as 14 for
// Ctrl+N. Keys with no code of their own give 0 and are known only by their character.
TEST(InputMappingTest, KeysGiveTheirVirtualKeyAndTheCharacterTheyType)
{
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        int VirtualKey;
        int Char;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 'A', 'a'},
        {Qt::Key_N, Qt::ControlModifier, "\x0e", 'N', 14},
        {Qt::Key_S, Qt::ControlModifier, "\x13", 'S', 19},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "+", 107, 0},
        {Qt::Key_Plus, Qt::NoModifier, "+", 187, '+'}, // the main keyboard's plus, still typing "+"
        {Qt::Key_Equal, Qt::ControlModifier, "=", 187, 0},
        {Qt::Key_Minus, Qt::NoModifier, "-", 189, '-'},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-", 109, 0},
        {Qt::Key_1, Qt::AltModifier, "1", '1', 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", 9, 0},
        {Qt::Key_F12, Qt::NoModifier, "", 123, 0},
        {Qt::Key_Delete, Qt::NoModifier, "", 46, 0},
        {Qt::Key_PageDown, Qt::NoModifier, "", 34, 0},
        {0x150, Qt::NoModifier, QStringLiteral("ő"), 0, 0xF5},
        {Qt::Key_Eacute, Qt::ShiftModifier, QStringLiteral("É"), 0, 0xC9},
        {0x20AC, Qt::NoModifier, QStringLiteral("€"), 0, 0x80},
        {0x3B1, Qt::NoModifier, QStringLiteral("α"), 0, 0}, // not in the code page
    };
    for (const Case& c : cases) {
        // The text is printed on failure so the case can be told apart.
        const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers, c.Text);
        EXPECT_EQ(VirtualKey(event), c.VirtualKey) << c.Text.toStdString();
        // The character is cast to unsigned char so 0xF5 compares as 245 and not as a negative
        // signed char.
        EXPECT_EQ(static_cast<unsigned char>(KeyChar(event)), c.Char) << c.Text.toStdString();
    }
}

TEST(InputMappingTest, ShiftStateHoldsModifiersAndButtons)
{
    // ShiftOf merges the keyboard modifiers and the mouse buttons into one set of bits.
    EXPECT_EQ(ShiftOf(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton), ssShift | ssCtrl | ssLeft);
    EXPECT_EQ(ShiftOf(Qt::AltModifier, Qt::RightButton | Qt::MiddleButton), ssAlt | ssRight | ssMiddle);
    // The keypad modifier has no bit, so it gives 0 on its own.
    EXPECT_EQ(ShiftOf(Qt::KeypadModifier), 0u);
}

TEST(InputMappingTest, ZoomSizesRunEvenlyInTheDoubleLogarithmFromSmallToNearlyTheScreenHeight)
{
    // On a 1024 × 768 screen the gaps between sizes grow: 6, 9, 11, 14 pixels. The last size,
    // index 12, is about nine tenths of the 768-pixel height, so ZoomLevelCount must be at least
    // 13.
    const TZoomSizes sizes = ComputeZoomSizes(1024, 768);
    EXPECT_EQ(sizes[0], 32);
    EXPECT_EQ(sizes[1], 38);
    EXPECT_EQ(sizes[2], 47);
    EXPECT_EQ(sizes[3], 58);
    EXPECT_EQ(sizes[4], 72);
    EXPECT_NEAR(sizes[12], 692, 1);
    // A narrow screen starts smaller; a tiny one still gives growing sizes.
    EXPECT_EQ(ComputeZoomSizes(800, 600)[0], 30);
    const TZoomSizes tiny = ComputeZoomSizes(100, 40);
    // Even on a 100 × 40 screen, each size is at least the one before it and the first is above
    // zero.
    for (int i = 1; i < ZoomLevelCount; ++i)
        EXPECT_GE(tiny[size_t(i)], tiny[size_t(i - 1)]);
    EXPECT_GT(tiny[0], 0);
}

} // namespace
} // namespace rindo

// Editing from the keyboard of the main window.
#include "EditorFixture.h"

#include "base/LanguageTexts.h"
#include "editor/lexicon/LexiconDialog.h"
#include "editor/print/PrintWindow.h"
#include "editor/settings/SettingsDialog.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace rindo::test {
namespace {

// Each test starts from StartWith with an empty list. The cursor positions used below reach (9,
// 9), so that grid is 10 × 10.
class KeyboardTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }
    // The letters of n squares from (x, y) in one direction.
    std::string Letters(int x, int y, int dx, int dy, int n)
    {
        std::string word;
        // LetterAt's result is dereferenced without a check, so every square on the way must be a
        // letter square.
        for (int i = 0; i < n; ++i)
            word += LetterAt(x + i * dx, y + i * dy)->Letter;
        return word;
    }
};

TEST_F(KeyboardTest, TypedLettersAdvanceAlongTheWordAndStopWhereItEnds)
{
    // Hungarian letters typed in lower case land upper-cased in code page 1250.
    Type(QStringLiteral("hőség"));
    EXPECT_EQ(Letters(0, 0, 1, 0, 5), Cp("HŐSÉG"));
    EXPECT_EQ(rindo().Cursor, (TPoint{5, 0}));
    EXPECT_EQ(rindo().Anchor, rindo().Cursor);
    // Each typed letter is its own undo step, so five letters give five steps.
    EXPECT_EQ(rindo().UndoCount, 5);

    // The last column: the cursor stays, the next letter overwrites.
    PutCursor(8, 1);
    // a goes into (8, 1) and moves the cursor to the last column. b goes into (9, 1) and the
    // cursor stays, so c overwrites b, which leaves "AC".
    Type("abc");
    EXPECT_EQ(Letters(8, 1, 1, 0, 2), "AC");
    EXPECT_EQ(rindo().Cursor, (TPoint{9, 1}));

    // A thick line ends the word.
    rindo().SetEdge(3, 2, sideRight, edgeThick);
    PutCursor(2, 2);
    Type("xyz");
    EXPECT_EQ(Letters(2, 2, 1, 0, 3), "XZ ");
    EXPECT_EQ(rindo().Cursor, (TPoint{3, 2}));

    // Tab types down; a black square below ends the word; Shift+Tab types across again.
    Key(Qt::Key_Tab);
    EXPECT_EQ(rindo().Direction, 1);
    PutCursor(5, 8);
    // A black square at (5, 8) ends the down word that starts at (5, 5), so only (5, 5) to (5, 7)
    // can take letters.
    Key(Qt::Key_Return);
    PutCursor(5, 5);
    Type(QStringLiteral("űté"));
    EXPECT_EQ(Letters(5, 5, 0, 1, 3), Cp("ŰTÉ"));
    EXPECT_EQ(rindo().Cursor, (TPoint{5, 7}));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(rindo().Direction, 0);
}

TEST_F(KeyboardTest, TypingOntoABlackSquareMakesALetterWithoutAdvancing)
{
    PutCursor(3, 3);
    // Return turns (3, 3) into a black square, which splits row 3 into two words.
    Key(Qt::Key_Return);
    ASSERT_EQ(KindAt(3, 3), ckBlack);
    Type("k");
    ASSERT_EQ(KindAt(3, 3), ckLetter);
    EXPECT_EQ(LetterAt(3, 3)->Letter, 'K');
    EXPECT_EQ(rindo().Cursor, (TPoint{3, 3}));
    // The word across row 3 is whole again and numbered.
    EXPECT_TRUE(LetterAt(0, 3)->AcrossStart);
    EXPECT_FALSE(LetterAt(4, 3)->AcrossStart);
}

TEST_F(KeyboardTest, SpaceClearsAndCharactersOutsideTheAlphabetAreIgnored)
{
    Type("ab");
    PutCursor(0, 0);
    // A space is a blank letter and advances the cursor like any other letter.
    Type(" ");
    EXPECT_EQ(LetterAt(0, 0)->Letter, ' ');
    EXPECT_EQ(rindo().Cursor, (TPoint{1, 0}));
    const int steps = rindo().UndoCount;
    // None of these characters is a letter of the alphabet, even though € has a byte in the code
    // page. So nothing is written and no undo step is recorded.
    Type(QStringLiteral("#€~"));
    EXPECT_EQ(rindo().UndoCount, steps);
    EXPECT_EQ(LetterAt(1, 0)->Letter, 'B');
}

TEST_F(KeyboardTest, EnterTogglesBlackSquaresWithTheirSymmetricPartners)
{
    // Half-turn symmetry pairs (x, y) with (9 − x, 9 − y), so (0, 1) goes with (9, 8). The pair is
    // recorded as a single undo step.
    palette().halfTurnButton->click();
    ASSERT_EQ(rindo().Symmetry, 2);
    PutCursor(0, 1);
    Key(Qt::Key_Return);
    EXPECT_EQ(KindAt(0, 1), ckBlack);
    EXPECT_EQ(KindAt(9, 8), ckBlack);
    EXPECT_EQ(rindo().UndoCount, 1);

    // The keypad Enter works like Return and toggles both squares back.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(KindAt(0, 1), ckLetter);
    EXPECT_EQ(KindAt(9, 8), ckLetter);

    // Backspace is undo, and one step holds both squares, so both come back together.
    Key(Qt::Key_Backspace); // undo brings both back
    EXPECT_EQ(KindAt(0, 1), ckBlack);
    EXPECT_EQ(KindAt(9, 8), ckBlack);
}

TEST_F(KeyboardTest, SlashMakesAClueSquareWithoutPartners)
{
    palette().halfTurnButton->click();
    // (2, 3)'s half-turn partner is (7, 6), which must stay a letter. Making the clue square does
    // not move the cursor either.
    PutCursor(2, 3);
    Type("/");
    ASSERT_EQ(KindAt(2, 3), ckClue);
    EXPECT_EQ(rindo().Cell(2, 3).As<TClueSquare>()->Text, LanguageText(Text::NewClueText));
    EXPECT_EQ(KindAt(7, 6), ckLetter);
    EXPECT_EQ(rindo().Cursor, (TPoint{2, 3}));
    EXPECT_TRUE(LetterAt(3, 3)->AcrossStart); // the word after the clue square
    const int steps = rindo().UndoCount;
    // Typing / on a square that is already a clue square changes nothing, so no undo step is
    // added.
    Type("/"); // already a clue square: nothing to record
    EXPECT_EQ(rindo().UndoCount, steps);
    // Enter on a clue square makes it black.
    Key(Qt::Key_Return);
    EXPECT_EQ(KindAt(2, 3), ckBlack);
}

TEST_F(KeyboardTest, DeleteOnAnySquareOfAPictureRemovesTheWholeBlockInOneStep)
{
    // Three Shift-arrow presses select (2, 3) to (4, 4), a block 3 wide and 2 high.
    PutCursor(2, 3);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // The queued file name answers the file dialog that * opens.
    dialogs.FileNames.push_back(TempFile("kep.bmp"));
    Type("*");
    ASSERT_EQ(KindAt(2, 3), ckPicture);
    const TPictureCell& picture = *rindo().Cell(2, 3).As<TPictureCell>();
    EXPECT_EQ(picture.CellsWide, 3);
    EXPECT_EQ(picture.CellsHigh, 2);
    EXPECT_EQ(dialogs.FileDialogs.back().Filter, LanguageText(Text::BitmapFilter) + "|*.bmp");
    const int steps = rindo().UndoCount;

    PutCursor(3, 4);
    // (3, 4) is part of the picture but not its top-left square, and the whole 3 × 2 block still
    // goes in one step.
    Key(Qt::Key_Delete);
    for (int y = 3; y <= 4; ++y)
        for (int x = 2; x <= 4; ++x)
            EXPECT_EQ(KindAt(x, y), ckMargin) << x << "," << y;
    EXPECT_EQ(rindo().UndoCount, steps + 1);

    // With the anchor on a hole, Delete does nothing.
    PutCursor(3, 4);
    Key(Qt::Key_Delete);
    EXPECT_EQ(rindo().UndoCount, steps + 1);

    // Ctrl+Z brings back the block as a picture with its top-left at (2, 3) and parts such as (4,
    // 4).
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(KindAt(2, 3), ckPicture);
    EXPECT_EQ(KindAt(4, 4), ckPicturePart);
}

TEST_F(KeyboardTest, APictureOverPartOfAnOlderOneReplacesAllOfItInOneStep)
{
    // The old picture covers (1, 1) to (2, 2).
    PutCursor(1, 1);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    dialogs.FileNames.push_back(TempFile("old.bmp"));
    Type("*");
    const int steps = rindo().UndoCount;

    // The new selection covers only the old picture's right column.
    PutCursor(2, 2);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // The Yes answers the replace question. The old picture goes entirely, so (1, 1), (1, 2) and
    // (2, 1) become margin even though the new selection never covered them.
    dialogs.Answers.push_back(TAnswer::Yes);
    dialogs.FileNames.push_back(TempFile("new.bmp"));
    Type("*");
    EXPECT_EQ(dialogs.Questions.back(), LanguageText(Text::ReplacePictureQuestion));
    EXPECT_EQ(KindAt(1, 1), ckMargin);
    EXPECT_EQ(KindAt(1, 2), ckMargin);
    EXPECT_EQ(KindAt(2, 1), ckMargin);
    ASSERT_EQ(KindAt(2, 2), ckPicture);
    EXPECT_EQ(rindo().Cell(2, 2).As<TPictureCell>()->CellsWide, 2);
    EXPECT_EQ(rindo().UndoCount, steps + 1);

    // One undo brings back the old 2-wide picture and the letter at (3, 2) that the new picture
    // had covered.
    Key(Qt::Key_Backspace);
    ASSERT_EQ(KindAt(1, 1), ckPicture);
    EXPECT_EQ(rindo().Cell(1, 1).As<TPictureCell>()->CellsWide, 2);
    EXPECT_EQ(KindAt(3, 2), ckLetter);

    // A selection over two pictures removes both of them.
    PutCursor(5, 5);
    dialogs.FileNames.push_back(TempFile("left.bmp"));
    Type("*");
    PutCursor(7, 5);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    dialogs.FileNames.push_back(TempFile("right.bmp"));
    Type("*");
    PutCursor(5, 5);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    dialogs.Answers.push_back(TAnswer::Yes);
    dialogs.FileNames.push_back(TempFile("both.bmp"));
    Type("*");
    EXPECT_EQ(KindAt(7, 6), ckMargin);
    ASSERT_EQ(KindAt(5, 5), ckPicture);
    EXPECT_EQ(rindo().Cell(5, 5).As<TPictureCell>()->CellsWide, 3);
    // The three undos take back the new picture, the right one and the left one, which leaves the
    // step count at steps.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);

    // Answering No keeps everything, before any file dialog.
    PutCursor(1, 1);
    // No file name is queued, so the No must stop the insert before the file dialog is reached.
    // The old picture stays and no step is added.
    dialogs.Answers.push_back(TAnswer::No);
    Type("*");
    EXPECT_EQ(rindo().UndoCount, steps);
}

TEST_F(KeyboardTest, UndoAndRedoKeys)
{
    Type("abc");
    ASSERT_EQ(rindo().UndoCount, 3);
    // Backspace, Alt+Backspace and Ctrl+Z each undo one step, which brings three steps down to 0.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace, Qt::AltModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rindo().UndoCount, 0);
    EXPECT_EQ(LetterAt(0, 0)->Letter, ' ');
    // Ctrl+Shift+Z and Shift+Alt+Backspace each redo one step. That brings back A and B and leaves
    // C to redo.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_Backspace, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Letters(0, 0, 1, 0, 3), "AB ");
    EXPECT_EQ(rindo().RedoCount, 1);
    // The selection comes back with the step: as it was when the letter went in.
    EXPECT_EQ(rindo().Cursor, (TPoint{1, 0}));
}

TEST_F(KeyboardTest, ArrowKeysMoveTheCursorAndShiftArrowsMoveOnlyItsEnd)
{
    PutCursor(2, 2);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(rindo().Anchor, (TPoint{2, 2}));
    EXPECT_EQ(rindo().Cursor, (TPoint{5, 7}));
    // A plain arrow collapses the selection. Both ends move to the cursor's new place, (4, 7).
    Key(Qt::Key_Left);
    EXPECT_EQ(rindo().Anchor, (TPoint{4, 7}));
    EXPECT_EQ(rindo().Cursor, (TPoint{4, 7}));

    // At the edges nothing moves, with or without Shift.
    Key(Qt::Key_End);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(rindo().Cursor, (TPoint{9, 9}));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down);
    EXPECT_EQ(rindo().Cursor, (TPoint{9, 9}));
    EXPECT_EQ(rindo().Anchor, (TPoint{9, 9}));
    Key(Qt::Key_Home);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(rindo().Cursor, (TPoint{0, 0}));
}

TEST_F(KeyboardTest, ControlKeysZoomAndAltDigitsColourTheSquare)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int change;
    };
    // Each case gives the change in zoom level that one press must make. Ctrl+Shift+Minus is the
    // only press expected to leave the level as it is.
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, +1},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
        {Qt::Key_Plus, Qt::ControlModifier, +1},                       // the main keyboard's plus
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, +1},   // where plus needs Shift
        {Qt::Key_Equal, Qt::ControlModifier, +1},                      // the same key unshifted
        {Qt::Key_Minus, Qt::ControlModifier, -1},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const Case& c : cases) {
        const int level = editor->state.zoomLevel;
        Key(c.key, c.modifiers);
        EXPECT_EQ(editor->state.zoomLevel, level + c.change) << c.key << " " << c.modifiers;
        // The cell size must be the zoom size listed for the new level.
        EXPECT_EQ(CellSize(), editor->state.zoomSizes[size_t(editor->state.zoomLevel)]);
    }

    // Alt+3 gives the square a green background, and Alt+1 resets it to −1.
    Key(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(LetterAt(0, 0)->Color, RGBColor(0, 255, 0));
    Key(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(LetterAt(0, 0)->Color, -1);
}

TEST_F(KeyboardTest, KeysOpenTheLexiconsTheSettingsAndPrinting)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDialog* window;
    } cases[] = {
        {Qt::Key_F7, Qt::NoModifier, editor->lexiconDialog.get()},
        {Qt::Key_F9, Qt::NoModifier, editor->settingsDialog.get()},
        {Qt::Key_P, Qt::ControlModifier, editor->printWindow.get()},
    };
    // Each key must open its own window. SCOPED_TRACE names the window in any failure, and the
    // window must be hidden again once WhileOpen returns.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        WhileOpen(*c.window, [&] { Key(c.key, c.modifiers); }, [] {});
        EXPECT_FALSE(c.window->isVisible());
    }
}

TEST_F(KeyboardTest, CtrlWithTheWheelZoomsAndThePlainWheelDoesNot)
{
    // The wheel event is sent straight to the grid at the centre of square (1, 1). In Qt, a delta
    // of 120 is one wheel notch.
    auto wheel = [this](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at = SquareCentre(1, 1);
        QWheelEvent event(at, grid().mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&grid(), &event);
    };
    const int level = editor->state.zoomLevel;
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(editor->state.zoomLevel, level + 1);
    // Two notches down from level + 1 give level − 1.
    wheel(-240, Qt::ControlModifier);
    EXPECT_EQ(editor->state.zoomLevel, level - 1);
    // Without Ctrl the wheel does not zoom, so the level stays.
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(editor->state.zoomLevel, level - 1);
    // The view's width follows the current cell size: one pixel more than the columns take up.
    EXPECT_EQ(grid().width(), rindo().Width * CellSize() + 1);
}

} // namespace
} // namespace rindo::test

// The keys of the main window: cursor moves, typing, black squares, clue
// squares, deletion, and the keys that run palette commands.
#include "editor/grid/MainWindow.h"

#include "base/LetterTables.h"
#include "editor/grid/GridView.h"
#include "editor/palette/ToolPalette.h"
#include "editor/state/EditorState.h"
#include "model/Edit.h"
#include "model/Rindo.h"
#include "render/Renderer.h"

#include <cstring>
#include <string>

namespace rindo {

// Returns true when the key, with exactly this modifier state, runs a command, and false so the
// caller treats it as a typed character. rows and columns count the squares shown, for Page and
// Home/End: with a view height of 401 and cells of 20, Page Down moves up to 20 rows.
bool MainWindow::keyDown(int key, TShiftState shift)
{
    ToolPalette& palette = *st_.palette;
    const int rows = (gridView->height() - 1) / st_.renderer.CellSize;
    const int columns = (gridView->width() - 1) / st_.renderer.CellSize;
    auto is = [key, shift](int k, TShiftState s) { return key == k && shift == s; };

    // shift must equal the listed state exactly, so Ctrl+Shift+Left and other unlisted
    // combinations match nothing.
    if (is(vk::Back, 0) || is(vk::Back, ssAlt) || is('Z', ssCtrl))
        palette.undo();
    else if (is(vk::Back, ssShift | ssAlt) || is('Z', ssCtrl | ssShift))
        palette.redo();
    else if (is(vk::Left, 0))
        moveCursor(-1, 0, false);
    else if (is(vk::Right, 0))
        moveCursor(1, 0, false);
    else if (is(vk::Up, 0))
        moveCursor(0, -1, false);
    else if (is(vk::Down, 0))
        moveCursor(0, 1, false);
    else if (is(vk::Left, ssShift))
        moveCursor(-1, 0, true);
    else if (is(vk::Right, ssShift))
        moveCursor(1, 0, true);
    else if (is(vk::Up, ssShift))
        moveCursor(0, -1, true);
    else if (is(vk::Down, ssShift))
        moveCursor(0, 1, true);
    else if (is(vk::Prior, 0))
        repeatMove(rows, 0, -1);
    else if (is(vk::Next, 0))
        repeatMove(rows, 0, 1);
    else if (is(vk::Home, 0))
        repeatMove(columns, -1, 0);
    else if (is(vk::End, 0))
        repeatMove(columns, 1, 0);
    else if (is(vk::Delete, 0))
        deleteCursorSquare();
    else if (is(vk::F1 + 1, 0))
        palette.runFileCommand(TFileCommand::Save);
    else if (is(vk::F1 + 2, 0))
        palette.runFileCommand(TFileCommand::Load);
    else if (is(vk::F1 + 7, 0))
        palette.openClueEditor();
    else if (is(vk::F1 + 6, 0))
        palette.openLexicons();
    else if (is(vk::F1 + 8, 0))
        palette.showSettings();
    else if (is(vk::F1 + 11, 0))
        palette.showAboutBox();
    else if (is(vk::Add, ssCtrl) || (key == vk::OemPlus && (shift & ~ssShift) == ssCtrl))
        palette.onZoomClicked(palette.zoomInButton); // the main keyboard's plus may need Shift
    else if (is(vk::Subtract, ssCtrl) || is(vk::OemMinus, ssCtrl))
        palette.onZoomClicked(palette.zoomOutButton);
    else if (shift == ssAlt && key >= '1' && key <= '6')
        palette.onColourButtonClicked(palette.colourButton(key - '1'));
    else
        return false;
    return true;
}

void MainWindow::moveCursor(int dx, int dy, bool keepAnchor)
{
    const TPoint to{rindo_.Cursor.x + dx, rindo_.Cursor.y + dy};
    // A step off the grid is dropped. Without keepAnchor the anchor follows, which leaves a
    // one-square selection.
    if (rindo_.Inside(to.x, to.y))
        rindo_.Select(keepAnchor ? rindo_.Anchor : to, to);
}

// Page and Home/End keys repeat the plain arrows, so each step collapses the
// selection and stops at the grid edge.
void MainWindow::repeatMove(int times, int dx, int dy)
{
    for (int i = 0; i < times; ++i)
        moveCursor(dx, dy, false);
}

void MainWindow::deleteCursorSquare()
{
    // Nothing happens when the anchor square is a margin, whatever the cursor square is. Otherwise
    // the selection collapses onto the cursor square before that square is cleared.
    if (rindo_.Cell(rindo_.Anchor.x, rindo_.Anchor.y).Kind == ckMargin)
        return;
    // The edit object lives to the end of the method, so every change below is made while it
    // exists.
    TEdit edit(rindo_);
    rindo_.Select(rindo_.Cursor, rindo_.Cursor);
    const int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    switch (rindo_.Cell(x, y).Kind) {
    case ckLetter:
    case ckClue:
    case ckBlack:
        rindo_.SetKindSymmetric(x, y, ckMargin);
        break;
    case ckPicture:
    case ckPicturePart: {
        // A picture part leads back to the picture's origin: a part at (7, 5) with offsets (2, 1)
        // gives (5, 4). Every square of the CellsWide × CellsHigh block then becomes margin,
        // ending at the origin. If no picture is found there, only the origin square is cleared.
        int left = x, top = y;
        if (const TPicturePart* part = rindo_.Cell(x, y).As<TPicturePart>()) {
            left -= part->OffsetX;
            top -= part->OffsetY;
        }
        const TPictureCell* picture = rindo_.Cell(left, top).As<TPictureCell>();
        const int wide = picture ? picture->CellsWide : 1, high = picture ? picture->CellsHigh : 1;
        for (int row = top + high - 1; row >= top; --row)
            for (int column = left + wide - 1; column >= left; --column)
                edit.SetKind(column, row, ckMargin);
        break;
    }
    default:
        break;
    }
}

void MainWindow::toggleBlackSquare()
{
    const int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    if (IsPicture(rindo_.Cell(x, y).Kind))
        return;
    TEdit edit(rindo_);
    rindo_.Select(rindo_.Cursor, rindo_.Cursor);
    // Black becomes a letter, and any other kind, clue and margin included, becomes black through
    // SetKindSymmetric.
    rindo_.SetKindSymmetric(x, y, rindo_.Cell(x, y).Kind == ckBlack ? ckLetter : ckBlack);
}

// Without symmetry.
void MainWindow::makeClueSquare()
{
    const int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    if (IsPicture(rindo_.Cell(x, y).Kind))
        return;
    TEdit edit(rindo_);
    rindo_.Select(rindo_.Cursor, rindo_.Cursor);
    // A square that is already a clue is left as it is, though the selection still collapses.
    if (rindo_.Cell(x, y).Kind != ckClue)
        edit.SetKind(x, y, ckClue);
}

void MainWindow::keyPress(char key)
{
    // The key is uppercased first, so a letter typed in either case reaches the same branch below.
    const char c = ToUpperLetters(std::string(1, key))[0];
    switch (c) {
    case '\r':
        toggleBlackSquare();
        return;
    // These control codes run file and print commands.
    case 14:
        st_.palette->runFileCommand(TFileCommand::New);
        return;
    case 15:
        st_.palette->runFileCommand(TFileCommand::Load);
        return;
    case 16:
        st_.palette->showPrintWindow();
        return;
    case 19:
        st_.palette->runFileCommand(TFileCommand::Save);
        return;
    case '*':
        gridView->placePicture();
        return;
    case '/':
        makeClueSquare();
        return;
    default:
        break;
    }
    // Only the upper-case letters of LetterStrings, the digits and these marks are typed, and
    // other characters are ignored.
    static constexpr const char* OtherTypable = "0123456789!?:- ";
    if (LetterStrings().UpperLetters.find(c) != std::string::npos || std::strchr(OtherTypable, c))
        typeCharacter(c);
}

void MainWindow::typeCharacter(char c)
{
    const int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    if (IsPicture(rindo_.Cell(x, y).Kind))
        return;
    // This is read before the edit. The cursor advances only when the square was already a letter,
    // so a character typed into another kind of square keeps the cursor there.
    const bool wasLetter = rindo_.IsLetter(x, y);
    {
        // The edit block closes before the cursor moves, so the cursor moves only after the edit
        // object is gone.
        TEdit edit(rindo_);
        rindo_.Select(rindo_.Cursor, rindo_.Cursor);
        edit.Change<TNBetu>(x, y, [c](TNBetu& square) {
            square.Letter = c;
            square.Letter2 = 0;
        });
    }
    if (wasLetter)
        AdvanceAfterTyping(x, y);
}

// Along the word, unless a thick line or the end of the word stops the cursor.
void MainWindow::AdvanceAfterTyping(int x, int y)
{
    const TNBetu& typed = *rindo_.Letter(x, y);
    TPoint next{x, y};
    // Direction 1 advances down, and any other value advances across. The next square must be a
    // letter inside the grid with no thick border in between.
    if (rindo_.Direction == 1) {
        if (typed.Borders[sideBottom].Style != edgeThick && rindo_.IsLetter(x, y + 1) && y < rindo_.Height - 1)
            next.y = y + 1;
    } else if (typed.Borders[sideRight].Style != edgeThick && rindo_.IsLetter(x + 1, y) && x < rindo_.Width - 1) {
        next.x = x + 1;
    }
    if (next != TPoint{x, y})
        rindo_.Select(next, next);
}

} // namespace rindo

// The palette's commands on the view (zoom, symmetry, view modes, undo) and on
// the properties of the cursor square.
#include "editor/palette/ToolPalette.h"

#include "editor/export/ExportDialog.h"
#include "editor/grid/GridView.h"
#include "editor/grid/MainWindow.h"
#include "editor/print/PrintWindow.h"
#include "editor/settings/SettingsDialog.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/wordsearch/WordSearchStop.h"
#include "model/Edit.h"
#include "model/Rindo.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace rindo {

// The TEdit lives in an inner block, so it ends before the main window is raised. Every change
// made by the callback goes through this one edit. bringMainForward is false only for the font
// chooser.
template <class Change> void ToolPalette::onCursorSquare(Change&& change, bool bringMainForward)
{
    {
        TEdit edit(rindo_);
        change(edit, rindo_.Cursor.x, rindo_.Cursor.y);
    }
    if (bringMainForward)
        st_.mainWindow->bringToFront();
}

void ToolPalette::onZoomClicked(QToolButton* sender)
{
    // The level stays between 0 and ZoomLevelCount - 1, and each end disables its button. For
    // example, with four levels, going from 2 to 3 disables zoom in and enables zoom out.
    int& level = st_.zoomLevel;
    if (sender == zoomInButton) {
        if (level == ZoomLevelCount - 1)
            return;
        zoomOutButton->setEnabled(true);
        if (++level == ZoomLevelCount - 1)
            zoomInButton->setEnabled(false);
    } else {
        if (level == 0)
            return;
        zoomInButton->setEnabled(true);
        if (--level == 0)
            zoomOutButton->setEnabled(false);
    }
    st_.renderer.SetCellSize(st_.zoomSizes[size_t(level)]);
    st_.mainWindow->fitToPuzzle();
    st_.mainWindow->bringToFront();
}

void ToolPalette::onSymmetryClicked(QToolButton* sender)
{
    // Each button maps to the code stored in Symmetry. The codes are not in button order: half
    // turn is 2 and quarter turn is 1. An unknown sender leaves Symmetry unchanged but is still
    // checked.
    const std::pair<QToolButton*, uint8_t> modes[] = {{noSymmetryButton, 0},      {halfTurnButton, 2},
                                                      {quarterTurnButton, 1},     {mirrorTopBottomButton, 4},
                                                      {mirrorLeftRightButton, 3}, {bothMirrorsButton, 5}};
    for (const auto& [button, symmetry] : modes)
        if (button == sender)
            rindo_.Symmetry = symmetry;
    sender->setChecked(true);
    st_.mainWindow->bringToFront();
}

void ToolPalette::onViewModeClicked(QToolButton* sender)
{
    // Puzzle view is 1, solution view is 2, and anything else is 0. If ApplyViewButton leaves
    // drawing disabled, the change is refused: ViewButton gets its old number back and the sender
    // is not checked.
    const int button = sender == puzzleViewButton ? 1 : sender == solutionViewButton ? 2 : 0;
    const int kept = rindo_.ViewButton;
    rindo_.ApplyViewButton(button);
    if (!rindo_.DrawEnabled) {
        rindo_.ViewButton = kept;
        return;
    }
    sender->setChecked(true);
    st_.mainWindow->gridView->RedrawView();
    st_.mainWindow->gridView->showCursor();
    refresh(); // the colour panels follow the view's colour switch
    st_.mainWindow->bringToFront();
}

void ToolPalette::showCurrentView()
{
    // Replays the click for the stored view, so the checked button, the redraw and the colour
    // panels match the loaded puzzle.
    onViewModeClicked(rindo_.ViewButton == 1   ? puzzleViewButton
                      : rindo_.ViewButton == 2 ? solutionViewButton
                                               : fullViewButton);
}

void ToolPalette::undo()
{
    rindo_.Undo();
    st_.mainWindow->bringToFront();
}

void ToolPalette::redo()
{
    rindo_.Redo();
    st_.mainWindow->bringToFront();
}

void ToolPalette::showAboutBox()
{
    if (st_.aboutBox)
        st_.aboutBox->exec();
    st_.mainWindow->bringToFront();
}

void ToolPalette::showExportDialog()
{
    if (st_.exportDialog)
        st_.exportDialog->exec();
    st_.mainWindow->bringToFront();
}

void ToolPalette::showSettings()
{
    StopWordSearch(st_); // its grid operations rewrite letters the scan reads
    if (st_.settingsDialog)
        st_.settingsDialog->exec();
    st_.mainWindow->bringToFront();
}

void ToolPalette::showPrintWindow()
{
    if (st_.printWindow) {
        // Maximized, also where no window manager does it.
        st_.printWindow->setGeometry(st_.printWindow->screen()->availableGeometry());
        st_.printWindow->setWindowState(Qt::WindowMaximized);
        st_.printWindow->exec();
    }
    st_.mainWindow->bringToFront();
}

// ---- properties of the cursor square ----

void ToolPalette::onVisibilityClicked(QToolButton* sender)
{
    onCursorSquare([&](TEdit& edit, int x, int y) {
        const TCellKind kind = rindo_.Cell(x, y).Kind;
        // On a black square, only the shown-in-puzzle button acts, toggling Hidden. On a letter,
        // it toggles Given, the number button toggles NumberShown, and any other sender is read as
        // an edge button with bottom as the fallback. Other cell kinds are left unchanged.
        if (sender == shownInPuzzleButton && kind == ckBlack)
            edit.Change<TBlackSquare>(x, y, [](TBlackSquare& black) { black.Hidden = !black.Hidden; });
        else if (kind == ckLetter && sender == shownInPuzzleButton)
            edit.Change<TNBetu>(x, y, [](TNBetu& sq) { sq.Given = !sq.Given; });
        else if (kind == ckLetter && sender == numberShownButton)
            edit.Change<TNBetu>(x, y, [](TNBetu& sq) { sq.NumberShown = !sq.NumberShown; });
        else if (kind == ckLetter) {
            const int side = sender == leftEdgeShownButton    ? sideLeft
                             : sender == rightEdgeShownButton ? sideRight
                             : sender == topEdgeShownButton ? sideTop
                                                : sideBottom;
            ToggleEdgeShown(edit, x, y, side);
        }
    });
}

// The edge and its copy in the neighbour across it.
void ToolPalette::ToggleEdgeShown(TEdit& edit, int x, int y, int side)
{
    // Offsets for side index 0 to 3 are: up one row, right one column, down one row, left one
    // column. side ^ 2 swaps 0 with 2 and 1 with 3, giving the same edge seen from the neighbour.
    // Example: side 1 at (5,3) also sets side 3 of (6,3).
    static constexpr int StepX[4] = {0, 1, 0, -1}, StepY[4] = {-1, 0, 1, 0};
    uint8_t shown = 0;
    edit.Change<TNBetu>(x, y, [&](TNBetu& sq) {
        TBorder& edge = sq.Borders[side];
        edge.Shown = !edge.Shown;
        shown = edge.Shown;
    });
    const int nx = x + StepX[side], ny = y + StepY[side];
    // The neighbour's copy takes the new value rather than being toggled, so the two copies agree
    // afterwards even if they differed before.
    if (rindo_.Inside(nx, ny) && rindo_.IsLetter(nx, ny))
        edit.Change<TNBetu>(nx, ny, [&](TNBetu& sq) { sq.Borders[side ^ 2].Shown = shown; });
}

void ToolPalette::onWordStartClicked(QToolButton* sender)
{
    onCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        edit.Change<TNBetu>(x, y, [&](TNBetu& sq) {
            // Any sender other than the across button toggles the down start.
            if (sender == acrossStartButton)
                sq.AcrossStart = !sq.AcrossStart;
            else
                sq.DownStart = !sq.DownStart;
        });
    });
}

void ToolPalette::onNumberingClicked()
{
    onCursorSquare([&](TEdit& edit, int x, int y) {
        if (rindo_.IsLetter(x, y))
            edit.Change<TNBetu>(x, y, [](TNBetu& sq) { sq.Number = sq.Number == -1 ? 0 : -1; });
    });
}

void ToolPalette::onMarkerClicked(QToolButton* sender)
{
    // Markers change through rindo_'s own set and clear calls, not the edit. Letter returns null
    // off a letter square, and the flag is read before the call that changes it.
    onCursorSquare([&](TEdit&, int x, int y) {
        const TNBetu* sq = rindo_.Letter(x, y);
        if (!sq)
            return;
        if (sender == circleButton)
            sq->Circle ? rindo_.ClearCircle(x, y) : rindo_.SetCircle(x, y);
        else if (sender == markNumberButton)
            sq->MarkNumber != 0 ? rindo_.ClearMarkNumber(x, y) : rindo_.SetMarkNumber(x, y);
        else
            sq->CircleNumber != 0 ? rindo_.ClearCircleNumber(x, y) : rindo_.SetCircleNumber(x, y);
    });
}

void ToolPalette::onBendClicked()
{
    onCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        // Computed from the grid before the toggle. Turning the bend on gives Number -1 and clears
        // both starts. Turning it off restores a start only where a word starts at this square and
        // does not end there. NumberShown is set to 1 either way.
        const bool across = rindo_.StartsAcross(x, y) && !rindo_.EndsAcross(x, y);
        const bool down = rindo_.StartsDown(x, y) && !rindo_.EndsDown(x, y);
        edit.Change<TNBetu>(x, y, [across, down](TNBetu& sq) {
            sq.Turn = !sq.Turn;
            sq.NumberShown = 1;
            sq.Number = sq.Turn ? -1 : 0;
            sq.AcrossStart = !sq.Turn && across;
            sq.DownStart = !sq.Turn && down;
        });
    });
}

void ToolPalette::onLettersEntered()
{
    onCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        // Only the first two bytes are kept: "AB" gives 'A' and 'B', while "" gives a space and 0.
        const std::string letters = ToCp1250(lettersEdit->text());
        edit.Change<TNBetu>(x, y, [&letters](TNBetu& sq) {
            sq.Letter = letters.empty() ? ' ' : letters[0];
            sq.Letter2 = letters.size() > 1 ? letters[1] : 0;
        });
    });
}

void ToolPalette::onDefinitionEntered(QLineEdit* sender)
{
    onCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        // The across edit writes AcrossDefinition, and any other sender writes DownDefinition.
        const std::string text = ToCp1250(sender->text());
        edit.Change<TNBetu>(x, y, [&](TNBetu& sq) {
            (sender == acrossDefinitionEdit ? sq.AcrossDefinition : sq.DownDefinition) = text;
        });
    });
}

void ToolPalette::onFontChosen(const QString& face)
{
    onCursorSquare(
        [&](TEdit& edit, int x, int y) {
            if (!rindo_.IsLetter(x, y))
                return;
            const std::string name = ToCp1250(face);
            // A face equal to the puzzle's LetterFont is stored as an empty name. This call passes
            // false, so the main window is not raised.
            const std::string stored = name == rindo_.LetterFont ? std::string() : name;
            edit.Change<TNBetu>(x, y, [&stored](TNBetu& sq) { sq.FontName = stored; });
        },
        false);
}

// ---- colours ----

void ToolPalette::onColourButtonClicked(QToolButton* sender)
{
    const int digit = sender->toolTip().toInt();
    // The tooltip holds a panel digit: 2 to 6 picks panelColors[0] to [4], so "4" gives
    // panelColors[2]. Any other text gives -1.
    const TColor color = digit >= 2 && digit <= 6 ? panelColors[size_t(digit - 2)] : -1;
    rindo_.SetSquareColor(rindo_.Cursor.x, rindo_.Cursor.y, color);
    st_.mainWindow->bringToFront();
}

void ToolPalette::onSquareColourClicked()
{
    int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    // A picture part is traced back by its offsets to the square whose kind is checked; part (7,5)
    // with offsets (2,1) checks (5,4). The colour is still set at the cursor.
    if (const TPicturePart* part = rindo_.Cell(x, y).As<TPicturePart>()) {
        x -= part->OffsetX;
        y -= part->OffsetY;
    }
    const TCellKind kind = rindo_.Cell(x, y).Kind;
    if (kind == ckLetter || kind == ckClue || kind == ckPicture || kind == ckMargin) {
        const TColor current = squareColourPanel->property("color").toInt();
        if (const auto color = st_.dialogs.ChooseColor(this, current)) {
            rindo_.SetSquareColor(rindo_.Cursor.x, rindo_.Cursor.y, *color);
            // A colour not yet in the panels takes the slot at nextColourSlot, and the slots
            // cycle: after slot 4 comes slot 0.
            if (std::find(panelColors.begin(), panelColors.end(), *color) == panelColors.end()) {
                QFrame* panels[5] = {colourPanel2, colourPanel3, colourPanel4, colourPanel5, colourPanel6};
                panelColors[size_t(nextColourSlot)] = *color;
                setPanelColour(panels[nextColourSlot], *color);
                nextColourSlot = (nextColourSlot + 1) % 5;
            }
        }
    }
    st_.mainWindow->bringToFront();
}

void ToolPalette::onBaseColourClicked()
{
    if (const auto color = st_.dialogs.ChooseColor(this, rindo_.BackgroundColor))
        TEdit(rindo_).Set(&TRindo::BackgroundColor, *color);
    st_.mainWindow->bringToFront();
}

} // namespace rindo

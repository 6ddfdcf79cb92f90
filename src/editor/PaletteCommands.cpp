// The palette's commands on the view (zoom, symmetry, view modes, undo) and on
// the properties of the cursor square.
#include "editor/ToolPalette.h"

#include "editor/Dialogs.h"
#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "editor/PelkoImage.h"
#include "qt/QtText.h"
#include "model/Rindo.h"
#include "model/Edit.h"
#include "render/Renderer.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace rindo {

// The inner block ends the TEdit's lifetime before the main window is raised, so whatever its
// destructor does happens first.
template <class Change> void TTool1::OnCursorSquare(Change&& change, bool bringMainForward)
{
    {
        TEdit edit(rindo_);
        change(edit, rindo_.Cursor.x, rindo_.Cursor.y);
    }
    if (bringMainForward)
        st_.Main->BringToFront();
}

void TTool1::BNClick(QToolButton* sender)
{
    int& level = st_.ZoomLevel;
    if (sender == BNagyit) {
        // At either end of the zoom table the click does nothing. Otherwise the opposite button is
        // enabled, and the pressed one is disabled when the level reaches the end.
        if (level == ZoomLevelCount - 1)
            return;
        BKicsinyit->setEnabled(true);
        if (++level == ZoomLevelCount - 1)
            BNagyit->setEnabled(false);
    } else {
        if (level == 0)
            return;
        BNagyit->setEnabled(true);
        if (--level == 0)
            BKicsinyit->setEnabled(false);
    }
    st_.Renderer.SetCellSize(st_.ZoomSizes[size_t(level)]);
    st_.Main->FormResize();
    st_.Main->BringToFront();
}

void TTool1::BSzClick(QToolButton* sender)
{
    const std::pair<QToolButton*, uint8_t> modes[] = {{BSzNincs, 0}, {BSz180, 2}, {BSz90, 1},
                                                      {BSzF, 4},     {BSzV, 3},   {BSzVF, 5}};
    // A sender not in the table leaves Symmetry unchanged but is still checked.
    for (const auto& [button, symmetry] : modes)
        if (button == sender)
            rindo_.Symmetry = symmetry;
    sender->setChecked(true);
    st_.Main->BringToFront();
}

void TTool1::BVisiClick(QToolButton* sender)
{
    const int button = sender == BVFeladvany ? 1 : sender == BVMegfejtes ? 2 : 0;
    const int kept = rindo_.ViewButton;
    rindo_.ApplyViewButton(button);
    // When the puzzle cannot draw in the new mode, the previous ViewButton is put back and the
    // button is not checked.
    if (!rindo_.DrawEnabled) {
        rindo_.ViewButton = kept;
        return;
    }
    sender->setChecked(true);
    st_.Main->Grid->RedrawView();
    st_.Main->Grid->ShowCursor();
    RefreshPalette(); // the colour panels follow the view's colour switch
    st_.Main->BringToFront();
}

void TTool1::BUndoClick()
{
    rindo_.Undo();
    st_.Main->BringToFront();
}

void TTool1::BRedoClick()
{
    rindo_.Redo();
    st_.Main->BringToFront();
}

void TTool1::PAboutClick()
{
    if (st_.About)
        st_.About->exec();
    st_.Main->BringToFront();
}

// ---- properties of the cursor square ----

void TTool1::BLClick(QToolButton* sender)
{
    OnCursorSquare([&](TEdit& edit, int x, int y) {
        const TCellKind kind = rindo_.Cell(x, y).Kind;
        // BLBetuFekete toggles a black square's Hidden or a letter's Given; BLszam toggles the
        // number's visibility; any other button on a letter toggles one edge. Black squares ignore
        // the other buttons.
        if (sender == BLBetuFekete && kind == ckBlack)
            edit.Change<TBlackSquare>(x, y, [](TBlackSquare& black) { black.Hidden = !black.Hidden; });
        else if (kind == ckLetter && sender == BLBetuFekete)
            edit.Change<TNBetu>(x, y, [](TNBetu& sq) { sq.Given = !sq.Given; });
        else if (kind == ckLetter && sender == BLszam)
            edit.Change<TNBetu>(x, y, [](TNBetu& sq) { sq.NumberShown = !sq.NumberShown; });
        else if (kind == ckLetter) {
            const int side = sender == BLbal    ? sideLeft
                             : sender == BLJobb ? sideRight
                             : sender == BLFent ? sideTop
                                                : sideBottom;
            ToggleEdgeShown(edit, x, y, side);
        }
    });
}

// The edge and its copy in the neighbour across it.
void TTool1::ToggleEdgeShown(TEdit& edit, int x, int y, int side)
{
    // The step tables index the sides 0 to 3 as up, right, down, left, and side ^ 2 swaps 0 with 2
    // and 1 with 3, the matching edge of the neighbour. Example: the right edge of (3,5) is copied
    // to the left edge of (4,5).
    static constexpr int StepX[4] = {0, 1, 0, -1}, StepY[4] = {-1, 0, 1, 0};
    uint8_t shown = 0;
    edit.Change<TNBetu>(x, y, [&](TNBetu& sq) {
        TBorder& edge = sq.Borders[side];
        edge.Shown = !edge.Shown;
        shown = edge.Shown;
    });
    const int nx = x + StepX[side], ny = y + StepY[side];
    if (rindo_.Inside(nx, ny) && rindo_.IsLetter(nx, ny))
        edit.Change<TNBetu>(nx, ny, [&](TNBetu& sq) { sq.Borders[side ^ 2].Shown = shown; });
}

void TTool1::BClick(QToolButton* sender)
{
    OnCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        edit.Change<TNBetu>(x, y, [&](TNBetu& sq) {
            // Any sender other than BJobbra toggles the down start.
            if (sender == BJobbra)
                sq.AcrossStart = !sq.AcrossStart;
            else
                sq.DownStart = !sq.DownStart;
        });
    });
}

void TTool1::BVanSzamClick()
{
    OnCursorSquare([&](TEdit& edit, int x, int y) {
        if (rindo_.IsLetter(x, y))
            edit.Change<TNBetu>(x, y, [](TNBetu& sq) { sq.Number = sq.Number == -1 ? 0 : -1; });
    });
}

void TTool1::BJClick(QToolButton* sender)
{
    OnCursorSquare([&](TEdit&, int x, int y) {
        const TNBetu* sq = rindo_.Letter(x, y);
        if (!sq)
            return;
        // BJKor toggles the circle, BJSzam the mark number, and any other sender the circle
        // number.
        if (sender == BJKor)
            sq->Circle ? rindo_.ClearCircle(x, y) : rindo_.SetCircle(x, y);
        else if (sender == BJSzam)
            sq->MarkNumber != 0 ? rindo_.ClearMarkNumber(x, y) : rindo_.SetMarkNumber(x, y);
        else
            sq->CircleNumber != 0 ? rindo_.ClearCircleNumber(x, y) : rindo_.SetCircleNumber(x, y);
    });
}

void TTool1::BFolytatasClick()
{
    OnCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        // Both tests are made before the change, from the grid as it is.
        const bool across = rindo_.StartsAcross(x, y) && !rindo_.EndsAcross(x, y);
        const bool down = rindo_.StartsDown(x, y) && !rindo_.EndsDown(x, y);
        edit.Change<TNBetu>(x, y, [across, down](TNBetu& sq) {
            sq.Turn = !sq.Turn;
            sq.NumberShown = 1;
            // Turning on sets Number to -1 and clears both starts; turning off sets Number to 0
            // and restores each start only where a word can begin here.
            sq.Number = sq.Turn ? -1 : 0;
            sq.AcrossStart = !sq.Turn && across;
            sq.DownStart = !sq.Turn && down;
        });
    });
}

void TTool1::BetukKeyPress()
{
    OnCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        const std::string letters = ToCp1250(Betuk->text());
        edit.Change<TNBetu>(x, y, [&letters](TNBetu& sq) {
            // An empty box stores a space; a second character goes to Letter2, and any further
            // characters are dropped.
            sq.Letter = letters.empty() ? ' ' : letters[0];
            sq.Letter2 = letters.size() > 1 ? letters[1] : 0;
        });
    });
}

void TTool1::EVMeghatarozasKeyPress(QLineEdit* sender)
{
    OnCursorSquare([&](TEdit& edit, int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        const std::string text = ToCp1250(sender->text());
        edit.Change<TNBetu>(x, y, [&](TNBetu& sq) {
            (sender == EVMeghatarozas ? sq.AcrossDefinition : sq.DownDefinition) = text;
        });
    });
}

void TTool1::BFontNameChange(const QString& face)
{
    OnCursorSquare(
        [&](TEdit& edit, int x, int y) {
            if (!rindo_.IsLetter(x, y))
                return;
            const std::string name = ToCp1250(face);
            // A font equal to the puzzle's LetterFont is stored as an empty name. This command
            // passes false, so the main window is not raised.
            const std::string stored = name == rindo_.LetterFont ? std::string() : name;
            edit.Change<TNBetu>(x, y, [&stored](TNBetu& sq) { sq.FontName = stored; });
        },
        false);
}

// ---- colours ----

void TTool1::SzinClick(QToolButton* sender)
{
    const int digit = sender->toolTip().toInt();
    // The tooltip holds a digit from 2 to 6 naming panels PanelColors[0] to [4]; any other value
    // sets no colour (-1). Example: "4" picks PanelColors[2].
    const TColor color = digit >= 2 && digit <= 6 ? PanelColors[size_t(digit - 2)] : -1;
    rindo_.SetSquareColor(rindo_.Cursor.x, rindo_.Cursor.y, color);
    st_.Main->BringToFront();
}

void TTool1::BHatterSzinClick()
{
    int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    // The kind test uses the picture's own cell, while SetSquareColor below still receives the
    // cursor position.
    if (const TPicturePart* part = rindo_.Cell(x, y).As<TPicturePart>()) {
        x -= part->OffsetX;
        y -= part->OffsetY;
    }
    const TCellKind kind = rindo_.Cell(x, y).Kind;
    if (kind == ckLetter || kind == ckClue || kind == ckPicture || kind == ckMargin) {
        // The dialog starts from the colour stored on the background panel's "color" property.
        const TColor current = PHatterSzin->property("color").toInt();
        if (const auto color = st_.Dialogs.ChooseColor(this, current)) {
            rindo_.SetSquareColor(rindo_.Cursor.x, rindo_.Cursor.y, *color);
            // A colour not already in a panel replaces the slot at NextColourSlot, which cycles 0
            // to 4; after slot 4 it returns to 0.
            if (std::find(PanelColors.begin(), PanelColors.end(), *color) == PanelColors.end()) {
                QFrame* panels[5] = {PSZ2, PSZ3, PSZ4, PSZ5, PSZ6};
                PanelColors[size_t(NextColourSlot)] = *color;
                SetPanelColor(panels[NextColourSlot], *color);
                NextColourSlot = (NextColourSlot + 1) % 5;
            }
        }
    }
    st_.Main->BringToFront();
}

void TTool1::BAlapszinClick()
{
    if (const auto color = st_.Dialogs.ChooseColor(this, rindo_.BackgroundColor)) {
        rindo_.BackgroundColor = *color;
        // The base colour travels in the puzzle file; without this the change
        // could be lost on closing without a question.
        rindo_.Modified = 1;
        st_.Main->Grid->RedrawView();
        st_.Main->Grid->ShowCursor();
        RefreshPalette(); // the base colour panels and the title
    }
    st_.Main->BringToFront();
}

} // namespace rindo

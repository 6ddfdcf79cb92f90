// The palette's commands on the view (zoom, symmetry, view modes, undo) and on
// the properties of the cursor square.
#include "editor/ToolPalette.h"

#include "editor/Dialogs.h"
#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "editor/PelkoImage.h"
#include "qt/QtText.h"
#include "model/Rindo.h"
#include "render/Renderer.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace rindo {

template <class Change> void TTool1::OnCursorSquare(Change&& change, bool bringMainForward)
{
    st_.Main->Grid->HideCursor();
    change(rindo_.Cursor.x, rindo_.Cursor.y);
    st_.Main->Grid->ShowCursor();
    if (bringMainForward)
        st_.Main->BringToFront();
}

void TTool1::BNClick(QToolButton* sender)
{
    int& level = st_.ZoomLevel;
    if (sender == BNagyit) {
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
    if (!rindo_.DrawEnabled) {
        rindo_.ViewButton = kept;
        return;
    }
    sender->setChecked(true);
    st_.Main->Grid->RedrawView();
    st_.Main->Grid->ShowCursor();
    st_.Main->BringToFront();
}

void TTool1::BUndoClick()
{
    st_.Main->Grid->HideCursor();
    rindo_.Undo();
    st_.Main->Grid->ShowCursor();
    st_.Main->BringToFront();
}

void TTool1::BRedoClick()
{
    st_.Main->Grid->HideCursor();
    rindo_.Redo();
    st_.Main->Grid->ShowCursor();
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
    OnCursorSquare([&](int x, int y) {
        const TCellKind kind = rindo_.Cell(x, y).Kind;
        if (sender == BLBetuFekete && kind == ckBlack) {
            TCellBefore before = rindo_.BeginChange(x, y, ckBlack);
            TBlackSquare& black = *rindo_.Cell(x, y).As<TBlackSquare>();
            black.Hidden = !black.Hidden;
            rindo_.RecordChange(1, x, y, std::move(before));
        } else if (kind == ckLetter) {
            if (sender == BLBetuFekete || sender == BLszam) {
                TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
                TNBetu& sq = *rindo_.Letter(x, y);
                if (sender == BLBetuFekete)
                    sq.Given = !sq.Given;
                else
                    sq.NumberShown = !sq.NumberShown;
                rindo_.RecordChange(1, x, y, std::move(before));
            } else {
                // The edge and its copy in the neighbour across it.
                const int side = sender == BLbal ? sideLeft : sender == BLJobb ? sideRight : sender == BLFent ? sideTop
                                                                                                          : sideBottom;
                static constexpr int StepX[4] = {0, 1, 0, -1}, StepY[4] = {-1, 0, 1, 0};
                TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
                TBorder& edge = rindo_.Letter(x, y)->Borders[side];
                edge.Shown = !edge.Shown;
                const uint8_t shown = edge.Shown;
                rindo_.RecordChange(0, x, y, std::move(before));
                const int nx = x + StepX[side], ny = y + StepY[side];
                if (rindo_.Inside(nx, ny) && rindo_.IsLetter(nx, ny)) {
                    TCellBefore neighbour = rindo_.BeginChange(nx, ny, ckLetter);
                    rindo_.Letter(nx, ny)->Borders[side ^ 2].Shown = shown;
                    rindo_.RecordChange(0, nx, ny, std::move(neighbour));
                }
                rindo_.CloseStep();
            }
        }
        rindo_.RedrawAround(x, y);
    });
}

void TTool1::BClick(QToolButton* sender)
{
    OnCursorSquare([&](int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
        TNBetu& sq = *rindo_.Letter(x, y);
        if (sender == BJobbra)
            sq.AcrossStart = !sq.AcrossStart;
        else
            sq.DownStart = !sq.DownStart;
        rindo_.Renumber(-1, -1);
        rindo_.RecordChange(1, x, y, std::move(before));
        rindo_.RedrawSquare(x, y);
    });
}

void TTool1::BVanSzamClick()
{
    OnCursorSquare([&](int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
        TNBetu& sq = *rindo_.Letter(x, y);
        sq.Number = sq.Number == -1 ? 0 : -1;
        rindo_.RecordChange(1, x, y, std::move(before));
        rindo_.Renumber(-1, -1);
        rindo_.RedrawSquare(x, y);
    });
}

void TTool1::BJClick(QToolButton* sender)
{
    OnCursorSquare([&](int x, int y) {
        const TNBetu* sq = rindo_.Letter(x, y);
        if (!sq)
            return;
        if (sender == BJKor)
            sq->Circle ? rindo_.ClearCircle(x, y) : rindo_.SetCircle(x, y);
        else if (sender == BJSzam)
            sq->MarkNumber != 0 ? rindo_.ClearMarkNumber(x, y) : rindo_.SetMarkNumber(x, y);
        else
            sq->CircleNumber != 0 ? rindo_.ClearCircleNumber(x, y) : rindo_.SetCircleNumber(x, y);
        rindo_.CloseStep();
        rindo_.RedrawSquare(x, y);
    });
}

void TTool1::BFolytatasClick()
{
    OnCursorSquare([&](int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
        TNBetu& sq = *rindo_.Letter(x, y);
        sq.Turn = !sq.Turn;
        sq.NumberShown = 1;
        if (sq.Turn) {
            sq.Number = -1;
            sq.AcrossStart = 0;
            sq.DownStart = 0;
        } else {
            sq.Number = 0;
            sq.AcrossStart = rindo_.StartsAcross(x, y) && !rindo_.EndsAcross(x, y);
            sq.DownStart = rindo_.StartsDown(x, y) && !rindo_.EndsDown(x, y);
        }
        rindo_.Renumber(x, y);
        rindo_.RecordChange(1, x, y, std::move(before));
        rindo_.RedrawAround(x, y);
    });
}

void TTool1::BetukKeyPress()
{
    OnCursorSquare([&](int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        const std::string letters = ToCp1250(Betuk->text());
        TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
        TNBetu& sq = *rindo_.Letter(x, y);
        sq.Letter = letters.empty() ? ' ' : letters[0];
        sq.Letter2 = letters.size() > 1 ? letters[1] : 0;
        rindo_.RecordChange(1, x, y, std::move(before));
        rindo_.RedrawSquare(x, y);
    });
}

void TTool1::EVMeghatarozasKeyPress(QLineEdit* sender)
{
    OnCursorSquare([&](int x, int y) {
        if (!rindo_.IsLetter(x, y))
            return;
        TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
        TNBetu& sq = *rindo_.Letter(x, y);
        (sender == EVMeghatarozas ? sq.AcrossDefinition : sq.DownDefinition) = ToCp1250(sender->text());
        rindo_.RecordChange(1, x, y, std::move(before));
        rindo_.RedrawSquare(x, y);
    });
}

void TTool1::BFontNameChange(const QString& face)
{
    OnCursorSquare(
        [&](int x, int y) {
            if (!rindo_.IsLetter(x, y))
                return;
            const std::string name = ToCp1250(face);
            TCellBefore before = rindo_.BeginChange(x, y, ckLetter);
            rindo_.Letter(x, y)->FontName = name == rindo_.LetterFont ? std::string() : name;
            rindo_.RecordChange(1, x, y, std::move(before));
            rindo_.RedrawSquare(x, y);
        },
        false);
}

// ---- colours ----

void TTool1::SzinClick(QToolButton* sender)
{
    const int digit = sender->toolTip().toInt();
    const TColor color = digit >= 2 && digit <= 6 ? PanelColors[size_t(digit - 2)] : -1;
    rindo_.SetSquareColor(rindo_.Cursor.x, rindo_.Cursor.y, color);
    st_.Main->BringToFront();
}

void TTool1::BHatterSzinClick()
{
    int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    if (const TPicturePart* part = rindo_.Cell(x, y).As<TPicturePart>()) {
        x -= part->OffsetX;
        y -= part->OffsetY;
    }
    const TCellKind kind = rindo_.Cell(x, y).Kind;
    if (kind == ckLetter || kind == ckClue || kind == ckPicture || kind == ckMargin) {
        const TColor current = PHatterSzin->property("color").toInt();
        if (const auto color = st_.Dialogs.ChooseColor(this, current)) {
            rindo_.SetSquareColor(rindo_.Cursor.x, rindo_.Cursor.y, *color);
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
        st_.Main->Grid->HideCursor();
        st_.Main->Grid->RedrawView();
        st_.Main->Grid->ShowCursor();
    }
    st_.Main->BringToFront();
}

} // namespace rindo

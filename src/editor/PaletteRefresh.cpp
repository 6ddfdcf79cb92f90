// Bringing the palette in step with the cursor square after every cursor move.
#include "editor/ToolPalette.h"

#include "editor/EditorState.h"
#include "editor/Glyphs.h"
#include "editor/MainWindow.h"
#include "qt/QtText.h"
#include "model/Rindo.h"
#include "base/LanguageTexts.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace rindo {

// Example: a modified puzzle named by FileNameText as "x.kvw" gives "Pelko´s Rindo - x.kvw (*)";
// with no file name, language text 69 stands in its place.
QString TTool1::Title() const
{
    QString title = QStringLiteral("Pelko\u00B4s Rindo - ");
    title += rindo_.FileName.empty() ? FromCp1250(LanguageText(69)) : FileNameText(rindo_.FileName);
    if (rindo_.Modified)
        title += QStringLiteral(" (*)");
    return title;
}

// Each thick edge between two letter squares is counted once, at the square to its right or below,
// because only left and top borders are read; thick edges on the grid's outside or beside other
// kinds are not counted.
void TTool1::RefreshCounters()
{
    int letters = 0, clues = 0, blacks = 0, thick = 0;
    for (int y = 0; y < rindo_.Height; ++y)
        for (int x = 0; x < rindo_.Width; ++x)
            switch (rindo_.Cell(x, y).Kind) {
            case ckLetter: {
                ++letters;
                const TNBetu& sq = *rindo_.Letter(x, y);
                // Example: letters at (2,0) and (3,0), where (3,0) has a thick left border, add 1
                // to thick; the bools add as 0 or 1.
                thick += rindo_.IsLetter(x - 1, y) && sq.Borders[sideLeft].Style == edgeThick;
                thick += rindo_.IsLetter(x, y - 1) && sq.Borders[sideTop].Style == edgeThick;
                break;
            }
            case ckClue:
                ++clues;
                break;
            case ckBlack:
                ++blacks;
                break;
            default:
                break;
            }
    LTablaBetu->setText(QString::number(letters));
    LTablaSkandi->setText(QString::number(clues));
    LTablaFekete->setText(QString::number(blacks));
    LTablaVonal->setText(QString::number(thick));
}

void TTool1::RefreshPalette()
{
    RefreshCounters();
    // The rotate button is usable only on square grids, and Symmetry 1 is set back to 0 whenever
    // the grid is not square.
    SetButtonEnabled(BSz90, rindo_.Width == rindo_.Height);
    if (rindo_.Width != rindo_.Height && rindo_.Symmetry == 1)
        rindo_.Symmetry = 0;

    const int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    // Letter squares and the listed other kinds fill the panels; for any remaining kind, all three
    // panels are hidden.
    switch (rindo_.Cell(x, y).Kind) {
    case ckLetter:
        RefreshLetterSquare(x, y);
        break;
    case ckClue:
    case ckPicture:
    case ckPicturePart:
    case ckMargin:
    case ckBlack:
        RefreshOtherSquare(x, y);
        break;
    default:
        PBetu->hide();
        PLathatas->hide();
        PSzin->hide();
        break;
    }

    // Save is usable only when a file name is known; undo and redo follow whether their lists hold
    // entries.
    SetButtonEnabled(BSave, !rindo_.FileName.empty());
    SetButtonEnabled(BUndo, !rindo_.UndoList.empty());
    SetButtonEnabled(BRedo, !rindo_.RedoList.empty());
    st_.Main->setWindowTitle(Title());
}

void TTool1::RefreshLetterSquare(int x, int y)
{
    const TNBetu& sq = *rindo_.Letter(x, y);
    PBetu->show();
    PSzin->show();
    PLathatas->show();

    SetButtonEnabled(BLBetuFekete, true);
    BLBetuFekete->setToolTip(FromCp1250(LanguageText(67)));
    SetButtonDown(BLBetuFekete, sq.Given);
    // Glyph pairs here and below use the base index for one state and base plus one for the other,
    // e.g. 1 unpressed and 2 pressed.
    SetButtonGlyph(BLBetuFekete, 1 + (sq.Given ? 1 : 0));

    // The number button is usable only where a word starts and a number is assigned (Number other
    // than -1); its glyph is 3, or 4 when the number is shown.
    if ((!sq.AcrossStart && !sq.DownStart) || sq.Number == -1) {
        SetButtonGlyph(BLszam, 0);
        SetButtonDown(BLszam, false);
        SetButtonEnabled(BLszam, false);
    } else {
        SetButtonEnabled(BLszam, true);
        SetButtonDown(BLszam, sq.NumberShown);
        SetButtonGlyph(BLszam, 3 + (sq.NumberShown ? 1 : 0));
    }

    // Each side button is usable only while that border is thick; glyphs run 5/6 left, 7/8 right,
    // 9/10 top, 11/12 bottom, with the higher one when the edge is shown.
    const std::pair<QToolButton*, int> edges[4] = {
        {BLbal, sideLeft}, {BLJobb, sideRight}, {BLFent, sideTop}, {BLLent, sideBottom}};
    static constexpr int EdgeGlyph[4] = {5, 7, 9, 11};
    for (int i = 0; i < 4; ++i) {
        const auto [button, side] = edges[i];
        const TBorder& edge = sq.Borders[side];
        if (edge.Style == edgeThick) {
            SetButtonEnabled(button, true);
            SetButtonDown(button, edge.Shown);
            SetButtonGlyph(button, EdgeGlyph[i] + (edge.Shown ? 1 : 0));
        } else {
            SetButtonGlyph(button, 0);
            SetButtonDown(button, false);
            SetButtonEnabled(button, false);
        }
    }

    // An empty font name on the square falls back to the puzzle's LetterFont.
    BFontName->setCurrentText(FromCp1250(sq.FontName.empty() ? rindo_.LetterFont : sq.FontName));

    // Both definition fields are cleared and hidden first; wordStart shows one again only when its
    // flag is set.
    EVMeghatarozas->hide();
    EVMeghatarozas->clear();
    EFMeghatarozas->hide();
    EFMeghatarozas->clear();
    // A word-start button is pressed when the flag is set, usable when a word
    // of two or more squares starts here.
    auto wordStart = [](QToolButton* button, QLineEdit* definition, bool flag, const std::string& text, bool starts,
                        bool ends, int setGlyph, int usableGlyph) {
        if (flag) {
            SetButtonEnabled(button, true);
            SetButtonDown(button, true);
            SetButtonGlyph(button, setGlyph);
            definition->setText(FromCp1250(text));
            definition->show();
        } else {
            // An unset flag shows usableGlyph when the button can be used and setGlyph when it
            // cannot: across gives 4 or 3, down 2 or 1.
            const bool usable = starts && !ends;
            SetButtonEnabled(button, usable);
            SetButtonDown(button, false);
            SetButtonGlyph(button, usable ? usableGlyph : setGlyph);
        }
    };
    wordStart(BJobbra, EVMeghatarozas, sq.AcrossStart, sq.AcrossDefinition, rindo_.StartsAcross(x, y),
              rindo_.EndsAcross(x, y), 3, 4);
    wordStart(BLefele, EFMeghatarozas, sq.DownStart, sq.DownDefinition, rindo_.StartsDown(x, y),
              rindo_.EndsDown(x, y), 1, 2);

    const bool sA = rindo_.StartsAcross(x, y), eA = rindo_.EndsAcross(x, y);
    const bool sD = rindo_.StartsDown(x, y), eD = rindo_.EndsDown(x, y);
    // The turn button is usable only where one direction starts and the other ends here, with
    // neither of the other two: down starts and across ends, or across starts and down ends; glyph
    // 21 when Turn is set, 22 otherwise.
    if ((sD && eA && !sA && !eD) || (sA && eD && !sD && !eA)) {
        SetButtonEnabled(BFolytatas, true);
        SetButtonDown(BFolytatas, sq.Turn);
        SetButtonGlyph(BFolytatas, sq.Turn ? 21 : 22);
    } else {
        SetButtonEnabled(BFolytatas, false);
        SetButtonDown(BFolytatas, false);
        SetButtonGlyph(BFolytatas, 21);
    }

    // Pressed when a number is assigned; glyph 5 then, 6 for Number -1.
    if (sq.AcrossStart || sq.DownStart) {
        SetButtonEnabled(BVanSzam, true);
        SetButtonDown(BVanSzam, sq.Number != -1);
        SetButtonGlyph(BVanSzam, sq.Number == -1 ? 6 : 5);
    } else {
        SetButtonEnabled(BVanSzam, false);
        SetButtonDown(BVanSzam, false);
        SetButtonGlyph(BVanSzam, 5);
    }

    std::string letters;
    // A blank letter shows empty text; a nonzero Letter2 makes a two-character entry.
    if (sq.Letter != ' ')
        letters = sq.Letter2 ? std::string{sq.Letter, sq.Letter2} : std::string(1, sq.Letter);
    Betuk->setText(FromCp1250(letters));

    SetButtonDown(BJKor, sq.Circle);
    SetButtonGlyph(BJKor, sq.Circle ? 7 : 8);
    // Number marks count as set from 1 upward, so 0 and negative values show the unpressed glyph.
    SetButtonDown(BJSzam, sq.MarkNumber >= 1);
    SetButtonGlyph(BJSzam, sq.MarkNumber >= 1 ? 9 : 10);
    SetButtonDown(BJSzamKor, sq.CircleNumber >= 1);
    SetButtonGlyph(BJSzamKor, sq.CircleNumber >= 1 ? 11 : 12);

    SetPanelColor(PHatterSzin, rindo_.ViewColor(sq.Color, clWhite));
    SetPanelColor(PAlapszin, rindo_.BackgroundColor);
    SetPanelColor(PSZAlap, rindo_.BackgroundColor);
}

// Black squares show only the visibility panel; all other listed kinds show only the colour panel.
void TTool1::RefreshOtherSquare(int x, int y)
{
    const TCellSlot& slot = rindo_.Cell(x, y);
    if (slot.Kind == ckBlack) {
        const uint8_t hidden = slot.As<TBlackSquare>()->Hidden;
        PBetu->hide();
        PSzin->hide();
        PLathatas->show();
        SetButtonEnabled(BLBetuFekete, true);
        BLBetuFekete->setToolTip(FromCp1250(LanguageText(68)));
        SetButtonDown(BLBetuFekete, !hidden);
        // Glyph 14 while the black square is visible (pressed), 13 while hidden.
        SetButtonGlyph(BLBetuFekete, 13 + (1 - (hidden ? 1 : 0)));
    } else {
        // Stays -1 when the slot holds none of these types, or a picture part's owner is not a
        // picture cell.
        int32_t color = -1;
        if (const auto* clue = slot.As<TClueSquare>())
            color = clue->Color;
        else if (const auto* picture = slot.As<TPictureCell>())
            color = picture->Color;
        else if (const auto* part = slot.As<TPicturePart>()) {
            // The owner lies at the part's position minus its offsets: a part at (5,4) with offset
            // (2,1) takes its colour from (3,3).
            if (const auto* owner = rindo_.Cell(x - part->OffsetX, y - part->OffsetY).As<TPictureCell>())
                color = owner->Color;
        } else if (const auto* margin = slot.As<TMarginCell>())
            color = margin->Color;
        SetPanelColor(PHatterSzin, rindo_.ViewColor(color, clWhite));
        PBetu->hide();
        PLathatas->hide();
        PSzin->show();
        SetPanelColor(PAlapszin, rindo_.BackgroundColor);
        SetPanelColor(PSZAlap, rindo_.BackgroundColor);
    }
    // Letter-only buttons are disabled with a blank glyph for every kind shown through this
    // method.
    for (QToolButton* b : {BLszam, BLJobb, BLbal, BLFent, BLLent}) {
        SetButtonEnabled(b, false);
        SetButtonGlyph(b, 0);
    }
}

} // namespace rindo

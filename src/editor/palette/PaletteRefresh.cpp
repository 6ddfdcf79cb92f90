// Bringing the palette in step with the cursor square after every cursor move.
#include "editor/palette/ToolPalette.h"

#include "base/LanguageTexts.h"
#include "editor/grid/MainWindow.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Glyphs.h"
#include "editor/wordsearch/WordSearchWindow.h"
#include "model/Rindo.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace rindo {

// Builds the window caption: a fixed prefix, then the file name, or the untitled text when there
// is none, then " (*)" while the puzzle is modified; an unnamed modified puzzle reads prefix +
// untitled text + " (*)".
QString ToolPalette::title() const
{
    QString title = QStringLiteral("Pelko\u00B4s Rindo - ");
    title += rindo_.FileName.empty() ? FromCp1250(LanguageText(Text::Untitled)) : FileNameText(rindo_.FileName);
    if (rindo_.Modified())
        title += QStringLiteral(" (*)");
    return title;
}

// Counts letter, clue and black squares in one pass over every cell; other kinds are not counted.
// Thick lines are counted only between two letter squares, and each square checks only its left
// and top sides, so a shared edge is counted once: two letters side by side, the right one with a
// thick left border, add 1.
void ToolPalette::refreshCounters()
{
    int letters = 0, clues = 0, blacks = 0, thick = 0;
    for (int y = 0; y < rindo_.Height; ++y)
        for (int x = 0; x < rindo_.Width; ++x)
            switch (rindo_.Cell(x, y).Kind) {
            case ckLetter: {
                ++letters;
                const TNBetu& sq = *rindo_.Letter(x, y);
                // The bool result is added as 0 or 1.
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
    letterCountLabel->setText(QString::number(letters));
    clueCountLabel->setText(QString::number(clues));
    blackCountLabel->setText(QString::number(blacks));
    thickLineCountLabel->setText(QString::number(thick));
}

// Re-syncs the whole palette with the puzzle and the cursor square; called after every cursor
// move.
void ToolPalette::refresh()
{
    refreshCounters();
    // Quarter-turn symmetry can only be chosen on a square grid.
    SetButtonEnabled(quarterTurnButton, rindo_.Width == rindo_.Height);
    // A Symmetry value of 1 is not kept on a non-square grid; it falls back to 0.
    if (rindo_.Width != rindo_.Height && rindo_.Symmetry == 1)
        rindo_.Symmetry = 0;

    const int x = rindo_.Cursor.x, y = rindo_.Cursor.y;
    // The cursor cell's kind picks the panel; kinds not listed hide the letter, visibility and
    // colour groups alike.
    switch (rindo_.Cell(x, y).Kind) {
    case ckLetter:
        refreshLetterSquare(x, y);
        break;
    case ckClue:
    case ckPicture:
    case ckPicturePart:
    case ckMargin:
    case ckBlack:
        refreshOtherSquare(x, y);
        break;
    default:
        letterSquareGroup->hide();
        visibilityGroup->hide();
        coloursGroup->hide();
        break;
    }

    // The word search window, when it exists, follows the new cursor square.
    if (st_.wordSearch)
        st_.wordSearch->followCursor();

    // Save needs a file name; undo and redo each need a non-empty list.
    SetButtonEnabled(saveButton, !rindo_.FileName.empty());
    SetButtonEnabled(undoButton, !rindo_.UndoList.empty());
    SetButtonEnabled(redoButton, !rindo_.RedoList.empty());
    st_.mainWindow->setWindowTitle(title());
}

// Shows the letter, colour and visibility groups and sets each toggle's enabled, pressed and glyph
// state from the square's flags.
void ToolPalette::refreshLetterSquare(int x, int y)
{
    const TNBetu& sq = *rindo_.Letter(x, y);
    letterSquareGroup->show();
    coloursGroup->show();
    visibilityGroup->show();

    SetButtonEnabled(shownInPuzzleButton, true);
    shownInPuzzleButton->setToolTip(FromCp1250(LanguageText(Text::LetterShownHint)));
    SetButtonDown(shownInPuzzleButton, sq.Given);
    // Glyph 1 when the letter is not given, 2 when it is.
    SetButtonGlyph(shownInPuzzleButton, 1 + (sq.Given ? 1 : 0));

    // The number-shown toggle is usable only on a square that starts a word and carries a number;
    // Number -1 means no number.
    if ((!sq.AcrossStart && !sq.DownStart) || sq.Number == -1) {
        SetButtonGlyph(numberShownButton, 0);
        SetButtonDown(numberShownButton, false);
        SetButtonEnabled(numberShownButton, false);
    } else {
        SetButtonEnabled(numberShownButton, true);
        SetButtonDown(numberShownButton, sq.NumberShown);
        SetButtonGlyph(numberShownButton, 3 + (sq.NumberShown ? 1 : 0));
    }

    const std::pair<QToolButton*, int> edges[4] = {{leftEdgeShownButton, sideLeft},
                                                   {rightEdgeShownButton, sideRight},
                                                   {topEdgeShownButton, sideTop},
                                                   {bottomEdgeShownButton, sideBottom}};
    // Base glyph per side, plus 1 when that edge is shown: a shown top edge gets 10. Only thick
    // edges can be toggled; the others are disabled with glyph 0.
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

    // The square's own font, or the puzzle's letter font when the square names none.
    fontCombo->setCurrentText(FromCp1250(sq.FontName.empty() ? rindo_.LetterFont : sq.FontName));

    // Both definition edits are hidden and cleared first; the lambda below shows only those whose
    // start flag is set.
    acrossDefinitionEdit->hide();
    acrossDefinitionEdit->clear();
    downDefinitionEdit->hide();
    downDefinitionEdit->clear();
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
            const bool usable = starts && !ends;
            SetButtonEnabled(button, usable);
            SetButtonDown(button, false);
            // An unset button gets usableGlyph only when usable: across, starting but not ending
            // here, gets glyph 4, otherwise 3.
            SetButtonGlyph(button, usable ? usableGlyph : setGlyph);
        }
    };
    wordStart(acrossStartButton, acrossDefinitionEdit, sq.AcrossStart, sq.AcrossDefinition, rindo_.StartsAcross(x, y),
              rindo_.EndsAcross(x, y), 3, 4);
    wordStart(downStartButton, downDefinitionEdit, sq.DownStart, sq.DownDefinition, rindo_.StartsDown(x, y),
              rindo_.EndsDown(x, y), 1, 2);

    const bool sA = rindo_.StartsAcross(x, y), eA = rindo_.EndsAcross(x, y);
    const bool sD = rindo_.StartsDown(x, y), eD = rindo_.EndsDown(x, y);
    // The bend toggle is usable only where a word in one direction ends and a word in the other
    // starts, such as the last square of an across word that starts a down word. It shows glyph 21
    // when Turn is set and 22 otherwise.
    if ((sD && eA && !sA && !eD) || (sA && eD && !sD && !eA)) {
        SetButtonEnabled(bendButton, true);
        SetButtonDown(bendButton, sq.Turn);
        SetButtonGlyph(bendButton, sq.Turn ? 21 : 22);
    } else {
        SetButtonEnabled(bendButton, false);
        SetButtonDown(bendButton, false);
        SetButtonGlyph(bendButton, 21);
    }

    // Numbering can be switched only on a word-start square; the button is down while the square
    // has a number.
    if (sq.AcrossStart || sq.DownStart) {
        SetButtonEnabled(numberedButton, true);
        SetButtonDown(numberedButton, sq.Number != -1);
        SetButtonGlyph(numberedButton, sq.Number == -1 ? 6 : 5);
    } else {
        SetButtonEnabled(numberedButton, false);
        SetButtonDown(numberedButton, false);
        SetButtonGlyph(numberedButton, 5);
    }

    std::string letters;
    // A blank letter ' ' shows an empty edit; a non-zero Letter2 makes it two characters.
    if (sq.Letter != ' ')
        letters = sq.Letter2 ? std::string{sq.Letter, sq.Letter2} : std::string(1, sq.Letter);
    lettersEdit->setText(FromCp1250(letters));

    SetButtonDown(circleButton, sq.Circle);
    SetButtonGlyph(circleButton, sq.Circle ? 7 : 8);
    // Each marker counts as set from 1 upwards.
    SetButtonDown(markNumberButton, sq.MarkNumber >= 1);
    SetButtonGlyph(markNumberButton, sq.MarkNumber >= 1 ? 9 : 10);
    SetButtonDown(circleNumberButton, sq.CircleNumber >= 1);
    SetButtonGlyph(circleNumberButton, sq.CircleNumber >= 1 ? 11 : 12);

    // ViewColor falls back to white for the square panel; the first colour slot's panel tracks the
    // background colour.
    setPanelColour(squareColourPanel, rindo_.ViewColor(sq.Color, clWhite));
    setPanelColour(baseColourPanel, rindo_.BackgroundColor);
    setPanelColour(colourPanel1, rindo_.BackgroundColor);
}

// Shows the panel for a non-letter square: a black square gets only the visibility group, and
// every other kind gets the colour group with the cell's own colour.
void ToolPalette::refreshOtherSquare(int x, int y)
{
    const TCellSlot& slot = rindo_.Cell(x, y);
    if (slot.Kind == ckBlack) {
        const uint8_t hidden = slot.As<TBlackSquare>()->Hidden;
        letterSquareGroup->hide();
        coloursGroup->hide();
        visibilityGroup->show();
        SetButtonEnabled(shownInPuzzleButton, true);
        shownInPuzzleButton->setToolTip(FromCp1250(LanguageText(Text::BlackSquareShownHint)));
        SetButtonDown(shownInPuzzleButton, !hidden);
        // Glyph 14 when the black square is shown, 13 when hidden.
        SetButtonGlyph(shownInPuzzleButton, 13 + (1 - (hidden ? 1 : 0)));
    } else {
        // Stays -1 when no cell type below matches, and is passed to ViewColor as it is.
        int32_t color = -1;
        if (const auto* clue = slot.As<TClueSquare>())
            color = clue->Color;
        else if (const auto* picture = slot.As<TPictureCell>())
            color = picture->Color;
        else if (const auto* part = slot.As<TPicturePart>()) {
            // A picture part takes its colour from the picture cell found by stepping back by its
            // offsets.
            if (const auto* owner = rindo_.Cell(x - part->OffsetX, y - part->OffsetY).As<TPictureCell>())
                color = owner->Color;
        } else if (const auto* margin = slot.As<TMarginCell>())
            color = margin->Color;
        setPanelColour(squareColourPanel, rindo_.ViewColor(color, clWhite));
        letterSquareGroup->hide();
        visibilityGroup->hide();
        coloursGroup->show();
        setPanelColour(baseColourPanel, rindo_.BackgroundColor);
        setPanelColour(colourPanel1, rindo_.BackgroundColor);
    }
    // Whichever branch ran, the visibility toggles other than shown-in-puzzle are disabled with
    // glyph 0.
    for (QToolButton* b :
         {numberShownButton, rightEdgeShownButton, leftEdgeShownButton, topEdgeShownButton, bottomEdgeShownButton}) {
        SetButtonEnabled(b, false);
        SetButtonGlyph(b, 0);
    }
}

} // namespace rindo

// The context menu of the grid view, built anew on every right click from
// what lies under the mouse, and the commands of its items.
#include "editor/grid/GridView.h"

#include "base/LanguageTexts.h"
#include "editor/clues/ClueEditorDialog.h"
#include "editor/grid/FeasibilityMarks.h"
#include "editor/grid/MainWindow.h"
#include "editor/palette/ToolPalette.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/wordsearch/WordSearchStop.h"
#include "model/Edit.h"
#include "qt/QtText.h"

#include <QAction>
#include <QMenu>

namespace rindo {

void GridView::addItem(const std::string& caption, std::function<void()> handler)
{
    // The caption comes in Cp1250 and is converted. The handler is tied to the view as its
    // context, so it isn't called after the view is gone.
    QAction* item = popup_.addAction(FromCp1250(caption));
    connect(item, &QAction::triggered, this, std::move(handler));
}

void GridView::showContextMenu()
{
    // Only with a single square selected are the line, kind and marks items offered; the picture
    // and palette items come in every case.
    if (rindo_.Anchor == rindo_.Cursor) {
        const TCellKind hot = kindAt(hotCell.x, hotCell.y);
        // Near a line between squares the line styles are offered, except over a picture or a part
        // of one, where the square's own items come instead.
        if ((nearVerticalLine || nearHorizontalLine) && hot != ckPicture && hot != ckPicturePart)
            addLineMenuItems();
        else
            addKindMenuItems(hotCell.x, hotCell.y);
        // A wider selection offers only what acts on it.
        FeasibilityMarks::of(*this).addMenuItem(popup_);
    }
    addItem(LanguageText(Text::InsertPicture), [this] { placePicture(); });
    copyPaletteMenuItems();
    // Shown at the last mouse position, mapped from the view to the screen.
    popup_.popup(mapToGlobal(QPoint(lastX, lastY)));
}

void GridView::copyPaletteMenuItems()
{
    if (!st_.palette)
        return;
    const QList<QAction*> items = st_.palette->paletteMenu->actions();
    QList<QAction*> copies;
    // The fifth palette entry is put first as well, so it appears at the top and again in its
    // place; with four or fewer entries the list is copied as it is.
    if (items.size() > 4)
        copies << items[4];
    copies << items;
    for (QAction* original : copies) {
        if (original->isSeparator()) {
            popup_.addSeparator();
            continue;
        }
        QAction* copy = popup_.addAction(original->text());
        copy->setShortcut(original->shortcut());
        copy->setShortcutContext(Qt::WidgetShortcut); // shown in the menu; the keys belong to the windows
        copy->setEnabled(original->isEnabled());
        copy->setData(original->data());
        // Choosing the copy triggers the palette's own action, which runs its command.
        connect(copy, &QAction::triggered, original, &QAction::trigger);
    }
}

// ---- lines ----

void GridView::addLineMenuItems()
{
    // A vertical line is the right border of lineCell's square, or the left border of the next
    // square when that one is a letter; a horizontal line is likewise the bottom border, or the
    // top border of the square below. Example: lineCell (3,2) near a vertical line, with a letter
    // at (4,2), edits the left side of (4,2).
    int x = lineCell.x, y = lineCell.y;
    int side;
    std::string suffix;
    if (nearVerticalLine) {
        side = sideRight;
        suffix = LanguageText(Text::VerticalLineSuffix);
        if (kindAt(x + 1, y) == ckLetter) {
            ++x;
            side = sideLeft;
        }
    } else {
        side = sideBottom;
        suffix = LanguageText(Text::HorizontalLineSuffix);
        if (kindAt(x, y + 1) == ckLetter) {
            ++y;
            side = sideTop;
        }
    }
    // If the chosen square is not a letter, no line item is added.
    if (kindAt(x, y) != ckLetter)
        return;
    struct TChoice {
        Text Caption;
        uint8_t Style;
    };
    // The two styles other than the current one are offered: thin, or any other style, gives thick
    // and dashed; dashed gives thin and thick; thick gives thin and dashed.
    TChoice first{Text::ThickLine, edgeThick}, second{Text::DashedLine, edgeDashed};
    switch (rindo_.Letter(x, y)->Borders[side].Style) {
    case edgeDashed:
        first = {Text::ThinLine, edgeThin};
        second = {Text::ThickLine, edgeThick};
        break;
    case edgeThick:
        first = {Text::ThinLine, edgeThin};
        second = {Text::DashedLine, edgeDashed};
        break;
    default:
        break;
    }
    for (const TChoice& choice : {first, second}) {
        const LineAction action{x, y, choice.Style, side};
        addItem(LanguageText(choice.Caption) + suffix, [this, action] { setLineStyle(action); });
    }
}

void GridView::setLineStyle(const LineAction& action)
{
    // Sets the border straight through the puzzle, at the column, row and side chosen when the
    // menu was built.
    rindo_.SetEdge(action.Column, action.Row, action.Side, action.Style);
}

// ---- squares by kind ----

void GridView::addKindMenuItems(int x, int y)
{
    switch (kindAt(x, y)) {
    case ckMargin:
        addItem(LanguageText(Text::MarginColour), [this, x, y] { chooseMarginColour(x, y); });
        break;
    case ckBlack: {
        const uint8_t hidden = rindo_.Cell(x, y).As<TBlackSquare>()->Hidden;
        // The value to set is worked out when the menu is built: the opposite of the current
        // Hidden.
        const uint8_t flipped = hidden ? 0 : 1;
        addItem(LanguageText(hidden ? Text::ShowBlackSquare : Text::HideBlackSquare),
                [this, x, y, flipped] { setBlackSquareHidden(x, y, flipped); });
        break;
    }
    case ckLetter:
        addLetterMenuItems(*rindo_.Letter(x, y), x, y);
        break;
    case ckClue:
        addClueMenuItems(*rindo_.Cell(x, y).As<TClueSquare>(), x, y);
        break;
    case ckPicture:
    case ckPicturePart:
        addPictureMenuItems(x, y);
        break;
    default:
        break;
    }
}

void GridView::chooseMarginColour(int x, int y)
{
    // The dialog opens on the margin's colour as shown, with white as the fallback; cancelling it
    // leaves the margin as it is.
    const auto color =
        st_.dialogs.ChooseColor(this, rindo_.ViewColor(rindo_.Cell(x, y).As<TMarginCell>()->Color, clWhite));
    if (color)
        TEdit(rindo_).Change<TMarginCell>(x, y, [&color](TMarginCell& margin) { margin.Color = *color; });
}

void GridView::setBlackSquareHidden(int x, int y, uint8_t hidden)
{
    TEdit(rindo_).Change<TBlackSquare>(x, y, [hidden](TBlackSquare& black) { black.Hidden = hidden; });
}

// ---- letter squares ----

void GridView::addLetterMenuItems(const TNBetu& sq, int x, int y)
{
    const MainWindow& main = *st_.mainWindow;
    // A start can be added only where StartsAcross, or StartsDown, holds and the matching Ends
    // check doesn't.
    const bool acrossHere = rindo_.StartsAcross(x, y) && !rindo_.EndsAcross(x, y);
    const bool downHere = rindo_.StartsDown(x, y) && !rindo_.EndsDown(x, y);
    // Action 1 in base copies all of these fields back to the square; each item starts from this
    // snapshot and changes only its own fields.
    const LetterAction base{1, x, y, sq.Color, sq.Given, sq.Number, sq.NumberShown, sq.AcrossStart, sq.DownStart,
                            sq.Turn};
    auto add = [this](const std::string& caption, LetterAction action) {
        addItem(caption, [this, action] { applyLetterAction(action); });
    };
    auto changed = [&base](auto&& change) {
        LetterAction a = base;
        change(a);
        return a;
    };
    // Toggling captions come in pairs, the "on" text first; the main window keeps
    // them in text order from ShowLetter.
    auto toggle = [&main](Text on, bool set) {
        // Example: ShowLetter with Given set picks index 1, the second caption of its pair, so the
        // on text shows while the property is off.
        return main.menuToggleCaptions[size_t(int(on) - int(Text::ShowLetter) + set)];
    };

    add(toggle(Text::ShowLetter, sq.Given), changed([](LetterAction& a) { a.Given = !a.Given; }));
    add(LanguageText(Text::BackgroundColour), changed([](LetterAction& a) { a.Action = 0; }));
    if (sq.Color != -1)
        add(LanguageText(Text::BaseColour), changed([](LetterAction& a) { a.Color = -1; }));
    // Actions 2 to 4 carry no field changes. applyLetterAction toggles the circle, the marker
    // number or the numbered circle by the square's state at the time of the click.
    add(toggle(Text::AddCircle, sq.Circle), changed([](LetterAction& a) { a.Action = 2; }));
    add(toggle(Text::AddMarkerNumber, sq.MarkNumber > 0), changed([](LetterAction& a) { a.Action = 4; }));
    add(toggle(Text::AddNumberedCircle, sq.CircleNumber > 0), changed([](LetterAction& a) { a.Action = 3; }));
    if (sq.Number > 0) {
        add(toggle(Text::ShowNumber, sq.NumberShown), changed([](LetterAction& a) { a.NumberShown = !a.NumberShown; }));
        // Excluding stores Number -1; the include item below is offered for such a square only
        // while it still has a start flag.
        add(LanguageText(Text::ExcludeFromNumbering), changed([](LetterAction& a) {
                a.Number = -1;
                a.NumberShown = 1;
            }));
    }
    if (sq.Number == -1 && (sq.AcrossStart || sq.DownStart))
        add(LanguageText(Text::IncludeInNumbering), changed([](LetterAction& a) {
                a.Number = 0;
                a.NumberShown = 1;
            }));
    if (sq.AcrossStart)
        add(LanguageText(Text::RemoveAcrossStart), changed([](LetterAction& a) {
                a.AcrossStart = 0;
                a.Number = 0;
                a.NumberShown = 1;
            }));
    else if (acrossHere)
        add(LanguageText(Text::AcrossStartsHere), changed([](LetterAction& a) {
                a.AcrossStart = 1;
                a.NumberShown = 1;
            }));
    if (sq.DownStart)
        add(LanguageText(Text::RemoveDownStart), changed([](LetterAction& a) { a.DownStart = 0; }));
    else if (downHere)
        add(LanguageText(Text::DownStartsHere), changed([](LetterAction& a) { a.DownStart = 1; }));
    if (sq.Turn) {
        // Removing the bend sets the starts back to what acrossHere and downHere found.
        add(LanguageText(Text::RemoveBend), changed([&](LetterAction& a) {
                a.Turn = 0;
                a.AcrossStart = acrossHere;
                a.DownStart = downHere;
                a.Number = 0;
                a.NumberShown = 1;
            }));
    } else {
        const bool startsA = rindo_.StartsAcross(x, y), endsA = rindo_.EndsAcross(x, y);
        const bool startsD = rindo_.StartsDown(x, y), endsD = rindo_.EndsDown(x, y);
        // A bend is offered only where one direction's word ends and the other's starts, with
        // neither doing both. For example, the square ends an across word without starting one and
        // starts a down word without ending one.
        if ((endsA && !startsA && startsD && !endsD) || (startsA && !endsA && endsD && !startsD))
            add(LanguageText(Text::BendHere), changed([](LetterAction& a) {
                    a.Turn = 1;
                    a.AcrossStart = 0;
                    a.DownStart = 0;
                    a.Number = 0;
                    a.NumberShown = 1;
                }));
    }
}

void GridView::applyLetterAction(const LetterAction& a)
{
    const int x = a.Column, y = a.Row;
    // The grid may have changed since the menu was built, so the square must still be a letter.
    if (kindAt(x, y) != ckLetter)
        return;
    const TNBetu& square = *rindo_.Letter(x, y);
    switch (a.Action) {
    case 0:
        if (const auto color = st_.dialogs.ChooseColor(this, rindo_.ViewColor(a.Color, clWhite)))
            TEdit(rindo_).Change<TNBetu>(x, y, [&color](TNBetu& sq) { sq.Color = *color; });
        break;
    case 1:
        TEdit(rindo_).Change<TNBetu>(x, y, [&a](TNBetu& sq) {
            sq.Color = a.Color;
            sq.Given = a.Given;
            sq.Number = a.Number;
            sq.NumberShown = a.NumberShown;
            sq.AcrossStart = a.AcrossStart;
            sq.DownStart = a.DownStart;
            sq.Turn = a.Turn;
            // With no start left the square keeps no number: Number and NumberShown become 0.
            if (!sq.AcrossStart && !sq.DownStart) {
                sq.Number = 0;
                sq.NumberShown = 0;
            }
        });
        break;
    case 2:
        square.Circle ? rindo_.ClearCircle(x, y) : rindo_.SetCircle(x, y);
        break;
    case 3:
        square.CircleNumber != 0 ? rindo_.ClearCircleNumber(x, y) : rindo_.SetCircleNumber(x, y);
        break;
    case 4:
        square.MarkNumber != 0 ? rindo_.ClearMarkNumber(x, y) : rindo_.SetMarkNumber(x, y);
        break;
    default:
        break;
    }
}

// ---- clue squares ----

void GridView::addClueMenuItems(const TClueSquare& clue, int x, int y)
{
    addItem(LanguageText(Text::EditClueSquare), [this] {
        // The word search is stopped before the modal clue editor opens.
        StopWordSearch(st_);
        st_.clueEditor->exec();
    });

    auto add = [this, x, y](Text caption, uint8_t hAlign, uint8_t vAlign) {
        const ClueAction action{x, y, hAlign, vAlign};
        addItem(LanguageText(caption), [this, action] { applyClueAction(action); });
    };
    // By the value of HAlign: left, centre, right.
    static constexpr Text AlignText[3] = {Text::AlignLeft, Text::Centre, Text::AlignRight};
    // For each HAlign, the other two: left gives right and centre, centre gives left and right,
    // right gives left and centre.
    static constexpr uint8_t Others[3][2] = {{2, 1}, {0, 2}, {0, 1}};
    // An HAlign above 2 is treated as centre.
    const int h = clue.HAlign <= 2 ? clue.HAlign : 1;
    for (uint8_t other : Others[h])
        add(AlignText[other], other, clue.VAlign);
    // Vertically there is one other choice: VAlign 0 offers centring (1), and any other value
    // offers aligning to the top (0). HAlign stays as it is.
    add(clue.VAlign == 0 ? Text::CentreVertically : Text::AlignTop, clue.HAlign, clue.VAlign == 0 ? 1 : 0);
}

void GridView::applyClueAction(const ClueAction& action)
{
    const int x = action.Column, y = action.Row;
    // Nothing happens if the square is no longer a clue by the time the item is chosen.
    if (kindAt(x, y) == ckClue)
        TEdit(rindo_).Change<TClueSquare>(x, y, [&action](TClueSquare& clue) {
            clue.HAlign = action.HAlign;
            clue.VAlign = action.VAlign;
        });
}

// ---- pictures ----

void GridView::addPictureMenuItems(int x, int y)
{
    if (const TPicturePart* part = rindo_.Cell(x, y).As<TPicturePart>()) {
        // A picture part holds its offset from the picture's own cell: a part at (7,5) with
        // offsets (2,1) leads to (5,4).
        x -= part->OffsetX;
        y -= part->OffsetY;
    }
    const TPictureCell* picture = kindAt(x, y) == ckPicture ? rindo_.Cell(x, y).As<TPictureCell>() : nullptr;
    // No items are added when that cell doesn't hold a picture.
    if (!picture)
        return;
    auto add = [this, x, y](Text caption, uint8_t action) {
        const PictureAction a{action, x, y};
        addItem(LanguageText(caption), [this, a] { applyPictureAction(a); });
    };
    add(Text::OtherPicture, 0);
    add(Text::DeletePicture, 2);
    add(Text::BackgroundColour, 5);
    // Without a file, only other picture, delete and background colour are offered. With one, the
    // fit item offered is the one that switches away from the current FitMode.
    if (!picture->FileName.empty()) {
        add(Text::RemovePictureFile, 1);
        if (picture->FitMode == 0)
            add(Text::KeepAspectRatio, 4);
        if (picture->FitMode == 1)
            add(Text::StretchToSquares, 3);
    }
}

void GridView::applyPictureAction(const PictureAction& a)
{
    const int x = a.Column, y = a.Row;
    if (kindAt(x, y) != ckPicture)
        return;
    // Each change goes through TEdit on the picture's own cell, found when the menu was built.
    auto change = [this, x, y](auto&& edit) { TEdit(rindo_).Change<TPictureCell>(x, y, edit); };
    switch (a.Action) {
    case 0:
        if (const auto file = st_.dialogs.OpenFileName(this, {st_.mainWindow->pictureFilter, ""}))
            change([&file](TPictureCell& p) { p.FileName = FileNameAsCp1250(*file); });
        break;
    case 1:
        change([](TPictureCell& p) { p.FileName.clear(); });
        break;
    case 2:
        // Deletion goes through the main window and acts on the cursor square.
        st_.mainWindow->deleteCursorSquare();
        break;
    case 3:
        change([](TPictureCell& p) { p.FitMode = 0; });
        break;
    case 4:
        change([](TPictureCell& p) {
            // Keeping the aspect ratio also resets Scale to 1.0.
            p.FitMode = 1;
            p.Scale = 1.0;
        });
        break;
    case 5:
        if (const auto color =
                st_.dialogs.ChooseColor(this, rindo_.ViewColor(rindo_.Cell(x, y).As<TPictureCell>()->Color, clWhite)))
            change([&color](TPictureCell& p) { p.Color = *color; });
        break;
    default:
        break;
    }
}

} // namespace rindo

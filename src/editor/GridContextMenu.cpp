// The context menu of the grid view, built anew on every right click from
// what lies under the mouse, and the commands of its items.
#include "editor/PelkoImage.h"

#include "editor/Dialogs.h"
#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "qt/QtText.h"
#include "editor/ToolPalette.h"
#include "base/LanguageTexts.h"
#include "model/Edit.h"

#include <QAction>
#include <QMenu>

namespace rindo {

// The view is the connection's context, so the handler is disconnected when the view is destroyed.
void TPelkoImage::AddItem(const std::string& caption, std::function<void()> handler)
{
    QAction* item = popup_.addAction(FromCp1250(caption));
    connect(item, &QAction::triggered, this, std::move(handler));
}

void TPelkoImage::ShowContextMenu()
{
    // Square-specific items appear only when the anchor and the cursor are the same square, that
    // is, when no range is selected.
    if (rindo_.Anchor == rindo_.Cursor) {
        const TCellKind hot = KindAt(HotCell.x, HotCell.y);
        // Near a grid line the line items win, except over a picture or picture part, where the
        // picture items are offered instead.
        if ((NearVerticalLine || NearHorizontalLine) && hot != ckPicture && hot != ckPicturePart)
            AddLineMenuItems();
        else
            AddKindMenuItems(HotCell.x, HotCell.y);
    }
    // This item and the copied palette items are added whatever lies under the mouse.
    AddItem(LanguageText(136), [this] { OKepBetolt(); });
    CopyPaletteMenuItems();
    // LastX and LastY are in view coordinates, so they are mapped to the screen for the popup.
    popup_.popup(mapToGlobal(QPoint(LastX, LastY)));
}

void TPelkoImage::CopyPaletteMenuItems()
{
    if (!st_.Palette)
        return;
    const QList<QAction*> items = st_.Palette->PopupMenu1->actions();
    QList<QAction*> copies;
    // When the palette menu has more than four entries, its fifth one is put first as well, so it
    // appears twice: at the top and in its own place.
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
        // A copy only triggers the original, so the palette's own handler runs; the enabled state
        // is read once, when the menu is built.
        connect(copy, &QAction::triggered, original, &QAction::trigger);
    }
}

// ---- lines ----

void TPelkoImage::AddLineMenuItems()
{
    // The edge is edited on the letter square right of a vertical line or below a horizontal one
    // when there is one, else on LineCell itself. Example: a vertical line at LineCell (3,5) with
    // a letter at (4,5) edits the left edge of (4,5).
    int x = LineCell.x, y = LineCell.y;
    int side;
    std::string suffix;
    if (NearVerticalLine) {
        side = sideRight;
        suffix = LanguageText(107);
        if (KindAt(x + 1, y) == ckLetter) {
            ++x;
            side = sideLeft;
        }
    } else {
        side = sideBottom;
        suffix = LanguageText(108);
        if (KindAt(x, y + 1) == ckLetter) {
            ++y;
            side = sideTop;
        }
    }
    // Neither square beside the line is a letter, so no line items are offered.
    if (KindAt(x, y) != ckLetter)
        return;
    struct TChoice {
        int Text;
        uint8_t Style;
    };
    // The two items always offer the two styles other than the current one: thin or any other
    // style gives thick and dashed, dashed gives thin and thick, thick gives thin and dashed.
    TChoice first{111, edgeThick}, second{110, edgeDashed};
    switch (rindo_.Letter(x, y)->Borders[side].Style) {
    case edgeDashed:
        first = {109, edgeThin};
        second = {111, edgeThick};
        break;
    case edgeThick:
        first = {109, edgeThin};
        second = {110, edgeDashed};
        break;
    default:
        break;
    }
    for (const TChoice& choice : {first, second}) {
        const TLineAction action{x, y, choice.Style, side};
        // Each item's caption is the style's text followed by the vertical or horizontal suffix
        // chosen above.
        AddItem(LanguageText(choice.Text) + suffix, [this, action] { OVonalModosit(action); });
    }
}

void TPelkoImage::OVonalModosit(const TLineAction& action)
{
    rindo_.SetEdge(action.Column, action.Row, action.Side, action.Style);
}

// ---- squares by kind ----

void TPelkoImage::AddKindMenuItems(int x, int y)
{
    switch (KindAt(x, y)) {
    case ckMargin:
        AddItem(LanguageText(112), [this, x, y] { OUresHatterSzin(x, y); });
        break;
    case ckBlack: {
        // The caption names the change: text 113 when the square is visible, 114 when hidden, and
        // the item stores the flipped value.
        const uint8_t hidden = rindo_.Cell(x, y).As<TBlackSquare>()->Hidden;
        const uint8_t flipped = hidden ? 0 : 1;
        AddItem(LanguageText(hidden ? 114 : 113), [this, x, y, flipped] { OFeketeLathatosag(x, y, flipped); });
        break;
    }
    case ckLetter:
        AddLetterMenuItems(*rindo_.Letter(x, y), x, y);
        break;
    case ckClue:
        AddClueMenuItems(*rindo_.Cell(x, y).As<TClueSquare>(), x, y);
        break;
    case ckPicture:
    case ckPicturePart:
        AddPictureMenuItems(x, y);
        break;
    default:
        break;
    }
}

void TPelkoImage::OUresHatterSzin(int x, int y)
{
    // ViewColor is given the margin's colour and clWhite to pick the dialog's starting colour; a
    // cancelled dialog returns no colour and nothing changes.
    const auto color = st_.Dialogs.ChooseColor(this, rindo_.ViewColor(rindo_.Cell(x, y).As<TMarginCell>()->Color, clWhite));
    if (color)
        TEdit(rindo_).Change<TMarginCell>(x, y, [&color](TMarginCell& margin) { margin.Color = *color; });
}

void TPelkoImage::OFeketeLathatosag(int x, int y, uint8_t hidden)
{
    TEdit(rindo_).Change<TBlackSquare>(x, y, [hidden](TBlackSquare& black) { black.Hidden = hidden; });
}

// ---- letter squares ----

void TPelkoImage::AddLetterMenuItems(const TNBetu& sq, int x, int y)
{
    const TForm1& main = *st_.Main;
    // True when StartsAcross holds here and EndsAcross does not; this decides whether an across
    // start may be added, or restored when a turn is removed.
    const bool acrossHere = rindo_.StartsAcross(x, y) && !rindo_.EndsAcross(x, y);
    const bool downHere = rindo_.StartsDown(x, y) && !rindo_.EndsDown(x, y);
    // Action 1 writes every field back, so each item starts from this snapshot of the square taken
    // when the menu opens and changes only its own fields.
    const TLetterAction base{1, x, y, sq.Color, sq.Given, sq.Number, sq.NumberShown, sq.AcrossStart, sq.DownStart,
                             sq.Turn};
    auto add = [this](const std::string& caption, TLetterAction action) {
        AddItem(caption, [this, action] { OBetu(action); });
    };
    // Returns a changed copy; each item captures its own copy, so choosing one item never affects
    // another's data.
    auto changed = [&base](auto&& change) {
        TLetterAction a = base;
        change(a);
        return a;
    };
    // Toggling captions come in pairs: language texts 97..106.
    auto toggle = [&main](int firstText, bool on) { return main.MenuToggleCaptions[size_t(firstText - 97 + on)]; };

    add(toggle(97, sq.Given), changed([](TLetterAction& a) { a.Given = !a.Given; }));
    add(LanguageText(115), changed([](TLetterAction& a) { a.Action = 0; }));
    if (sq.Color != -1)
        add(LanguageText(116), changed([](TLetterAction& a) { a.Color = -1; }));
    // Actions 2, 4 and 3 carry no new value; OBetu reads the square again and toggles the mark
    // itself.
    add(toggle(99, sq.Circle), changed([](TLetterAction& a) { a.Action = 2; }));
    add(toggle(101, sq.MarkNumber > 0), changed([](TLetterAction& a) { a.Action = 4; }));
    add(toggle(103, sq.CircleNumber > 0), changed([](TLetterAction& a) { a.Action = 3; }));
    // A shown number (above zero) can be hidden or shown and removed; removal writes -1 and shows
    // the square again.
    if (sq.Number > 0) {
        add(toggle(105, sq.NumberShown), changed([](TLetterAction& a) { a.NumberShown = !a.NumberShown; }));
        add(LanguageText(117), changed([](TLetterAction& a) {
                a.Number = -1;
                a.NumberShown = 1;
            }));
    }
    // Number -1 on a word start means the number was removed, so it can be given back as 0.
    if (sq.Number == -1 && (sq.AcrossStart || sq.DownStart))
        add(LanguageText(118), changed([](TLetterAction& a) {
                a.Number = 0;
                a.NumberShown = 1;
            }));
    if (sq.AcrossStart)
        add(LanguageText(119), changed([](TLetterAction& a) {
                // Removing the across start also sets Number to 0.
                a.AcrossStart = 0;
                a.Number = 0;
                a.NumberShown = 1;
            }));
    else if (acrossHere)
        add(LanguageText(120), changed([](TLetterAction& a) {
                a.AcrossStart = 1;
                a.NumberShown = 1;
            }));
    if (sq.DownStart)
        add(LanguageText(121), changed([](TLetterAction& a) { a.DownStart = 0; }));
    else if (downHere)
        add(LanguageText(122), changed([](TLetterAction& a) { a.DownStart = 1; }));
    if (sq.Turn) {
        // The lambda reads acrossHere and downHere by reference, which is sound because changed
        // calls it before this function returns.
        add(LanguageText(123), changed([&](TLetterAction& a) {
                a.Turn = 0;
                a.AcrossStart = acrossHere;
                a.DownStart = downHere;
                a.Number = 0;
                a.NumberShown = 1;
            }));
    } else {
        const bool startsA = rindo_.StartsAcross(x, y), endsA = rindo_.EndsAcross(x, y);
        const bool startsD = rindo_.StartsDown(x, y), endsD = rindo_.EndsDown(x, y);
        // A turn is offered only where one direction ends here without starting and the other
        // starts here without ending, as at the corner of a word that changes direction.
        if ((endsA && !startsA && startsD && !endsD) || (startsA && !endsA && endsD && !startsD))
            add(LanguageText(124), changed([](TLetterAction& a) {
                    a.Turn = 1;
                    a.AcrossStart = 0;
                    a.DownStart = 0;
                    a.Number = 0;
                    a.NumberShown = 1;
                }));
    }
}

void TPelkoImage::OBetu(const TLetterAction& a)
{
    const int x = a.Column, y = a.Row;
    // The grid may have changed between opening the menu and choosing an item, so the kind is
    // checked again.
    if (KindAt(x, y) != ckLetter)
        return;
    const TNBetu& square = *rindo_.Letter(x, y);
    switch (a.Action) {
    case 0:
        if (const auto color = st_.Dialogs.ChooseColor(this, rindo_.ViewColor(a.Color, clWhite)))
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
            // A square that starts no word keeps no number: both Number and NumberShown are forced
            // to 0, whatever the item set.
            if (!sq.AcrossStart && !sq.DownStart) {
                sq.Number = 0;
                sq.NumberShown = 0;
            }
        });
        break;
    case 2:
        // Circle and number marks go through the puzzle's own set and clear calls, not through
        // TEdit.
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

void TPelkoImage::AddClueMenuItems(const TClueSquare& clue, int x, int y)
{
    // Editing the clue text needs the clue-square editor, which this program does not have yet.
    QAction* editor = popup_.addAction(FromCp1250(LanguageText(125)));
    // The item is shown disabled rather than left out.
    editor->setEnabled(false);

    auto add = [this, x, y](int text, uint8_t hAlign, uint8_t vAlign) {
        const TClueAction action{x, y, hAlign, vAlign};
        AddItem(LanguageText(text), [this, action] { OSkandi(action); });
    };
    // Texts 127, 128 and 126 name the alignments left, centre and right.
    static constexpr int AlignText[3] = {127, 128, 126};
    // For each horizontal alignment, the two others in item order: left gives right and centre,
    // centre gives left and right, right gives left and centre.
    static constexpr uint8_t Others[3][2] = {{2, 1}, {0, 2}, {0, 1}};
    // Any HAlign above 2 is treated as centre for the choice of items.
    const int h = clue.HAlign <= 2 ? clue.HAlign : 1;
    for (uint8_t other : Others[h])
        add(AlignText[other], other, clue.VAlign);
    // The vertical item flips VAlign between 0 and 1 (text 129 when it is 0, else 130) and keeps
    // the raw HAlign.
    add(clue.VAlign == 0 ? 129 : 130, clue.HAlign, clue.VAlign == 0 ? 1 : 0);
}

void TPelkoImage::OSkandi(const TClueAction& action)
{
    const int x = action.Column, y = action.Row;
    // Applies only if the square is still a clue square when the item is chosen.
    if (KindAt(x, y) == ckClue)
        TEdit(rindo_).Change<TClueSquare>(x, y, [&action](TClueSquare& clue) {
            clue.HAlign = action.HAlign;
            clue.VAlign = action.VAlign;
        });
}

// ---- pictures ----

void TPelkoImage::AddPictureMenuItems(int x, int y)
{
    // A picture part stores its offset from the picture's own cell, so the items always act on
    // that cell. Example: a part at (7,4) with offset (2,1) leads to (5,4).
    if (const TPicturePart* part = rindo_.Cell(x, y).As<TPicturePart>()) {
        x -= part->OffsetX;
        y -= part->OffsetY;
    }
    const TPictureCell* picture = KindAt(x, y) == ckPicture ? rindo_.Cell(x, y).As<TPictureCell>() : nullptr;
    if (!picture)
        return;
    auto add = [this, x, y](int text, uint8_t action) {
        const TPictureAction a{action, x, y};
        AddItem(LanguageText(text), [this, a] { OKep(a); });
    };
    add(131, 0);
    add(132, 2);
    add(115, 5);
    if (!picture->FileName.empty()) {
        add(133, 1);
        // Only the fit mode not in use is offered: mode 0 offers action 4, mode 1 offers action 3.
        if (picture->FitMode == 0)
            add(134, 4);
        if (picture->FitMode == 1)
            add(135, 3);
    }
}

void TPelkoImage::OKep(const TPictureAction& a)
{
    const int x = a.Column, y = a.Row;
    if (KindAt(x, y) != ckPicture)
        return;
    auto change = [this, x, y](auto&& edit) { TEdit(rindo_).Change<TPictureCell>(x, y, edit); };
    switch (a.Action) {
    case 0:
        if (const auto file = st_.Dialogs.OpenFileName(this, {st_.Main->PictureFilter, ""}))
            change([&file](TPictureCell& p) { p.FileName = FileNameAsCp1250(*file); });
        break;
    case 1:
        change([](TPictureCell& p) { p.FileName.clear(); });
        break;
    case 2:
        // This runs the main window's delete command rather than editing the cell at x, y.
        st_.Main->DeleteAction();
        break;
    case 3:
        change([](TPictureCell& p) { p.FitMode = 0; });
        break;
    case 4:
        change([](TPictureCell& p) {
            p.FitMode = 1;
            // Switching to fit mode 1 also resets the scale to 1.0.
            p.Scale = 1.0;
        });
        break;
    case 5:
        if (const auto color =
                st_.Dialogs.ChooseColor(this, rindo_.ViewColor(rindo_.Cell(x, y).As<TPictureCell>()->Color, clWhite)))
            change([&color](TPictureCell& p) { p.Color = *color; });
        break;
    default:
        break;
    }
}

} // namespace rindo

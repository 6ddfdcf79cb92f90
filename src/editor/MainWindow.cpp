/*
 * Builds the main window around the grid view and its popup menu, fits the window to the screen
 * and the zoomed puzzle, routes keystrokes to the editing commands and guards closing with a save
 * question. FormResize derives the view size from the screen and the renderer's cell size. It
 * clamps the puzzle's scroll so the anchor stays visible, then resizes the window and rebuilds the
 * grid view to match.
 */
#include "editor/MainWindow.h"

#include "editor/Dialogs.h"
#include "editor/EditorState.h"
#include "editor/PelkoImage.h"
#include "qt/QtText.h"
#include "editor/ToolPalette.h"
#include "model/Rindo.h"
#include "render/Renderer.h"
#include "base/LanguageTexts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace rindo {

TForm1::TForm1(TEditorState& state)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      st_(state), rindo_(state.Rindo)
{
    setFocusPolicy(Qt::StrongFocus);
    KVPopupMenu = new QMenu(this);
    Grid = new TPelkoImage(state, *KVPopupMenu, this);
    Grid->move(0, 0);
    FormCreate();
}

void TForm1::FormCreate()
{
    setWindowIcon(QGuiApplication::windowIcon());
    // Texts 97 to 106 land in slots 0 to 9, the order the context menu's toggle captions index.
    for (int i = 0; i < 10; ++i)
        MenuToggleCaptions[size_t(i)] = LanguageText(97 + i);
}

void TForm1::ApplyCaptions(const std::vector<std::string>& captions)
{
    setWindowTitle(CaptionText(captions, 1));
}

QSize TForm1::ScreenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, 1024 × 768 is used.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void TForm1::FormResize()
{
    const QSize screen = ScreenSize();
    // The view leaves 160 pixels of the screen's width and a tenth of its height outside it.
    ViewWidth = screen.width() - 160;
    ViewHeight = screen.height() - screen.height() / 10;
    const int c = st_.Renderer.CellSize;

    // The width is rounded down to whole cells, then grown a cell at a time to at least 104
    // pixels. Example: 1110 with cells of 30 gives 37 cells, 1110 pixels.
    if (ViewWidth % c != 0) {
        int n = ViewWidth / c;
        while (n * c < 104)
            ++n;
        ViewWidth = n * c;
    }
    // A puzzle narrower than the view shrinks the view and drops scrolling. Otherwise the first
    // loop pulls ScrollX back so the view ends at the puzzle's edge, and the second pushes it on
    // until the anchor column is inside. Example: 40 columns, 37 shown, ScrollX 5 becomes 3.
    if (rindo_.Width * c < ViewWidth) {
        ViewWidth = rindo_.Width * c;
        rindo_.ScrollX = 0;
    } else {
        while (ViewWidth / c + rindo_.ScrollX > rindo_.Width)
            --rindo_.ScrollX;
        while (ViewWidth / c + rindo_.ScrollX <= rindo_.Anchor.x)
            ++rindo_.ScrollX;
    }

    if (ViewHeight % c != 0)
        ViewHeight = std::max(1, ViewHeight / c) * c;
    if (rindo_.Height * c < ViewHeight) {
        ViewHeight = rindo_.Height * c;
        rindo_.ScrollY = 0;
    } else {
        while (ViewHeight / c + rindo_.ScrollY > rindo_.Height)
            --rindo_.ScrollY;
        while (ViewHeight / c + rindo_.ScrollY <= rindo_.Anchor.y)
            ++rindo_.ScrollY;
    }
    // The extra pixel shows the closing grid line.
    setFixedSize(ViewWidth + 1, ViewHeight + 1);
    RecreateGridView();
}

void TForm1::RecreateGridView() { Grid->RecreateGridView(ViewWidth + 1, ViewHeight + 1); }

void TForm1::BringToFront()
{
    raise();
    activateWindow();
    setFocus();
}

bool TForm1::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key typed into the grid is the window's own.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const int code = VirtualKey(key);
        const TShiftState shift = ShiftOf(key.modifiers());
        // Only Tab without Ctrl or Alt switches direction; other keys go to FormKeyDown first and
        // become typed characters only when it does not handle them. Every key press is consumed.
        if (code == vk::Tab && !(shift & (ssCtrl | ssAlt)))
            Edit1Exit(); // Tab and Shift+Tab move between the two typing directions
        else if (!(code && FormKeyDown(code, shift)))
            if (const char c = KeyChar(key))
                FormKeyPress(c);
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void TForm1::Edit1Exit()
{
    // Any direction other than 1 becomes 1.
    rindo_.SetDirection(rindo_.Direction == 1 ? 0 : 1);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The close is ignored first, so every early return below keeps the window open.
    event->ignore();
    if (rindo_.Modified) {
        switch (st_.Dialogs.Question(this, LanguageText(152), LanguageText(146), true)) {
        case TAnswer::Cancel:
            return;
        case TAnswer::Yes:
            st_.Palette->SaveCommand();
            // Still modified after saving means the save did not complete, so the window stays
            // open.
            if (rindo_.Modified)
                return;
            break;
        case TAnswer::No:
            break;
        }
    }
    event->accept();
    // Closed is emitted only when the close is accepted.
    emit Closed();
}

} // namespace rindo

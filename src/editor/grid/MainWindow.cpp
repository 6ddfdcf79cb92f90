/*
 * Holds the grid view and its context menu as children of a fixed-size top-level window and sizes
 * that window from the screen and the puzzle. Every key press becomes either a command or a typed
 * character. event() hands Tab to the typing direction, other keys to keyDown, and whatever
 * keyDown declines to keyPress. Closing asks whether to save a modified puzzle, and closed is
 * emitted only when the window really closes.
 */
#include "editor/grid/MainWindow.h"

#include "base/LanguageTexts.h"
#include "editor/grid/GridView.h"
#include "editor/grid/ViewSize.h"
#include "editor/palette/ToolPalette.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "model/Rindo.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace rindo {

MainWindow::MainWindow(EditorState& state)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      st_(state), rindo_(state.rindo)
{
    // Strong focus is set here because the grid view takes none, so keys arrive at this window.
    // The menu is made before the view, which keeps a reference to it.
    setObjectName("Form1");
    setFocusPolicy(Qt::StrongFocus);
    contextMenu = new QMenu(this);
    contextMenu->setObjectName("KVPopupMenu");
    gridView = new GridView(state, *contextMenu, this);
    gridView->move(0, 0);
    initialise();
}

void MainWindow::initialise()
{
    setWindowIcon(QGuiApplication::windowIcon());
    // Caption i is the text i places after Text::ShowLetter, so those texts must stay consecutive.
    for (size_t i = 0; i < menuToggleCaptions.size(); ++i)
        menuToggleCaptions[i] = LanguageText(Text(int(Text::ShowLetter) + int(i)));
}

void MainWindow::applyCaptions(const std::vector<std::string>& captions)
{
    setWindowTitle(CaptionText(captions, 1));
}

QSize MainWindow::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, 1024 by 768 is assumed.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void MainWindow::fitToPuzzle()
{
    const QSize screen = screenSize();
    const int c = st_.renderer.CellSize;
    const TViewSize view = ViewSizeFor(screen.width(), screen.height(), c, rindo_.Width, rindo_.Height);
    viewWidth = view.width;
    viewHeight = view.height;
    // The puzzle scrolls only where the view shows part of it; the anchor stays in view.
    if (rindo_.Width * c <= viewWidth) {
        rindo_.ScrollX = 0;
    } else {
        // With viewWidth 400, cells of 20, Width 30 and ScrollX 15, this loop brings ScrollX down
        // to 10, so no column past the grid shows.
        while (viewWidth / c + rindo_.ScrollX > rindo_.Width)
            --rindo_.ScrollX;
        while (viewWidth / c + rindo_.ScrollX <= rindo_.Anchor.x)
            ++rindo_.ScrollX;
    }
    if (rindo_.Height * c <= viewHeight) {
        rindo_.ScrollY = 0;
    } else {
        while (viewHeight / c + rindo_.ScrollY > rindo_.Height)
            --rindo_.ScrollY;
        while (viewHeight / c + rindo_.ScrollY <= rindo_.Anchor.y)
            ++rindo_.ScrollY;
    }
    // The extra pixel shows the closing grid line.
    setFixedSize(viewWidth + 1, viewHeight + 1);
    recreateGridView();
}

void MainWindow::recreateGridView() { gridView->recreateGridView(viewWidth + 1, viewHeight + 1); }

void MainWindow::bringToFront()
{
    raise();
    activateWindow();
    setFocus();
}

bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    // Accepting the override keeps application shortcuts from taking keys first, so the keys
    // arrive here as key presses.
    case QEvent::ShortcutOverride:
        // Every key typed into the grid is the window's own.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const int code = VirtualKey(key);
        const TShiftState shift = ShiftOf(key.modifiers());
        if (code == vk::Tab && !(shift & (ssCtrl | ssAlt)))
            toggleDirection(); // Tab and Shift+Tab move between the two typing directions
        else if (!(code && keyDown(code, shift)))
            if (const char c = KeyChar(key))
                keyPress(c);
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void MainWindow::toggleDirection()
{
    rindo_.SetDirection(rindo_.Direction == 1 ? 0 : 1);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The event stays ignored until every check passes, so each early return keeps the window
    // open. After Yes, a puzzle that is still modified means the save did not happen.
    event->ignore();
    if (rindo_.Modified()) {
        switch (st_.dialogs.Question(this, LanguageText(Text::SaveBeforeClosing), LanguageText(Text::Warning), true)) {
        case TAnswer::Cancel:
            return;
        case TAnswer::Yes:
            st_.palette->saveCommand();
            if (rindo_.Modified())
                return;
            break;
        case TAnswer::No:
            break;
        }
    }
    event->accept();
    emit closed();
}

} // namespace rindo

/*
 * Draws the puzzle's visible squares into an off-screen image through the shared renderer and
 * paints that image, with the cursor overlay added on a copy only while the cursor is shown. As a
 * listener of the puzzle, it draws changed squares again and scrolls the cursor into view when it
 * moves. Scrolling moves the image by one square and draws only the row or column that comes into
 * view. Mouse events become OMouseMove, OMouseDown and OMouseUp calls: moves track the square
 * under the pointer and its nearness to a grid line, which double clicks use to change edges, and
 * a right release opens the context menu.
 */
#include "editor/PelkoImage.h"

#include "editor/CursorOverlay.h"
#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "editor/ToolPalette.h"
#include "render/Renderer.h"
#include "qt/QtCanvas.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace rindo {

TPelkoImage::TPelkoImage(TEditorState& state, QMenu& popupMenu, QWidget* parent)
    : QWidget(parent), st_(state), rindo_(state.Rindo), popup_(popupMenu)
{
    // Mouse tracking makes moves without a pressed button update HotCell; the opaque-paint flag
    // fits paintEvent, which draws the whole frame each time.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Registration here is paired with RemoveListener in the destructor, so the puzzle holds the
    // view only while it exists.
    rindo_.AddListener(*this);
}

TPelkoImage::~TPelkoImage() { rindo_.RemoveListener(*this); }

int TPelkoImage::CellSize() const { return st_.Renderer.CellSize; }

bool TPelkoImage::InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < rindo_.Width && y < rindo_.Height; }

// Mouse positions far outside the view give squares beyond the grid's slots.
TCellKind TPelkoImage::KindAt(int x, int y) const
{
    if (x < MinGridIndex || y < MinGridIndex || x > MaxGridIndex || y > MaxGridIndex)
        return ckEmpty;
    return rindo_.Cell(x, y).Kind;
}

void TPelkoImage::RecreateGridView(int width, int height)
{
    setFixedSize(width, height);
    // The buffer always matches the widget size and is filled white before the full redraw;
    // ShowCursor afterwards may scroll.
    buffer_ = QImage(width, height, QImage::Format_RGB32);
    buffer_.fill(Qt::white);
    RedrawView();
    ShowCursor();
}

void TPelkoImage::RedrawView()
{
    // Before the first RecreateGridView there is no buffer, and nothing is drawn.
    if (buffer_.isNull())
        return;
    {
        // The painter sits in its own block so it ends on the buffer before update schedules the
        // repaint.
        QPainter painter(&buffer_);
        TQtCanvas canvas(painter);
        st_.Renderer.RedrawView(canvas, buffer_.width(), buffer_.height());
    }
    cursorShown_ = false;
    update();
}

QImage TPelkoImage::Frame() const
{
    // Without a cursor, the buffer itself is returned; otherwise the overlay goes onto a copy, so
    // the buffer holds squares only.
    if (!cursorShown_ || buffer_.isNull())
        return buffer_;
    QImage frame = buffer_.copy();
    QPainter painter(&frame);
    TQtCanvas canvas(painter);
    DrawCursorOverlay(canvas, rindo_, CellSize(), frame.width(), frame.height());
    return frame;
}

void TPelkoImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Frame());
}

void TPelkoImage::RedrawSquare(int x, int y)
{
    if (buffer_.isNull() || !SquareVisible(x, y))
        return;
    {
        QPainter painter(&buffer_);
        TQtCanvas canvas(painter);
        st_.Renderer.RedrawSquare(canvas, x, y);
    }
    const int S = CellSize();
    // The repaint rectangle is in view pixels and one pixel larger than a square: S 20, ScrollX 3,
    // x 5 gives a 21-pixel-wide area starting at pixel 40.
    update(QRect((x - rindo_.ScrollX) * S, (y - rindo_.ScrollY) * S, S + 1, S + 1));
}

bool TPelkoImage::SquareVisible(int x, int y) const
{
    const int S = CellSize();
    // Partly visible squares count: width 205 and S 20 give (204)/20 = 10, so columns ScrollX to
    // ScrollX+10.
    return x >= rindo_.ScrollX && y >= rindo_.ScrollY && x <= rindo_.ScrollX + (width() - 1) / S &&
           y <= rindo_.ScrollY + (height() - 1) / S;
}

void TPelkoImage::SquaresChanged(const TSquareRegion& squares)
{
    for (const TPoint& p : squares.Squares())
        RedrawSquare(p.x, p.y);
}

void TPelkoImage::HideCursor()
{
    cursorShown_ = false;
    update();
}

void TPelkoImage::ShowCursor()
{
    ScrollIntoView();
    cursorShown_ = true;
    update();
}

void TPelkoImage::ScrollIntoView()
{
    const int S = CellSize();
    // Each loop stops as soon as a scroll cannot move any further.
    auto scroll = [](int& position, auto&& needed, auto&& step) {
        while (needed()) {
            const int before = position;
            step();
            if (position == before)
                return;
        }
    };
    // The cursor must lie in the columns ScrollX to ScrollX + (width-1)/S - 1: width 205 and S 20
    // allow offsets 0 to 9.
    scroll(rindo_.ScrollX, [&] { return rindo_.Cursor.x > (width() - 1) / S + rindo_.ScrollX - 1; },
           [&] { ScrollRight(); });
    scroll(rindo_.ScrollX, [&] { return rindo_.Cursor.x < rindo_.ScrollX; }, [&] { ScrollLeft(); });
    scroll(rindo_.ScrollY, [&] { return rindo_.Cursor.y > (height() - 1) / S + rindo_.ScrollY - 1; },
           [&] { ScrollDown(); });
    scroll(rindo_.ScrollY, [&] { return rindo_.Cursor.y < rindo_.ScrollY; }, [&] { ScrollUp(); });
}

void TPelkoImage::ShiftPixels(int dx, int dy)
{
    if (buffer_.isNull())
        return;
    // Source and target are the same image, so the old pixels are copied first; the strip left
    // uncovered keeps stale pixels until redrawn.
    const QImage before = buffer_.copy();
    QPainter painter(&buffer_);
    painter.drawImage(dx, dy, before);
}

void TPelkoImage::ScrollUp()
{
    if (rindo_.ScrollY <= 0)
        return;
    const int S = CellSize();
    --rindo_.ScrollY;
    ShiftPixels(0, S);
    // The row that came into view is redrawn across the columns up to the one ScrollIntoView
    // treats as the last, clamped to the grid.
    const int last = std::min(rindo_.Width - 1, (width() - 1) / S + rindo_.ScrollX - 1);
    for (int x = rindo_.ScrollX; x <= last; ++x)
        RedrawSquare(x, rindo_.ScrollY);
    update();
}

void TPelkoImage::ScrollDown()
{
    const int S = CellSize();
    // Height 30, height 400 and S 20 give a limit of 9: ScrollY 9 can still move to 10, and 10
    // stops.
    if (rindo_.ScrollY > rindo_.Height - height() / S - 1)
        return;
    ++rindo_.ScrollY;
    ShiftPixels(0, -S);
    // The newly exposed bottom row, clamped to the last grid row.
    const int row = std::min(rindo_.Height - 1, (height() - 1) / S + rindo_.ScrollY - 1);
    const int last = std::min(rindo_.Width - 1, (width() - 1) / S + rindo_.ScrollX - 1);
    for (int x = rindo_.ScrollX; x <= last; ++x)
        RedrawSquare(x, row);
    update();
}

void TPelkoImage::ScrollLeft()
{
    if (rindo_.ScrollX <= 0)
        return;
    const int S = CellSize();
    --rindo_.ScrollX;
    ShiftPixels(S, 0);
    const int last = std::min(rindo_.Height - 1, (height() - 1) / S + rindo_.ScrollY - 1);
    for (int y = rindo_.ScrollY; y <= last; ++y)
        RedrawSquare(rindo_.ScrollX, y);
    update();
}

void TPelkoImage::ScrollRight()
{
    const int S = CellSize();
    // Same limit as ScrollDown, using columns and the widget width.
    if (rindo_.ScrollX > rindo_.Width - width() / S - 1)
        return;
    ++rindo_.ScrollX;
    ShiftPixels(-S, 0);
    const int column = std::min(rindo_.Width - 1, (width() - 1) / S + rindo_.ScrollX - 1);
    const int last = std::min(rindo_.Height - 1, (height() - 1) / S + rindo_.ScrollY - 1);
    for (int y = rindo_.ScrollY; y <= last; ++y)
        RedrawSquare(column, y);
    update();
}

// ---- mouse ----

void TPelkoImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // ShiftOf folds the keyboard modifiers and the held buttons into one shift state.
    OMouseMove(ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPelkoImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    OMouseDown(event->button(), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPelkoImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // A double click goes through OMouseDown with ssDouble added, which triggers ODblClick there.
    OMouseDown(event->button(), ShiftOf(event->modifiers(), event->buttons()) | ssDouble, p.x(), p.y());
}

void TPelkoImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    OMouseUp(event->button(), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPelkoImage::OMouseMove(TShiftState, int X, int Y)
{
    LastX = X;
    LastY = Y;
    const int c = CellSize();
    const int h = c / 2;
    // Offsets lie from -h to c-h-1 relative to the nearest grid line: c 20 and X 43 give 3, three
    // pixels right of the line at 40; X 58 gives -2, two pixels left of the line at 60.
    LineOffsetX = ((h + X) % c) - h;
    LineOffsetY = ((h + Y) % c) - h;
    // Near means within a tenth of a square: c 20 allows up to 2 pixels, so X 58 is near a line
    // and X 43 is not.
    NearVerticalLine = std::abs(LineOffsetX) <= c / 10;
    NearHorizontalLine = std::abs(LineOffsetY) <= c / 10;
    // Scroll offsets turn view pixels into grid squares; HotCell may lie outside the grid.
    HotCell = {X / c + rindo_.ScrollX, Y / c + rindo_.ScrollY};
    LineCell = HotCell;
    const TPoint& a = rindo_.Anchor;
    const TPoint& b = rindo_.Cursor;
    InsideSelection = HotCell.x >= std::min(a.x, b.x) && HotCell.x <= std::max(a.x, b.x) &&
                      HotCell.y >= std::min(a.y, b.y) && HotCell.y <= std::max(a.y, b.y);
    // LineCell names the square to the left of, or above, the nearby line: with a non-negative
    // offset, the line is HotCell's own left or top edge, so one step back. A vertical line takes
    // precedence over a horizontal one.
    if (NearVerticalLine) {
        if (LineOffsetX >= 0)
            --LineCell.x;
    } else if (NearHorizontalLine && LineOffsetY >= 0) {
        --LineCell.y;
    }
    if (LeftButtonDown)
        DragSelection(X, Y);
}

void TPelkoImage::DragSelection(int X, int Y)
{
    const int c = CellSize();
    // Pointers left of or above the view land one square outside it: X -5 with c 20 gives i = -1.
    int i = X > 0 ? X / c : X / c - 1;
    int j = Y > 0 ? Y / c : Y / c - 1;
    // The target is clamped into the grid, and an unchanged target returns before any scrolling.
    const TPoint target{std::clamp(rindo_.ScrollX + i, 0, rindo_.Width - 1),
                        std::clamp(rindo_.ScrollY + j, 0, rindo_.Height - 1)};
    if (target == rindo_.Cursor)
        return;
    // One scroll for each square the pointer lies beyond an edge; the right and bottom limits
    // match those in ScrollIntoView.
    for (; i < 0; ++i)
        ScrollLeft();
    for (; (width() - 1) / c - 1 < i; --i)
        ScrollRight();
    for (; j < 0; ++j)
        ScrollUp();
    for (; (height() - 1) / c - 1 < j; --j)
        ScrollDown();
    // The anchor stays put while the other corner follows the pointer.
    rindo_.Select(rindo_.Anchor, target);
}

void TPelkoImage::OMouseDown(Qt::MouseButton, TShiftState shift, int, int)
{
    // The double-click action runs before the button flags are updated from this press.
    if ((shift & ssLeft) && (shift & ssDouble))
        ODblClick();
    RightButtonDown = shift & ssRight;
    LeftButtonDown = shift & ssLeft;
    // A left press in the grid selects the single square under the pointer, unless it is already
    // the whole selection.
    if (InGrid(HotCell.x, HotCell.y) && LeftButtonDown) {
        if (rindo_.Anchor == HotCell && rindo_.Cursor == HotCell)
            return;
        rindo_.Select(HotCell, HotCell);
    }
}

void TPelkoImage::ODblClick()
{
    if (!InGrid(HotCell.x, HotCell.y))
        return;
    // Away from grid lines, the square becomes the anchor and the main window's EnterAction runs;
    // near a line, the edge there changes.
    if (!NearVerticalLine && !NearHorizontalLine) {
        rindo_.Anchor = HotCell;
        st_.Main->EnterAction();
        return;
    }
    ToggleLine();
}

// A thin line becomes thick; a dashed or thick one becomes thin.
void TPelkoImage::ToggleLine()
{
    // The edge belongs first to LineCell as its right or bottom side; if that is no letter, it
    // belongs to the next square as its left or top side. A line between a black square at (2,3)
    // and a letter at (3,3) becomes the left side of (3,3).
    int x = LineCell.x, y = LineCell.y;
    int side = NearVerticalLine ? sideRight : sideBottom;
    if (!InGrid(x, y) || KindAt(x, y) != ckLetter) {
        if (NearVerticalLine)
            ++x;
        else
            ++y;
        side = NearVerticalLine ? sideLeft : sideTop;
    }
    if (!InGrid(x, y) || KindAt(x, y) != ckLetter)
        return;
    const uint8_t style = rindo_.Letter(x, y)->Borders[side].Style;
    rindo_.SetEdge(x, y, side, style == edgeThin ? edgeThick : edgeThin);
}

void TPelkoImage::OMouseUp(Qt::MouseButton button, TShiftState shift, int, int)
{
    // Runs once per right press, on the release that drops ssRight.
    if (!(shift & ssRight) && RightButtonDown) {
        RightButtonDown = false;
        popup_.clear();
        if (!InsideSelection) {
            // A release outside the grid can never land inside the selection.
            if (!InGrid(HotCell.x, HotCell.y))
                return;
            // Replays a click on the square under the pointer: a left press to select it, a
            // release that clears LeftButtonDown, a right press that sets RightButtonDown, and a
            // move that recomputes InsideSelection. The last release then takes this branch again
            // and can reach ShowContextMenu.
            OMouseDown(Qt::LeftButton, ssLeft, LastX, LastY);
            OMouseUp(Qt::RightButton, 0, LastX, LastY);
            OMouseDown(Qt::RightButton, ssRight, LastX, LastY);
            OMouseMove(ssRight, LastX, LastY);
            OMouseUp(button, 0, LastX, LastY);
            return;
        }
        ShowContextMenu();
    }
    // A left release clears the flag, so later moves stop dragging the selection.
    if (!(shift & ssLeft) && LeftButtonDown)
        LeftButtonDown = false;
}

} // namespace rindo

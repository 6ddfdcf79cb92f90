/*
 * Draws the puzzle's visible squares through the renderer into an off-screen RGB32 image. On each
 * paint it copies only the dirty rectangle to the screen and lays the feasibility marks and the
 * cursor over it, so the image never holds overlays. As a listener of the puzzle it redraws the
 * changed squares that are in view, or the whole view when settings change. Scrolling moves the
 * image's pixels in place and renders only the strip that comes into view. Mouse moves keep
 * hotCell, lineCell and the line flags current, and presses, double-clicks and releases act on
 * those rather than on their own coordinates.
 */
#include "editor/grid/GridView.h"

#include "editor/app/StartupTiming.h"
#include "editor/grid/CursorOverlay.h"
#include "editor/grid/FeasibilityMarks.h"
#include "editor/grid/MainWindow.h"
#include "editor/palette/ToolPalette.h"
#include "editor/state/EditorState.h"
#include "qt/QtCanvas.h"
#include "render/Renderer.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rindo {

// Mouse tracking delivers moves with no button held, so hotCell is current before any press; with
// no focus, keys go to the main window. The marks object is made here as a child of the view,
// before any call to FeasibilityMarks::of, and its changed signal repaints the view.
GridView::GridView(EditorState& state, QMenu& popupMenu, QWidget* parent)
    : QWidget(parent), st_(state), rindo_(state.rindo), popup_(popupMenu)
{
    setObjectName("PelkoImage");
    auto* marks = new FeasibilityMarks(state, this);
    connect(marks, &FeasibilityMarks::changed, this, qOverload<>(&QWidget::update));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills its whole dirty rectangle from the buffer, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The destructor removes this registration, so model changes never reach a destroyed view.
    rindo_.AddListener(*this);
}

GridView::~GridView() { rindo_.RemoveListener(*this); }

int GridView::cellSize() const { return st_.renderer.CellSize; }

bool GridView::inGrid(int x, int y) const { return x >= 0 && y >= 0 && x < rindo_.Width && y < rindo_.Height; }

// Mouse positions far outside the view give squares beyond the grid's slots.
TCellKind GridView::kindAt(int x, int y) const
{
    if (x < MinGridIndex || y < MinGridIndex || x > MaxGridIndex || y > MaxGridIndex)
        return ckEmpty;
    return rindo_.Cell(x, y).Kind;
}

void GridView::recreateGridView(int width, int height)
{
    setFixedSize(width, height);
    buffer_ = QImage(width, height, QImage::Format_RGB32);
    buffer_.fill(Qt::white);
    RedrawView();
    // This comes after RedrawView, which clears the cursor flag.
    showCursor();
    FeasibilityMarks::of(*this).gridChanged();
}

void GridView::RedrawView()
{
    // Until recreateGridView has made the image, there is nothing to draw into.
    if (buffer_.isNull())
        return;
    {
        // The painter lives only in this block, so it has finished with the buffer before update
        // schedules a paint that reads it.
        QPainter painter(&buffer_);
        TQtCanvas canvas(painter);
        st_.renderer.RedrawView(canvas, buffer_.width(), buffer_.height());
    }
    cursorShown_ = false;
    update();
}

void GridView::drawOverlays(QPainter& painter) const
{
    const FeasibilityMarks& marks = FeasibilityMarks::of(*this);
    // The marks are drawn first, so the cursor lies over them.
    if (marks.enabled() && marks.shown().Impossible())
        marks.draw(painter, cellSize(), rindo_.ScrollX, rindo_.ScrollY);
    if (cursorShown_) {
        TQtCanvas canvas(painter);
        DrawCursorOverlay(canvas, rindo_, cellSize(), buffer_.width(), buffer_.height());
    }
}

QImage GridView::frame() const
{
    if (buffer_.isNull())
        return buffer_;
    // The overlays go on a copy, so the buffer keeps only the squares.
    QImage frame = buffer_.copy();
    QPainter painter(&frame);
    drawOverlays(painter);
    return frame;
}

void GridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    // recreateGridView gives the buffer and the widget one size, so the dirty rectangle has the
    // same coordinates in both.
    painter.drawImage(dirty, buffer_, dirty);
    drawOverlays(painter);
    ReportFirstGridPaint();
}

void GridView::RedrawSquare(int x, int y)
{
    if (buffer_.isNull() || !SquareVisible(x, y))
        return;
    {
        QPainter painter(&buffer_);
        TQtCanvas canvas(painter);
        st_.renderer.RedrawSquare(canvas, x, y);
    }
    const int S = cellSize();
    // The rectangle is one pixel wider and taller to take in the line on the square's right and
    // lower edges. With S = 20, ScrollX = 3 and x = 5, it starts at pixel 40 and spans 21.
    update(QRect((x - rindo_.ScrollX) * S, (y - rindo_.ScrollY) * S, S + 1, S + 1));
}

bool GridView::SquareVisible(int x, int y) const
{
    const int S = cellSize();
    // This counts any column whose first pixel is in view. With width 401 and S 20, (width() - 1)
    // / S is 20, so columns ScrollX to ScrollX + 20 pass.
    return x >= rindo_.ScrollX && y >= rindo_.ScrollY && x <= rindo_.ScrollX + (width() - 1) / S &&
           y <= rindo_.ScrollY + (height() - 1) / S;
}

void GridView::SquaresChanged(const TSquareRegion& squares)
{
    for (const TPoint& p : squares.Squares())
        RedrawSquare(p.x, p.y);
    FeasibilityMarks::of(*this).gridChanged();
}

void GridView::PartsChanged(uint8_t parts)
{
    if (!(parts & ppSettings))
        return;
    st_.renderer.SetCellSize(st_.renderer.CellSize); // line widths in pixels follow the settings
    RedrawView();
    showCursor();
}

void GridView::hideCursor()
{
    cursorShown_ = false;
    update();
}

void GridView::showCursor()
{
    scrollToCursor();
    cursorShown_ = true;
    update();
}

void GridView::scrollToCursor()
{
    const int S = cellSize();
    // Each loop stops as soon as a scroll cannot move any further.
    auto scroll = [](int& position, auto&& needed, auto&& step) {
        while (needed()) {
            const int before = position;
            step();
            if (position == before)
                return;
        }
    };
    // The cursor must lie in the last fully shown column or before it. With width 401 and S 20,
    // columns ScrollX to ScrollX + 19 are fully shown, so a cursor at x = 25 scrolls right until
    // ScrollX is 6.
    scroll(rindo_.ScrollX, [&] { return rindo_.Cursor.x > (width() - 1) / S + rindo_.ScrollX - 1; },
           [&] { scrollRight(); });
    scroll(rindo_.ScrollX, [&] { return rindo_.Cursor.x < rindo_.ScrollX; }, [&] { scrollLeft(); });
    scroll(rindo_.ScrollY, [&] { return rindo_.Cursor.y > (height() - 1) / S + rindo_.ScrollY - 1; },
           [&] { scrollDown(); });
    scroll(rindo_.ScrollY, [&] { return rindo_.Cursor.y < rindo_.ScrollY; }, [&] { scrollUp(); });
}

// In place: a copy of the buffer would cost an allocation as large as the
// view on every step of a scroll, which comes in the middle of typing.
void GridView::shiftPixels(int dx, int dy)
{
    if (buffer_.isNull())
        return;
    const int pixel = buffer_.depth() / 8;
    const qsizetype line = buffer_.bytesPerLine();
    uchar* const bits = buffer_.bits();
    const int rows = buffer_.height() - std::abs(dy);
    // A positive dy moves content down: with dy = 20, row 0 lands at row 20, and rows 0 to 19 keep
    // stale pixels for the caller to redraw. memmove is used because source and target overlap.
    if (dy != 0 && rows > 0)
        std::memmove(bits + std::max(dy, 0) * line, bits + std::max(-dy, 0) * line, size_t(rows * line));
    const int columns = buffer_.width() - std::abs(dx);
    if (dx != 0 && columns > 0)
        for (int y = 0; y < buffer_.height(); ++y) {
            uchar* const row = bits + y * line;
            std::memmove(row + std::max(dx, 0) * pixel, row + std::max(-dx, 0) * pixel, size_t(columns * pixel));
        }
}

void GridView::scrollUp()
{
    if (rindo_.ScrollY <= 0)
        return;
    const int S = cellSize();
    --rindo_.ScrollY;
    // The old content moves one square down, and only the new top row is rendered, across the
    // fully shown columns clamped to the grid.
    shiftPixels(0, S);
    const int last = std::min(rindo_.Width - 1, (width() - 1) / S + rindo_.ScrollX - 1);
    for (int x = rindo_.ScrollX; x <= last; ++x)
        RedrawSquare(x, rindo_.ScrollY);
    update();
}

void GridView::scrollDown()
{
    const int S = cellSize();
    // Scrolling stops once the last rows fill the view. With Height 30, height 401 and S 20 the
    // limit is 9, so ScrollY can reach 10 and rows 10 to 29 are shown.
    if (rindo_.ScrollY > rindo_.Height - height() / S - 1)
        return;
    ++rindo_.ScrollY;
    shiftPixels(0, -S);
    const int row = std::min(rindo_.Height - 1, (height() - 1) / S + rindo_.ScrollY - 1);
    const int last = std::min(rindo_.Width - 1, (width() - 1) / S + rindo_.ScrollX - 1);
    for (int x = rindo_.ScrollX; x <= last; ++x)
        RedrawSquare(x, row);
    update();
}

void GridView::scrollLeft()
{
    if (rindo_.ScrollX <= 0)
        return;
    const int S = cellSize();
    --rindo_.ScrollX;
    shiftPixels(S, 0);
    const int last = std::min(rindo_.Height - 1, (height() - 1) / S + rindo_.ScrollY - 1);
    for (int y = rindo_.ScrollY; y <= last; ++y)
        RedrawSquare(rindo_.ScrollX, y);
    update();
}

void GridView::scrollRight()
{
    const int S = cellSize();
    // This is the same limit as in scrollDown, taken across the width.
    if (rindo_.ScrollX > rindo_.Width - width() / S - 1)
        return;
    ++rindo_.ScrollX;
    shiftPixels(-S, 0);
    const int column = std::min(rindo_.Width - 1, (width() - 1) / S + rindo_.ScrollX - 1);
    const int last = std::min(rindo_.Height - 1, (height() - 1) / S + rindo_.ScrollY - 1);
    for (int y = rindo_.ScrollY; y <= last; ++y)
        RedrawSquare(column, y);
    update();
}

// ---- mouse ----

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    onMouseMove(ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    onMouseDown(event->button(), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    onMouseDown(event->button(), ShiftOf(event->modifiers(), event->buttons()) | ssDouble, p.x(), p.y());
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    onMouseUp(event->button(), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GridView::onMouseMove(TShiftState, int X, int Y)
{
    lastX = X;
    lastY = Y;
    const int c = cellSize();
    const int h = c / 2;
    // This is the signed pixel distance to the nearest grid line. With c = 20, X = 41 gives 1 and
    // X = 58 gives -2, and both are within c / 10 = 2 of a line.
    lineOffsetX = ((h + X) % c) - h;
    lineOffsetY = ((h + Y) % c) - h;
    nearVerticalLine = std::abs(lineOffsetX) <= c / 10;
    nearHorizontalLine = std::abs(lineOffsetY) <= c / 10;
    hotCell = {X / c + rindo_.ScrollX, Y / c + rindo_.ScrollY};
    lineCell = hotCell;
    const TPoint& a = rindo_.Anchor;
    const TPoint& b = rindo_.Cursor;
    insideSelection = hotCell.x >= std::min(a.x, b.x) && hotCell.x <= std::max(a.x, b.x) &&
                      hotCell.y >= std::min(a.y, b.y) && hotCell.y <= std::max(a.y, b.y);
    // A non-negative offset means the pointer is just past the line, which is then hotCell's left
    // or top border; lineCell steps back so that it becomes its right or bottom border. A vertical
    // line wins at a corner.
    if (nearVerticalLine) {
        if (lineOffsetX >= 0)
            --lineCell.x;
    } else if (nearHorizontalLine && lineOffsetY >= 0) {
        --lineCell.y;
    }
    if (leftButtonDown)
        dragSelection(X, Y);
}

void GridView::dragSelection(int X, int Y)
{
    const int c = cellSize();
    // Division truncates toward zero, so off the left or top edge one is subtracted: X = -5 with c
    // = 20 gives -1, the column just left of the view.
    int i = X > 0 ? X / c : X / c - 1;
    int j = Y > 0 ? Y / c : Y / c - 1;
    const TPoint target{std::clamp(rindo_.ScrollX + i, 0, rindo_.Width - 1),
                        std::clamp(rindo_.ScrollY + j, 0, rindo_.Height - 1)};
    if (target == rindo_.Cursor)
        return;
    // The view scrolls one square for each square the pointer lies beyond the fully shown area,
    // and the scroll methods stop at the grid's edges.
    for (; i < 0; ++i)
        scrollLeft();
    for (; (width() - 1) / c - 1 < i; --i)
        scrollRight();
    for (; j < 0; ++j)
        scrollUp();
    for (; (height() - 1) / c - 1 < j; --j)
        scrollDown();
    // The anchor stays put, and only the cursor follows the drag.
    rindo_.Select(rindo_.Anchor, target);
}

void GridView::onMouseDown(Qt::MouseButton, TShiftState shift, int, int)
{
    // ShiftOf also receives the held buttons, so ssLeft here means the left button is down.
    if ((shift & ssLeft) && (shift & ssDouble))
        onDoubleClick();
    rightButtonDown = shift & ssRight;
    leftButtonDown = shift & ssLeft;
    // This acts on hotCell from the last move. A press on the square that is already the whole
    // selection changes nothing.
    if (inGrid(hotCell.x, hotCell.y) && leftButtonDown) {
        if (rindo_.Anchor == hotCell && rindo_.Cursor == hotCell)
            return;
        rindo_.Select(hotCell, hotCell);
    }
}

void GridView::onDoubleClick()
{
    if (!inGrid(hotCell.x, hotCell.y))
        return;
    // toggleBlackSquare works on the cursor square, not on hotCell. Near a line, the border is
    // toggled instead.
    if (!nearVerticalLine && !nearHorizontalLine) {
        rindo_.Anchor = hotCell;
        st_.mainWindow->toggleBlackSquare();
        return;
    }
    toggleLine();
}

// A thin line becomes thick; a dashed or thick one becomes thin.
void GridView::toggleLine()
{
    int x = lineCell.x, y = lineCell.y;
    int side = nearVerticalLine ? sideRight : sideBottom;
    // Borders are kept on letter squares. With lineCell x = 4 beside a vertical line, the right
    // side of (4, y) is tried first, and if that square is no letter, the left side of (5, y). If
    // neither is a letter, nothing changes.
    if (!inGrid(x, y) || kindAt(x, y) != ckLetter) {
        if (nearVerticalLine)
            ++x;
        else
            ++y;
        side = nearVerticalLine ? sideLeft : sideTop;
    }
    if (!inGrid(x, y) || kindAt(x, y) != ckLetter)
        return;
    const uint8_t style = rindo_.Letter(x, y)->Borders[side].Style;
    rindo_.SetEdge(x, y, side, style == edgeThin ? edgeThick : edgeThin);
}

void GridView::onMouseUp(Qt::MouseButton button, TShiftState shift, int, int)
{
    // A right release ends a right press, and the menu is emptied before it is built again.
    if (!(shift & ssRight) && rightButtonDown) {
        rightButtonDown = false;
        popup_.clear();
        if (!insideSelection) {
            // A release outside the grid can never land inside the selection.
            if (!inGrid(hotCell.x, hotCell.y))
                return;
            // The clicks are replayed: a left press selects hotCell, then a right press, move and
            // release follow. Because the move now finds hotCell inside the new one-square
            // selection, the inner release opens the menu.
            onMouseDown(Qt::LeftButton, ssLeft, lastX, lastY);
            onMouseUp(Qt::RightButton, 0, lastX, lastY);
            onMouseDown(Qt::RightButton, ssRight, lastX, lastY);
            onMouseMove(ssRight, lastX, lastY);
            onMouseUp(button, 0, lastX, lastY);
            return;
        }
        showContextMenu();
    }
    if (!(shift & ssLeft) && leftButtonDown)
        leftButtonDown = false;
}

void GridView::wheelEvent(QWheelEvent* event)
{
    // One notch is 120 units, so -240 gives two zoom-out steps. Smaller touchpad deltas give zero
    // and, like every wheel move without Ctrl, go to the base class.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (!(event->modifiers() & Qt::ControlModifier) || notches == 0)
        return QWidget::wheelEvent(event);
    ToolPalette& palette = *st_.palette;
    for (int i = 0; i < std::abs(notches); ++i)
        palette.onZoomClicked(notches > 0 ? palette.zoomInButton : palette.zoomOutButton);
    event->accept();
}

} // namespace rindo

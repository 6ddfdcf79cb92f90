// Moving and sizing print objects with the mouse on the preview.
#include "editor/print/PrintWindow.h"

#include "editor/state/EditorState.h"
#include "export/PrintLayout.h"
#include "model/Edit.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace rindo {

namespace {

// Grab codes after the eight handles 0..7: a point inside an object, or on none.
constexpr int Inside = 8;
constexpr int Nothing = 9;

} // namespace

// Answers in preview pixels: the active object is tested first so its handles win over objects
// lying above it, then objects 10 down to 1, so later-drawn objects win.
std::pair<int, int> PrintWindow::hitTest(QPoint at) const
{
    const int active = activeObject();
    auto test = [&](int n) {
        const TPageItem& i = PageItem(rindo_, n);
        // Objects on another page, or on none, cannot be hit.
        if (i.Page != currentPage || i.Page == 0)
            return Nothing;
        if (n == active) {
            // Handle positions are the item's page coordinates divided by scale, and a point
            // within 3 pixels of one grabs it.
            const double l = i.Left / scale, t = i.Top / scale;
            const double r = (i.Left + i.Width) / scale, b = (i.Top + i.Height) / scale;
            const double mx = (l + r) / 2, my = (t + b) / 2;
            struct Handle {
                double x, y;
                int grab;
            };
            // Corners 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right; text objects also
            // get 4 right, 5 left, 6 top and 7 bottom edges, grids only corners.
            std::vector<Handle> handles = {{l, t, 0}, {l, b, 1}, {r, t, 2}, {r, b, 3}};
            if (!IsGridItem(n))
                handles.insert(handles.end(), {{mx, b, 7}, {mx, t, 6}, {l, my, 5}, {r, my, 4}});
            for (const Handle& h : handles)
                if (std::abs(at.x() - h.x) < 3 && std::abs(at.y() - h.y) < 3)
                    return h.grab;
        }
        // The inside test runs in page units, so the point is multiplied by scale.
        const double x = at.x() * scale, y = at.y() * scale;
        return x >= i.Left && x <= i.Left + i.Width && y >= i.Top && y <= i.Top + i.Height ? Inside : Nothing;
    };
    if (active > 0)
        if (const int grab = test(active); grab != Nothing)
            return {active, grab};
    for (int n = PrintItemCount; n >= 1; --n)
        if (const int grab = test(n); grab != Nothing)
            return {n, grab};
    return {-1, Nothing};
}

void PrintWindow::mouseDown(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton)
        return;
    leftDown_ = true;
    dragOrigin_ = at;
    // The items before the drag, which commitDrag restores before writing the result.
    dragStart_ = rindo_.PageItems;
    const auto [n, grab] = hitTest(at);
    grab_ = grab;
    if (n > 0) {
        // A press inside another object selects it; a press on a handle keeps the current
        // selection and its grab.
        if (grab == Inside && n != activeObject())
            setActiveObject(n);
        preview->update();
        return;
    }
    const int active = activeObject();
    // A press on empty paper places an active unplaced object there at zero size, marks it "+" in
    // the list, and grabs its bottom-right corner so the drag sizes it.
    if (active > 0 && item(active).Page == 0) {
        TPageItem& i = item(active);
        i.Page = currentPage;
        i.Left = Rnd(at.x() * scale);
        i.Top = Rnd(at.y() * scale);
        i.Width = i.Height = 0;
        objectList->currentItem()->setText("+" + objectList->currentItem()->text().mid(1));
        grab_ = 3;
        preview->update();
    }
}

void PrintWindow::mouseMove(Qt::MouseButtons held, QPoint at)
{
    const int active = activeObject();
    // Without a drag in progress only the cursor shape follows the point.
    if (!(held & Qt::LeftButton) || !leftDown_ || active < 0) {
        const auto [n, grab] = hitTest(at);
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (grab == Inside)
            shape = Qt::CrossCursor;
        else if (grab < Inside && n == active)
            shape = grab == 0 || grab == 3   ? Qt::SizeFDiagCursor
                    : grab == 1 || grab == 2 ? Qt::SizeBDiagCursor
                    : grab == 6 || grab == 7 ? Qt::SizeVerCursor
                                             : Qt::SizeHorCursor;
        preview->setCursor(shape);
        return;
    }
    TPageItem& i = item(active);
    // The delta is origin minus pointer: at scale 2, moving right by 5 pixels gives dx -5 and
    // d(dx) -10, so a right-side grab widens by 10.
    const int dx = dragOrigin_.x() - at.x(), dy = dragOrigin_.y() - at.y();
    auto d = [this](int v) { return Rnd(v * scale); };
    bool changed = false;
    // Left-side grabs move Left and change Width together, only while the width stays above 0.
    if (grab_ == 0 || grab_ == 1 || grab_ == 5) {
        if ((changed = i.Width + d(dx) > 0)) {
            i.Left -= d(dx);
            i.Width += d(dx);
        }
    } else if (grab_ == 2 || grab_ == 3 || grab_ == 4) {
        if ((changed = i.Width - d(dx) >= 1))
            i.Width -= d(dx);
    }
    // The origin moves only when the change was applied, so a refused step is counted again from
    // the same point on the next move.
    if (changed || grab_ == Inside)
        dragOrigin_.setX(at.x());
    changed = false;
    if (grab_ == 0 || grab_ == 2 || grab_ == 6) {
        if ((changed = i.Height + d(dy) > 0)) {
            i.Top -= d(dy);
            i.Height += d(dy);
        }
    } else if (grab_ == 1 || grab_ == 3 || grab_ == 7) {
        if ((changed = i.Height - d(dy) >= 1))
            i.Height -= d(dy);
    } else if (grab_ == Inside) {
        i.Left -= d(dx);
        i.Top -= d(dy);
        changed = true;
    }
    if (changed)
        dragOrigin_.setY(at.y());
    // Only the outline is repainted during the drag; the page image is redrawn on release.
    preview->update();
}

void PrintWindow::mouseUp(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !leftDown_)
        return;
    leftDown_ = false;
    commitDrag();
    redrawPage();
}

void PrintWindow::commitDrag()
{
    // The dragged items are copied and the pre-drag items put back, so each item is written
    // through one TEdit starting from its state before the drag.
    const std::array<TPageItem, 10> dragged = rindo_.PageItems;
    rindo_.PageItems = dragStart_;
    TEdit edit(rindo_);
    for (int n = 1; n <= PrintItemCount; ++n)
        edit.SetPageItem(n, dragged[size_t(n - 1)]);
}

// Mouse tracking lets moves without a button update the cursor shape.
PrintPreview::PrintPreview(PrintWindow& window) : QWidget(&window), window_(window) { setMouseTracking(true); }

void PrintPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, window_.pageImage);
    // The active object's outline follows the mouse while it drags.
    if (const int n = window_.activeObject(); n > 0 && PageItem(window_.st().rindo, n).Page == window_.currentPage) {
        const TPageItem& i = PageItem(window_.st().rindo, n);
        const double s = window_.scale;
        painter.setPen(QColor(79, 255, 127).darker(150));
        painter.drawRect(QRect(QPoint(Rnd(i.Left / s), Rnd(i.Top / s)),
                               QPoint(Rnd((i.Left + i.Width) / s), Rnd((i.Top + i.Height) / s))));
    }
}

void PrintPreview::mousePressEvent(QMouseEvent* event) { window_.mouseDown(event->button(), event->position().toPoint()); }

void PrintPreview::mouseMoveEvent(QMouseEvent* event) { window_.mouseMove(event->buttons(), event->position().toPoint()); }

void PrintPreview::mouseReleaseEvent(QMouseEvent* event) { window_.mouseUp(event->button()); }

} // namespace rindo

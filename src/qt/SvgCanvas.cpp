/*
 * Clips SVG drawing by hand, since the generator ignores clip regions. Each figure is first built
 * as a QPainterPath. If that outline, grown by the pen width, lies inside clip_, the TQtCanvas
 * base draws it as usual. Otherwise PaintClipped paints the brush area and the stroked outline,
 * each intersected with the clip rectangle, so only the visible part is written. Text is tested by
 * its glyph outline, fills are cut to the clip, and pictures are scaled and then cropped.
 * IntersectClip narrows clip_ and RemoveClip clears it; with no clip every call goes straight to
 * the base.
 */
#include "qt/SvgCanvas.h"

#include "render/Picture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace rindo {

namespace {

QPolygonF ToPolygon(const std::vector<TPixelPoint>& points)
{
    QPolygonF polygon;
    for (const TPixelPoint& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

// Angle of the ray from centre to p, in degrees, counter-clockwise as seen on screen: y is taken
// as centre minus point because screen y grows downwards, so a point straight above the centre
// gives 90.
double RayDegrees(const QPointF& centre, TPixelPoint p)
{
    return std::atan2(centre.y() - p.y, p.x - centre.x()) * 180.0 / std::numbers::pi;
}

} // namespace

bool TSvgCanvas::Inside(const QPainterPath& path) const
{
    if (!clip_)
        return true;
    // At least one pixel, so a hairline also counts. The whole pen width is added on each side,
    // more than a stroke reaches, so a figure near the edge takes the clipped path.
    const double margin = std::max(1, Pen.Width);
    return QRectF(*clip_).contains(path.boundingRect().adjusted(-margin, -margin, margin, margin));
}

void TSvgCanvas::PaintClipped(const QPainterPath& path, bool filled)
{
    QPainterPath area;
    area.addRect(QRectF(*clip_));
    UseMode();
    // The inside is filled only for a solid brush. The outline is always painted: the stroker
    // turns it into an area with round caps and joins, and that area can be intersected with the
    // clip.
    if (filled && !Brush.Clear)
        painter_.fillPath(path.intersected(area), ToQColor(Brush.Color));
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(1, Pen.Width));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    painter_.fillPath(stroker.createStroke(path).intersected(area), ToQColor(Pen.Color));
}

void TSvgCanvas::Polygon(const std::vector<TPixelPoint>& points)
{
    QPainterPath path;
    path.addPolygon(ToPolygon(points));
    path.closeSubpath();
    // An empty point list goes to the base unchanged.
    if (points.empty() || Inside(path))
        TQtCanvas::Polygon(points);
    else
        PaintClipped(path, true);
}

void TSvgCanvas::Polyline(const std::vector<TPixelPoint>& points)
{
    QPainterPath path;
    path.addPolygon(ToPolygon(points));
    if (points.empty() || Inside(path))
        TQtCanvas::Polyline(points);
    else
        PaintClipped(path, false);
}

void TSvgCanvas::LineTo(int x, int y)
{
    QPainterPath path(position_);
    path.lineTo(x, y);
    // Inside the clip the base draws the line and moves the current position itself.
    if (Inside(path)) {
        TQtCanvas::LineTo(x, y);
        return;
    }
    PaintClipped(path, false);
    // The clipped path bypasses the base, so the position is moved here; without this the next
    // LineTo would start from the old point.
    position_ = QPoint(x, y);
}

void TSvgCanvas::Arc(const TRect& box, TPixelPoint start, TPixelPoint end)
{
    // One pixel narrower and shorter than box, because Right and Bottom are exclusive.
    const QRectF rect(box.Left, box.Top, box.Right - box.Left - 1, box.Bottom - box.Top - 1);
    const double from = RayDegrees(rect.center(), start);
    // The span is brought into (0, 360], so equal start and end give 360, the whole ellipse. For
    // example, from 350 to 10 gives -340, then 20.
    double span = RayDegrees(rect.center(), end) - from;
    while (span <= 0)
        span += 360;
    QPainterPath path;
    // Starts the path on the ellipse, so no line is drawn from the path's origin to the arc.
    path.arcMoveTo(rect, from);
    path.arcTo(rect, from, span);
    if (Inside(path))
        TQtCanvas::Arc(box, start, end);
    else
        PaintClipped(path, false);
}

void TSvgCanvas::TextOut(int x, int y, const std::string& text)
{
    if (Font.Escapement == 0) {
        TQtCanvas::TextOut(x, y, text);
        return;
    }
    // Turned text is placed in turned coordinates, where the clip does not apply.
    const auto clip = clip_;
    clip_.reset();
    TQtCanvas::TextOut(x, y, text);
    clip_ = clip;
}

void TSvgCanvas::DrawText(const QPoint& origin, const TQtTextCache::TFace& face, TQtTextCache::TLine& line)
{
    QPainterPath path;
    // When the text crosses the clip, only its glyph outlines are filled in Font.Color, cut to the
    // clip rectangle.
    path.addText(origin, face.Font, line.Text);
    if (Inside(path)) {
        TQtCanvas::DrawText(origin, face, line);
        return;
    }
    QPainterPath area;
    area.addRect(QRectF(*clip_));
    painter_.fillPath(path.intersected(area), ToQColor(Font.Color));
}

void TSvgCanvas::IntersectClip(const TRect& r)
{
    // Right and Bottom are exclusive, so their differences are already the width and height.
    // Successive clips intersect.
    const QRect rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    clip_ = clip_ ? clip_->intersected(rect) : rect;
}

void TSvgCanvas::RemoveClip() { clip_.reset(); }

void TSvgCanvas::Fill(const QRect& rect, TColor colour) { TQtCanvas::Fill(clip_ ? rect & *clip_ : rect, colour); }

// The picture is scaled to its target size and only the piece inside the clip
// is written, so a picture drawn square by square is stored once in total.
void TSvgCanvas::StretchDraw(const TRect& target, const TPicture& picture)
{
    const QRect place(target.Left, target.Top, target.Right - target.Left, target.Bottom - target.Top);
    const QRect visible = clip_ ? place & *clip_ : place;
    if (visible.isEmpty() || picture.Width <= 0 || picture.Height <= 0)
        return;
    const QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width, picture.Height,
                       picture.Width * 4, QImage::Format_ARGB32);
    const QImage scaled = image.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The visible rectangle is moved into the scaled image's own coordinates. For example, a place
    // at (100, 100) with the clip starting at x = 120 copies from (20, 0).
    painter_.drawImage(visible.topLeft(), scaled.copy(visible.translated(-place.topLeft())));
}

} // namespace rindo

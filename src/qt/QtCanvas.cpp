/*
 * Implements the drawing canvas on a QPainter. Every shape call sets pen and brush from the
 * canvas's Pen and Brush, switches composition mode only when the pen mode changes between XOR and
 * normal, and lays rectangles out so they cover exact pixels. Text goes through a per-canvas
 * TQtTextCache of faces and measured lines; on raster targets with level text, laid-out glyph runs
 * are reused and rimmed text is stamped from a cached image. Clip rectangles intersect with any
 * existing clip until RemoveClip.
 */
#include "qt/QtCanvas.h"

#include "render/Picture.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace rindo {

namespace {

QPolygon ToQPolygon(const std::vector<TPixelPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const TPixelPoint& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

// Angle of the ray from the centre through p, counter-clockwise on screen, in
// sixteenths of a degree.
int RayAngle(double cx, double cy, TPixelPoint p)
{
    // Screen y grows downward, so cy - p.y flips it; radians become degrees, then Qt's sixteenths.
    // A point straight above the centre gives pi/2, so 90 * 16 = 1440.
    return int(std::lround(std::atan2(cy - p.y, p.x - cx) * 180.0 / std::numbers::pi * 16.0));
}

} // namespace

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Geometry is aliased so fills land on whole pixels; text is smoothed, and so are pictures scaled
// in StretchDraw.
TQtCanvas::TQtCanvas(QPainter& painter) : painter_(painter), text_(painter.device())
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// xor_ mirrors the mode last set on the painter, so setCompositionMode is called only when the
// mode changes.
void TQtCanvas::UseMode()
{
    const bool wanted = Pen.Mode == TPenMode::Xor;
    if (wanted != xor_) {
        painter_.setCompositionMode(wanted ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
        xor_ = wanted;
    }
}

QPen TQtCanvas::LinePen() const
{
    // Width 0 is Qt's one-pixel cosmetic pen.
    return QPen(ToQColor(Pen.Color), Pen.Width > 1 ? Pen.Width : 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Empty or inverted rectangles are skipped, which lets callers pass zero or negative sizes.
void TQtCanvas::Fill(const QRect& rect, TColor colour)
{
    if (!rect.isEmpty())
        painter_.fillRect(rect, ToQColor(colour));
}

// Right and Bottom are exclusive. With a thick pen, Qt's outline is given a size one pixel smaller
// because an aliased drawRect covers one extra pixel on the right and bottom.
void TQtCanvas::Rectangle(const TRect& r)
{
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    if (w <= 0 || h <= 0)
        return;
    UseMode();
    if (Pen.Width > 1) {
        if (!Brush.Clear)
            Fill(QRect(r.Left, r.Top, w, h), Brush.Color);
        painter_.setPen(LinePen());
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRect(r.Left, r.Top, w - 1, h - 1));
        return;
    }
    // When fill and outline share a colour, one fill draws both.
    if (!Brush.Clear && Brush.Color == Pen.Color) {
        Fill(QRect(r.Left, r.Top, w, h), Brush.Color);
        return;
    }
    // The interior is one pixel smaller on every side, so it never overlaps the outline: a 10 by 6
    // rectangle has an 8 by 4 interior at (Left+1, Top+1).
    if (!Brush.Clear)
        Fill(QRect(r.Left + 1, r.Top + 1, w - 2, h - 2), Brush.Color);
    // The outline in four pieces that never overlap, so XOR drawing stays exact.
    Fill(QRect(r.Left, r.Top, w, 1), Pen.Color);
    // With a height of 1 the top row is already the only row.
    if (h > 1)
        Fill(QRect(r.Left, r.Bottom - 1, w, 1), Pen.Color);
    // The side pieces run between the top and bottom rows; for a height of 2 or less they are
    // empty and Fill skips them.
    Fill(QRect(r.Left, r.Top + 1, 1, h - 2), Pen.Color);
    // With a width of 1 the left column is already the only column.
    if (w > 1)
        Fill(QRect(r.Right - 1, r.Top + 1, 1, h - 2), Pen.Color);
}

void TQtCanvas::Polygon(const std::vector<TPixelPoint>& points)
{
    if (points.empty())
        return;
    UseMode();
    painter_.setPen(LinePen());
    painter_.setBrush(Brush.Clear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color)));
    painter_.drawPolygon(ToQPolygon(points));
}

void TQtCanvas::Polyline(const std::vector<TPixelPoint>& points)
{
    if (points.empty())
        return;
    UseMode();
    painter_.setPen(LinePen());
    painter_.drawPolyline(ToQPolygon(points));
}

void TQtCanvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

// The end point becomes the current position, so successive LineTo calls chain into a path.
void TQtCanvas::LineTo(int x, int y)
{
    UseMode();
    painter_.setPen(LinePen());
    painter_.drawLine(position_, QPoint(x, y));
    position_ = QPoint(x, y);
}

// Start and end are points on rays from the box's centre; the arc runs counter-clockwise from the
// start ray to the end ray.
void TQtCanvas::Arc(const TRect& box, TPixelPoint start, TPixelPoint end)
{
    UseMode();
    const double cx = (box.Left + box.Right) / 2.0;
    const double cy = (box.Top + box.Bottom) / 2.0;
    const int from = RayAngle(cx, cy, start);
    int span = RayAngle(cx, cy, end) - from;
    // The span is forced into (0, 5760], so equal angles mean a full turn. From 1440 (90 degrees)
    // to 0 gives -1440, which becomes 4320: three quarters counter-clockwise.
    while (span <= 0)
        span += 360 * 16;
    painter_.setPen(LinePen());
    painter_.setBrush(Qt::NoBrush);
    // One pixel smaller, for the same aliased extra pixel as in Rectangle.
    const QRect rect(box.Left, box.Top, box.Right - box.Left - 1, box.Bottom - box.Top - 1);
    if (span == 360 * 16)
        painter_.drawEllipse(rect); // drawn as an arc, the aliased full turn leaves a gap
    else
        painter_.drawArc(rect, from, span);
}

// Left keeps x, Center moves back half the width, and any other alignment moves back the full
// width; Baseline keeps y, otherwise y is taken as the cell's bottom and raised by the descent. A
// 40-pixel line centred on x = 100 starts at 80.
QPoint TQtCanvas::Origin(int x, int y, const TQtTextCache::TFace& face, const TQtTextCache::TLine& line) const
{
    const int width = line.Width;
    const int dx = HorzAlign == THorzAlign::Left ? 0 : HorzAlign == THorzAlign::Center ? -width / 2 : -width;
    const int dy = VertAlign == TVertAlign::Baseline ? 0 : -face.Metrics.descent();
    return {x + dx, y + dy};
}

bool TQtCanvas::DrawsKeptText() const
{
    // Kept glyph runs and stamps are used only on the raster engine and only for unrotated text.
    return painter_.paintEngine()->type() == QPaintEngine::Raster && Font.Escapement == 0;
}

void TQtCanvas::TextOut(int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    TQtTextCache::TFace& face = text_.Face(Font);
    TQtTextCache::TLine& line = text_.Line(face, text);
    const bool turned = Font.Escapement != 0;
    // Rotated text turns about (x, y). Escapement is in tenths of a degree, and its sign is
    // flipped because a positive Qt rotation turns clockwise on screen.
    if (turned) {
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-Font.Escapement / 10.0);
        x = 0;
        y = 0;
    }
    const QPoint origin = Origin(x, y, face, line);
    // An opaque brush first fills the text's cell: from the ascent above the baseline, one cell
    // high.
    if (!Brush.Clear)
        Fill(QRect(origin.x(), origin.y() - face.Cell.Ascent, line.Width, face.Cell.Height), Brush.Color);
    DrawText(origin, face, line);
    if (turned)
        painter_.restore();
}

void TQtCanvas::DrawText(const QPoint& origin, const TQtTextCache::TFace& face, TQtTextCache::TLine& line)
{
    // Text takes its colour from Font, not from Pen.
    painter_.setPen(ToQColor(Font.Color));
    // Glyphs laid out once are drawn again as they are; vector targets keep
    // the text as text.
    if (DrawsKeptText()) {
        for (const QGlyphRun& run : text_.Glyphs(face, line))
            painter_.drawGlyphRun(origin, run);
        return;
    }
    // Otherwise the string itself is drawn, so a vector target keeps it as text.
    painter_.setFont(face.Font);
    painter_.drawText(origin, line.Text);
}

// The rimmed line is drawn once into a picture, kept, and laid on the target
// in one step instead of nine.
void TQtCanvas::TextOutWithRim(int x, int y, const std::string& text, TColor rim, int width)
{
    // The base class draws the rim itself when the cached stamp cannot be used: empty text, a
    // vector or rotated target, an opaque background or XOR mode.
    if (text.empty() || !DrawsKeptText() || !Brush.Clear || xor_) {
        TCanvas::TextOutWithRim(x, y, text, rim, width);
        return;
    }
    TQtTextCache::TFace& face = text_.Face(Font);
    TQtTextCache::TLine& line = text_.Line(face, text);
    const TQtTextCache::TStamp& stamp = text_.Rimmed(face, line, Font.Color, rim, width);
    // The stamp's Offset places its image relative to the baseline origin.
    painter_.drawImage(Origin(x, y, face, line) + stamp.Offset, stamp.Image);
}

TSize TQtCanvas::TextExtent(const std::string& text)
{
    TQtTextCache::TFace& face = text_.Face(Font);
    // The height is the font's cell height, whatever the string's own ink.
    return {text_.Line(face, text).Width, face.Cell.Height};
}

TTextMetrics TQtCanvas::TextMetrics() { return text_.Face(Font).Cell; }

void TQtCanvas::IntersectClip(const TRect& r)
{
    const QRect rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    // The first clip replaces any earlier one; later clips intersect with it.
    painter_.setClipRect(rect, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

// With clipping off, the next IntersectClip starts a fresh clip.
void TQtCanvas::RemoveClip() { painter_.setClipping(false); }

void TQtCanvas::StretchDraw(const TRect& target, const TPicture& picture)
{
    if (picture.Width <= 0 || picture.Height <= 0)
        return;
    // The QImage wraps the picture's own pixels without copying them, four bytes per pixel, and is
    // used only for this one draw.
    const QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width, picture.Height,
                       picture.Width * 4, QImage::Format_ARGB32);
    painter_.drawImage(QRect(target.Left, target.Top, target.Right - target.Left, target.Bottom - target.Top), image);
}

} // namespace rindo

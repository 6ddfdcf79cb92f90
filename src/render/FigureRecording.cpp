/*
 * Records each figure drawn on it, with the pen and brush in force and the box its stroke covers,
 * so figures drawn once can be replayed, shifted, onto other canvases. Replay skips figures too
 * far from the target rectangle to reach it, draws the rest in their own pen and brush, and
 * reports the clipped ink box of each one it draws. MoveTo only sets the current point, and LineTo
 * records a line from it.
 */
#include "render/FigureRecording.h"

#include "render/InkBoxCanvas.h"

namespace rindo {

namespace {

TPixelPoint Moved(TPixelPoint p, TPixelPoint shift) { return {p.x + shift.x, p.y + shift.y}; }

TRect Moved(const TRect& r, TPixelPoint shift)
{
    return {r.Left + shift.x, r.Top + shift.y, r.Right + shift.x, r.Bottom + shift.y};
}

std::vector<TPixelPoint> Moved(std::vector<TPixelPoint> points, TPixelPoint shift)
{
    for (TPixelPoint& p : points)
        p = Moved(p, shift);
    return points;
}

} // namespace

void TFigureRecording::Add(TKind kind, std::vector<TPixelPoint> points, const TRect& path, const TRect& arcBox)
{
    // Ink is the path's box widened by half the current pen width, kept unshifted; Replay moves it
    // by the shift it is given.
    figures_.push_back({kind, Pen, Brush, std::move(points), arcBox, StrokedBox(path, Pen.Width)});
}

// Empty figures draw nothing on any canvas.
void TFigureRecording::Polygon(const std::vector<TPixelPoint>& points)
{
    if (!points.empty())
        Add(TKind::Polygon, points, PointsBox(points));
}

void TFigureRecording::Polyline(const std::vector<TPixelPoint>& points)
{
    if (!points.empty())
        Add(TKind::Polyline, points, PointsBox(points));
}

void TFigureRecording::MoveTo(int x, int y) { at_ = {x, y}; }

void TFigureRecording::LineTo(int x, int y)
{
    // The line's box spans both ends as pixels: (0,0) to (4,2) gives {0,0,5,3}.
    std::vector<TPixelPoint> ends{at_, {x, y}};
    const TRect path = PointsBox(ends);
    Add(TKind::Line, std::move(ends), path);
    at_ = {x, y};
}

void TFigureRecording::Arc(const TRect& box, TPixelPoint start, TPixelPoint end)
{
    // The path box is the whole ellipse's box, not the swept part, so the ink box covers any part
    // of the ellipse.
    Add(TKind::Arc, {start, end}, box, box);
}

void TFigureRecording::Replay(TCanvas& target, TPixelPoint shift, const TRect& within, std::vector<TRect>& ink) const
{
    for (const TFigure& figure : figures_) {
        const TRect box = Moved(figure.Ink, shift);
        // A figure whose stroke stays a pen's width away from the square cannot
        // colour a pixel in it.
        const int reach = figure.Pen.Width / 2 + 1;
        // With a pen 3 wide, reach is 2: a box lying three or more pixels outside within is
        // skipped and draws nothing.
        if (IsEmpty(Intersection({box.Left - reach, box.Top - reach, box.Right + reach, box.Bottom + reach}, within)))
            continue;
        target.Pen = figure.Pen;
        target.Brush = figure.Brush;
        switch (figure.Kind) {
        case TKind::Polygon:
            target.Polygon(Moved(figure.Points, shift));
            break;
        case TKind::Polyline:
            target.Polyline(Moved(figure.Points, shift));
            break;
        case TKind::Line: {
            const TPixelPoint from = Moved(figure.Points[0], shift), to = Moved(figure.Points[1], shift);
            target.MoveTo(from.x, from.y);
            target.LineTo(to.x, to.y);
            break;
        }
        case TKind::Arc:
            target.Arc(Moved(figure.ArcBox, shift), Moved(figure.Points[0], shift), Moved(figure.Points[1], shift));
            break;
        }
        // A figure drawn because it came within reach adds a box only if its ink box itself
        // overlaps within.
        if (const TRect inside = Intersection(box, within); !IsEmpty(inside))
            ink.push_back(inside);
    }
}

} // namespace rindo

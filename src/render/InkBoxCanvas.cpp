/*
 * Wraps a target canvas, forwarding each drawing call and noting the box of the ink it puts down,
 * clipped to a fixed rectangle; the helpers build point boxes, stroked boxes and intersections
 * with right and bottom exclusive. Pen, brush, font and alignment are set on the wrapper, and
 * PassState copies them to the target before each drawing or measuring call. The constructor takes
 * them from the target and the destructor copies them back, so drawing on the target afterwards
 * goes on with them.
 */
#include "render/InkBoxCanvas.h"

#include <algorithm>

namespace rindo {

namespace {

void CopyState(const TCanvas& from, TCanvas& to)
{
    to.Pen = from.Pen;
    to.Brush = from.Brush;
    to.Font = from.Font;
    to.HorzAlign = from.HorzAlign;
    to.VertAlign = from.VertAlign;
}

} // namespace

TRect PointsBox(const std::vector<TPixelPoint>& points)
{
    if (points.empty())
        return {};
    // Each point counts as one pixel, so the single point (3,4) gives {3,4,4,5}.
    TRect box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const TPixelPoint& p : points)
        box = {std::min(box.Left, p.x), std::min(box.Top, p.y), std::max(box.Right, p.x + 1),
               std::max(box.Bottom, p.y + 1)};
    return box;
}

// Right and bottom exclusive; a stroke reaches half the pen beyond its path.
TRect StrokedBox(const TRect& box, int penWidth)
{
    // Half the pen rounded up: widths 1 and 2 widen by 1, width 3 by 2.
    const int half = (penWidth + 1) / 2;
    return {box.Left - half, box.Top - half, box.Right + half, box.Bottom + half};
}

TRect Intersection(const TRect& box, const TRect& within)
{
    return {std::max(box.Left, within.Left), std::max(box.Top, within.Top), std::min(box.Right, within.Right),
            std::min(box.Bottom, within.Bottom)};
}

bool IsEmpty(const TRect& box) { return box.Left >= box.Right || box.Top >= box.Bottom; }

TInkBoxCanvas::TInkBoxCanvas(TCanvas& target, const TRect& within) : target_(target), within_(within)
{
    CopyState(target, *this);
}

TInkBoxCanvas::~TInkBoxCanvas() { CopyState(*this, target_); }

void TInkBoxCanvas::PassState() { CopyState(*this, target_); }

void TInkBoxCanvas::Note(TRect box, bool stroked)
{
    // Only stroked figures are widened by the current pen width; rectangles, text and pictures are
    // noted as given, and boxes falling outside within_ are dropped.
    box = Intersection(stroked ? StrokedBox(box, Pen.Width) : box, within_);
    if (!IsEmpty(box))
        boxes_.push_back(box);
}

void TInkBoxCanvas::NotePoints(const std::vector<TPixelPoint>& points)
{
    if (!points.empty())
        Note(PointsBox(points), true);
}

void TInkBoxCanvas::Rectangle(const TRect& r)
{
    PassState();
    target_.Rectangle(r);
    Note(r, false);
}

void TInkBoxCanvas::Polygon(const std::vector<TPixelPoint>& points)
{
    PassState();
    target_.Polygon(points);
    NotePoints(points);
}

void TInkBoxCanvas::Polyline(const std::vector<TPixelPoint>& points)
{
    PassState();
    target_.Polyline(points);
    NotePoints(points);
}

void TInkBoxCanvas::MoveTo(int x, int y)
{
    // Nothing is drawn here, so no state is passed; the point is kept for the next LineTo's box.
    target_.MoveTo(x, y);
    at_ = {x, y};
}

void TInkBoxCanvas::LineTo(int x, int y)
{
    PassState();
    target_.LineTo(x, y);
    NotePoints({at_, {x, y}});
    at_ = {x, y};
}

// The whole ellipse's box: enough to keep clear of any part of it.
void TInkBoxCanvas::Arc(const TRect& box, TPixelPoint start, TPixelPoint end)
{
    PassState();
    target_.Arc(box, start, end);
    Note(box, true);
}

void TInkBoxCanvas::TextOut(int x, int y, const std::string& text)
{
    PassState();
    target_.TextOut(x, y, text);
    // Where the text lands, by the alignment, from its extent.
    const TSize size = target_.TextExtent(text);
    // A centred text at x=50 that measures 20 wide starts at 40; right-aligned, at 30.
    const int left = HorzAlign == THorzAlign::Left ? x : HorzAlign == THorzAlign::Center ? x - size.Width / 2
                                                                                          : x - size.Width;
    // Any alignment but Bottom is taken as baseline, so the top lies one ascent above y.
    const int top = VertAlign == TVertAlign::Bottom ? y - size.Height : y - target_.TextMetrics().Ascent;
    Note({left, top, left + size.Width, top + size.Height}, false);
}

TSize TInkBoxCanvas::TextExtent(const std::string& text)
{
    PassState();
    return target_.TextExtent(text);
}

TTextMetrics TInkBoxCanvas::TextMetrics()
{
    PassState();
    return target_.TextMetrics();
}

// Clip changes are forwarded only: they are not noted and do not narrow within_.
void TInkBoxCanvas::IntersectClip(const TRect& r) { target_.IntersectClip(r); }

void TInkBoxCanvas::RemoveClip() { target_.RemoveClip(); }

void TInkBoxCanvas::StretchDraw(const TRect& target, const TPicture& picture)
{
    PassState();
    target_.StretchDraw(target, picture);
    Note(target, false);
}

} // namespace rindo

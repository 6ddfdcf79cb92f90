// A canvas that passes every figure on to another one and notes the box of the
// ink each puts inside a given rectangle: a letter square learns where the
// arrows reaching into it from its neighbours have drawn.
#pragma once

#include "render/Canvas.h"

#include <vector>

namespace rindo {

// The box of the points, one pixel per point.
TRect PointsBox(const std::vector<TPixelPoint>& points);
// A path's box widened by the half of the pen that a stroke reaches beyond it.
TRect StrokedBox(const TRect& box, int penWidth);
// The part of box inside within; Left >= Right or Top >= Bottom when none.
TRect Intersection(const TRect& box, const TRect& within);
bool IsEmpty(const TRect& box);

class TInkBoxCanvas : public TCanvas {
public:
    // Starts with the target's pen, brush, font and alignment.
    TInkBoxCanvas(TCanvas& target, const TRect& within);
    // Hands the pen, brush, font and alignment back to the target.
    ~TInkBoxCanvas() override;

    // The part inside the rectangle of each figure's box, the pen's width included.
    const std::vector<TRect>& Boxes() const { return boxes_; }

    void Rectangle(const TRect& r) override;
    void Polygon(const std::vector<TPixelPoint>& points) override;
    void Polyline(const std::vector<TPixelPoint>& points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Arc(const TRect& box, TPixelPoint start, TPixelPoint end) override;
    void TextOut(int x, int y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    TTextMetrics TextMetrics() override;
    void IntersectClip(const TRect& r) override;
    void RemoveClip() override;
    void StretchDraw(const TRect& target, const TPicture& picture) override;

private:
    void PassState();
    void Note(TRect box, bool stroked);
    void NotePoints(const std::vector<TPixelPoint>& points);

    TCanvas& target_;
    TRect within_;
    TPixelPoint at_;
    std::vector<TRect> boxes_;
};

} // namespace rindo

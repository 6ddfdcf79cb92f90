// Figures recorded once and drawn again elsewhere: the arrows of a clue square
// reach into up to four neighbours, and each draws the part inside it; the
// arrow programs run once for all of them.
#pragma once

#include "render/Canvas.h"

#include <vector>

namespace rindo {

class TFigureRecording : public TFigureCanvas {
public:
    void Polygon(const std::vector<TPixelPoint>& points) override;
    void Polyline(const std::vector<TPixelPoint>& points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Arc(const TRect& box, TPixelPoint start, TPixelPoint end) override;

    // Draws, moved by shift, each figure that can put ink inside within, in the
    // pen and brush it was drawn in, and adds the boxes of its ink inside within
    // to ink, as TInkBoxCanvas notes them.
    void Replay(TCanvas& target, TPixelPoint shift, const TRect& within, std::vector<TRect>& ink) const;

private:
    enum class TKind { Polygon, Polyline, Line, Arc };
    struct TFigure {
        TKind Kind;
        TPen Pen;
        TBrush Brush;
        std::vector<TPixelPoint> Points; // a line's two ends; an arc's start and end
        TRect ArcBox;
        TRect Ink; // the stroked box, unclipped
    };

    void Add(TKind kind, std::vector<TPixelPoint> points, const TRect& path, const TRect& arcBox = {});

    std::vector<TFigure> figures_;
    TPixelPoint at_;
};

} // namespace rindo

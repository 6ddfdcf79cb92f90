// The canvas for SVG files. Qt's SVG generator ignores clip regions, so this
// canvas clips what it draws itself: rectangles exactly, figures and text that
// cross the clip rectangle as filled outlines cut to it, and pictures by
// drawing only the visible piece.
#pragma once

#include "qt/QtCanvas.h"

#include <QPainterPath>

#include <optional>

namespace rindo {

class TSvgCanvas : public TQtCanvas {
public:
    using TQtCanvas::TQtCanvas;

    void Polygon(const std::vector<TPixelPoint>& points) override;
    void Polyline(const std::vector<TPixelPoint>& points) override;
    void LineTo(int x, int y) override;
    void Arc(const TRect& box, TPixelPoint start, TPixelPoint end) override;
    void TextOut(int x, int y, const std::string& text) override;
    void IntersectClip(const TRect& r) override;
    void RemoveClip() override;
    void StretchDraw(const TRect& target, const TPicture& picture) override;

protected:
    void Fill(const QRect& rect, TColor colour) override;
    void DrawText(const QPoint& origin, const TQtTextCache::TFace& face, TQtTextCache::TLine& line) override;

private:
    // Whether a figure with this outline, drawn with the pen, stays inside the clip.
    bool Inside(const QPainterPath& path) const;
    void PaintClipped(const QPainterPath& path, bool filled);

    std::optional<QRect> clip_;
};

} // namespace rindo

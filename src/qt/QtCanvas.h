// The canvas on a QPainter: raster images (and so the grid view and bitmap
// exports), SVG and PDF. Geometry is drawn without antialiasing so that lines
// and fills cover exactly the pixels the drawing code intends; text is smoothed.
#pragma once

#include "qt/QtTextCache.h"
#include "render/Canvas.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>

class QPainter;

namespace rindo {

QColor ToQColor(TColor c);

class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(QPainter& painter);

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
    void TextOutWithRim(int x, int y, const std::string& text, TColor rim, int width) override;

protected:
    void UseMode();
    QPen LinePen() const;
    // Every filled rectangle of the canvas goes through here.
    virtual void Fill(const QRect& rect, TColor colour);
    // Where a line's baseline starts for the reference point (x, y) and the alignment.
    QPoint Origin(int x, int y, const TQtTextCache::TFace& face, const TQtTextCache::TLine& line) const;
    // Whether text can be drawn as kept glyphs and pictures: on raster targets, level.
    bool DrawsKeptText() const;
    // A line in the font colour with its baseline starting at origin.
    virtual void DrawText(const QPoint& origin, const TQtTextCache::TFace& face, TQtTextCache::TLine& line);

    QPainter& painter_;
    QPoint position_;
    TQtTextCache text_;

private:
    bool xor_ = false;
};

} // namespace rindo

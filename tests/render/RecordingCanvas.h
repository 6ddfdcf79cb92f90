// A canvas that remembers every primitive with the state it was drawn in, and
// answers text measurements with fixed numbers.
#pragma once

#include "render/Canvas.h"
#include "render/Picture.h"

#include <optional>
#include <string>
#include <vector>

namespace rindo::test {

// One primitive with the pen, brush, font, alignment and clip in force when it was drawn; fields
// its op does not use keep their defaults.
struct DrawCall {
    std::string Op; // Rectangle, Polygon, Polyline, LineTo, Arc, TextOut, StretchDraw
    TRect Rect;     // the rectangle, arc box or stretch target
    std::vector<TPixelPoint> Points;
    std::string Text;
    TPen Pen;
    TBrush Brush;
    TFont Font;
    THorzAlign HorzAlign = THorzAlign::Left;
    TVertAlign VertAlign = TVertAlign::Baseline;
    std::optional<TRect> Clip;
};

class RecordingCanvas : public TCanvas {
public:
    std::vector<DrawCall> Calls;
    std::optional<TRect> Clip;
    // Every clip in the order it was set, kept after RemoveClip, so a test can list the squares
    // drawn one after another.
    std::vector<TRect> ClipHistory;
    // Height 10, ascent 8 and external leading 1, the numbers the text-placement tests count with.
    TTextMetrics Metrics{10, 8, 1};

    void Rectangle(const TRect& r) override { Add("Rectangle").Rect = r; }
    void Polygon(const std::vector<TPixelPoint>& points) override { Add("Polygon").Points = points; }
    void Polyline(const std::vector<TPixelPoint>& points) override { Add("Polyline").Points = points; }
    void MoveTo(int x, int y) override { position_ = {x, y}; }
    void LineTo(int x, int y) override
    {
        // The segment starts where the previous MoveTo or LineTo left the pen; MoveTo itself
        // records nothing.
        Add("LineTo").Points = {position_, {x, y}};
        position_ = {x, y};
    }
    void Arc(const TRect& box, TPixelPoint start, TPixelPoint end) override
    {
        DrawCall& call = Add("Arc");
        call.Rect = box;
        call.Points = {start, end};
    }
    void TextOut(int x, int y, const std::string& text) override
    {
        DrawCall& call = Add("TextOut");
        call.Points = {{x, y}};
        call.Text = text;
    }
    // Five pixels per character, whatever the font is.
    TSize TextExtent(const std::string& text) override { return {int(text.size()) * 5, Metrics.Height}; }
    TTextMetrics TextMetrics() override { return Metrics; }
    void IntersectClip(const TRect& r) override
    {
        // Narrows the current clip, or takes r when there is none: {0, 0, 100, 100} followed by
        // {50, 50, 150, 150} leaves {50, 50, 100, 100}.
        Clip = Clip ? TRect{std::max(Clip->Left, r.Left), std::max(Clip->Top, r.Top), std::min(Clip->Right, r.Right),
                            std::min(Clip->Bottom, r.Bottom)}
                    : r;
        ClipHistory.push_back(*Clip);
    }
    void RemoveClip() override { Clip.reset(); }
    void StretchDraw(const TRect& target, const TPicture&) override { Add("StretchDraw").Rect = target; }

    std::vector<DrawCall> Only(const std::string& op) const
    {
        std::vector<DrawCall> found;
        for (const DrawCall& c : Calls)
            if (c.Op == op)
                found.push_back(c);
        return found;
    }

private:
    // The reference is good only until the next call is added, so callers fill it in at once.
    DrawCall& Add(const char* op)
    {
        Calls.push_back({op, {}, {}, {}, Pen, Brush, Font, HorzAlign, VertAlign, Clip});
        return Calls.back();
    }

    TPixelPoint position_;
};

} // namespace rindo::test

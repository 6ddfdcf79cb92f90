// A canvas that records a placeable Windows metafile (one logical unit per
// pixel, 96 units per inch). Pens, brushes and fonts are created once per
// distinct value and selected again when needed. Nothing is recorded outside
// the picture: some readers scale the picture to the extent of what is drawn
// rather than to its bounding box, so plain fills are cut to the picture and
// figures wholly outside it are left out.
#pragma once

#include "render/Canvas.h"
#include "render/WmfRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace rindo {

class TRenderer;
class TTextMeasurer;

class TWmfCanvas : public TCanvas {
public:
    TWmfCanvas(int width, int height, const TTextMeasurer& measurer);

    // The complete file.
    std::string Finish() const;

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
    // What the metafile's device context holds; -1 where nothing was set yet.
    struct TDeviceState {
        int Pen = -1;
        int Brush = -1;
        int Font = -1;
        int Rop = -1;
        TColor TextColor = -1;
        int BkMode = -1;
        TColor BkColor = -1;
        int Align = -1;
    };

    void UsePen();
    void UseBrush();
    void UseText();
    void Select(int& current, int wanted);
    bool Outside(int64_t left, int64_t top, int64_t right, int64_t bottom) const;
    bool Outside(const std::vector<TPixelPoint>& points) const;

    TWmfRecords records_;
    const TTextMeasurer& measurer_;
    int width_;
    int height_;
    TDeviceState state_;
    TDeviceState saved_; // the state at the SaveDC that a RestoreDC returns to
    bool clipped_ = false;
    TPixelPoint position_;
    std::map<std::tuple<TColor, int>, int> pens_;
    std::map<std::tuple<TColor, bool>, int> brushes_;
    std::map<std::tuple<std::string, int, bool, int>, int> fonts_;
};

// The whole puzzle as a placeable metafile of the renderer's MetafileSize().
std::string RenderToWmf(TRenderer& renderer, const TTextMeasurer& measurer);

} // namespace rindo

// A canvas and a text measurer that only compute, so that drawing code runs at
// full speed, and pictures for every file name a puzzle holds.
#pragma once

#include "render/Canvas.h"
#include "render/Picture.h"
#include "render/TextMeasurer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rindo::fuzz {

// Text half as wide as it is high, kept within int as a real font's would be.
inline int HalfHeightWidth(const TFont& font, const std::string& text)
{
    return int(std::min<int64_t>(int64_t(text.size()) * (font.Height / 2), INT32_MAX / 2));
}

// Measures text like TFixedMeasurer; nothing is drawn anywhere.
class TNullCanvas : public TCanvas {
public:
    void Rectangle(const TRect&) override {}
    void Polygon(const std::vector<TPixelPoint>&) override {}
    void Polyline(const std::vector<TPixelPoint>&) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Arc(const TRect&, TPixelPoint, TPixelPoint) override {}
    void TextOut(int, int, const std::string&) override {}
    TSize TextExtent(const std::string& text) override { return {HalfHeightWidth(Font, text), Font.Height}; }
    TTextMetrics TextMetrics() override { return {Font.Height, Font.Height * 4 / 5, 0}; }
    void IntersectClip(const TRect&) override {}
    void RemoveClip() override {}
    void StretchDraw(const TRect&, const TPicture&) override {}
};

class TFixedMeasurer : public TTextMeasurer {
public:
    TTextMetrics Metrics(const TFont& font) const override { return {font.Height, font.Height * 4 / 5, 0}; }
    int TextWidth(const TFont& font, const std::string& text) const override { return HalfHeightWidth(font, text); }
};

// Every picture file a puzzle names exists and is 10 by 10 pixels.
class TAnyPictureLoader : public TPictureLoader {
public:
    std::shared_ptr<const TPicture> Load(const std::string&) override
    {
        auto picture = std::make_shared<TPicture>();
        picture->Width = picture->Height = 10;
        picture->Pixels.assign(100, 0xFF808080u);
        return picture;
    }
};

} // namespace rindo::fuzz

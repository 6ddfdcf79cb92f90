// Encodes the records of a placeable Windows metafile: 16-bit logical
// coordinates, objects created once and selected by their table index.
#pragma once

#include "render/Canvas.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace rindo {

struct TPicture;

class TWmfRecords {
public:
    void SetWindow(int width, int height);
    void SetBkMode(bool opaque);
    void SetBkColor(TColor colour);
    void SetTextColor(TColor colour);
    void SetTextAlign(uint16_t align);
    void SetRop2(bool xorPen);
    void SaveDC();
    void RestoreDC();
    // Each returns the new object's index in the object table.
    int CreatePen(TColor colour, int width);
    int CreateBrush(TColor colour, bool hollow);
    int CreateFont(const TFont& font); // code page 1250 character set
    void SelectObject(int index);
    void IntersectClipRect(const TRect& r);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(const TRect& r);
    void Arc(const TRect& box, TPixelPoint start, TPixelPoint end);
    void Polygon(const std::vector<TPixelPoint>& points);
    void Polyline(const std::vector<TPixelPoint>& points);
    void TextOut(int x, int y, const std::string& text);
    // A 24-bit picture stretched into target; it must already be opaque.
    void StretchDib(const TRect& target, const TPicture& picture);

    // The placeable header, the metafile header, the records and the end record.
    std::string Finish(int width, int height, int unitsPerInch) const;

private:
    void Record(uint16_t function, std::initializer_list<int> params);
    void Record(uint16_t function, const std::vector<uint16_t>& params);
    void PointsRecord(uint16_t function, const std::vector<TPixelPoint>& points);

    std::vector<uint16_t> words_;
    uint32_t largestRecord_ = 3;
    int objects_ = 0;
};

} // namespace rindo

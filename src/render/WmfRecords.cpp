/*
 * Turns drawing calls into the 16-bit words of metafile records and wraps them, with the object
 * count and largest record size, in a placeable header and a metafile header. Each record is a
 * two-word size, a function word, then its parameters, usually with the last drawn coordinate
 * first. Pens, brushes and fonts get table indexes in creation order, and SelectObject takes those
 * indexes. Finish can run at any time; it reads the collected words without changing them.
 */
#include "render/WmfRecords.h"

#include "render/Picture.h"

#include <algorithm>

namespace rindo {

namespace {

enum : uint16_t {
    MetaSetBkColor = 0x0201,
    MetaSetBkMode = 0x0102,
    MetaSetRop2 = 0x0104,
    MetaSetTextColor = 0x0209,
    MetaSetTextAlign = 0x012E,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaSaveDC = 0x001E,
    MetaRestoreDC = 0x0127,
    MetaIntersectClipRect = 0x0416,
    MetaMoveTo = 0x0214,
    MetaLineTo = 0x0213,
    MetaRectangle = 0x041B,
    MetaArc = 0x0817,
    MetaPolygon = 0x0324,
    MetaPolyline = 0x0325,
    MetaTextOut = 0x0521,
    MetaSelectObject = 0x012D,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateBrushIndirect = 0x02FC,
    MetaCreateFontIndirect = 0x02FB,
    MetaStretchDib = 0x0F43,
};

constexpr uint8_t EastEuropeCharset = 238;
constexpr uint32_t SrcCopy = 0x00CC0020;

// Clamps to the signed 16-bit range and then reinterprets the bits, so 40000 becomes 32767 and -1
// becomes 0xFFFF.
uint16_t Coordinate(int v) { return uint16_t(int16_t(std::clamp(v, -32768, 32767))); }

void AppendColour(std::vector<uint16_t>& params, TColor colour)
{
    // The low 16 bits go in the first word and bits 16 to 23 in the second; anything above bit 23
    // is dropped.
    params.push_back(uint16_t(colour & 0xFFFF));
    params.push_back(uint16_t((colour >> 16) & 0xFF));
}

void AppendBytes(std::vector<uint16_t>& params, const std::string& bytes)
{
    // Packs two bytes per word, the first byte low. An odd length gets a zero high byte, so "abc"
    // gives 0x6261 and 0x0063.
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const uint8_t low = uint8_t(bytes[i]);
        const uint8_t high = i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) : 0;
        params.push_back(uint16_t(low | high << 8));
    }
}

void AppendDword(std::vector<uint16_t>& params, uint32_t v)
{
    params.push_back(uint16_t(v & 0xFFFF));
    params.push_back(uint16_t(v >> 16));
}

void PutWord(std::string& out, uint16_t v)
{
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void PutDword(std::string& out, uint32_t v)
{
    PutWord(out, uint16_t(v & 0xFFFF));
    PutWord(out, uint16_t(v >> 16));
}

// A bottom-up 24-bit device-independent bitmap: info header, then rows padded
// to four bytes.
std::string Dib24(const TPicture& picture)
{
    // Each row is width*3 bytes rounded up to a multiple of four, so a width of 5 gives 15 bytes
    // and a stride of 16.
    const uint32_t stride = (uint32_t(picture.Width) * 3 + 3) & ~3u;
    std::string dib;
    PutDword(dib, 40);
    PutDword(dib, uint32_t(picture.Width));
    PutDword(dib, uint32_t(picture.Height));
    PutWord(dib, 1);
    PutWord(dib, 24);
    PutDword(dib, 0);
    PutDword(dib, stride * uint32_t(picture.Height));
    PutDword(dib, 3780);
    PutDword(dib, 3780);
    PutDword(dib, 0);
    PutDword(dib, 0);
    // Rows are written from the last picture row to the first. Each pixel contributes the low,
    // middle and high bytes of its 32-bit value, in that order.
    for (int y = picture.Height - 1; y >= 0; --y) {
        const uint32_t* row = &picture.Pixels[size_t(y) * size_t(picture.Width)];
        for (int x = 0; x < picture.Width; ++x) {
            dib += char(row[x] & 0xFF);
            dib += char((row[x] >> 8) & 0xFF);
            dib += char((row[x] >> 16) & 0xFF);
        }
        // Pads each row to the stride. The whole DIB is 40 plus a multiple of four bytes, so
        // AppendBytes never adds a padding byte to it.
        dib.append(stride - uint32_t(picture.Width) * 3, '\0');
    }
    return dib;
}

} // namespace

void TWmfRecords::Record(uint16_t function, const std::vector<uint16_t>& params)
{
    // The size counts words: two for the size itself, one for the function, then the parameters.
    // Finish writes the largest size into the header.
    const uint32_t size = uint32_t(3 + params.size());
    words_.push_back(uint16_t(size & 0xFFFF));
    words_.push_back(uint16_t(size >> 16));
    words_.push_back(function);
    words_.insert(words_.end(), params.begin(), params.end());
    largestRecord_ = std::max(largestRecord_, size);
}

// Every value goes through Coordinate and is clamped to the signed 16-bit range. Callers with raw
// 16-bit values, such as SetTextAlign, pass a vector instead.
void TWmfRecords::Record(uint16_t function, std::initializer_list<int> params)
{
    std::vector<uint16_t> words;
    for (const int p : params)
        words.push_back(Coordinate(p));
    Record(function, words);
}

void TWmfRecords::SetWindow(int width, int height)
{
    Record(MetaSetWindowOrg, {0, 0});
    // The extent is stored height first, like the other reversed coordinate pairs.
    Record(MetaSetWindowExt, {height, width});
}

void TWmfRecords::SetBkMode(bool opaque) { Record(MetaSetBkMode, {opaque ? 2 : 1}); }

void TWmfRecords::SetBkColor(TColor colour)
{
    std::vector<uint16_t> params;
    AppendColour(params, colour);
    Record(MetaSetBkColor, params);
}

void TWmfRecords::SetTextColor(TColor colour)
{
    std::vector<uint16_t> params;
    AppendColour(params, colour);
    Record(MetaSetTextColor, params);
}

void TWmfRecords::SetTextAlign(uint16_t align) { Record(MetaSetTextAlign, std::vector<uint16_t>{align}); }

void TWmfRecords::SetRop2(bool xorPen) { Record(MetaSetRop2, {xorPen ? 7 : 13}); }

void TWmfRecords::SaveDC() { Record(MetaSaveDC, std::vector<uint16_t>{}); }

// The -1 is written as 0xFFFF by Coordinate.
void TWmfRecords::RestoreDC() { Record(MetaRestoreDC, {-1}); }

int TWmfRecords::CreatePen(TColor colour, int width)
{
    std::vector<uint16_t> params{0, Coordinate(width), 0};
    AppendColour(params, colour);
    Record(MetaCreatePenIndirect, params);
    // Returns the index before counting, so the first object created gets 0. Objects are never
    // removed, so each index is the object's creation order.
    return objects_++;
}

int TWmfRecords::CreateBrush(TColor colour, bool hollow)
{
    // The style word comes from the hollow flag, then the colour, then a zero word.
    std::vector<uint16_t> params{uint16_t(hollow ? 1 : 0)};
    AppendColour(params, colour);
    params.push_back(0);
    Record(MetaCreateBrushIndirect, params);
    return objects_++;
}

int TWmfRecords::CreateFont(const TFont& font)
{
    // Height, a zero width, the escapement twice, and a weight chosen by the bold flag.
    std::vector<uint16_t> params{Coordinate(font.Height), 0, Coordinate(font.Escapement), Coordinate(font.Escapement),
                                 uint16_t(font.Bold ? 700 : 400)};
    std::string tail;
    tail += char(0);                 // italic
    tail += char(0);                 // underline
    tail += char(0);                 // strike out
    tail += char(EastEuropeCharset); // the program's texts are code page 1250
    tail += char(0);                 // output precision
    tail += char(0);                 // clip precision
    tail += char(0);                 // quality
    tail += char(0);                 // pitch and family
    // The name is cut to 31 bytes and zero-terminated, so the face name takes at most 32 bytes.
    tail += font.Name.substr(0, 31);
    tail += char(0);
    AppendBytes(params, tail);
    Record(MetaCreateFontIndirect, params);
    return objects_++;
}

void TWmfRecords::SelectObject(int index) { Record(MetaSelectObject, {index}); }

void TWmfRecords::IntersectClipRect(const TRect& r)
{
    Record(MetaIntersectClipRect, {r.Bottom, r.Right, r.Top, r.Left});
}

void TWmfRecords::MoveTo(int x, int y) { Record(MetaMoveTo, {y, x}); }

void TWmfRecords::LineTo(int x, int y) { Record(MetaLineTo, {y, x}); }

void TWmfRecords::Rectangle(const TRect& r) { Record(MetaRectangle, {r.Bottom, r.Right, r.Top, r.Left}); }

void TWmfRecords::Arc(const TRect& box, TPixelPoint start, TPixelPoint end)
{
    // The end point comes first, then the start point, then the box, each written y before x.
    Record(MetaArc, {end.y, end.x, start.y, start.x, box.Bottom, box.Right, box.Top, box.Left});
}

void TWmfRecords::PointsRecord(uint16_t function, const std::vector<TPixelPoint>& points)
{
    // A count word, then each point as x then y. Here x comes first, unlike the single-point
    // records.
    std::vector<uint16_t> params{uint16_t(points.size())};
    for (const TPixelPoint& p : points) {
        params.push_back(Coordinate(p.x));
        params.push_back(Coordinate(p.y));
    }
    Record(function, params);
}

void TWmfRecords::Polygon(const std::vector<TPixelPoint>& points) { PointsRecord(MetaPolygon, points); }

void TWmfRecords::Polyline(const std::vector<TPixelPoint>& points) { PointsRecord(MetaPolyline, points); }

void TWmfRecords::TextOut(int x, int y, const std::string& text)
{
    // The byte count comes before the packed text. The position follows the text, y before x.
    std::vector<uint16_t> params{uint16_t(text.size())};
    AppendBytes(params, text);
    params.push_back(Coordinate(y));
    params.push_back(Coordinate(x));
    Record(MetaTextOut, params);
}

void TWmfRecords::StretchDib(const TRect& target, const TPicture& picture)
{
    std::vector<uint16_t> params;
    AppendDword(params, SrcCopy);
    params.push_back(0); // colours are RGB values
    // Source height and width, a zero source origin, then the target height, width, top and left.
    for (const int v : {picture.Height, picture.Width, 0, 0, target.Bottom - target.Top, target.Right - target.Left,
                        target.Top, target.Left})
        params.push_back(Coordinate(v));
    AppendBytes(params, Dib24(picture));
    Record(MetaStretchDib, params);
}

std::string TWmfRecords::Finish(int width, int height, int unitsPerInch) const
{
    std::string out;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
    const uint16_t placeable[10] = {0xCDD7, 0x9AC6, 0, 0, 0, Coordinate(width), Coordinate(height),
                                    uint16_t(unitsPerInch), 0, 0};
    // The checksum is the XOR of the ten placeable words written before it.
    uint16_t checksum = 0;
    for (const uint16_t w : placeable) {
        PutWord(out, w);
        checksum ^= w;
    }
    PutWord(out, checksum);
    // Nine header words, the records, and the three words of the end record.
    const uint32_t totalWords = uint32_t(9 + words_.size() + 3);
    PutWord(out, 1);      // memory metafile
    PutWord(out, 9);      // header size in words
    PutWord(out, 0x0300); // version
    PutDword(out, totalWords);
    PutWord(out, uint16_t(objects_));
    PutDword(out, largestRecord_);
    PutWord(out, 0);
    for (const uint16_t w : words_)
        PutWord(out, w);
    // The end record is a size of 3 and a zero function word. Its size of 3 is why largestRecord_
    // starts at 3.
    PutDword(out, 3); // end of file record
    PutWord(out, 0);
    return out;
}

} // namespace rindo

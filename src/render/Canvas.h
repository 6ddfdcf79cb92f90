// The drawing surface of the renderer: a small state machine in the manner of a
// device context (pen, brush, font, text alignment) whose primitives read that
// state. Raster, metafile, vector and printer targets each implement it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace rindo {

struct TPicture;

// 24-bit RGB with red in the low byte, as stored in puzzle files.
using TColor = int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor RGBColor(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

struct TPixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPixelPoint&) const = default;
};

// Right and bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

// Copy draws the pen (and brush) colour; Xor combines it with what is there,
// so drawing the same figure twice restores the pixels.
enum class TPenMode { Copy, Xor };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenMode Mode = TPenMode::Copy;
};

struct TBrush {
    TColor Color = clWhite;
    bool Clear = false; // no fill; text is drawn without background
};

// Height is the character cell in pixels (ascent + descent); Escapement turns
// the text counter-clockwise in tenths of a degree.
struct TFont {
    std::string Name;
    int Height = 12;
    TColor Color = clBlack;
    bool Bold = false;
    int Escapement = 0;
    bool operator==(const TFont&) const = default;
};

enum class THorzAlign { Left, Center, Right };
enum class TVertAlign { Baseline, Bottom };

struct TTextMetrics {
    int Height = 0; // ascent + descent
    int Ascent = 0;
    int ExternalLeading = 0;
};

// The eight places around a text where its rim is drawn, width pixels away.
std::array<TPixelPoint, 8> RimOffsets(int width);

// The pen, the brush and the figures drawn with them: all that arrow styles draw.
class TFigureCanvas {
public:
    virtual ~TFigureCanvas() = default;

    TPen Pen;
    TBrush Brush;

    virtual void Polygon(const std::vector<TPixelPoint>& points) = 0; // filled, outlined
    virtual void Polyline(const std::vector<TPixelPoint>& points) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0; // from the current position, which moves
    // Elliptic arc inside box, counter-clockwise (as seen on screen) from the ray
    // through start to the ray through end; start equal to end gives the whole ellipse.
    virtual void Arc(const TRect& box, TPixelPoint start, TPixelPoint end) = 0;
};

class TCanvas : public TFigureCanvas {
public:
    TFont Font;
    THorzAlign HorzAlign = THorzAlign::Left;
    TVertAlign VertAlign = TVertAlign::Baseline;

    // Outline in the pen, inside filled with the brush; with a pen one pixel wide
    // the figure covers exactly the pixels Left..Right-1, Top..Bottom-1.
    virtual void Rectangle(const TRect& r) = 0;
    // Text in code page 1250 at the reference point, placed by HorzAlign and
    // VertAlign; a solid brush paints the text cell behind it.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual TSize TextExtent(const std::string& text) = 0;
    virtual TTextMetrics TextMetrics() = 0;
    virtual void IntersectClip(const TRect& r) = 0;
    virtual void RemoveClip() = 0;
    virtual void StretchDraw(const TRect& target, const TPicture& picture) = 0;
    // TextOut with a rim of another colour around the strokes: the text in the
    // rim colour at each of RimOffsets(width) first, then in the font colour.
    virtual void TextOutWithRim(int x, int y, const std::string& text, TColor rim, int width);

    // The height, at most Font.Height, at which text in the current face is at
    // most room pixels wide. Worked out once per face, text and room and kept
    // for the canvas's life: the same words are fitted square after square.
    int FittedHeight(const std::string& text, int room);

private:
    // Face name, height, bold, text, room; looked up without copying the texts.
    using TFitKey = std::tuple<std::string, int, bool, std::string, int>;
    using TFitKeyView = std::tuple<std::string_view, int, bool, std::string_view, int>;
    struct TFitKeyLess {
        using is_transparent = void;
        static TFitKeyView View(const TFitKeyView& key) { return key; }
        static TFitKeyView View(const TFitKey& key)
        {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key)};
        }
        template <class A, class B> bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
    };
    std::map<TFitKey, int, TFitKeyLess> fittedHeights_;
};

} // namespace rindo

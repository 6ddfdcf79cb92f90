// Fonts, their metrics and laid-out lines for one paint device, each made once
// per face, size and text and then kept: the renderer draws the same few fonts
// and words square after square, and building a font or shaping a word costs
// far more than drawing it.
#pragma once

#include "render/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

class QPaintDevice;

namespace rindo {

class TQtTextCache {
public:
    // A picture of a line with its rim, and where its top left lies from the
    // line's baseline origin.
    struct TStamp {
        QImage Image;
        QPoint Offset;
    };
    // A line in one face: its Unicode, its advance, and its glyphs placed on a
    // baseline at y = 0 (laid out the first time they are asked for), and its
    // rimmed pictures by colour, rim colour and rim width.
    struct TLine {
        QString Text;
        int Width = 0;
        std::optional<QList<QGlyphRun>> Glyphs;
        std::map<std::tuple<TColor, TColor, int>, TStamp> Rimmed;
    };
    struct TFace {
        QFont Font;
        QFontMetrics Metrics;
        TTextMetrics Cell;
        std::unordered_map<std::string, TLine> Lines;
    };

    // Measures for device; without one, for the screen.
    explicit TQtTextCache(const QPaintDevice* device = nullptr) : device_(device) {}
    TQtTextCache(const TQtTextCache&) = delete;
    TQtTextCache& operator=(const TQtTextCache&) = delete;

    // The face of the font's name, height and weight; colour and turn play no part.
    TFace& Face(const TFont& font);
    TLine& Line(TFace& face, const std::string& text);
    const QList<QGlyphRun>& Glyphs(const TFace& face, TLine& line) const;
    // The line drawn as TCanvas::TextOutWithRim draws it, onto a transparent picture.
    const TStamp& Rimmed(const TFace& face, TLine& line, TColor colour, TColor rim, int width) const;

private:
    // Face name, height, bold.
    using TKey = std::tuple<std::string, int, bool>;

    const QPaintDevice* device_;
    std::map<TKey, TFace, std::less<>> faces_;
    // The renderer asks for one face many times in a row.
    std::map<TKey, TFace, std::less<>>::iterator last_ = faces_.end();
};

} // namespace rindo

// Fonts of the canvas through Qt. Puzzle files name Windows faces ("Times New
// Roman CE", "Arial", "System"); missing faces fall back to metric-compatible
// installed ones, and a font's height is its character cell, as on the canvas.
#pragma once

#include "qt/QtTextCache.h"
#include "render/Canvas.h"
#include "render/TextMeasurer.h"

#include <QFont>
#include <QString>

namespace rindo {

// The installed family that stands in for a face name (code page 1250).
QString ResolveFontFamily(const std::string& name);

// A font whose ascent plus descent is font.Height pixels.
QFont MakeQFont(const TFont& font);

QString ToQString(const std::string& cp1250);

// Measures for the screen, keeping every font and width it worked out.
class TQtTextMeasurer : public TTextMeasurer {
public:
    TTextMetrics Metrics(const TFont& font) const override;
    int TextWidth(const TFont& font, const std::string& text) const override;

private:
    mutable TQtTextCache text_;
};

} // namespace rindo

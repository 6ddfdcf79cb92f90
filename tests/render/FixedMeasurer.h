// Text measurements for metafile tests: ascent four fifths of the height, every
// character half the height wide.
#pragma once

#include "render/TextMeasurer.h"

namespace rindo::test {

class FixedMeasurer : public TTextMeasurer {
public:
    TTextMetrics Metrics(const TFont& font) const override { return {font.Height, font.Height * 4 / 5, 0}; }
    int TextWidth(const TFont& font, const std::string& text) const override
    {
        return int(text.size()) * font.Height / 2;
    }
};

} // namespace rindo::test

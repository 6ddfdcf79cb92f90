// Font measurements for canvases that do not lay out text themselves (the
// metafile writer): the reader of the file draws the text, but the renderer
// needs ascent and line height to place it.
#pragma once

#include "render/Canvas.h"

#include <string>

namespace rindo {

class TTextMeasurer {
public:
    virtual ~TTextMeasurer() = default;
    virtual TTextMetrics Metrics(const TFont& font) const = 0;
    virtual int TextWidth(const TFont& font, const std::string& text) const = 0;
};

} // namespace rindo

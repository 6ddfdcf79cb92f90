// Arrow-style sections drawn into small pictures, for the settings dialog and
// the arrow-style editor.
#pragma once

#include "render/ArrowStyle.h"
#include "render/Canvas.h"

#include <string>

class QPainter;

namespace rindo {

class TRenderer;

// Runs section of style on the painter with the square size cellSize (the
// renderer's line widths at that size; its own size is kept) and the origin
// (x, y), in pen colour pen.
TArrowRun DrawStyleSection(QPainter& painter, TRenderer& renderer, const std::string& style,
                           const std::string& section, int cellSize, int x, int y, bool swap, bool mirror,
                           TColor pen);

} // namespace rindo

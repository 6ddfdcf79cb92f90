// The cursor of the grid view: the selection rectangle, the direction box of
// the cursor square and the scroll triangles, all drawn in XOR so that they
// keep the squares beneath them readable.
#pragma once

#include "render/Canvas.h"

namespace rindo {

class TRindo;

inline constexpr TColor CursorPenColor = 4190327;   // 3FF077
inline constexpr TColor ScrollBrushColor = 2047871; // 1F3F7F

// The whole overlay for a view of viewWidth × viewHeight pixels and squares of cellSize.
void DrawCursorOverlay(TCanvas& canvas, const TRindo& rindo, int cellSize, int viewWidth, int viewHeight);
void DrawSelection(TCanvas& canvas, const TRindo& rindo, int cellSize);

} // namespace rindo

// How much of the screen the grid view takes.
#pragma once

namespace rindo {

struct TViewSize {
    int width;
    int height;
};

// Whole squares within the screen width less 160 pixels (but at least 104
// pixels where the width is not a whole number of squares) and nine tenths
// of the screen height (at least one square), or the whole puzzle when that
// is smaller.
TViewSize ViewSizeFor(int screenWidth, int screenHeight, int cellSize, int puzzleWidth, int puzzleHeight);

} // namespace rindo

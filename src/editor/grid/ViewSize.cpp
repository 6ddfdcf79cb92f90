/*
 * Computes the grid view's pixel size from the screen size, rounded to whole squares and capped at
 * the puzzle's own size.
 */
#include "editor/grid/ViewSize.h"

#include <algorithm>

namespace rindo {

TViewSize ViewSizeFor(int screenWidth, int screenHeight, int cellSize, int puzzleWidth, int puzzleHeight)
{
    const int c = cellSize;
    int width = screenWidth - 160;
    int height = screenHeight - screenHeight / 10;
    if (width % c != 0) {
        int n = width / c;
        // For example, cell size 40 and width 100 give n = 2, which is raised to 3 because 80 <
        // 104, so the width is 120.
        while (n * c < 104)
            ++n;
        width = n * c;
    }
    if (height % c != 0)
        height = std::max(1, height / c) * c;
    return {std::min(width, puzzleWidth * c), std::min(height, puzzleHeight * c)};
}

} // namespace rindo

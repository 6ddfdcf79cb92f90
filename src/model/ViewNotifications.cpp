#include "model/Rindo.h"

namespace rindo {

void TRindo::RedrawSquare(int x, int y)
{
    if (DrawEnabled && Listener && InGrid(x, y))
        Listener->RedrawSquare(x, y);
}

void TRindo::RedrawAround(int x, int y)
{
    RedrawSquare(x - 1, y);
    RedrawSquare(x + 1, y);
    RedrawSquare(x, y - 1);
    RedrawSquare(x, y + 1);
    RedrawSquare(x, y);
}

void TRindo::RedrawBlock(int x, int y, int wide, int high)
{
    for (int dy = 0; dy < high; ++dy)
        for (int dx = 0; dx < wide; ++dx)
            RedrawSquare(x + dx, y + dy);
}

void TRindo::ToggleCursor(bool scrollIntoView, bool refreshPalette)
{
    if (Listener)
        Listener->ToggleCursor(scrollIntoView, refreshPalette);
}

} // namespace rindo

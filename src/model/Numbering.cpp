#include "model/Rindo.h"

namespace rindo {

void TRindo::UpdateWordStarts(int x, int y)
{
    TNBetu* square = Inside(x, y) ? Letter(x, y) : nullptr;
    if (!square || square->Turn)
        return;
    square->AcrossStart = StartsAcross(x, y) && !EndsAcross(x, y);
    square->DownStart = StartsDown(x, y) && !EndsDown(x, y);
    if (square->Number != -1)
        square->Number = 0;
}

void TRindo::Renumber(int x, int y)
{
    if (Inside(x, y)) {
        if (x > 0)
            UpdateWordStarts(x - 1, y);
        if (x < Width - 1)
            UpdateWordStarts(x + 1, y);
        if (y > 0)
            UpdateWordStarts(x, y - 1);
        if (y < Height - 1)
            UpdateWordStarts(x, y + 1);
        UpdateWordStarts(x, y);
    }

    int counter = 0;
    for (int row = 0; row < Height; ++row)
        for (int col = 0; col < Width; ++col) {
            TNBetu* square = Letter(col, row);
            if (!square)
                continue;
            if (square->Turn && !IsBendCorner(col, row)) {
                square->Turn = 0;
                UpdateWordStarts(col, row);
            }
            if (square->Turn) {
                square->AcrossStart = 0;
                square->DownStart = 0;
                square->Number = -1;
            }
            if (square->Number == -1)
                continue;
            const int n = square->AcrossStart || square->DownStart ? ++counter : 0;
            if (square->Number != n) {
                square->Number = n;
                if (Listener && Listener->SquareVisible(col, row))
                    RedrawSquare(col, row);
            }
        }
}

} // namespace rindo

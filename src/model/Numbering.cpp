/*
 * Derives word-start flags from the shape of the grid and numbers the word starts.
 * WordStartsFromShape computes the flags, and UpdateWordStarts stores them on one square. Renumber
 * first refreshes the flags around a changed square. It then walks the grid in reading order,
 * clears turns that no longer sit at a bend corner, and numbers each square that starts a word.
 */
#include "model/Rindo.h"

namespace rindo {

bool TRindo::WordStartsFromShape(int x, int y, bool& across, bool& down) const
{
    const TNBetu* square = Inside(x, y) ? Letter(x, y) : nullptr;
    // Turning squares and squares outside the puzzle are not evaluated; returning false leaves
    // across and down untouched.
    if (!square || square->Turn)
        return false;
    // A square starts an across word only if it also does not end one there, so a lone square
    // between blocks gets no flag.
    across = StartsAcross(x, y) && !EndsAcross(x, y);
    down = StartsDown(x, y) && !EndsDown(x, y);
    return true;
}

void TRindo::UpdateWordStarts(int x, int y)
{
    bool across = false, down = false;
    if (!WordStartsFromShape(x, y, across, down))
        return;
    TNBetu* square = Letter(x, y);
    square->AcrossStart = across;
    square->DownStart = down;
    // A number of -1 marks a square that takes no number and is kept as it is; any other number is
    // reset to 0 for Renumber to assign.
    if (square->Number != -1)
        square->Number = 0;
}

void TRindo::UpdateWordStartsAround(int x, int y)
{
    UpdateWordStarts(x - 1, y);
    UpdateWordStarts(x + 1, y);
    UpdateWordStarts(x, y - 1);
    UpdateWordStarts(x, y + 1);
    UpdateWordStarts(x, y);
}

void TRindo::Renumber(int x, int y)
{
    // Renumber(-1, -1) skips the local refresh and only renumbers.
    if (Inside(x, y))
        UpdateWordStartsAround(x, y);

    int counter = 0;
    for (int row = 0; row < Height; ++row)
        for (int col = 0; col < Width; ++col) {
            TNBetu* square = Letter(col, row);
            if (!square)
                continue;
            if (square->Turn && !IsBendCorner(col, row)) {
                square->Turn = 0;
                UpdateWordStarts(col, row);
                TouchAround(col, row); // the mark of a bend reaches into the neighbours
            }
            if (square->Turn) {
                square->AcrossStart = 0;
                square->DownStart = 0;
                square->Number = -1;
            }
            // Squares marked -1 take no number and leave the counter as it is.
            if (square->Number == -1)
                continue;
            // Numbers run 1, 2, 3 over the word starts in reading order; other letter squares get
            // 0.
            const int n = square->AcrossStart || square->DownStart ? ++counter : 0;
            if (square->Number != n) {
                square->Number = n;
                Touch(col, row);
            }
        }
}

} // namespace rindo

/*
 * Reads a slot's squares as pattern text and finds where a crossing word meets a slot. Both count
 * a two-character square as two places, so the positions SharedLetter gives index the text
 * ReadSquares builds.
 */
#include "fill/FillSlot.h"

#include <algorithm>

namespace rindo {

void ReadSquares(const TSquares& squares, std::string& text)
{
    text.clear();
    for (const TNBetu* square : squares) {
        text += square->Letter == ' ' ? '?' : square->Letter;
        if (square->Letter2 != 0)
            text += square->Letter2 == ' ' ? '?' : square->Letter2;
    }
}


int SharedLetter(const TSquares& slot, const TSquares& crossing)
{
    int shared = -1, letter = 0;
    for (const TNBetu* square : slot) {
        if (std::find(crossing.begin(), crossing.end(), square) != crossing.end()) {
            if (shared >= 0 || square->Letter2 != 0)
                return -1;
            shared = letter;
        }
        // Example: squares A, a two-character square, then D, with the crossing holding D, gives 0
        // + 1 + 2 = 3.
        letter += square->Letter2 != 0 ? 2 : 1;
    }
    return shared;
}

} // namespace rindo

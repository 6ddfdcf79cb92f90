// The six arrows a clue square can carry: where each one points and when its
// target starts a word it can define.
#pragma once

#include <array>
#include <cstdint>

namespace rindo {

class TRindo;

struct TArrowRule {
    uint8_t Bit;          // in TClueSquare::Arrows
    int Dx, Dy;           // the target square, relative to the clue square
    bool Across;          // the word runs across from the target, else down
    bool NeedsTwoSquares; // a bent arrow needs a word that goes on past the target
};

// In bit order: up-right, right, down-right, left-down, right-down, down.
inline constexpr std::array<TArrowRule, 6> ArrowRules = {{
    {1, 0, -1, true, true},
    {2, 1, 0, true, false},
    {4, 0, 1, true, true},
    {8, -1, 0, false, true},
    {16, 1, 0, false, true},
    {32, 0, 1, false, false},
}};

// Whether the arrow of the clue square (x, y) points at a word it can define.
bool ArrowTargetValid(const TRindo& rindo, int x, int y, const TArrowRule& rule);

} // namespace rindo

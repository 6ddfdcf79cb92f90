// Where a square lies: column x and row y from 0, with a ring of margin
// squares two squares wide around the puzzle, all inside one range of slots.
#pragma once

#include <cstdint>

namespace rindo {

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

inline constexpr int MinGridIndex = -2;
inline constexpr int MaxGridIndex = 52;

inline bool InSlotRange(int x, int y)
{
    return x >= MinGridIndex && y >= MinGridIndex && x <= MaxGridIndex && y <= MaxGridIndex;
}

} // namespace rindo

/*
 * Holds a set of squares as one bit per grid slot. Add silently drops coordinates outside the slot
 * range, and Contains reports false for them, so AddAround at the border adds only the neighbours
 * that exist.
 */
#include "model/SquareRegion.h"

namespace rindo {

void TSquareRegion::Add(int x, int y)
{
    if (InSlotRange(x, y))
        squares_.set(Index(x, y));
}

void TSquareRegion::AddAround(int x, int y)
{
    Add(x, y);
    Add(x - 1, y);
    Add(x + 1, y);
    Add(x, y - 1);
    Add(x, y + 1);
}

bool TSquareRegion::Contains(int x, int y) const
{
    return InSlotRange(x, y) && squares_.test(Index(x, y));
}

std::vector<TPoint> TSquareRegion::Squares() const
{
    // Scans every slot, so its cost is the same however few squares are set.
    std::vector<TPoint> points;
    for (int y = MinGridIndex; y <= MaxGridIndex; ++y)
        for (int x = MinGridIndex; x <= MaxGridIndex; ++x)
            if (squares_.test(Index(x, y)))
                points.push_back({x, y});
    return points;
}

} // namespace rindo

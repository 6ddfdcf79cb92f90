// A set of squares: what an edit, an undo or a redo changed, as the views are
// told it. Squares outside the grid's slots are never part of it.
#pragma once

#include "model/GridCoordinates.h"

#include <bitset>
#include <vector>

namespace rindo {

class TSquareRegion {
public:
    void Add(int x, int y);
    // The square and its four neighbours.
    void AddAround(int x, int y);

    bool Contains(int x, int y) const;
    bool Empty() const { return squares_.none(); }
    // Row by row, left to right.
    std::vector<TPoint> Squares() const;

private:
    static constexpr int Side = MaxGridIndex - MinGridIndex + 1;
    static size_t Index(int x, int y) { return size_t(y - MinGridIndex) * Side + size_t(x - MinGridIndex); }

    std::bitset<Side * Side> squares_;
};

} // namespace rindo

// The crossings of fill slots: which position of one slot shares an empty
// square with which position of another.
#pragma once

#include "fill/FillSlot.h"

#include <vector>

namespace rindo {

struct TSlotLink {
    int position;
    int other;
    int otherPosition;
    int edge; // the same number on both sides of a crossing
    int id;   // of this side alone: 2 * edge for one side, 2 * edge + 1 for the other
};

struct TSlotLinks {
    std::vector<std::vector<TSlotLink>> bySlot;
    int edgeCount = 0;
};

// Only empty squares link slots: a letter already in the grid is part of both
// patterns from the start.
TSlotLinks LinkSlots(const std::vector<TFillSlot>& slots);

} // namespace rindo

// Gathering the word slots of an automatic fill: the slot at the cursor and
// every slot connected to it through empty squares.
#pragma once

#include "fill/FillResult.h"
#include "fill/FillSlot.h"
#include "model/Rindo.h"

#include <string>
#include <vector>

namespace rindo {

// The squares of the word that starts at (x, y), as ReadWord walks them.
std::vector<TPoint> WordSquares(const TRindo& r, int x, int y, int direction);
// ReadAcrossWord (direction 0) or ReadDownWord (1).
std::string ReadWordAt(const TRindo& r, int x, int y, int direction);

// Collects the slot starting at (x, y) and, through the crossing words that
// hold empty squares, the slots connected to it, in the order found. Slots
// shorter than shortestSlot are gathered too, but their empty squares no
// longer count as empty: a word whose only empty squares lie in short slots is
// not gathered. The grid is unchanged afterwards.
std::vector<TFillSlot> CollectSlots(TRindo& r, int direction, int x, int y, int shortestSlot);
// Collects, as CollectSlots does, every slot of the grid that holds an empty
// square; the word at first comes first when given, empty squares or not.
std::vector<TFillSlot> CollectGridSlots(TRindo& r, int shortestSlot, const TSlotStart* first);

// The share of a pattern's characters that are letters: everything but "?"
// and the mark of a short slot's square; 1 for an empty pattern.
double FilledRatio(const std::string& pattern);

} // namespace rindo

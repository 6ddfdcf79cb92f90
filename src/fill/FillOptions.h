// The options of one automatic fill run; they stay constant while it runs.
#pragma once

#include <cstdint>

namespace rindo {

enum class TDifficultyOrder : uint8_t {
    Easy,    // difficulty 0 first, then 1, ... 9
    Average, // any difficulty in one pass
    Hard,    // difficulty 9 first, down to 0
};

enum class TFillStrategy : uint8_t {
    Classic, // depth first in the order of the slots' letters, scanning the word indexes
    Strong,  // candidate sets kept arc consistent, restarts and backjumping
};

inline constexpr int MinShortestSlot = 2;
inline constexpr int MaxShortestSlot = 25;

struct TFillOptions {
    bool sortBySaturation = true; // fill next the slot with the largest share of letters
    bool randomStart = true;      // start each scan of the index at a random record
    bool withDefinitionOnly = false;
    bool wholeHeadwordsOnly = false;
    bool accentExact = false;
    bool cicamica = false;
    TDifficultyOrder order = TDifficultyOrder::Average;
    int shortestSlot = MinShortestSlot; // slots with fewer squares are neither filled nor tested
    TFillStrategy strategy = TFillStrategy::Classic;
};

} // namespace rindo

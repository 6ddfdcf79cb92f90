// The counters an automatic fill run keeps for the progress display. The run
// writes them, the interface only reads them, from any thread; they order
// nothing else, so the busiest ones are stored relaxed.
#pragma once

#include <atomic>
#include <cstdint>

namespace rindo {

struct TFillProgress {
    std::atomic<int> scanPercent{0};     // of the word index of the slot being filled, 0..100
    std::atomic<int> currentDepth{0};    // slots filled on the current branch
    std::atomic<int> bestDepth{0};       // the deepest fill reached
    std::atomic<int> slotCount{0};       // denominator of the two depths
    std::atomic<int64_t> checkScanned{0}; // records of the latest forward check
    std::atomic<int64_t> checkTotal{100};

    void Reset()
    {
        scanPercent = 0;
        currentDepth = 0;
        bestDepth = 0;
        slotCount = 0;
        checkScanned = 0;
        checkTotal = 100;
    }
};

} // namespace rindo

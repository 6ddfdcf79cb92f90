// Whether the grid can still be filled, as the strong fill sees it after
// propagation: every slot with its candidates left, the slots left with none
// and their empty squares, where no letter can go.
#pragma once

#include "fill/FillOptions.h"
#include "fill/FillResult.h"
#include "fill/LexiconLimits.h"
#include "model/Rindo.h"

#include <atomic>
#include <optional>
#include <vector>

namespace rindo {

class TGDB;
class TStrongFill;

struct TSlotReport {
    TSlotStart start;
    int length = 0;
    int candidates = 0;         // after propagation
    std::vector<TPoint> squares; // in the word's order
};

struct TFeasibility {
    std::vector<TSlotReport> wordSlots; // every slot of the grid that holds an empty square
    std::vector<TPoint> deadSquares; // the empty squares of the slots with no candidate
    bool Impossible() const { return !deadSquares.empty(); }
};

// What a surveyed fill knows of r's grid.
TFeasibility FeasibilityOf(const TRindo& r, const TStrongFill& fill);

// Surveys r's whole grid with the fill's options and limits; the grid is
// unchanged afterwards. Nothing when stopped.
std::optional<TFeasibility> SurveyGrid(TRindo& r, const TGDB& gdb, const TFillOptions& options,
                                       const TLexiconLimits& limits, const std::atomic<bool>& stop);

} // namespace rindo

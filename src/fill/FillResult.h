// The end of an automatic fill run: the deepest fill found, written into the
// puzzle as one undo step with a definition for every word, and the message
// that tells the user how the run ended.
#pragma once

#include "base/LanguageTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rindo {

class TGDB;
class TRindo;

enum class TFillOutcome {
    Complete,  // every slot filled
    Stopped,   // stopped by the user
    Exhausted, // every candidate of the first slot tried
    Impossible, // a slot has no candidate at all, whatever the other slots hold
};

// How much work a run did, for the statistics of the command line.
struct TFillStats {
    int64_t nodes = 0;      // words placed
    int64_t backtracks = 0; // placements taken back because nothing fitted below them
    int64_t restarts = 0;
};

struct TPlacedWord {
    int x = 0; // first square of the slot
    int y = 0;
    int direction = 0;
    std::string word;
    int lexicon = 0;
    uint32_t offset = 0;
    bool wholeHeadword = false;
    int difficulty = 10;
};

// The first square of a slot and its direction (0 across, 1 down).
struct TSlotStart {
    int x = 0;
    int y = 0;
    int direction = 0;
    bool operator==(const TSlotStart&) const = default;
};

struct TFillResult {
    TFillOutcome outcome = TFillOutcome::Exhausted;
    int slotCount = 0;
    // The deepest fill reached, in the order its words were placed.
    std::vector<TPlacedWord> best;
    TFillStats stats;
    // The first square and direction of a slot that no word fits, whatever the
    // other slots hold, when the run found one: the strong fill before it
    // searches (outcome Impossible), the classic one when no word of the slot
    // it starts with leaves its crossing words fillable.
    std::optional<TSlotStart> unfillableSlot;
    // The lexicons whose minimum share the fill falls short of (bit L for lexicon L).
    uint32_t unmetMinimumShares = 0;
};

// Writes the words of the best fill with their definitions (stored in each
// slot's first square) as one edit: one undo step, which like every change
// discards the redo log. Nothing is written for an empty fill.
void WriteBestFill(TRindo& r, TGDB& gdb, const TFillResult& result);

// The language texts of the message box that reports the outcome.
struct TFillMessage {
    Text text;
    Text caption;
};
TFillMessage FillOutcomeMessage(const TFillResult& result);

} // namespace rindo

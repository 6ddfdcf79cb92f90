// The end of an automatic fill run: the deepest fill found, written into the
// puzzle as one undo step with a definition for every word, and the message
// that tells the user how the run ended.
#pragma once

#include "base/LanguageTexts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rindo {

class TGDB;
class TRindo;

enum class TFillOutcome {
    Complete,  // every slot filled
    Stopped,   // stopped by the user
    Exhausted, // every candidate of the first slot tried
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

struct TFillResult {
    TFillOutcome outcome = TFillOutcome::Exhausted;
    int slotCount = 0;
    // The deepest fill reached, in the order its words were placed.
    std::vector<TPlacedWord> best;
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

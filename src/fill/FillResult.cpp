#include "fill/FillResult.h"

#include "fill/FillDefinition.h"
#include "model/Rindo.h"

namespace rindo {

void WriteBestFill(TRindo& r, TGDB& gdb, const TFillResult& result)
{
    if (result.best.empty())
        return;
    // Every word is recorded as a step of its own, then all of them are merged
    // into the step the fill began with.
    const int32_t firstStep = r.UndoCount;
    for (const TPlacedWord& w : result.best) {
        r.WriteWord(w.x, w.y, w.word, w.direction == 0 ? 1 : 0, w.direction == 0 ? 0 : 1, false);
        TCellBefore before = r.BeginChange(w.x, w.y, ckLetter);
        std::string& definition =
            w.direction == 0 ? r.Letter(w.x, w.y)->AcrossDefinition : r.Letter(w.x, w.y)->DownDefinition;
        definition = FormatFillDefinition(gdb, w.lexicon, w.offset, w.word, w.difficulty, w.wholeHeadword);
        r.RecordChange(1, w.x, w.y, std::move(before));
    }
    if (r.UndoCount > firstStep) {
        for (TChangeEntry& entry : r.UndoList)
            if (entry.Step > firstStep)
                entry.Step = firstStep;
        r.UndoCount = firstStep + 1;
    }
    r.ClearRedo();
}

TFillMessage FillOutcomeMessage(const TFillResult& result)
{
    const bool nothing = result.best.empty();
    switch (result.outcome) {
    case TFillOutcome::Complete:
        return {53, 54};
    case TFillOutcome::Stopped:
        return nothing ? TFillMessage{58, 58} : TFillMessage{55, 58};
    case TFillOutcome::Exhausted:
        break;
    }
    return nothing ? TFillMessage{57, 56} : TFillMessage{55, 54};
}

} // namespace rindo

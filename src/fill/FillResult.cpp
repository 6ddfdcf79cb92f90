/*
 * Turns a fill result into puzzle changes and a message. WriteBestFill writes each placed word and
 * its definition through one TEdit; FillOutcomeMessage picks texts by outcome and by whether any
 * word was placed.
 */
#include "fill/FillResult.h"

#include "fill/FillDefinition.h"
#include "model/Edit.h"

namespace rindo {

void WriteBestFill(TRindo& r, TGDB& gdb, const TFillResult& result)
{
    TEdit edit(r);
    for (const TPlacedWord& w : result.best) {
        r.WriteWord(w.x, w.y, w.word, w.direction == 0 ? 1 : 0, w.direction == 0 ? 0 : 1);
        const std::string definition =
            FormatFillDefinition(gdb, w.lexicon, w.offset, w.word, w.difficulty, w.wholeHeadword);
        // The definition goes into the slot's first square, in the across or down field according
        // to the direction.
        edit.Change<TNBetu>(w.x, w.y, [&](TNBetu& first) {
            (w.direction == 0 ? first.AcrossDefinition : first.DownDefinition) = definition;
        });
    }
}

TFillMessage FillOutcomeMessage(const TFillResult& result)
{
    const bool nothing = result.best.empty();
    switch (result.outcome) {
    case TFillOutcome::Complete:
        return {Text::EveryWordFilled, Text::AutomaticFillResult};
    case TFillOutcome::Stopped:
        return {nothing ? Text::FillStopped : Text::PartlyFilled, Text::FillStopped};
    case TFillOutcome::Exhausted:
    case TFillOutcome::Impossible:
        break;
    }
    // Exhausted and Impossible share these texts: no placed word means no solution, else a partial
    // fill.
    return nothing ? TFillMessage{Text::NoWordFits, Text::NoSolution}
                   : TFillMessage{Text::PartlyFilled, Text::AutomaticFillResult};
}

} // namespace rindo

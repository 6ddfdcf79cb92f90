/*
 * Turns a surveyed strong fill into a report: each slot's candidate count, start and squares, plus
 * the empty squares of slots left with no candidate. SurveyGrid builds a whole-grid fill with its
 * own random source and progress record and runs only its survey. It then reads the report off
 * that fill.
 */
#include "fill/GridFeasibility.h"

#include "fill/SlotCollection.h"
#include "fill/StrongFill.h"

#include <algorithm>

namespace rindo {

namespace {

bool Empty(const TNBetu& square)
{
    // A square counts as empty when either of its two characters is a space.
    return square.Letter == ' ' || square.Letter2 == ' ';
}

} // namespace

TFeasibility FeasibilityOf(const TRindo& r, const TStrongFill& fill)
{
    TFeasibility feasibility;
    const std::vector<TFillSlot>& slots = fill.Slots();
    for (int s = 0; s < int(slots.size()); ++s) {
        const TFillSlot& slot = slots[size_t(s)];
        TSlotReport& report = feasibility.wordSlots.emplace_back();
        report.start = {slot.x, slot.y, slot.direction};
        report.length = slot.length;
        report.candidates = fill.Candidates(s);
        report.squares = WordSquares(r, slot.x, slot.y, slot.direction);
        if (report.candidates > 0)
            continue;
        // A square shared by several dead slots is listed once, in the order first found.
        for (const TPoint& p : report.squares)
            if (Empty(*r.Letter(p.x, p.y)) &&
                std::find(feasibility.deadSquares.begin(), feasibility.deadSquares.end(), p) ==
                    feasibility.deadSquares.end())
                feasibility.deadSquares.push_back(p);
    }
    return feasibility;
}

std::optional<TFeasibility> SurveyGrid(TRindo& r, const TGDB& gdb, const TFillOptions& options,
                                       const TLexiconLimits& limits, const std::atomic<bool>& stop)
{
    TFillRandom random;
    TFillProgress progress;
    TStrongFill fill(r, gdb, options, limits, random, stop, progress, TFillScope::WholeGrid);
    // A false survey gives no report.
    if (!fill.Survey())
        return std::nullopt;
    return FeasibilityOf(r, fill);
}

} // namespace rindo

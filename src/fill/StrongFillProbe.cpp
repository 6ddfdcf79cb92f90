// Asking the strong fill about the grid as it stands: the survey of every
// slot, the judgement of one word in one slot, and a full fill of the grid.
#include "fill/StrongFill.h"

namespace rindo {

bool TStrongFill::Survey()
{
    survey_ = true;
    Prepare();
    survey_ = false;
    return !stop_;
}

TWordVerdict TStrongFill::Judge(int slot, std::string_view word, TClock::time_point fillUntil)
{
    // A grid that has lost a slot already cannot be solved; the word is still
    // judged by what it takes from the others.
    bool lostSlot = false;
    for (int s = 0; s < int(slots_.size()); ++s)
        lostSlot |= domains_.Count(s) == 0;
    const TMark mark = Mark();
    TWordVerdict verdict = TWordVerdict::Doomed;
    if (Assume(slot, word)) {
        verdict = TWordVerdict::Consistent;
        if (!lostSlot && TClock::now() < fillUntil) {
            deadline_ = fillUntil;
            const TStep step = Restarts();
            deadline_ = TClock::time_point::max();
            if (step == TStep::Solved)
                verdict = TWordVerdict::Fillable;
            else if (step == TStep::Failed)
                verdict = TWordVerdict::Doomed;
        }
    }
    Undo(mark);
    return verdict;
}

bool TStrongFill::Assume(int slot, std::string_view word)
{
    const TLengthTable& table = *tableOf_[size_t(slot)];
    if (int(word.size()) != table.Length() || domains_.Count(slot) == 0)
        return false;
    for (int p = 0; p < table.Length(); ++p) {
        const uint64_t* fitting = table.Fitting(p, uint8_t(word[size_t(p)]));
        if (!fitting)
            return false;
        domains_.Keep(slot, fitting);
    }
    if (domains_.Count(slot) == 0)
        return false;
    Enqueue(slot);
    return Propagate(0) < 0;
}

TFillOutcome TStrongFill::Solve(TClock::time_point until)
{
    for (int s = 0; s < int(slots_.size()); ++s)
        if (domains_.Count(s) == 0)
            return TFillOutcome::Impossible;
    deadline_ = until;
    const TStep step = Restarts();
    deadline_ = TClock::time_point::max();
    return step == TStep::Solved   ? TFillOutcome::Complete
           : step == TStep::Failed ? TFillOutcome::Exhausted
                                   : TFillOutcome::Stopped;
}

} // namespace rindo

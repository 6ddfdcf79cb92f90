/*
 * Fills slots by a backtracking search with restarts. Run calls Prepare; a non-negative result
 * names a slot to report as unfillable, otherwise Restarts repeats Search under a failure budget
 * that grows along the Luby sequence. Search takes the free slot with the fewest candidates per
 * unit of crossing weight and tries its candidates best score first. On failure it jumps back past
 * levels that played no part in the conflict. A candidate's score adds tiered preferences to the
 * logarithms of how many candidates it leaves each free crossing.
 */
#include "fill/StrongFill.h"

#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rindo {

namespace {

// Failures allowed in the shortest run; the runs get 1 1 2 1 1 2 4 ... times as many.
constexpr int64_t RestartUnit = 64;
// How far the random part of a candidate's score may move it: a factor of e
// in the product of the candidates it leaves.
constexpr double ScoreNoise = 1.0;
// Steps of the preferences that come before the score: a lexicon still short
// of its minimum share, then the difficulty order.
constexpr double ShareStep = 1e9;
constexpr double DifficultyStep = 1e7;
// Each letter outside its cicamica set lowers a score by this much, one step below the difficulty
// order.
constexpr double CicamicaStep = 1e4;
// Used in place of the logarithm of zero for a letter that leaves a crossing no candidate.
constexpr double NoCandidateLeft = -1e9;

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ..., i from 1.
int64_t Luby(int64_t i)
{
    // Example i = 5: k = 3 (7 ≥ 5) is not exact, so i becomes 5 - 3 = 2. Then k = 2 is not exact,
    // so i becomes 1, and k = 1 is exact, returning 1, the fifth term.
    for (;;) {
        int k = 1;
        while ((int64_t(1) << k) - 1 < i)
            ++k;
        if ((int64_t(1) << k) - 1 == i)
            return int64_t(1) << (k - 1);
        i -= (int64_t(1) << (k - 1)) - 1;
    }
}

} // namespace

TStrongFill::TStrongFill(TRindo& r, const TGDB& gdb, const TFillOptions& options, const TLexiconLimits& limits,
                         TFillRandom& random, const std::atomic<bool>& stop, TFillProgress& progress,
                         TFillScope scope)
    : r_(r), gdb_(gdb), options_(options), limits_(limits), random_(random), stop_(stop), progress_(progress),
      scope_(scope), images_(gdb), letters_(r)
{
}

TFillResult TStrongFill::Run()
{
    const int impossible = Prepare();
    TFillResult result;
    result.outcome = TFillOutcome::Stopped;
    result.slotCount = int(slots_.size());
    progress_.slotCount = result.slotCount;
    // Only the unfillable slot is reported; no search runs.
    if (impossible >= 0) {
        const TFillSlot& s = slots_[size_t(impossible)];
        result.outcome = TFillOutcome::Impossible;
        result.unfillableSlot = TSlotStart{s.x, s.y, s.direction};
        return result;
    }
    // A stop before searching leaves the outcome Stopped with no words.
    if (stop_)
        return result;
    const TStep step = Restarts();
    result.outcome = step == TStep::Solved  ? TFillOutcome::Complete
                     : step == TStep::Stop ? TFillOutcome::Stopped
                                           : TFillOutcome::Exhausted;
    // Without a solution, the deepest partial fill reached is returned.
    result.best = step == TStep::Solved ? solution_ : best_;
    result.stats = stats_;
    if (step == TStep::Solved)
        result.unmetMinimumShares = UnmetMinimumShares(result.best);
    return result;
}

TStrongFill::TStep TStrongFill::Restarts()
{
    TStep step = TStep::Solved;
    // With no slots the fill counts as solved at once.
    if (!slots_.empty())
        for (int64_t run = 1;; ++run) {
            // Example: run 3 allows 2 * 64 = 128 failures before the next restart.
            failureBudget_ = Luby(run) * RestartUnit;
            // Fresh tie breaks, random in [0, 2^20) when randomStart is set, give each run its own
            // slot order among equal keys.
            for (double& t : tieBreak_)
                t = options_.randomStart ? random_.Below(1 << 20) : 0;
            TLevelSet conflict = conflicts_.Empty();
            step = Search(1, conflict);
            if (step != TStep::Restart)
                break;
            ++stats_.restarts;
        }
    return step;
}

// conflict receives the set of levels blamed for a failure.
TStrongFill::TStep TStrongFill::Search(int level, TLevelSet& conflict)
{
    if (stop_ || TimeUp())
        return TStep::Stop;
    const int x = ChooseSlot();
    // A negative result means no free slot is left: every slot holds a word.
    if (x < 0) {
        solution_ = PlacedWords();
        return TStep::Solved;
    }
    auto candidates = OrderCandidates(x);
    // Why x has only these candidates, and why each of them failed.
    TLevelSet culprits = conflicts_.Of(x);
    const size_t total = candidates.size();
    while (!candidates.empty()) {
        if (stop_ || TimeUp())
            return TStep::Stop;
        // Share of x's candidates tried so far.
        progress_.scanPercent.store(int((total - candidates.size()) * 100 / total), std::memory_order_relaxed);
        // The heap's top is the highest (score, record) pair; equal scores go larger record first.
        std::pop_heap(candidates.begin(), candidates.end());
        const uint32_t record = candidates.back().second;
        candidates.pop_back();
        // The mark taken before Place is what Undo returns to once the trial ends.
        const TMark mark = Mark();
        ++stats_.nodes;
        const int wiped = Place(level, x, record);
        TStep step = TStep::Failed;
        TLevelSet below = conflicts_.Empty();
        // A non-negative Place result names a slot whose conflict levels become the blame;
        // otherwise the search goes one level deeper.
        if (wiped >= 0) {
            below = conflicts_.Of(wiped);
        } else {
            progress_.currentDepth.store(level, std::memory_order_relaxed);
            // best_ tracks the deepest level reached over all runs.
            if (level > int(best_.size()))
                KeepBestFill(level);
            step = Search(level + 1, below);
        }
        Undo(mark);
        Unplace(x, record);
        // Solved, Stop and Restart pass straight up without trying more candidates.
        if (step != TStep::Failed)
            return step;
        ++stats_.backtracks;
        // The budget is spent per backtrack, anywhere in the run's tree.
        if (--failureBudget_ < 0)
            return TStep::Restart;
        if (!HasLevel(below, level)) {
            // This placement played no part: jump over the level.
            conflict = std::move(below);
            return TStep::Failed;
        }
        // Blame from every failed candidate builds up in culprits.
        for (size_t i = 0; i < culprits.size(); ++i)
            culprits[i] |= below[i];
    }
    // This level's own bit is cleared before handing the blame up, so callers see only earlier
    // levels: level 70 clears bit 6 of word 1.
    culprits[size_t(level) / 64] &= ~(uint64_t(1) << (level % 64));
    conflict = std::move(culprits);
    return TStep::Failed;
}

// Example: 20 candidates with free crossings weighing 2 and 3 give key 4, which beats 10
// candidates with weight 1 (key 10). Equal keys go to the smaller tie break, then the lower index.
int TStrongFill::ChooseSlot()
{
    int chosen = -1;
    double chosenKey = 0, chosenTie = 0;
    for (int s = 0; s < int(slots_.size()); ++s) {
        if (placedRecord_[size_t(s)] != NotPlaced)
            continue;
        double failures = 0;
        for (const TSlotLink& link : links_.bySlot[size_t(s)])
            if (placedRecord_[size_t(link.other)] == NotPlaced)
                failures += weight_[size_t(link.edge)];
        // A slot no free slot crosses can wait: any of its candidates will do.
        const double key = double(domains_.Count(s)) / (failures > 0 ? failures : 1e-3);
        const double tie = tieBreak_[size_t(s)];
        if (chosen < 0 || key < chosenKey || (key == chosenKey && tie < chosenTie)) {
            chosen = s;
            chosenKey = key;
            chosenTie = tie;
        }
    }
    return chosen;
}

std::vector<std::pair<double, uint32_t>> TStrongFill::OrderCandidates(int slot)
{
    const TLengthTable& table = *tableOf_[size_t(slot)];
    // For each position that a free slot crosses, the logarithm of how many
    // candidates each letter there leaves that slot.
    std::vector<std::pair<int, std::array<double, 256>>> leaves;
    for (const TSlotLink& link : links_.bySlot[size_t(slot)]) {
        if (placedRecord_[size_t(link.other)] != NotPlaced)
            continue;
        const TLengthTable& other = *tableOf_[size_t(link.other)];
        auto& [position, score] = leaves.emplace_back(link.position, std::array<double, 256>{});
        for (uint8_t b : table.Letters(position)) {
            const uint64_t* fitting = other.Fitting(link.otherPosition, b);
            // How many of the crossing slot's current candidates fit letter b at the shared
            // position.
            const int left = fitting ? CountCommonBits(domains_.Bits(link.other), fitting, other.Words()) : 0;
            // Example: a letter leaving 100 candidates adds log 100 ≈ 4.6, one leaving 10 adds ≈
            // 2.3.
            score[b] = left > 0 ? std::log(double(left)) : NoCandidateLeft;
        }
    }
    const TCostTables* costs = CicamicaCosts(slot);
    // The noise is at most 1 in total: a draw in [0, 2^20) scaled by 1 / 2^20.
    const double noise = options_.randomStart ? ScoreNoise / double(1 << 20) : 0;
    std::vector<std::pair<double, uint32_t>> candidates;
    candidates.reserve(size_t(domains_.Count(slot)));
    ForEachBit(domains_.Bits(slot), domains_.Words(slot), [&](uint32_t record) {
        double score = Preference(record, table, costs);
        for (const auto& [position, left] : leaves)
            score += left[table.LetterAt(record, position)];
        if (noise > 0)
            score += noise * random_.Below(1 << 20);
        candidates.emplace_back(score, record);
    });
    std::make_heap(candidates.begin(), candidates.end());
    return candidates;
}

const TCostTables* TStrongFill::CicamicaCosts(int slot)
{
    if (!options_.cicamica)
        return nullptr;
    const TFillSlot& s = slots_[size_t(slot)];
    const std::string pattern = r_.WordPattern(s.direction, s.x, s.y, true);
    // Costs are used only when the compiled pattern is as long as the slot; otherwise no cicamica
    // term applies.
    return gdb_.CompilePattern(pattern, costs_, options_.accentExact, true) == s.length ? &costs_ : nullptr;
}

double TStrongFill::Preference(uint32_t record, const TLengthTable& table, const TCostTables* costs) const
{
    const uint8_t* r = table.Image().Record(record);
    const int lexicon = RecordLexicon(r, table.Length());
    const int difficulty = r[0] & WordDifficultyMask;
    double preference = 0;
    // Example: 20 slots with 3 words of the lexicon placed is 15%; a minShare of 20 adds
    // ShareStep.
    if (limits_.weights[size_t(lexicon)].minShare > placed_[size_t(lexicon)] * 100.0 / double(slots_.size()))
        preference += ShareStep;
    // A word without a difficulty is welcome in every pass of an ordered fill.
    if (difficulty != NoDifficulty && options_.order == TDifficultyOrder::Easy)
        preference -= DifficultyStep * difficulty;
    // Example: in a Hard fill, difficulty 2 costs 7 steps and difficulty 9 none.
    if (difficulty != NoDifficulty && options_.order == TDifficultyOrder::Hard)
        preference -= DifficultyStep * (9 - difficulty);
    // A letter outside its set costs 1; a fixed letter fits by now, or costs nothing.
    for (size_t p = 0; costs && p < costs->size(); ++p)
        if ((*costs)[p][table.LetterAt(record, int(p))] == CostOutsideSet)
            preference -= CicamicaStep;
    return preference;
}

int TStrongFill::Lexicon(int slot, uint32_t record) const
{
    const TLengthTable& table = *tableOf_[size_t(slot)];
    return RecordLexicon(table.Image().Record(record), table.Length());
}

void TStrongFill::KeepBestFill(int depth)
{
    // Snapshot of every word placed so far, kept when the search goes deeper than before.
    best_ = PlacedWords();
    progress_.bestDepth = depth;
}

std::vector<TPlacedWord> TStrongFill::PlacedWords() const
{
    std::vector<TPlacedWord> words;
    // Words come out in the order they were placed.
    for (int s : placedOrder_) {
        const TFillSlot& slot = slots_[size_t(s)];
        const TLengthTable& table = *tableOf_[size_t(s)];
        const uint32_t record = placedRecord_[size_t(s)];
        const uint8_t* r = table.Image().Record(record);
        words.push_back({slot.x, slot.y, slot.direction, std::string(table.Image().Word(record)),
                         RecordLexicon(r, table.Length()), RecordOffset(r, table.Length()),
                         (r[0] & WordWholeHeadword) != 0, r[0] & WordDifficultyMask});
    }
    return words;
}

uint32_t TStrongFill::UnmetMinimumShares(const std::vector<TPlacedWord>& words) const
{
    std::array<int, MaxLexicons> count{};
    for (const TPlacedWord& w : words)
        ++count[size_t(w.lexicon)];
    // The max keeps the division away from zero when there are no slots.
    const double slots = double(std::max<size_t>(slots_.size(), 1));
    uint32_t unmet = 0;
    // Bit L is set when lexicon L's share stays below its minimum: 1 word of 10 slots is 10%,
    // short of a minShare of 15.
    for (int l = 0; l < MaxLexicons; ++l)
        if (limits_.weights[size_t(l)].minShare > count[size_t(l)] * 100.0 / slots)
            unmet |= uint32_t(1) << l;
    return unmet;
}

} // namespace rindo

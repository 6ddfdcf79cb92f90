#include "fill/StrongFill.h"

#include "fill/SlotCollection.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace rindo {

namespace {

constexpr uint32_t NotPlaced = std::numeric_limits<uint32_t>::max();
// Failures allowed in the shortest run; the runs get 1 1 2 1 1 2 4 ... times as many.
constexpr int64_t RestartUnit = 64;
// Below this many candidates the letters of a slot are read record by record.
constexpr int FewCandidates = 64;
// How far the random part of a candidate's score may move it: a factor of e
// in the product of the candidates it leaves.
constexpr double ScoreNoise = 1.0;
// Steps of the preferences that come before the score: a lexicon still short
// of its minimum share, then the difficulty order.
constexpr double ShareStep = 1e9;
constexpr double DifficultyStep = 1e7;
constexpr double CicamicaStep = 1e4;
constexpr double NoCandidateLeft = -1e9;

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ..., i from 1.
int64_t Luby(int64_t i)
{
    for (;;) {
        int k = 1;
        while ((int64_t(1) << k) - 1 < i)
            ++k;
        if ((int64_t(1) << k) - 1 == i)
            return int64_t(1) << (k - 1);
        i -= (int64_t(1) << (k - 1)) - 1;
    }
}

TLetterMatches LetterMatches(const TGDB& gdb, bool accentExact)
{
    TLetterMatches matches{};
    TCostTables tables;
    for (int c = 0; c < 256; ++c) {
        const std::string letter(1, char(c));
        // Pattern syntax is no letter of the grid; such a byte fits only itself.
        if (letter.find_first_of("?[]") != std::string::npos ||
            gdb.CompilePattern(letter, tables, accentExact, false) != 1) {
            matches[size_t(c)].set(size_t(c));
            continue;
        }
        for (int b = 0; b < 256; ++b)
            if (tables[0][size_t(b)] == 0)
                matches[size_t(c)].set(size_t(b));
    }
    return matches;
}

} // namespace

TStrongFill::TStrongFill(TRindo& r, const TGDB& gdb, const TFillOptions& options, const TLexiconLimits& limits,
                         TFillRandom& random, const std::atomic<bool>& stop, TFillProgress& progress)
    : r_(r), gdb_(gdb), options_(options), limits_(limits), random_(random), stop_(stop), progress_(progress),
      images_(gdb), letters_(r)
{
}

TFillResult TStrongFill::Run()
{
    const int impossible = Prepare();
    TFillResult result;
    result.outcome = TFillOutcome::Stopped;
    result.slotCount = int(slots_.size());
    progress_.slotCount = result.slotCount;
    if (impossible >= 0) {
        const TFillSlot& s = slots_[size_t(impossible)];
        result.outcome = TFillOutcome::Impossible;
        result.impossibleSlot.x = s.x;
        result.impossibleSlot.y = s.y;
        result.impossibleSlot.direction = s.direction;
        return result;
    }
    if (stop_)
        return result;
    TStep step = TStep::Solved;
    if (!slots_.empty())
        for (int64_t run = 1;; ++run) {
            failureBudget_ = Luby(run) * RestartUnit;
            for (double& t : tieBreak_)
                t = options_.randomStart ? random_.Below(1 << 20) : 0;
            TLevelSet conflict = conflicts_.Empty();
            step = Search(1, conflict);
            if (step != TStep::Restart)
                break;
            ++stats_.restarts;
        }
    result.outcome = step == TStep::Solved  ? TFillOutcome::Complete
                     : step == TStep::Stop ? TFillOutcome::Stopped
                                           : TFillOutcome::Exhausted;
    result.best = step == TStep::Solved ? solution_ : best_;
    result.stats = stats_;
    result.unmetMinimumShares = UnmetMinimumShares(result.best);
    return result;
}

int TStrongFill::Prepare()
{
    slots_ = CollectSlots(r_, r_.Direction, r_.Cursor.x, r_.Cursor.y, options_.shortestSlot);
    std::erase_if(slots_, [this](const TFillSlot& s) { return s.length < options_.shortestSlot; });
    const int n = int(slots_.size());
    const TLetterMatches matches = LetterMatches(gdb_, options_.accentExact);
    std::string text;
    for (const TFillSlot& slot : slots_) {
        // Loading and indexing a length takes a few milliseconds; a stop must not wait for all of them.
        if (stop_)
            return -1;
        ReadSquares(slot.squares, text);
        const int length = int(text.size());
        const size_t index = length <= MaxWordLength ? size_t(length) : 0;
        if (!tables_[index])
            tables_[index] = std::make_unique<TLengthTable>(images_.Get(length), options_, limits_, matches);
        const TLengthTable& table = *tables_[index];
        tableOf_.push_back(&table);
        std::vector<uint64_t> bits(table.Allowed(), table.Allowed() + table.Words());
        if (table.Length() != length)
            bits.assign(bits.size(), 0);
        for (int p = 0; p < table.Length(); ++p) {
            if (text[size_t(p)] == '?')
                continue;
            const uint64_t* fitting = table.Fitting(p, uint8_t(text[size_t(p)]));
            for (size_t i = 0; i < bits.size(); ++i)
                bits[i] &= fitting ? fitting[i] : 0;
        }
        domains_.Add(bits.data(), bits.size());
    }
    for (int l = 0; l < MaxLexicons; ++l) {
        const int maxShare = limits_.weights[size_t(l)].maxShare;
        int& cap = cap_[size_t(l)];
        while (cap < n && !(maxShare < double(cap + 1) * 100.0 / double(n)))
            ++cap;
        for (int s = 0; s < n && cap == 0; ++s)
            domains_.Drop(s, tableOf_[size_t(s)]->OfLexicon(l));
    }
    links_ = LinkSlots(slots_);
    weight_.assign(size_t(links_.edgeCount), 1.0);
    revisedWith_.assign(size_t(links_.edgeCount) * 2, {});
    conflicts_.Reset(n, n + 1);
    placedRecord_.assign(size_t(n), NotPlaced);
    tieBreak_.assign(size_t(n), 0);
    queued_.assign(size_t(n), 0);
    for (int s = 0; s < n; ++s)
        if (domains_.Count(s) == 0)
            return s;
    for (int s = 0; s < n; ++s)
        Enqueue(s);
    return Propagate(0);
}

TStrongFill::TStep TStrongFill::Search(int level, TLevelSet& conflict)
{
    if (stop_)
        return TStep::Stop;
    const int x = ChooseSlot();
    if (x < 0) {
        solution_ = PlacedWords();
        return TStep::Solved;
    }
    auto candidates = OrderCandidates(x);
    // Why x has only these candidates, and why each of them failed.
    TLevelSet culprits = conflicts_.Of(x);
    const size_t total = candidates.size();
    while (!candidates.empty()) {
        if (stop_)
            return TStep::Stop;
        progress_.scanPercent.store(int((total - candidates.size()) * 100 / total), std::memory_order_relaxed);
        std::pop_heap(candidates.begin(), candidates.end());
        const uint32_t record = candidates.back().second;
        candidates.pop_back();
        const TMark mark = Mark();
        ++stats_.nodes;
        const int wiped = Place(level, x, record);
        TStep step = TStep::Failed;
        TLevelSet below = conflicts_.Empty();
        if (wiped >= 0) {
            below = conflicts_.Of(wiped);
        } else {
            progress_.currentDepth.store(level, std::memory_order_relaxed);
            if (level > int(best_.size()))
                KeepBestFill(level);
            step = Search(level + 1, below);
        }
        Undo(mark);
        Unplace(x, record);
        if (step != TStep::Failed)
            return step;
        ++stats_.backtracks;
        if (--failureBudget_ < 0)
            return TStep::Restart;
        if (!HasLevel(below, level)) {
            // This placement played no part: jump over the level.
            conflict = std::move(below);
            return TStep::Failed;
        }
        for (size_t i = 0; i < culprits.size(); ++i)
            culprits[i] |= below[i];
    }
    culprits[size_t(level) / 64] &= ~(uint64_t(1) << (level % 64));
    conflict = std::move(culprits);
    return TStep::Failed;
}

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
            const int left = fitting ? CountCommonBits(domains_.Bits(link.other), fitting, other.Words()) : 0;
            score[b] = left > 0 ? std::log(double(left)) : NoCandidateLeft;
        }
    }
    const TCostTables* costs = CicamicaCosts(slot);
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
    return gdb_.CompilePattern(pattern, costs_, options_.accentExact, true) == s.length ? &costs_ : nullptr;
}

double TStrongFill::Preference(uint32_t record, const TLengthTable& table, const TCostTables* costs) const
{
    const uint8_t* r = table.Image().Record(record);
    const int lexicon = RecordLexicon(r, table.Length());
    const int difficulty = r[0] & WordDifficultyMask;
    double preference = 0;
    if (limits_.weights[size_t(lexicon)].minShare > placed_[size_t(lexicon)] * 100.0 / double(slots_.size()))
        preference += ShareStep;
    // A word without a difficulty is welcome in every pass of an ordered fill.
    if (difficulty != NoDifficulty && options_.order == TDifficultyOrder::Easy)
        preference -= DifficultyStep * difficulty;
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

int TStrongFill::Place(int level, int slot, uint32_t record)
{
    domains_.KeepOnly(slot, record);
    conflicts_.Merge(slot, slot, level);
    placedRecord_[size_t(slot)] = record;
    placedOrder_.push_back(slot);
    if (options_.cicamica) {
        const TFillSlot& s = slots_[size_t(slot)];
        letters_.Write(s.x, s.y, s.direction, tableOf_[size_t(slot)]->Image().Word(record));
    }
    const int lexicon = Lexicon(slot, record);
    const bool full = ++placed_[size_t(lexicon)] >= cap_[size_t(lexicon)];
    const TLengthTable& table = *tableOf_[size_t(slot)];
    table.SameWord(record, scratch_);
    for (int t = 0; t < int(slots_.size()); ++t) {
        if (placedRecord_[size_t(t)] != NotPlaced)
            continue;
        // The lexicon's share is used up: every placement so far counts.
        if (full && domains_.Drop(t, tableOf_[size_t(t)]->OfLexicon(lexicon)))
            conflicts_.AddUpTo(t, level);
        if (tableOf_[size_t(t)] == &table) {
            bool dropped = domains_.Drop(t, scratch_.data());
            table.ForEachEntryTwin(record, [&](uint32_t twin) { dropped |= domains_.DropRecord(t, twin); });
            if (dropped)
                conflicts_.Merge(t, slot, level);
        }
        if (domains_.Count(t) == 0)
            return t;
    }
    Enqueue(slot);
    return Propagate(level);
}

void TStrongFill::Unplace(int slot, uint32_t record)
{
    placedRecord_[size_t(slot)] = NotPlaced;
    placedOrder_.pop_back();
    if (options_.cicamica)
        letters_.TakeBack();
    --placed_[size_t(Lexicon(slot, record))];
}

void TStrongFill::Enqueue(int slot)
{
    if (queued_[size_t(slot)])
        return;
    queued_[size_t(slot)] = 1;
    queue_.push_back(slot);
}

int TStrongFill::Propagate(int level)
{
    int wiped = -1;
    // A stop leaves the sets wider than they could be, never narrower.
    for (size_t head = 0; head < queue_.size() && wiped < 0 && !stop_; ++head) {
        const int u = queue_[head];
        queued_[size_t(u)] = 0;
        for (const TSlotLink& link : links_.bySlot[size_t(u)]) {
            const int t = link.other;
            if (placedRecord_[size_t(t)] != NotPlaced || !Revise(u, link))
                continue;
            conflicts_.Merge(t, u, level);
            if (domains_.Count(t) == 0) {
                weight_[size_t(link.edge)] += 1;
                wiped = t;
                break;
            }
            Enqueue(t);
        }
    }
    for (int s : queue_)
        queued_[size_t(s)] = 0;
    queue_.clear();
    return wiped;
}

bool TStrongFill::Revise(int u, const TSlotLink& link)
{
    const TLengthTable& from = *tableOf_[size_t(u)];
    const TLengthTable& to = *tableOf_[size_t(link.other)];
    const int p = link.position;
    std::bitset<256> letters;
    const uint64_t* bits = domains_.Bits(u);
    if (domains_.Count(u) < FewCandidates)
        ForEachBit(bits, domains_.Words(u), [&](uint32_t r) { letters.set(from.LetterAt(r, p)); });
    else
        for (uint8_t b : from.Letters(p))
            if (AnyCommonBit(bits, from.Exact(p, b), domains_.Words(u)))
                letters.set(b);
    std::bitset<256>& revised = revisedWith_[size_t(link.id)];
    if (letters == revised)
        return false;
    revisedTrail_.emplace_back(link.id, revised);
    revised = letters;
    scratch_.assign(to.Words(), 0);
    for (uint8_t b : from.Letters(p))
        if (letters[b])
            if (const uint64_t* fitting = to.Fitting(link.otherPosition, b))
                for (size_t i = 0; i < scratch_.size(); ++i)
                    scratch_[i] |= fitting[i];
    return domains_.Keep(link.other, scratch_.data());
}

TStrongFill::TMark TStrongFill::Mark() const
{
    return {domains_.Mark(), conflicts_.Mark(), revisedTrail_.size()};
}

void TStrongFill::Undo(const TMark& mark)
{
    domains_.Undo(mark.domains);
    conflicts_.Undo(mark.conflicts);
    while (revisedTrail_.size() > mark.revised) {
        revisedWith_[size_t(revisedTrail_.back().first)] = revisedTrail_.back().second;
        revisedTrail_.pop_back();
    }
}

void TStrongFill::KeepBestFill(int depth)
{
    best_ = PlacedWords();
    progress_.bestDepth = depth;
}

std::vector<TPlacedWord> TStrongFill::PlacedWords() const
{
    std::vector<TPlacedWord> words;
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
    uint32_t unmet = 0;
    for (int l = 0; l < MaxLexicons; ++l)
        if (limits_.weights[size_t(l)].minShare > count[size_t(l)] * 100.0 / double(std::max<size_t>(slots_.size(), 1)))
            unmet |= uint32_t(1) << l;
    return unmet;
}

} // namespace rindo

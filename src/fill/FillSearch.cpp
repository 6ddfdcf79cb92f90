/*
 * Fills slots depth first by recursion. FillNextSlot builds a TLevel for the slot at the current
 * depth and runs budget and difficulty passes through ScanPass, which hands each matching record
 * to TryRecord. TryRecord filters the record, writes it tentatively, checks that every crossing
 * word is still fillable, records it on the branch and recurses into FillNextSlot. It then takes
 * everything back. placed_, entriesAtLength_, depth_ and the grid letters are branch state
 * restored in reverse order of setting; complete_ or stop_ makes every level return.
 */
#include "fill/FillSearch.h"

#include "fill/SlotCollection.h"
#include "model/Rindo.h"

#include <algorithm>
#include <utility>

namespace rindo {

namespace {

constexpr int AnyDifficulty = -1;

int FirstDifficulty(TDifficultyOrder order)
{
    switch (order) {
    case TDifficultyOrder::Easy:
        return 0;
    case TDifficultyOrder::Hard:
        return 9;
    case TDifficultyOrder::Average:
        break;
    }
    return AnyDifficulty;
}

} // namespace

TFillSearch::TFillSearch(TRindo& r, const TGDB& gdb, const TFillOptions& options, const TLexiconLimits& limits,
                         TFillRandom& random, const std::atomic<bool>& stop, TFillProgress& progress)
    : r_(r), options_(options), random_(random), stop_(stop), progress_(progress), limits_(limits),
      images_(gdb),
      counter_(gdb, images_, limits_, options.accentExact, options.shortestSlot, stop, progress),
      lists_(gdb, images_, options.accentExact, options.cicamica), letters_(r)
{
}

TFillResult TFillSearch::Run()
{
    slots_ = CollectSlots(r_, r_.Direction, r_.Cursor.x, r_.Cursor.y, options_.shortestSlot);
    // Slots shorter than shortestSlot are dropped, so they are neither filled nor counted in
    // slotCount.
    std::erase_if(slots_, [this](const TFillSlot& s) { return s.length < options_.shortestSlot; });
    TFillResult result;
    result.slotCount = int(slots_.size());
    progress_.slotCount = result.slotCount;
    if (slots_.empty())
        complete_ = true;
    else
        FillNextSlot();
    // complete_ is tested first: a stop that arrives after the last slot is filled still reports
    // Complete.
    result.outcome = complete_ ? TFillOutcome::Complete : stop_ ? TFillOutcome::Stopped : TFillOutcome::Exhausted;
    result.best = best_;
    result.stats = stats_;
    // Every word of the first slot was tried and none left its crossings fillable.
    if (result.outcome == TFillOutcome::Exhausted && best_.empty()) {
        const TFillSlot& s = slots_.front();
        result.unfillableSlot = TSlotStart{s.x, s.y, s.direction};
    }
    return result;
}

void TFillSearch::FillNextSlot()
{
    const int depth = depth_;
    // Choosing swaps the picked slot into position depth, so the slots before depth keep the order
    // in which they were filled.
    if (options_.sortBySaturation)
        ChooseNextSlot(depth);
    TFillSlot& slot = slots_[size_t(depth)];
    // The slot's squares get their letters back after every candidate, so its
    // pattern stays the same for the whole level.
    TLevel level{depth,
                 slot,
                 images_.Get(slot.length),
                 r_.WordPattern(slot.direction, slot.x, slot.y, options_.cicamica),
                 FirstDifficulty(options_.order),
                 limits_.ShareMask(placed_, int(slots_.size()), depth),
                 {},
                 std::vector<int8_t>(slot.crossings.size() * 256, -1)};
    // Each round runs the passes for one difficulty; Easy climbs from 0 to 9, Hard falls from 9 to
    // 0, and Average runs once with any difficulty.
    for (;;) {
        // Budget passes: with cicamica, words with one more letter outside the
        // letter classes each time; words tried in an earlier pass stay tried.
        for (int budget = 0;; ++budget) {
            if (stop_ || !ScanPass(level, budget))
                return;
            // Without cicamica there is one pass at budget 0; with it, budgets run 0 through
            // slot.length, so length 5 gives six passes.
            if (!options_.cicamica || budget >= slot.length)
                break;
        }
        if (options_.order == TDifficultyOrder::Easy && level.difficulty < 9)
            ++level.difficulty;
        else if (options_.order == TDifficultyOrder::Hard && level.difficulty > 0)
            --level.difficulty;
        else
            return;
    }
}

void TFillSearch::ChooseNextSlot(int depth)
{
    // Only a strictly higher ratio replaces the choice, so ties keep the earliest slot.
    size_t chosen = size_t(depth);
    double highest = -1;
    for (size_t i = size_t(depth); i < slots_.size(); ++i) {
        ReadSquares(slots_[i].squares, text_);
        const double ratio = FilledRatio(text_);
        if (ratio > highest) {
            highest = ratio;
            chosen = i;
        }
    }
    std::swap(slots_[size_t(depth)], slots_[chosen]);
}

bool TFillSearch::ScanPass(TLevel& level, int budget)
{
    const uint32_t total = level.image.Count();
    TFillSlot& slot = level.slot;
    slot.scanPosition = options_.randomStart && total > 0 ? random_.Below(total) : 0;
    const uint32_t start = slot.scanPosition;
    const auto matches = lists_.Matches(level.pattern, slot.length, budget);
    // The records from the start to the end of the index, then from its
    // beginning up to the start, in file order.
    const auto middle = std::lower_bound(matches->begin(), matches->end(), start);
    for (const auto& [from, to] : {std::pair{middle, matches->end()}, std::pair{matches->begin(), middle}})
        for (auto record = from; record != to; ++record) {
            if (stop_)
                return false;
            // Records examined so far, wrapping past the end: with total 100 and start 90, record
            // 5 gives (5 + 100 - 90) % 100 + 1 = 16.
            const uint64_t examined = (uint64_t(*record) + total - start) % total + 1;
            // Rounded to the nearest percent: examined 16 of 100 gives (3200 + 100) / 200 = 16.
            progress_.scanPercent.store(int((examined * 200 + total) / (2 * uint64_t(total))),
                                        std::memory_order_relaxed);
            slot.scanPosition = (*record + 1) % total;
            if (!TryRecord(level, *record))
                return false;
        }
    // Ending the pass without unwinding lets FillNextSlot go on to the next budget or difficulty.
    return !Unwinding();
}

bool TFillSearch::Acceptable(const TLevel& level, const uint8_t* record) const
{
    const uint8_t flags = record[0];
    if (options_.withDefinitionOnly && !(flags & WordHasDefinition))
        return false;
    if (options_.wholeHeadwordsOnly && !(flags & WordWholeHeadword))
        return false;
    const int lexicon = RecordLexicon(record, level.image.Length());
    if (lexicon >= MaxLexicons)
        return false;
    const int difficulty = flags & WordDifficultyMask;
    if (difficulty != NoDifficulty) {
        if (level.difficulty != AnyDifficulty && difficulty != level.difficulty)
            return false;
        if (!limits_.DifficultyAllowed(lexicon, difficulty))
            return false;
    }
    // Only lexicons whose bit is set in the level's share mask may supply the word.
    return level.shareMask >> lexicon & 1;
}

bool TFillSearch::EntryUsedAtLength(int length, uint64_t entry) const
{
    const std::vector<uint64_t>& used = entriesAtLength_[size_t(length)];
    return std::find(used.begin(), used.end(), entry) != used.end();
}

bool TFillSearch::TryRecord(TLevel& level, uint32_t index)
{
    const uint8_t* record = level.image.Record(index);
    if (!Acceptable(level, record))
        return true;
    const int length = level.image.Length();
    const int lexicon = RecordLexicon(record, length);
    const uint32_t offset = RecordOffset(record, length);
    // Lexicon in the high 32 bits and offset in the low ones give each entry one key, so an entry
    // is placed at most once per word length on a branch.
    const uint64_t entry = uint64_t(lexicon) << 32 | offset;
    if (EntryUsedAtLength(length, entry))
        return true;
    const std::string_view word = level.image.Word(index);
    // A word already tried at this level is skipped even from another record; tried lasts across
    // every pass and difficulty of the level.
    if (!level.tried.Insert(word, true))
        return true;

    TFillSlot& slot = level.slot;
    letters_.Write(slot.x, slot.y, slot.direction, word);
    if (tryHook_)
        tryHook_(level.depth, slot, word);
    // A failed check takes the letters back at once; no other branch state has changed yet.
    if (!CheckCrossingWords(level, word)) {
        letters_.TakeBack();
        return true;
    }
    ++stats_.nodes;
    ++placed_[size_t(lexicon)];
    entriesAtLength_[size_t(length)].push_back(entry);
    slot.word = word;
    slot.lexicon = lexicon;
    slot.offset = offset;
    slot.wholeHeadword = record[0] & WordWholeHeadword;
    slot.difficulty = record[0] & WordDifficultyMask;
    depth_ = level.depth + 1;
    progress_.currentDepth.store(depth_, std::memory_order_relaxed);
    // Only a strictly deeper fill replaces best_, so the first fill to reach a depth is the one
    // kept.
    if (depth_ > int(best_.size()))
        KeepBestFill(depth_);
    if (depth_ == int(slots_.size()))
        complete_ = true;
    else
        FillNextSlot();
    // Returning without completion means the subtree below this word failed or was stopped, which
    // counts as one backtrack.
    if (!complete_)
        ++stats_.backtracks;
    // Branch state is undone in reverse order of setting; the letters come last, matching the
    // Write before the check.
    depth_ = level.depth;
    progress_.currentDepth.store(depth_, std::memory_order_relaxed);
    --placed_[size_t(lexicon)];
    entriesAtLength_[size_t(length)].pop_back();
    letters_.TakeBack();
    // Even on completion the letters are taken back; best_ already holds them.
    return !Unwinding();
}

bool TFillSearch::CheckCrossingWords(TLevel& level, std::string_view word)
{
    const TFillSlot& slot = level.slot;
    for (size_t i = 0; i < slot.crossings.size(); ++i) {
        const TCrossingWord& crossing = slot.crossings[i];
        // Cicamica tokens read the squares beside a crossing word, which the
        // slot may change too.
        int8_t* known = crossing.sharedLetter >= 0 && !options_.cicamica
                            ? &level.crossingFillable[i * 256 + uint8_t(word[size_t(crossing.sharedLetter)])]
                            : nullptr;
        // A remembered answer is reused; otherwise the count runs, and the answer is stored when
        // the cache applies.
        const bool fillable =
            known && *known >= 0 ? *known != 0 : CrossingFillable(crossing, 1 - slot.direction, level.shareMask);
        // The counter also watches stop_, so a result computed after a stop is not stored.
        if (known && !stop_)
            *known = fillable;
        if (!fillable)
            return false;
    }
    return true;
}

bool TFillSearch::CrossingFillable(const TCrossingWord& crossing, int direction, uint32_t shareMask)
{
    ReadSquares(crossing.squares, text_);
    // A crossing with no '?' is already complete and counts as fillable without a lexicon check.
    if (text_.find('?') == std::string::npos)
        return true;
    if (options_.cicamica)
        text_ = r_.WordPattern(direction, crossing.first.x, crossing.first.y, true);
    // The crossing is fillable when at least one candidate matches under the same share mask as
    // the slot.
    return counter_.CountCandidates(text_, 1, shareMask) >= 1;
}

void TFillSearch::KeepBestFill(int depth)
{
    // The slots filled now, whatever positions later reordering gives them.
    best_.clear();
    for (int q = 0; q < depth; ++q) {
        const TFillSlot& s = slots_[size_t(q)];
        best_.push_back({s.x, s.y, s.direction, std::string(s.word), s.lexicon, s.offset, s.wholeHeadword,
                         s.difficulty});
    }
    progress_.bestDepth = depth;
}

} // namespace rindo

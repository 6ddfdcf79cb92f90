/*
 * Holds one bitset of decision levels per slot in one flat array of words_ words each. Merge and
 * AddUpTo only ever set bits, through Set, which saves each overwritten word on a trail so that
 * Undo can restore any Mark.
 */
#include "fill/ConflictSets.h"

namespace rindo {

void TConflictSets::Reset(int slots, int levels)
{
    // The extra word keeps level `levels` itself in range: levels 64 gives 2 words, so bit 64
    // lands in word 1.
    words_ = size_t(levels) / 64 + 1;
    bits_.assign(size_t(slots) * words_, 0);
    trail_.clear();
}

TLevelSet TConflictSets::Of(int slot) const
{
    const auto from = bits_.begin() + ptrdiff_t(size_t(slot) * words_);
    return TLevelSet(from, from + ptrdiff_t(words_));
}

void TConflictSets::Set(size_t word, uint64_t value)
{
    // An unchanged word is not trailed, so the trail grows only with real changes.
    if (bits_[word] == value)
        return;
    trail_.emplace_back(word, bits_[word]);
    bits_[word] = value;
}

void TConflictSets::Merge(int slot, int other, int level)
{
    const size_t to = size_t(slot) * words_;
    const size_t from = size_t(other) * words_;
    for (size_t i = 0; i < words_; ++i)
        Set(to + i, bits_[to + i] | bits_[from + i]);
    Set(to + size_t(level) / 64, bits_[to + size_t(level) / 64] | uint64_t(1) << (level % 64));
}

void TConflictSets::AddUpTo(int slot, int upTo)
{
    const size_t to = size_t(slot) * words_;
    for (int level = 1; level <= upTo; ++level)
        Set(to + size_t(level) / 64, bits_[to + size_t(level) / 64] | uint64_t(1) << (level % 64));
}

void TConflictSets::Undo(size_t mark)
{
    // Restoring newest first gives a word that changed twice its value from before the mark.
    while (trail_.size() > mark) {
        bits_[trail_.back().first] = trail_.back().second;
        trail_.pop_back();
    }
}

} // namespace rindo

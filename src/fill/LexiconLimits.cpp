/*
 * Applies the per-lexicon weights: the difficulty range a record must fall in, whether a lexicon
 * is searched at all, and which lexicons may take one more word and still stay within their share
 * limits.
 */
#include "fill/LexiconLimits.h"

namespace rindo {

bool TLexiconLimits::DifficultyAllowed(int lexicon, int difficulty) const
{
    // Out-of-range lexicon numbers are refused before the weights are indexed.
    if (lexicon < 0 || lexicon >= MaxLexicons)
        return false;
    const TLexiconWeights& w = weights[size_t(lexicon)];
    return difficulty == NoDifficulty || (difficulty >= w.minDifficulty && difficulty <= w.maxDifficulty);
}

bool TLexiconLimits::SearchEnabled(int lexicon) const
{
    return lexicon >= 0 && lexicon < MaxLexicons && weights[size_t(lexicon)].maxShare != 0;
}

uint32_t TLexiconLimits::ShareMask(const std::array<int, MaxLexicons>& placed, int slotCount, int depth) const
{
    uint32_t mask = 0;
    for (int l = 0; l < MaxLexicons; ++l) {
        const TLexiconWeights& w = weights[size_t(l)];
        // Example: 10 slots, 4 filled, 1 of them from lexicon L. Reachable is (1 + 10 - 4) * 100 /
        // 10 = 70% and one more gives 20%, so L's bit is set when minShare ≤ 70 and maxShare ≥ 20.
        const double reachable = double(placed[size_t(l)] + slotCount - depth) * 100.0 / double(slotCount);
        const double withOneMore = double(placed[size_t(l)] + 1) * 100.0 / double(slotCount);
        if (!(w.minShare > reachable) && !(w.maxShare < withOneMore))
            mask |= uint32_t(1) << l;
    }
    return mask;
}

} // namespace rindo

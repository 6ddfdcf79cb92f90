// The per-lexicon weights as the word search and automatic fill apply them to
// a word index record.
#pragma once

#include "lexicon/LexiconFormat.h"
#include "lexicon/LexiconWeights.h"

#include <array>
#include <cstdint>

namespace rindo {

struct TLexiconLimits {
    std::array<TLexiconWeights, MaxLexicons> weights{};

    // A difficulty other than 10 (none) must lie within the lexicon's minimum
    // and maximum difficulty. Lexicon numbers beyond the five have no weights
    // and accept nothing.
    bool DifficultyAllowed(int lexicon, int difficulty) const;
    // The lexicon is switched on for the word search (maximum share above 0).
    bool SearchEnabled(int lexicon) const;
    // Bit L is set when one more word of lexicon L keeps its share of a fill of
    // slotCount slots within the limits, with placed[L] words of it among the
    // depth slots filled so far.
    uint32_t ShareMask(const std::array<int, MaxLexicons>& placed, int slotCount, int depth) const;
};

// The lexicon number stored in a decoded word index record of that word length.
inline int RecordLexicon(const uint8_t* record, int length)
{
    return LoadU16(record + 1 + length);
}
inline uint32_t RecordOffset(const uint8_t* record, int length)
{
    return LoadU32(record + 3 + length);
}

} // namespace rindo

// The forward check of automatic fill: how many different words could still
// fill a crossing word. The answer for a pattern depends only on the pattern
// and on which lexicons may give one more word, both part of the cache key, so
// every distinct question of a run is worked out once.
#pragma once

#include "fill/FillProgress.h"
#include "fill/LexiconLimits.h"
#include "fill/TextTable.h"
#include "fill/WordImages.h"
#include "lexicon/Pattern.h"

#include <atomic>
#include <string>

namespace rindo {

class TCandidateCounter {
public:
    TCandidateCounter(const TGDB& gdb, TWordImages& images, const TLexiconLimits& limits, bool accentExact,
                      int shortestSlot, const std::atomic<bool>& stop, TFillProgress& progress);

    // The number of different words, up to limit, that fit pattern (empty
    // squares and cicamica tokens count as any letter), lie within their
    // lexicon's difficulty limits and come from a lexicon of shareMask.
    // Patterns shorter than the shortest slot are not tested: limit. After a
    // stop request: 0.
    int CountCandidates(const std::string& pattern, int limit, uint32_t shareMask);

private:
    int Count(const std::string& pattern, int limit, uint32_t shareMask);

    const TGDB& gdb_;
    TWordImages& images_;
    const TLexiconLimits& limits_;
    bool accentExact_;
    int shortestSlot_;
    const std::atomic<bool>& stop_;
    TFillProgress& progress_;
    TCostTables tables_;
    TTextTable<std::string, int> known_;
    std::string key_; // kept to spare an allocation per question
};

} // namespace rindo

// Finds the records of a word index image that a compiled pattern accepts: the
// same records FilterWordRecords leaves unrejected, found through the image's
// letter bitmaps instead of pricing every record. A matcher reads its image and
// tables only; it can be re-used (Seek) and walks the matches in file order.
#pragma once

#include "lexicon/Pattern.h"
#include "lexicon/WordIndexImage.h"

#include <cstdint>
#include <vector>

namespace rindo {

class TWordMatcher {
public:
    // image and tables must outlive the matcher. Patterns whose length differs
    // from the image's match nothing.
    TWordMatcher(const TWordIndexImage& image, const TCostTables& tables, int budget, bool exact);

    // The next matching record at or after the current position, or -1.
    int64_t Next();
    // Continue from record number `record`.
    void Seek(uint32_t record);
    // Whether any record matches (moves the position).
    bool Any();
    // Number of matching records (moves the position to the end).
    uint32_t CountAll();

private:
    // One position whose letters are restricted: the records whose letter is one of
    // bits (or, when negate, none of them).
    struct TRestriction {
        std::vector<const uint64_t*> bits;
        bool negate = false;
        uint64_t survivors = 0;
    };
    void Prepare(const TCostTables& tables);
    void PrepareMissCounting(const TCostTables& tables);
    uint64_t Restricted(size_t w) const;
    uint64_t CountedMisses(size_t w, uint64_t mask) const;
    uint64_t Priced(size_t w, uint64_t mask) const;
    uint64_t MaskAt(size_t w) const;

    const TWordIndexImage& image_;
    const TCostTables& tables_;
    int budget_;
    bool exact_;
    bool empty_ = false;
    std::vector<TRestriction> restrictions_;
    // Positions where letters cost 1: their misses are counted across 64 records at
    // once with bit-sliced counters.
    std::vector<TRestriction> misses_;
    // Otherwise each candidate is priced letter by letter.
    bool pricing_ = false;
    size_t word_ = 0;
    uint64_t pending_ = 0;
};

} // namespace rindo

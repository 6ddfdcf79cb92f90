// What the strong fill knows about the words of one length: the records any
// slot of that length may take at all, and for each position and letter of
// the grid the records that fit it there. Built once per run.
#pragma once

#include "fill/FillOptions.h"
#include "fill/LexiconLimits.h"
#include "lexicon/WordIndexImage.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

namespace rindo {

// For each grid letter, the index letters that fit it (equal, or a variant
// when matching is not accent-exact).
using TLetterMatches = std::array<std::bitset<256>, 256>;

class TLengthTable {
public:
    TLengthTable(const TWordIndexImage& image, const TFillOptions& options, const TLexiconLimits& limits,
                 const TLetterMatches& matches);

    int Length() const { return image_.Length(); }
    size_t Words() const { return image_.BitmapWords(); }
    const TWordIndexImage& Image() const { return image_; }
    uint8_t LetterAt(uint32_t record, int position) const
    {
        return uint8_t(image_.Word(record)[size_t(position)]);
    }

    // Live records that pass the options and the lexicon's difficulty limits.
    const uint64_t* Allowed() const { return allowed_.data(); }
    // Records of a lexicon among the allowed ones.
    const uint64_t* OfLexicon(int lexicon) const { return byLexicon_[size_t(lexicon)].data(); }
    // Records whose letter at position fits the grid letter; nullptr for none.
    const uint64_t* Fitting(int position, uint8_t gridLetter) const
    {
        return fitting_[size_t(position) * 256 + gridLetter];
    }
    // The index letters that occur at a position.
    const std::vector<uint8_t>& Letters(int position) const { return letters_[size_t(position)]; }
    // The index letter's own bitmap at a position.
    const uint64_t* Exact(int position, uint8_t letter) const { return image_.Letter(position, letter); }

    // The records with the same word as record, record included, into bits.
    void SameWord(uint32_t record, std::vector<uint64_t>& bits) const;
    // Calls f with every other record from the same entry as record: an entry
    // gives at most one word of each length to a fill.
    template <class F>
    void ForEachEntryTwin(uint32_t record, F&& f) const
    {
        const uint64_t entry = EntryOf(record);
        auto at = std::lower_bound(byEntry_.begin(), byEntry_.end(), std::pair{entry, uint32_t(0)});
        for (; at != byEntry_.end() && at->first == entry; ++at)
            if (at->second != record)
                f(at->second);
    }

private:
    void BuildFitting(const TLetterMatches& matches);
    uint64_t EntryOf(uint32_t record) const;

    const TWordIndexImage& image_;
    std::vector<uint64_t> allowed_;
    std::array<std::vector<uint64_t>, MaxLexicons> byLexicon_;
    std::vector<std::vector<uint8_t>> letters_;
    std::vector<const uint64_t*> fitting_;
    std::vector<std::vector<uint64_t>> merged_; // fitting bitmaps of several variant letters
    std::vector<std::pair<uint64_t, uint32_t>> byEntry_; // (entry, record), sorted
};

} // namespace rindo

/*
 * Builds the per-length bitmaps over word index records. The allowed set holds the live records
 * that pass the options and difficulty limits; the same set is also split by lexicon, and for each
 * position and grid letter there is the set of records that fit. A sorted (entry, record) list
 * lets ForEachEntryTwin find the records of one entry by binary search. The table holds a
 * reference to the image and pointers into its bitmaps, so the image must outlive it.
 */
#include "fill/LengthTable.h"


namespace rindo {

namespace {

bool RecordAllowed(const uint8_t* record, int length, const TFillOptions& options, const TLexiconLimits& limits)
{
    // Byte 0 of a record holds the definition and whole-headword flags and, under the mask, the
    // difficulty.
    const uint8_t flags = record[0];
    if (options.withDefinitionOnly && !(flags & WordHasDefinition))
        return false;
    if (options.wholeHeadwordsOnly && !(flags & WordWholeHeadword))
        return false;
    return limits.DifficultyAllowed(RecordLexicon(record, length), flags & WordDifficultyMask);
}

} // namespace

TLengthTable::TLengthTable(const TWordIndexImage& image, const TFillOptions& options, const TLexiconLimits& limits,
                           const TLetterMatches& matches)
    : image_(image), allowed_(image.BitmapWords(), 0)
{
    const size_t words = image.BitmapWords();
    for (auto& bits : byLexicon_)
        bits.assign(words, 0);
    const uint64_t* live = image.Live();
    for (uint32_t r = 0; r < image.Count(); ++r) {
        // Record r is bit r % 64 of word r / 64: record 70 is bit 6 of word 1.
        const uint64_t bit = uint64_t(1) << (r % 64);
        if (!(live[r / 64] & bit) || !RecordAllowed(image.Record(r), image.Length(), options, limits))
            continue;
        allowed_[r / 64] |= bit;
        byEntry_.emplace_back(EntryOf(r), r);
        byLexicon_[size_t(RecordLexicon(image.Record(r), image.Length()))][r / 64] |= bit;
    }
    // Sorting puts all records of one entry next to each other, which the lower_bound in
    // ForEachEntryTwin needs.
    std::sort(byEntry_.begin(), byEntry_.end());
    BuildFitting(matches);
}

void TLengthTable::BuildFitting(const TLetterMatches& matches)
{
    const int length = image_.Length();
    const size_t words = image_.BitmapWords();
    letters_.resize(size_t(length));
    fitting_.assign(size_t(length) * 256, nullptr);
    for (int p = 0; p < length; ++p) {
        // A damaged file may leave a position without bitmaps; nothing fits there.
        if (!image_.Indexed(p))
            continue;
        std::bitset<256> present;
        for (int b = 0; b < 256; ++b)
            if (image_.Letter(p, uint8_t(b))) {
                present.set(size_t(b));
                letters_[size_t(p)].push_back(uint8_t(b));
            }
        for (int c = 0; c < 256; ++c) {
            // matches[c] holds every index letter that fits grid letter c; ANDing it with the
            // letters present here keeps only those that have a bitmap.
            const std::bitset<256> fit = matches[size_t(c)] & present;
            if (fit.none())
                continue;
            std::vector<uint8_t> fits;
            for (int b = 0; b < 256; ++b)
                if (fit[size_t(b)])
                    fits.push_back(uint8_t(b));
            // One fitting letter needs no copy: the image's own bitmap is used. Several are ORed
            // into a new bitmap kept in merged_.
            if (fits.size() == 1) {
                fitting_[size_t(p) * 256 + size_t(c)] = image_.Letter(p, fits[0]);
                continue;
            }
            std::vector<uint64_t>& merged = merged_.emplace_back(words, 0);
            for (uint8_t b : fits)
                for (size_t i = 0; i < words; ++i)
                    merged[i] |= image_.Letter(p, b)[i];
            fitting_[size_t(p) * 256 + size_t(c)] = merged.data();
        }
    }
}

uint64_t TLengthTable::EntryOf(uint32_t record) const
{
    const uint8_t* r = image_.Record(record);
    // The lexicon goes in the high 32 bits and the offset in the low 32, so one number names an
    // entry: lexicon 2 at offset 5 becomes 2 * 2^32 + 5.
    return uint64_t(RecordLexicon(r, image_.Length())) << 32 | RecordOffset(r, image_.Length());
}

void TLengthTable::SameWord(uint32_t record, std::vector<uint64_t>& bits) const
{
    // Starts from all bits set and ANDs in the exact bitmap of each of the record's letters in
    // turn. A position with no bitmap for that letter clears every bit.
    bits.assign(Words(), ~uint64_t(0));
    for (int p = 0; p < Length(); ++p) {
        const uint64_t* letter = Exact(p, LetterAt(record, p));
        for (size_t i = 0; i < bits.size(); ++i)
            bits[i] &= letter ? letter[i] : 0;
    }
}

} // namespace rindo

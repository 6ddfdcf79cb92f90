#include "fill/LengthTable.h"

#include <unordered_map>

namespace rindo {

namespace {

bool RecordAllowed(const uint8_t* record, int length, const TFillOptions& options, const TLexiconLimits& limits)
{
    const uint8_t flags = record[0];
    if (options.withDefinitionOnly && !(flags & WordHasDefinition))
        return false;
    if (options.wholeHeadwordsOnly && !(flags & WordWholeHeadword))
        return false;
    return limits.DifficultyAllowed(RecordLexicon(record, length), flags & WordDifficultyMask);
}

// Puts r into the ring of the first record with its key, after that first
// record, keeping every ring closed; found is what try_emplace gave.
template <class Found>
void Link(std::vector<uint32_t>& next, const Found& found, uint32_t r)
{
    const uint32_t first = found.first->second;
    if (found.second) {
        next[r] = r;
        return;
    }
    next[r] = next[first];
    next[first] = r;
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
        const uint64_t bit = uint64_t(1) << (r % 64);
        if (!(live[r / 64] & bit) || !RecordAllowed(image.Record(r), image.Length(), options, limits))
            continue;
        allowed_[r / 64] |= bit;
        byLexicon_[size_t(RecordLexicon(image.Record(r), image.Length()))][r / 64] |= bit;
    }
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
            const std::bitset<256> fit = matches[size_t(c)] & present;
            if (fit.none())
                continue;
            if (fit.count() == 1) {
                fitting_[size_t(p) * 256 + size_t(c)] = image_.Letter(p, uint8_t(fit._Find_first()));
                continue;
            }
            std::vector<uint64_t>& merged = merged_.emplace_back(words, 0);
            for (int b = 0; b < 256; ++b)
                if (fit[size_t(b)])
                    for (size_t i = 0; i < words; ++i)
                        merged[i] |= image_.Letter(p, uint8_t(b))[i];
            fitting_[size_t(p) * 256 + size_t(c)] = merged.data();
        }
    }
}

void TLengthTable::BuildTwins()
{
    if (!sameWord_.empty() || image_.Count() == 0)
        return;
    const uint32_t count = image_.Count();
    sameWord_.resize(count);
    sameEntry_.resize(count);
    std::unordered_map<std::string_view, uint32_t> lastWord;
    std::unordered_map<uint64_t, uint32_t> lastEntry;
    const int length = image_.Length();
    for (uint32_t r = 0; r < count; ++r) {
        const uint8_t* record = image_.Record(r);
        const uint64_t entry = uint64_t(RecordLexicon(record, length)) << 32 | RecordOffset(record, length);
        Link(sameWord_, lastWord.try_emplace(image_.Word(r), r), r);
        Link(sameEntry_, lastEntry.try_emplace(entry, r), r);
    }
}

} // namespace rindo

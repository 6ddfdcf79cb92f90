/*
 * Holds the unscrambled records of one word length, with bitmaps over them. Bitmap 0 marks records
 * that are not deleted, and at each position every letter that occurs gets a bitmap of the records
 * holding it. Load reads a whole file and hands it to Decode, which copies and unscrambles the
 * records and then calls BuildBitmaps. Letter and LetterCount find bitmaps through slot_.
 */
#include "lexicon/WordIndexImage.h"

#include "lexicon/WordIndexFile.h"

#include <algorithm>
#include <cstdio>

namespace rindo {

namespace {
// More than any alphabet in code page 1250 has.
constexpr long MaxLettersPerPosition = 64;
} // namespace

TWordIndexImage::TWordIndexImage(int length, uint32_t count)
    : length_(length), count_(count), words_((size_t(count) + 63) / 64)
{
}

std::shared_ptr<const TWordIndexImage> TWordIndexImage::Decode(int length, const uint8_t* data, size_t size)
{
    const size_t recordSize = WordRecordSize(length);
    // Bytes after the last whole record are dropped, and the count is capped at UINT32_MAX.
    const size_t count = std::min<size_t>(size / recordSize, UINT32_MAX);
    std::shared_ptr<TWordIndexImage> image(new TWordIndexImage(length, uint32_t(count)));
    image->records_.assign(data, data + count * recordSize);
    DecodeWordRecords(image->records_.data(), 0, recordSize, count);
    image->BuildBitmaps();
    return image;
}

std::shared_ptr<const TWordIndexImage> TWordIndexImage::Load(const std::string& path, int length)
{
    std::vector<uint8_t> bytes;
    // A file that cannot be opened yields no bytes, and so an image of zero records.
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(f);
    }
    return Decode(length, bytes.data(), bytes.size());
}

void TWordIndexImage::BuildBitmaps()
{
    const size_t recordSize = RecordSize();
    // First pass: which letters occur at each position, so that only those get a bitmap.
    std::vector<std::array<bool, 256>> seen(size_t(length_), std::array<bool, 256>{});
    for (uint32_t r = 0; r < count_; ++r) {
        const uint8_t* word = records_.data() + size_t(r) * recordSize + 1;
        for (int p = 0; p < length_; ++p)
            seen[size_t(p)][word[p]] = true;
    }
    slot_.assign(size_t(length_), {});
    indexed_.assign(size_t(length_), false);
    // Slot numbers start at 1, because 0 in slot_ means no bitmap and bitmap 0 holds the live
    // records.
    uint32_t bitmaps = 1;
    for (int p = 0; p < length_; ++p) {
        const auto& s = seen[size_t(p)];
        // A position with more than 64 different letters gets no bitmaps and stays unindexed.
        if (std::count(s.begin(), s.end(), true) > MaxLettersPerPosition)
            continue;
        indexed_[size_t(p)] = true;
        for (int c = 0; c < 256; ++c)
            if (s[size_t(c)])
                slot_[size_t(p)][size_t(c)] = bitmaps++;
    }
    // Bitmap s occupies the words of bits_ from s * words_ up to (s + 1) * words_.
    bits_.assign(size_t(bitmaps) * words_, 0);
    popcount_.assign(bitmaps, 0);
    for (uint32_t r = 0; r < count_; ++r) {
        const uint8_t* rec = records_.data() + size_t(r) * recordSize;
        const uint64_t bit = uint64_t(1) << (r % 64);
        const size_t w = r / 64;
        if (!(rec[0] & WordDeleted)) {
            bits_[w] |= bit;
            ++popcount_[0];
        }
        // Letter bitmaps and their counts include deleted records; only bitmap 0 leaves them out.
        for (int p = 0; p < length_; ++p) {
            const uint32_t s = slot_[size_t(p)][rec[1 + p]];
            if (s != 0) {
                bits_[size_t(s) * words_ + w] |= bit;
                ++popcount_[s];
            }
        }
    }
}

const uint64_t* TWordIndexImage::Letter(int position, uint8_t letter) const
{
    const uint32_t s = slot_[size_t(position)][letter];
    // Returns null both for a letter that never occurs at that position and for a position without
    // bitmaps.
    return s == 0 ? nullptr : bits_.data() + size_t(s) * words_;
}

uint32_t TWordIndexImage::LetterCount(int position, uint8_t letter) const
{
    const uint32_t s = slot_[size_t(position)][letter];
    return s == 0 ? 0 : popcount_[s];
}

size_t TWordIndexImage::MemoryBytes() const
{
    return sizeof(*this) + records_.capacity() + slot_.capacity() * sizeof(slot_[0]) +
           popcount_.capacity() * sizeof(uint32_t) + bits_.capacity() * sizeof(uint64_t);
}

} // namespace rindo

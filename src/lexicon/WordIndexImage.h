// A decoded in-memory image of one word index file, built for fast pattern
// matching: besides the decoded records it keeps, for every position and every
// letter that occurs there, a bitmap of the records with that letter at that
// position. Images are immutable once built, so any thread may read one.
#pragma once

#include "lexicon/LexiconFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rindo {

class TWordIndexImage {
public:
    // data holds the scrambled bytes of a whole file of words of `length` letters;
    // a partial record at the end is ignored.
    static std::shared_ptr<const TWordIndexImage> Decode(int length, const uint8_t* data, size_t size);
    // A missing or unreadable file gives an empty image.
    static std::shared_ptr<const TWordIndexImage> Load(const std::string& path, int length);

    int Length() const { return length_; }
    uint32_t Count() const { return count_; }
    size_t RecordSize() const { return WordRecordSize(length_); }

    const uint8_t* Record(uint32_t i) const { return records_.data() + size_t(i) * RecordSize(); }
    uint8_t Flags(uint32_t i) const { return Record(i)[0]; }
    std::string_view Word(uint32_t i) const
    {
        return {reinterpret_cast<const char*>(Record(i) + 1), size_t(length_)};
    }
    TWordRecord Unpack(uint32_t i) const { return UnpackWordRecord(Record(i), length_); }

    // Bitmaps have BitmapWords() 64-bit words; bit r of word r / 64 stands for record r.
    size_t BitmapWords() const { return words_; }
    const uint64_t* Live() const { return bits_.data(); } // records not deleted
    // Whether a position has letter bitmaps. A position where more different bytes
    // occur than any alphabet has (only in a damaged file) gets none, which keeps
    // the memory of an image within a small multiple of the file size.
    bool Indexed(int position) const { return indexed_[size_t(position)]; }
    // Records with letter at an indexed position (0-based); nullptr when no record has it there.
    const uint64_t* Letter(int position, uint8_t letter) const;
    // Number of records with letter at position.
    uint32_t LetterCount(int position, uint8_t letter) const;

    size_t MemoryBytes() const;

private:
    TWordIndexImage(int length, uint32_t count);
    void BuildBitmaps();

    int length_;
    uint32_t count_;
    size_t words_;
    std::vector<uint8_t> records_;
    // slot_[position][letter]: index of the letter's bitmap in bits_, 0 when absent
    // or the position is not indexed
    // (bitmap 0 is Live()).
    std::vector<std::array<uint32_t, 256>> slot_;
    std::vector<bool> indexed_;
    std::vector<uint32_t> popcount_;
    std::vector<uint64_t> bits_;
};

} // namespace rindo

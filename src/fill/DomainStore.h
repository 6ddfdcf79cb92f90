// The candidate sets of the strong fill, one bitset per slot over the records
// of its length, with a trail: every change saves the word it overwrites, so
// going back to a mark restores the sets exactly without copying them.
#pragma once

#include "fill/BitSpan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rindo {

class TDomainStore {
public:
    // Adds a slot whose set starts as bits; returns its number.
    int Add(const uint64_t* bits, size_t words);

    const uint64_t* Bits(int slot) const { return bits_.data() + start_[size_t(slot)]; }
    size_t Words(int slot) const { return words_[size_t(slot)]; }
    int Count(int slot) const { return count_[size_t(slot)]; }
    // The lowest record of a slot's set; the set must not be empty.
    uint32_t First(int slot) const;

    // Keeps only the records also in mask; false when nothing changed.
    bool Keep(int slot, const uint64_t* mask);
    // Drops the records of mask; false when nothing changed.
    bool Drop(int slot, const uint64_t* mask);
    // Drops one record; false when it was not there.
    bool DropRecord(int slot, uint32_t record);
    void KeepOnly(int slot, uint32_t record);

    size_t Mark() const { return trail_.size(); }
    void Undo(size_t mark);

private:
    struct TSaved {
        uint32_t slot;
        uint32_t word; // index into bits_
        uint64_t old;
    };
    void Set(int slot, size_t word, uint64_t value);

    std::vector<uint64_t> bits_;
    std::vector<size_t> start_;
    std::vector<size_t> words_;
    std::vector<int> count_;
    std::vector<TSaved> trail_;
};

} // namespace rindo

/*
 * Stores every slot's candidate bitset back to back in one array, with its start, word count and
 * set bit count kept beside it. Each change goes through Set, which saves the overwritten word and
 * adjusts the count by the popcount difference. Undo replays the trail backwards, so bits and
 * counts both return to a Mark together.
 */
#include "fill/DomainStore.h"

#include <bit>

namespace rindo {

int TDomainStore::Add(const uint64_t* bits, size_t words)
{
    start_.push_back(bits_.size());
    words_.push_back(words);
    bits_.insert(bits_.end(), bits, bits + words);
    count_.push_back(CountBits(bits, words));
    return int(start_.size()) - 1;
}

uint32_t TDomainStore::First(int slot) const
{
    const uint64_t* bits = Bits(slot);
    size_t i = 0;
    // With records 70 and 130 in the set, word 0 is zero and word 1 has bit 6, giving 64 + 6 = 70.
    while (bits[i] == 0)
        ++i;
    return uint32_t(i * 64 + size_t(std::countr_zero(bits[i])));
}

void TDomainStore::Set(int slot, size_t word, uint64_t value)
{
    uint64_t& w = bits_[start_[size_t(slot)] + word];
    // The trail keeps the absolute word index, so Undo needs no start_ lookup; the slot is kept
    // only to fix its count.
    trail_.push_back({uint32_t(slot), uint32_t(start_[size_t(slot)] + word), w});
    count_[size_t(slot)] += std::popcount(value) - std::popcount(w);
    w = value;
}

bool TDomainStore::Keep(int slot, const uint64_t* mask)
{
    const uint64_t* bits = Bits(slot);
    bool changed = false;
    for (size_t i = 0; i < Words(slot); ++i)
        if (const uint64_t kept = bits[i] & mask[i]; kept != bits[i]) {
            Set(slot, i, kept);
            changed = true;
        }
    return changed;
}

bool TDomainStore::Drop(int slot, const uint64_t* mask)
{
    const uint64_t* bits = Bits(slot);
    bool changed = false;
    for (size_t i = 0; i < Words(slot); ++i)
        if (bits[i] & mask[i]) {
            Set(slot, i, bits[i] & ~mask[i]);
            changed = true;
        }
    return changed;
}

bool TDomainStore::DropRecord(int slot, uint32_t record)
{
    const uint64_t bit = uint64_t(1) << (record % 64);
    const uint64_t w = Bits(slot)[record / 64];
    if (!(w & bit))
        return false;
    Set(slot, record / 64, w & ~bit);
    return true;
}

void TDomainStore::KeepOnly(int slot, uint32_t record)
{
    const uint64_t* bits = Bits(slot);
    for (size_t i = 0; i < Words(slot); ++i) {
        // Every word but the record's becomes 0; if the record was not in the set, the set ends
        // empty.
        const uint64_t kept = i == record / 64 ? bits[i] & uint64_t(1) << (record % 64) : 0;
        if (kept != bits[i])
            Set(slot, i, kept);
    }
}

void TDomainStore::Undo(size_t mark)
{
    while (trail_.size() > mark) {
        const TSaved& s = trail_.back();
        uint64_t& w = bits_[s.word];
        count_[s.slot] += std::popcount(s.old) - std::popcount(w);
        w = s.old;
        trail_.pop_back();
    }
}

} // namespace rindo

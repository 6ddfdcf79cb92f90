// Sets of word index records as runs of 64-bit words: bit r of word r / 64
// stands for record r, as in the letter bitmaps of a word index image.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace rindo {

inline int CountBits(const uint64_t* bits, size_t words)
{
    int n = 0;
    for (size_t i = 0; i < words; ++i)
        n += std::popcount(bits[i]);
    return n;
}

inline int CountCommonBits(const uint64_t* a, const uint64_t* b, size_t words)
{
    int n = 0;
    for (size_t i = 0; i < words; ++i)
        n += std::popcount(a[i] & b[i]);
    return n;
}

inline bool AnyCommonBit(const uint64_t* a, const uint64_t* b, size_t words)
{
    for (size_t i = 0; i < words; ++i)
        if (a[i] & b[i])
            return true;
    return false;
}

// Calls f(record) for every set bit, lowest first.
template <class F>
void ForEachBit(const uint64_t* bits, size_t words, F&& f)
{
    for (size_t i = 0; i < words; ++i)
        for (uint64_t w = bits[i]; w != 0; w &= w - 1)
            f(uint32_t(i * 64 + size_t(std::countr_zero(w))));
}

} // namespace rindo

// A quick hash for the short texts the fill looks up millions of times
// (patterns and words): eight bytes at a time, each mixed in by a multiply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rindo {

struct TTextHash {
    size_t operator()(std::string_view text) const
    {
        constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15ull;
        uint64_t h = text.size() * Multiplier;
        size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            h = (h ^ word) * Multiplier;
            h ^= h >> 32;
        }
        uint64_t tail = 0;
        std::memcpy(&tail, text.data() + i, text.size() - i);
        h = (h ^ tail) * Multiplier;
        return size_t(h ^ (h >> 29));
    }
};

} // namespace rindo

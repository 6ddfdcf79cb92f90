// The one random source of automatic fill: seeded once per run, so that a run
// with the same seed on the same puzzle and lexicons repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace rindo {

class TFillRandom {
public:
    void Seed(uint32_t seed) { engine_.seed(seed); }
    // Uniform over 0 .. count - 1; count must be positive.
    uint32_t Below(uint32_t count) { return std::uniform_int_distribution<uint32_t>(0, count - 1)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace rindo

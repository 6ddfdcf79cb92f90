// Runs of the headword index "Index.kvd": for each indexed entry, where its
// words went (word length and record number), closed by a zero record. A run is
// scrambled with a keystream seeded by the number of its first record; each
// 32-bit field is XORed with the whole generator state.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace rindo {

// (word length, record number in that length's word index file)
using TRunWords = std::vector<std::pair<int, int32_t>>;

// Appends the scrambled run, terminator included, to bytes.
void AppendRun(std::vector<uint8_t>& bytes, uint32_t runStart, const TRunWords& words);

// Unscrambles consecutive run records as they are read; the first call gives the
// record at runStart.
class TRunReader {
public:
    explicit TRunReader(uint32_t runStart);
    // rec: the 8 stored bytes of the next record; returns (length, record number).
    std::pair<uint32_t, uint32_t> Decode(const uint8_t* rec);

private:
    uint32_t state_;
};

} // namespace rindo

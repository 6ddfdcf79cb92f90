/*
 * Writes and reads the scrambled run records of the headword index. AppendRun encodes a whole run
 * and its zero terminator with one continuing keystream. TRunReader decodes one record at a time
 * and reseeds from the generator state the previous record left, so records must be decoded in
 * stored order, starting at runStart.
 */
#include "lexicon/HeadwordIndex.h"

#include "base/Scramble.h"
#include "lexicon/LexiconFormat.h"

namespace rindo {

void AppendRun(std::vector<uint8_t>& bytes, uint32_t runStart, const TRunWords& words)
{
    KeyStream key;
    key.Seed(runStart);
    for (size_t i = 0; i <= words.size(); ++i) {
        // The extra pass after the last word writes the (0, 0) terminator record.
        const auto [length, record] = i < words.size() ? words[i] : std::pair<int, int32_t>{0, 0};
        uint8_t rec[RunRecordSize];
        key.Next();
        StoreU32(rec, uint32_t(length) ^ key.State());
        key.Next();
        StoreU32(rec + 4, uint32_t(record) ^ key.State());
        bytes.insert(bytes.end(), rec, rec + RunRecordSize);
    }
}

TRunReader::TRunReader(uint32_t runStart) : state_(runStart) {}

std::pair<uint32_t, uint32_t> TRunReader::Decode(const uint8_t* rec)
{
    KeyStream key;
    key.Seed(state_);
    key.Next();
    const uint32_t length = LoadU32(rec) ^ key.State();
    key.Next();
    const uint32_t number = LoadU32(rec + 4) ^ key.State();
    state_ = key.State();
    return {length, number};
}

} // namespace rindo

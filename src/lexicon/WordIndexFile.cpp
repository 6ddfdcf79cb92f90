/*
 * Scrambles and unscrambles word index records, each with a seed taken from its position in the
 * file.
 */
#include "lexicon/WordIndexFile.h"

#include "base/Scramble.h"

namespace rindo {

void DecodeWordRecords(uint8_t* block, uint32_t firstRecordNumber, size_t recordSize, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        uint8_t* rec = block + i * recordSize;
        DecodeSeededRecord(firstRecordNumber + uint32_t(i), rec, rec, recordSize);
    }
}

std::vector<uint8_t> EncodeWordRecords(const std::vector<TWordRecord>& records, int length, uint32_t firstRecordNumber)
{
    const size_t size = WordRecordSize(length);
    std::vector<uint8_t> bytes(records.size() * size);
    for (size_t i = 0; i < records.size(); ++i)
        PackWordRecord(records[i], bytes.data() + i * size);
    // The packed records get the same self-inverse operation, seeded to continue after the records
    // already in the file.
    DecodeWordRecords(bytes.data(), firstRecordNumber, size, records.size());
    return bytes;
}

} // namespace rindo

// Record-level access to the word index files: each record is scrambled on its
// own with a keystream seeded by its record number.
#pragma once

#include "lexicon/LexiconFormat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rindo {

// Unscrambles (or scrambles: the operation is its own inverse) count consecutive
// records in place, record i with seed firstRecordNumber + i.
void DecodeWordRecords(uint8_t* block, uint32_t firstRecordNumber, size_t recordSize, size_t count);

// The scrambled bytes of records for a file that already holds firstRecordNumber records.
std::vector<uint8_t> EncodeWordRecords(const std::vector<TWordRecord>& records, int length, uint32_t firstRecordNumber);

} // namespace rindo

/*
 * Builds the file names of lexicons and word index files, and makes the flags byte and the fixed
 * byte layout of word index records.
 */
#include "lexicon/LexiconFormat.h"

#include <algorithm>
#include <cstring>

namespace rindo {

std::string LexiconFileName(int number)
{
    return std::to_string(number) + ".kvl";
}

std::string WordIndexFileName(int length)
{
    return "Index" + std::to_string(length) + ".kvd";
}

uint8_t WordFlags(bool wholeHeadword, bool hasDefinition, int difficulty)
{
    // Difficulty 10 passes through unchanged and fits the 0x0F mask, while other values are
    // clamped: 12 becomes 9 and -3 becomes 0. Whole headword with difficulty 4 gives 0x20 | 4 =
    // 0x24.
    const int d = difficulty == NoDifficulty ? NoDifficulty : std::clamp(difficulty, 0, 9);
    return uint8_t((wholeHeadword ? WordWholeHeadword : 0) | (hasDefinition ? WordHasDefinition : 0) | d);
}

// The layout is flags, word bytes, lexicon, offset and runStart. A 5-letter word fills 16 bytes,
// with lexicon at 6, offset at 8 and runStart at 12.
void PackWordRecord(const TWordRecord& record, uint8_t* rec)
{
    const size_t n = record.word.size();
    rec[0] = record.flags;
    std::memcpy(rec + 1, record.word.data(), n);
    StoreU16(rec + n + 1, record.lexicon);
    StoreU32(rec + n + 3, record.offset);
    StoreU32(rec + n + 7, record.runStart);
}

TWordRecord UnpackWordRecord(const uint8_t* rec, int length)
{
    TWordRecord r;
    const size_t n = size_t(length);
    r.flags = rec[0];
    r.word.assign(reinterpret_cast<const char*>(rec + 1), n);
    r.lexicon = LoadU16(rec + n + 1);
    r.offset = LoadU32(rec + n + 3);
    r.runStart = LoadU32(rec + n + 7);
    return r;
}

} // namespace rindo

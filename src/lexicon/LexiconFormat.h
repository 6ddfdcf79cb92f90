// Byte layouts of the lexicon file, the word index files and the headword index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rindo {

inline constexpr int MaxLexicons = 5;
inline constexpr int MaxWordLength = 255;

// ---- lexicon file ----
inline constexpr std::string_view LexiconHeader = "Pelko's Rindo 3 Lexikon File\r\n\r\n";
inline constexpr int64_t LexiconHeaderSize = 32;
inline constexpr int LexiconNameLength = 200;
// header + name seed + name length + name
inline constexpr int64_t FirstEntryOffset = LexiconHeaderSize + 4 + 4 + LexiconNameLength;
inline constexpr int64_t EndMarkerSize = 4;
// Any fixed value works: the seed is stored in the file next to the name it hides.
inline constexpr uint32_t NewLexiconNameSeed = 0x2F6A1C53u;

inline constexpr uint8_t EntryDeleted = 0x80;
inline constexpr int NoDifficulty = 10;

std::string LexiconFileName(int number); // "0.kvl"

// ---- word index files ----
inline constexpr uint8_t WordDeleted = 0x80;
inline constexpr uint8_t WordRejected = 0x40; // in memory only
inline constexpr uint8_t WordWholeHeadword = 0x20;
inline constexpr uint8_t WordHasDefinition = 0x10;
inline constexpr uint8_t WordDifficultyMask = 0x0F;

inline constexpr size_t WordRecordSize(int length) { return size_t(length) + 11; }
std::string WordIndexFileName(int length); // "Index5.kvd"

// One record of a word index file, decoded.
struct TWordRecord {
    uint8_t flags = 0;
    std::string word;
    uint16_t lexicon = 0;
    uint32_t offset = 0;
    uint32_t runStart = 0;
};

// The flags byte of a new word record; a difficulty other than 10 is clamped to 0..9.
uint8_t WordFlags(bool wholeHeadword, bool hasDefinition, int difficulty);

// rec points at word.size() + 11 decoded bytes.
void PackWordRecord(const TWordRecord& record, uint8_t* rec);
TWordRecord UnpackWordRecord(const uint8_t* rec, int length);

// ---- headword index ----
inline constexpr const char* HeadwordIndexFileName = "Index.kvd";
inline constexpr size_t RunRecordSize = 8;

// ---- little-endian fields ----
inline uint32_t LoadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t LoadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline void StoreU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline void StoreU16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

} // namespace rindo

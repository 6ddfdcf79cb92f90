// Scrambled file access: the keystream that hides the bytes of every puzzle,
// lexicon, index and language file, and the sticky-flag read/write primitives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rindo {

// Linear congruential keystream; each output byte is the sum of the four
// bytes of the freshly advanced state.
class KeyStream {
public:
    void Seed(uint32_t x) { state_ = x; }
    uint8_t Next()
    {
        state_ = state_ * 134775813u + 1u;
        return static_cast<uint8_t>((state_ & 0xFF) + ((state_ >> 8) & 0xFF) + ((state_ >> 16) & 0xFF) +
                                    (state_ >> 24));
    }
    uint32_t State() const { return state_; }

private:
    uint32_t state_ = 0;
};

// dst[i] := src[i] XOR key.Next(); src and dst may be the same block.
void XorKeyStream(KeyStream& key, const uint8_t* src, uint8_t* dst, size_t n);

// Decodes one record of a fixed-size-record file seeded by its record number
// (one output discarded before the first byte).
void DecodeSeededRecord(uint32_t recordNumber, const uint8_t* src, uint8_t* dst, size_t n);

// One stretch of scrambled reading or writing. readOk and writeOk are sticky:
// once a read (write) fails they stay false until the caller resets them.
struct ScrambleContext {
    KeyStream key;
    bool scramble = true;
    bool readOk = true;
    bool writeOk = true;
};

// Largest string length a reader accepts. Nothing the program stores comes near
// it; a bigger length means a damaged file and fails the read instead of
// allocating gigabytes.
inline constexpr int32_t MaxScrambledStringLength = 64 * 1024 * 1024;

void ReadScrambledByte(ScrambleContext& ctx, std::FILE* file, uint8_t& b);
void ReadScrambledBlock(ScrambleContext& ctx, std::FILE* file, void* buf, size_t n);
void ReadScrambledInt32(ScrambleContext& ctx, std::FILE* file, int32_t& value);
void ReadScrambledString(ScrambleContext& ctx, std::FILE* file, std::string& s);

void WriteScrambledByte(ScrambleContext& ctx, std::FILE* file, uint8_t b);
void WriteScrambledBlock(ScrambleContext& ctx, std::FILE* file, const void* buf, size_t n);
void WriteScrambledInt32(ScrambleContext& ctx, std::FILE* file, int32_t value);
void WriteScrambledString(ScrambleContext& ctx, std::FILE* file, const std::string& s);

} // namespace rindo

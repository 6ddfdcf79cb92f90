/*
 * XORs file bytes with a KeyStream. Readers and writers share a ScrambleContext whose key advances
 * one step per byte, so a reader must make the same sequence of calls as the writer. Integers take
 * four bytes, low byte first, and a string is its length followed by its bytes. Once readOk is
 * false, every later read returns without touching the file.
 */
#include "base/Scramble.h"

#include <new>

namespace rindo {

void XorKeyStream(KeyStream& key, const uint8_t* src, uint8_t* dst, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        dst[i] = src[i] ^ key.Next();
}

// Seeds with the record number and discards one output, so the first byte is XORed with the second
// output.
void DecodeSeededRecord(uint32_t recordNumber, const uint8_t* src, uint8_t* dst, size_t n)
{
    KeyStream key;
    key.Seed(recordNumber);
    key.Next();
    XorKeyStream(key, src, dst, n);
}

void ReadScrambledByte(ScrambleContext& ctx, std::FILE* file, uint8_t& b)
{
    if (!ctx.readOk)
        return;
    const int c = std::fgetc(file);
    const bool got = c != EOF;
    if (got)
        b = static_cast<uint8_t>(c);
    // A short read still consumes a keystream byte, so the stream stays in step
    // with what a writer would have produced.
    if (ctx.scramble)
        b ^= ctx.key.Next();
    ctx.readOk = ctx.readOk && got;
}

void ReadScrambledBlock(ScrambleContext& ctx, std::FILE* file, void* buf, size_t n)
{
    if (!ctx.readOk)
        return;
    auto* bytes = static_cast<uint8_t*>(buf);
    for (size_t i = 0; i < n; ++i)
        ReadScrambledByte(ctx, file, bytes[i]);
}

void ReadScrambledInt32(ScrambleContext& ctx, std::FILE* file, int32_t& value)
{
    if (!ctx.readOk)
        return;
    uint8_t b[4] = {0, 0, 0, 0};
    ReadScrambledBlock(ctx, file, b, 4);
    // value is left as it was when the read fails.
    if (ctx.readOk)
        value = static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                     uint32_t(b[3]) << 24);
}

void ReadScrambledString(ScrambleContext& ctx, std::FILE* file, std::string& s)
{
    if (!ctx.readOk)
        return;
    int32_t length = 0;
    ReadScrambledInt32(ctx, file, length);
    if (!ctx.readOk)
        return;
    // The length is checked before allocating, so s stays unchanged when a damaged length is
    // refused.
    if (length < 0 || length > MaxScrambledStringLength) {
        ctx.readOk = false;
        return;
    }
    try {
        s.assign(static_cast<size_t>(length), '\0');
    } catch (const std::bad_alloc&) {
        ctx.readOk = false;
        return;
    }
    if (length > 0)
        ReadScrambledBlock(ctx, file, s.data(), static_cast<size_t>(length));
}

// Writing does not stop after a failure: the keystream still advances and writeOk only records
// that some byte failed.
void WriteScrambledByte(ScrambleContext& ctx, std::FILE* file, uint8_t b)
{
    if (ctx.scramble)
        b ^= ctx.key.Next();
    const bool put = std::fputc(b, file) != EOF;
    ctx.writeOk = ctx.writeOk && put;
}

void WriteScrambledBlock(ScrambleContext& ctx, std::FILE* file, const void* buf, size_t n)
{
    const auto* bytes = static_cast<const uint8_t*>(buf);
    for (size_t i = 0; i < n; ++i)
        WriteScrambledByte(ctx, file, bytes[i]);
}

void WriteScrambledInt32(ScrambleContext& ctx, std::FILE* file, int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    WriteScrambledBlock(ctx, file, b, 4);
}

void WriteScrambledString(ScrambleContext& ctx, std::FILE* file, const std::string& s)
{
    // Length first, then the bytes, matching what ReadScrambledString expects.
    WriteScrambledInt32(ctx, file, static_cast<int32_t>(s.size()));
    WriteScrambledBlock(ctx, file, s.data(), s.size());
}

} // namespace rindo

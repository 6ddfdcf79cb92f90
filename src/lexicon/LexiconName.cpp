/*
 * Stores and reads the name record after the 32-byte lexicon header. The record is a plain 4-byte
 * seed, then a length and name scrambled by one key stream seeded from it. Names are written
 * padded to 200 bytes and returned trimmed. ReadLexiconName decodes an open file through a
 * ScrambleContext, and LexiconNameFromBytes decodes the same layout from bytes in memory.
 */
#include "lexicon/LexiconName.h"

#include "lexicon/LexiconFormat.h"
#include "lexicon/LexiconIo.h"

#include <cstring>

namespace rindo {

std::string PaddedLexiconName(const std::string& name)
{
    std::string padded = name.substr(0, LexiconNameLength);
    // A 3-byte name gets 197 spaces, and a 250-byte name loses its last 50 bytes, so the record
    // always has the same size.
    padded.resize(LexiconNameLength, ' ');
    return padded;
}

std::string TrimLexiconName(const std::string& name)
{
    const size_t last = name.find_last_not_of(' ');
    if (last == std::string::npos)
        return {};
    // Example: "  ab  " has last = 3, giving "  ab"; the first non-space of the original is at 2,
    // giving "ab". A name of only spaces returns empty.
    return name.substr(0, last + 1).substr(name.find_first_not_of(' '));
}

bool WriteLexiconName(ScrambleContext& ctx, std::FILE* file, uint32_t seed, const std::string& name)
{
    uint8_t plain[4];
    StoreU32(plain, seed);
    const bool seedOk = std::fwrite(plain, 1, 4, file) == 4;
    ctx.key.Seed(seed);
    ctx.scramble = true;
    // writeOk is reset here, so the result reflects only this name's writes.
    ctx.writeOk = true;
    WriteScrambledString(ctx, file, PaddedLexiconName(name));
    return seedOk && ctx.writeOk;
}

std::string ReadLexiconName(ScrambleContext& ctx, std::FILE* file)
{
    const int64_t size = FileSize(file);
    uint8_t plain[4];
    if (!ReadAt(file, LexiconHeaderSize, plain, 4))
        return {};
    ctx.key.Seed(LoadU32(plain));
    ctx.readOk = true;
    ctx.scramble = true;
    int32_t length = 0;
    ReadScrambledInt32(ctx, file, length);
    // A damaged length must not make us allocate more than the file could hold.
    if (!ctx.readOk || length < 0 || length > size - (LexiconHeaderSize + 8))
        return {};
    std::string name(size_t(length), ' ');
    ReadScrambledBlock(ctx, file, name.data(), name.size());
    return ctx.readOk ? TrimLexiconName(name) : std::string();
}

bool HasLexiconHeader(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= LexiconHeader.size() &&
           std::memcmp(bytes.data(), LexiconHeader.data(), LexiconHeader.size()) == 0;
}

bool LexiconNameFromBytes(const std::vector<uint8_t>& bytes, std::string& name)
{
    // Checking for at least 40 bytes here also keeps bytes.size() - start below from wrapping.
    if (bytes.size() < size_t(LexiconHeaderSize) + 8)
        return false;
    KeyStream key;
    key.Seed(LoadU32(bytes.data() + LexiconHeaderSize));
    uint8_t lengthBytes[4];
    XorKeyStream(key, bytes.data() + LexiconHeaderSize + 4, lengthBytes, 4);
    const int64_t length = int32_t(LoadU32(lengthBytes));
    const size_t start = size_t(LexiconHeaderSize) + 8;
    if (length < 0 || length > int64_t(bytes.size() - start))
        return false;
    std::string raw(size_t(length), ' ');
    // The key stream continues from the 4 length bytes into the name bytes, matching the order in
    // which ReadLexiconName consumes it.
    XorKeyStream(key, bytes.data() + start, reinterpret_cast<uint8_t*>(raw.data()), raw.size());
    name = TrimLexiconName(raw);
    return true;
}

} // namespace rindo

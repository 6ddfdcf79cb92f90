/*
 * Tests the keystream and the scrambled read and write helpers. KeyStream advances a 32-bit state
 * by x * 134775813 + 1 and gives the byte sum of the new state. DecodeSeededRecord XORs a record
 * with keys from a stream seeded by the record number, after discarding the first key. The string
 * and integer helpers share a ScrambleContext, whose key state, scramble flag and sticky readOk
 * and writeOk carry from call to call. A reader must therefore seed and read in the same order the
 * writer used.
 */
#include "base/Scramble.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace rindo;

namespace {

struct TempFile {
    // The file opened by tmpfile is deleted when it is closed.
    std::FILE* f = std::tmpfile();
    ~TempFile() { std::fclose(f); }
    std::vector<uint8_t> Bytes()
    {
        // Flushes and reads the whole file, then rewinds so the helpers under test read it from
        // the start.
        std::fflush(f);
        std::rewind(f);
        std::vector<uint8_t> out;
        for (int c; (c = std::fgetc(f)) != EOF;)
            out.push_back(uint8_t(c));
        std::rewind(f);
        return out;
    }
};

} // namespace

TEST(KeyStream, FirstOutputComesFromTheAdvancedState)
{
    KeyStream k;
    k.Seed(0);
    // state 1 -> bytes 1,0,0,0
    EXPECT_EQ(k.Next(), 1);
    EXPECT_EQ(k.State(), 1u);
    // state 134775814 = 0x08088406 -> 0x06 + 0x84 + 0x08 + 0x08
    EXPECT_EQ(k.Next(), uint8_t(0x06 + 0x84 + 0x08 + 0x08));
}

namespace {

// The keystream as the file format describes it: the state advances by
// x * 134775813 + 1 and each key byte is the sum of the state's four bytes.
std::vector<uint8_t> ReferenceKeys(uint32_t seed, size_t skip, size_t n)
{
    std::vector<uint8_t> keys;
    uint32_t x = seed;
    for (size_t i = 0; i < skip + n; ++i) {
        // Unsigned 32-bit arithmetic wraps modulo 2^32, as the state does.
        x = x * 134775813u + 1u;
        if (i >= skip)
            keys.push_back(uint8_t((x & 0xFF) + (x >> 8 & 0xFF) + (x >> 16 & 0xFF) + (x >> 24)));
    }
    return keys;
}

} // namespace

TEST(KeyStream, SeededRecordIsXoredWithTheKeysAfterTheFirst)
{
    // Record 0 of a zero byte: state 1 is discarded, state 0x08088406 gives the key.
    uint8_t zero = 0, out = 0;
    // With seed 0 the first state, 1, is skipped, so the key is the sum for state 134775814.
    DecodeSeededRecord(0, &zero, &out, 1);
    EXPECT_EQ(out, 0x06 + 0x84 + 0x08 + 0x08);

    const size_t recordSize = 7;
    std::vector<uint8_t> plain(5 * recordSize);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = uint8_t(i * 37 + 11);
    // A block decoded in place, record by record, each seeded by its number.
    std::vector<uint8_t> block = plain;
    // Source and destination are the same pointer, so each record is decoded in place.
    for (uint32_t r = 0; r < 5; ++r)
        DecodeSeededRecord(r + 1000, &block[r * recordSize], &block[r * recordSize], recordSize);
    for (uint32_t r = 0; r < 5; ++r) {
        // skip = 1 matches the discarded first state of each record.
        const std::vector<uint8_t> keys = ReferenceKeys(r + 1000, 1, recordSize);
        for (size_t i = 0; i < recordSize; ++i)
            EXPECT_EQ(block[r * recordSize + i], plain[r * recordSize + i] ^ keys[i]) << "record " << r << " byte " << i;
    }
    // Any one record of the block decodes alone, without the records before it.
    std::vector<uint8_t> third(recordSize);
    // Seed 1002 is record 2, and no state from records 0 or 1 is needed.
    DecodeSeededRecord(1002, &block[2 * recordSize], third.data(), recordSize);
    EXPECT_EQ(third, std::vector<uint8_t>(plain.begin() + 2 * recordSize, plain.begin() + 3 * recordSize));
}

TEST(ScrambledStrings, RoundTripAndKeystreamUse)
{
    TempFile t;
    ScrambleContext w;
    w.key.Seed(77);
    WriteScrambledString(w, t.f, "");
    WriteScrambledString(w, t.f, "\xE1rv\xED"); // cp1250 bytes
    ASSERT_TRUE(w.writeOk);
    // Called only to flush and rewind before reading back.
    t.Bytes();

    ScrambleContext r;
    r.key.Seed(77);
    // a starts non-empty to show that reading the empty string replaces it.
    std::string a = "previous", b;
    ReadScrambledString(r, t.f, a);
    EXPECT_EQ(a, "");
    KeyStream expected;
    expected.Seed(77);
    // An empty string is only its 32-bit length, so four bytes use four keystream bytes.
    for (int i = 0; i < 4; ++i)
        expected.Next();
    EXPECT_EQ(r.key.State(), expected.State()) << "an empty string consumes exactly four keystream bytes";
    ReadScrambledString(r, t.f, b);
    EXPECT_EQ(b, "\xE1rv\xED");
    EXPECT_TRUE(r.readOk);
}

TEST(ScrambledStrings, UnscrambledStringIsLengthThenBytes)
{
    TempFile t;
    ScrambleContext w;
    w.scramble = false;
    w.key.Seed(5);
    WriteScrambledString(w, t.f, "AB");
    // A 32-bit little-endian length of 2, then the bytes. Without scrambling the key state stays
    // at the seed.
    EXPECT_EQ(t.Bytes(), (std::vector<uint8_t>{2, 0, 0, 0, 'A', 'B'}));
    EXPECT_EQ(w.key.State(), 5u);
}

TEST(ScrambledStrings, BadLengthsFailStickilyAndKeepTheString)
{
    // A negative length, and a length far beyond the one byte that follows; both must be refused.
    for (int32_t length : {-1, int32_t(0x7FFFFFF0)}) {
        TempFile t;
        ScrambleContext w;
        w.scramble = false;
        WriteScrambledInt32(w, t.f, length);
        WriteScrambledByte(w, t.f, 'x');
        t.Bytes();

        ScrambleContext r;
        r.scramble = true;
        r.key.Seed(0);
        ScrambleContext plain;
        plain.scramble = false;
        std::string s = "kept";
        // This context does not scramble, so the length is read exactly as written.
        ReadScrambledString(plain, t.f, s);
        EXPECT_FALSE(plain.readOk) << length;
        EXPECT_EQ(s, "kept");
        // Once failed, nothing more is read and a scrambling context would not advance.
        plain.scramble = true;
        const uint32_t before = plain.key.State();
        uint8_t b = 0;
        ReadScrambledByte(plain, t.f, b);
        EXPECT_EQ(plain.key.State(), before);
        EXPECT_EQ(b, 0);
    }
}

TEST(ScrambledStrings, ShortReadConsumesKeystreamAndFails)
{
    TempFile t;
    ScrambleContext r;
    r.key.Seed(9);
    int32_t v = 42;
    // The file is empty, so the first byte of the integer already fails.
    ReadScrambledInt32(r, t.f, v);
    EXPECT_FALSE(r.readOk);
    EXPECT_EQ(v, 42);
    KeyStream expected;
    expected.Seed(9);
    expected.Next();
    // One keystream byte is used for the failed read and none for the bytes after it.
    EXPECT_EQ(r.key.State(), expected.State()) << "the failed first byte used one keystream byte, the rest none";
}

TEST(ScrambledWrites, FullDiskAttemptsEveryByteAndReportsFailure)
{
    // /dev/full rejects every write with a no-space error; the test is skipped where it does not
    // exist.
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (!full)
        GTEST_SKIP() << "/dev/full not available";
    // Unbuffered, so each byte's write fails at once instead of at close.
    std::setvbuf(full, nullptr, _IONBF, 0);
    ScrambleContext w;
    w.key.Seed(1);
    WriteScrambledString(w, full, "abc");
    std::fclose(full);
    EXPECT_FALSE(w.writeOk);
    KeyStream expected;
    expected.Seed(1);
    // 4 length bytes plus 3 characters.
    for (int i = 0; i < 7; ++i)
        expected.Next();
    EXPECT_EQ(w.key.State(), expected.State()) << "all seven bytes were attempted";
}

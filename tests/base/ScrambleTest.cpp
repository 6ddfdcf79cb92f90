#include "base/Scramble.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace rindo;

namespace {

struct TempFile {
    std::FILE* f = std::tmpfile();
    ~TempFile() { std::fclose(f); }
    std::vector<uint8_t> Bytes()
    {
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

TEST(KeyStream, RecordDecodedAloneEqualsRecordDecodedInBlock)
{
    const std::vector<uint8_t> plain = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const size_t recordSize = 4;
    std::vector<uint8_t> scrambled(plain.size());
    for (uint32_t r = 0; r < 3; ++r)
        DecodeSeededRecord(r, &plain[r * recordSize], &scrambled[r * recordSize], recordSize);
    // XOR is its own inverse: decoding the second record alone restores it.
    std::vector<uint8_t> second(recordSize);
    DecodeSeededRecord(1, &scrambled[recordSize], second.data(), recordSize);
    EXPECT_EQ(second, std::vector<uint8_t>(plain.begin() + 4, plain.begin() + 8));
}

TEST(ScrambledStrings, RoundTripAndKeystreamUse)
{
    TempFile t;
    ScrambleContext w;
    w.key.Seed(77);
    WriteScrambledString(w, t.f, "");
    WriteScrambledString(w, t.f, "\xE1rv\xED"); // cp1250 bytes
    ASSERT_TRUE(w.writeOk);
    t.Bytes();

    ScrambleContext r;
    r.key.Seed(77);
    std::string a = "previous", b;
    ReadScrambledString(r, t.f, a);
    EXPECT_EQ(a, "");
    KeyStream expected;
    expected.Seed(77);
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
    EXPECT_EQ(t.Bytes(), (std::vector<uint8_t>{2, 0, 0, 0, 'A', 'B'}));
    EXPECT_EQ(w.key.State(), 5u);
}

TEST(ScrambledStrings, BadLengthsFailStickilyAndKeepTheString)
{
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
    ReadScrambledInt32(r, t.f, v);
    EXPECT_FALSE(r.readOk);
    EXPECT_EQ(v, 42);
    KeyStream expected;
    expected.Seed(9);
    expected.Next();
    EXPECT_EQ(r.key.State(), expected.State()) << "the failed first byte used one keystream byte, the rest none";
}

TEST(ScrambledWrites, FullDiskAttemptsEveryByteAndReportsFailure)
{
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (!full)
        GTEST_SKIP() << "/dev/full not available";
    std::setvbuf(full, nullptr, _IONBF, 0);
    ScrambleContext w;
    w.key.Seed(1);
    WriteScrambledString(w, full, "abc");
    std::fclose(full);
    EXPECT_FALSE(w.writeOk);
    KeyStream expected;
    expected.Seed(1);
    for (int i = 0; i < 7; ++i)
        expected.Next();
    EXPECT_EQ(w.key.State(), expected.State()) << "all seven bytes were attempted";
}

// The two ends of a puzzle file: the scramble primitives bound to one open
// file and one keystream, with the value types the format is made of.
#pragma once

#include "base/Scramble.h"
#include "files/PuzzleFileHeaders.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace rindo {

class TPuzzleInput {
public:
    explicit TPuzzleInput(std::FILE* file);

    // Reads the plain header line; empty (and the input failed) when it is
    // unreadable or not one of the known headers.
    std::optional<TPuzzleFileHeader> Header();
    // Reads the plain seed and scrambles everything after it with it.
    void StartScrambling();

    void Byte(uint8_t& b) { ReadScrambledByte(ctx_, file_, b); }
    void Char(char& c);
    void Int(int32_t& v) { ReadScrambledInt32(ctx_, file_, v); }
    void Double(double& v);
    // A string longer than the bytes left in the file fails the read before
    // anything is allocated.
    void String(std::string& s);
    void Skip(size_t n);

    bool Ok() const { return ctx_.readOk; }
    // Rejects a value that was read; every later read does nothing.
    void Fail() { ctx_.readOk = false; }

private:
    int64_t Remaining() const;

    std::FILE* file_;
    int64_t size_ = 0;
    ScrambleContext ctx_;
};

class TPuzzleOutput {
public:
    explicit TPuzzleOutput(std::FILE* file) : file_(file) {}

    void Header(const TPuzzleFileHeader& header);
    // Writes the plain seed and scrambles everything after it with it.
    void StartScrambling(uint32_t seed);

    void Byte(uint8_t b) { WriteScrambledByte(ctx_, file_, b); }
    void Char(char c) { Byte(static_cast<uint8_t>(c)); }
    void Int(int32_t v) { WriteScrambledInt32(ctx_, file_, v); }
    void Double(double v);
    void String(const std::string& s) { WriteScrambledString(ctx_, file_, s); }

    bool Ok() const { return ctx_.writeOk; }

private:
    std::FILE* file_;
    ScrambleContext ctx_;
};

} // namespace rindo

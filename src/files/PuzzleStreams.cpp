/*
 * Reads and writes the puzzle file's values over a C FILE through one ScrambleContext. The header
 * line and the seed go plain; StartScrambling then seeds the key and turns scrambling on for
 * everything after. Input records any failure in the context, after which reads do nothing, so a
 * reader can take a whole block and check Ok once. Doubles travel as the eight bytes of their bit
 * pattern, least significant first.
 */
#include "files/PuzzleStreams.h"

#include <bit>

namespace rindo {

TPuzzleInput::TPuzzleInput(std::FILE* file) : file_(file)
{
    // The file size is measured once, by seeking to the end and back. If ftell or fseek fails,
    // size_ stays 0 and any nonempty string fails the Remaining check.
    const long start = std::ftell(file_);
    if (start >= 0 && std::fseek(file_, 0, SEEK_END) == 0) {
        size_ = std::ftell(file_);
        std::fseek(file_, start, SEEK_SET);
    }
}

int64_t TPuzzleInput::Remaining() const
{
    const long at = std::ftell(file_);
    return at < 0 ? 0 : size_ - at;
}

std::optional<TPuzzleFileHeader> TPuzzleInput::Header()
{
    // The header is always read plain, whatever state the context was in.
    ctx_.scramble = false;
    int32_t length = -1;
    Int(length);
    // The length is bounded before allocation, so a header longer than MaxHeaderLength is rejected
    // without reading it.
    if (!Ok() || length < 0 || length > MaxHeaderLength) {
        Fail();
        return std::nullopt;
    }
    std::string line(static_cast<size_t>(length), '\0');
    ReadScrambledBlock(ctx_, file_, line.data(), line.size());
    auto header = Ok() ? ParsePuzzleFileHeader(line) : std::nullopt;
    if (!header)
        Fail();
    return header;
}

void TPuzzleInput::StartScrambling()
{
    ctx_.scramble = false;
    int32_t seed = 0;
    Int(seed);
    ctx_.key.Seed(static_cast<uint32_t>(seed));
    ctx_.scramble = true;
}

void TPuzzleInput::Char(char& c)
{
    uint8_t b = static_cast<uint8_t>(c);
    Byte(b);
    c = static_cast<char>(b);
}

void TPuzzleInput::Double(double& v)
{
    uint8_t b[8] = {};
    ReadScrambledBlock(ctx_, file_, b, sizeof b);
    if (!Ok())
        return;
    uint64_t bits = 0;
    // b[7] is the most significant byte, so 1.0 arrives as 00 00 00 00 00 00 F0 3F.
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | b[i];
    v = std::bit_cast<double>(bits);
}

void TPuzzleInput::String(std::string& s)
{
    int32_t length = 0;
    Int(length);
    if (!Ok())
        return;
    // Checking against the bytes left stops a corrupt length from allocating a huge string.
    if (length < 0 || length > Remaining()) {
        Fail();
        return;
    }
    s.assign(static_cast<size_t>(length), '\0');
    ReadScrambledBlock(ctx_, file_, s.data(), s.size());
}

void TPuzzleInput::Skip(size_t n)
{
    // Bytes are read one at a time, so the keystream advances exactly as it would for real values.
    for (uint8_t ignored = 0; n > 0; --n)
        Byte(ignored);
}

void TPuzzleOutput::Header(const TPuzzleFileHeader& header)
{
    ctx_.scramble = false;
    String(header.Text);
}

void TPuzzleOutput::StartScrambling(uint32_t seed)
{
    ctx_.scramble = false;
    Int(static_cast<int32_t>(seed));
    ctx_.key.Seed(seed);
    ctx_.scramble = true;
}

void TPuzzleOutput::Double(double v)
{
    const auto bits = std::bit_cast<uint64_t>(v);
    // The least significant byte goes first, matching the order Double reads back.
    for (int i = 0; i < 8; ++i)
        Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

} // namespace rindo

// The bytes of a puzzle, style or printer-style file with the scrambling
// taken off: equal for two files exactly when they store the same things,
// whatever seed each was written with.
#pragma once

#include "base/Scramble.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace rindo::test {

inline std::string PlainContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    auto int32At = [&bytes](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | uint8_t(bytes[at + size_t(i)]);
        return v;
    };
    if (bytes.size() < 4)
        return bytes;
    const size_t body = 4 + int32At(0) + 4;
    if (bytes.size() < body)
        return bytes;
    KeyStream key;
    key.Seed(int32At(body - 4));
    std::string plain = bytes.substr(0, body - 4);
    for (size_t i = body; i < bytes.size(); ++i)
        plain += char(uint8_t(bytes[i]) ^ key.Next());
    return plain;
}

} // namespace rindo::test

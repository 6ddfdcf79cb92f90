// Pictures of picture squares, decoded once and kept in the puzzle's cache.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rindo {

// Decoded pixels, row by row from the top, each 0xAARRGGBB.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

// Reads picture files; a loader that cannot read a file returns null.
class TPictureLoader {
public:
    virtual ~TPictureLoader() = default;
    virtual std::shared_ptr<const TPicture> Load(const std::string& fileName) = 0; // code page 1250 name
};

} // namespace rindo

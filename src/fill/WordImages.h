// The word index images one run works with, fetched once per length and held
// until the run ends, so that every scan of a run sees the same records.
#pragma once

#include "lexicon/GDB.h"
#include "lexicon/WordIndexImage.h"

#include <array>
#include <memory>

namespace rindo {

class TWordImages {
public:
    explicit TWordImages(const TGDB& gdb) : gdb_(gdb) {}
    // An empty image for a length without a word index file or out of 1..255.
    const TWordIndexImage& Get(int length);

private:
    const TGDB& gdb_;
    std::array<std::shared_ptr<const TWordIndexImage>, MaxWordLength + 1> images_; // [0]: out of range
};

} // namespace rindo

// The decoded images of the word index files, one per word length, loaded on
// first use and loaded again whenever the file on disk has changed. Safe to use
// from several threads: an image handed out stays valid and unchanged for as
// long as the caller holds it.
#pragma once

#include "lexicon/WordIndexImage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace rindo {

class TWordIndexCache {
public:
    explicit TWordIndexCache(std::string indexFolder) : folder_(std::move(indexFolder)) {}

    // length 1..255; an empty image for a missing file or a length out of range.
    std::shared_ptr<const TWordIndexImage> Get(int length);
    // Drops the image of one length (after this program changed the file).
    void Invalidate(int length);
    void InvalidateAll();

private:
    struct TSlot {
        std::shared_ptr<const TWordIndexImage> image;
        int64_t size = -1;
        int64_t modified = 0;
    };
    std::string folder_;
    std::mutex mutex_;
    std::array<TSlot, 256> slots_;
};

} // namespace rindo

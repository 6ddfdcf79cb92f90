/*
 * Fetches each length's word index once from the lexicon and keeps it; lengths out of range share
 * entry 0.
 */
#include "fill/WordImages.h"

namespace rindo {

const TWordIndexImage& TWordImages::Get(int length)
{
    const size_t slot = length >= 1 && length <= MaxWordLength ? size_t(length) : 0;
    std::shared_ptr<const TWordIndexImage>& image = images_[slot];
    if (!image)
        image = gdb_.WordIndex(int(slot));
    return *image;
}

} // namespace rindo

/*
 * Keeps one decoded word index image per length and reloads it when the file's size or
 * modification time changes or when the slot was dropped.
 */
#include "lexicon/WordIndexCache.h"

#include "lexicon/LexiconFormat.h"

#include <sys/stat.h>

namespace rindo {

std::shared_ptr<const TWordIndexImage> TWordIndexCache::Get(int length)
{
    if (length < 1 || length > MaxWordLength)
        return TWordIndexImage::Decode(1, nullptr, 0);
    const std::string path = folder_ + WordIndexFileName(length);
    struct stat st;
    int64_t size = 0, modified = 0;
    // A missing file leaves size and time at 0, so the empty image loaded for it is reused until
    // the file appears.
    if (stat(path.c_str(), &st) == 0) {
        size = st.st_size;
        modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    // The file is checked outside the lock but loaded under it, so loads of different lengths wait
    // for each other. Callers keep their own shared_ptr to an image that gets replaced.
    std::lock_guard lock(mutex_);
    TSlot& slot = slots_[size_t(length)];
    if (!slot.image || slot.size != size || slot.modified != modified) {
        slot.image = TWordIndexImage::Load(path, length);
        slot.size = size;
        slot.modified = modified;
    }
    return slot.image;
}

void TWordIndexCache::Invalidate(int length)
{
    std::lock_guard lock(mutex_);
    if (length >= 1 && length <= MaxWordLength)
        slots_[size_t(length)].image.reset();
}

void TWordIndexCache::InvalidateAll()
{
    std::lock_guard lock(mutex_);
    for (TSlot& slot : slots_)
        slot.image.reset();
}

} // namespace rindo

/*
 * Wraps stdio and POSIX calls that the lexicon code shares: file sizes, whole-file reads with a
 * size limit, positioned reads and writes, truncation, and opening with creation.
 */
#include "lexicon/LexiconIo.h"

#include <sys/stat.h>
#include <unistd.h>

namespace rindo {

int64_t FileSize(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

int64_t FileSize(std::FILE* file)
{
    // Flushing first makes the size include writes that are still buffered in the stream.
    std::fflush(file);
    struct stat st;
    return fstat(fileno(file), &st) == 0 ? int64_t(st.st_size) : -1;
}

TReadResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, int64_t maxSize)
{
    const int64_t size = FileSize(path);
    // A missing file (size -1) and an empty file both count as Unreadable, as does one above
    // maxSize.
    if (size <= 0 || size > maxSize)
        return TReadResult::Unreadable;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return TReadResult::Unreadable;
    bytes.resize(size_t(size));
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (got < bytes.size()) {
        // bytes keeps only what arrived, so callers of a Short read see no trailing zeros.
        bytes.resize(got);
        return TReadResult::Short;
    }
    return TReadResult::Ok;
}

bool ReadAt(std::FILE* file, int64_t offset, void* buf, size_t n)
{
    // A zero-byte request succeeds without seeking, even at an offset past the end.
    if (n == 0)
        return true;
    return fseeko(file, offset, SEEK_SET) == 0 && std::fread(buf, 1, n, file) == n;
}

bool WriteAt(std::FILE* file, int64_t offset, const void* buf, size_t n)
{
    if (n == 0)
        return true;
    return fseeko(file, offset, SEEK_SET) == 0 && std::fwrite(buf, 1, n, file) == n;
}

bool Truncate(std::FILE* file, int64_t size)
{
    // The stream is flushed before cutting, so buffered data is not written past the new end
    // afterwards.
    return std::fflush(file) == 0 && ftruncate(fileno(file), size) == 0;
}

std::FILE* OpenOrCreate(const std::string& path)
{
    if (FileSize(path) >= 0)
        return std::fopen(path.c_str(), "r+b");
    return std::fopen(path.c_str(), "w+b");
}

} // namespace rindo

// Small file helpers of the lexicon engine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace rindo {

// -1 when the file does not exist or is not a regular file.
int64_t FileSize(const std::string& path);
int64_t FileSize(std::FILE* file);

enum class TReadResult { Ok, Unreadable, Short };
// The whole file into memory; Unreadable when it is missing, empty or larger than
// maxSize, Short when fewer bytes arrive than its size.
TReadResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, int64_t maxSize);

bool ReadAt(std::FILE* file, int64_t offset, void* buf, size_t n);
bool WriteAt(std::FILE* file, int64_t offset, const void* buf, size_t n);
// Flushes and cuts the file to size bytes.
bool Truncate(std::FILE* file, int64_t size);

// Opens for reading and writing, creating the file when it is missing.
std::FILE* OpenOrCreate(const std::string& path);

} // namespace rindo

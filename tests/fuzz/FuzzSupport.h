// What every fuzz target shares: a scratch data folder of its own process and
// the alphabet and language texts the engine expects.
#pragma once

#include "base/LanguageTexts.h"
#include "base/LetterTables.h"

#include "../support/HungarianLetters.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace rindo::fuzz {

// The input as text, the way the readers get file contents.
inline std::string Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A data folder (Style/, Lexikon/, Index/) of its own, removed
// when the process ends normally. Each run of an input starts from Reset().
class TScratchFolder {
public:
    TScratchFolder()
    {
        std::string pattern = (ScratchParent() / "rindo-fuzz-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        Reset();
    }
    ~TScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    void Reset()
    {
        for (const char* sub : {"Style", "Lexikon", "Index"}) {
            std::filesystem::remove_all(root_ / sub);
            std::filesystem::create_directories(root_ / sub);
        }
    }
    const std::filesystem::path& Root() const { return root_; }
    // The folder with a trailing separator, as the engine takes folders.
    std::string Folder(const char* sub) const { return (root_ / sub).string() + "/"; }

private:
    // Memory when the system offers it: the safe saves flush every file to
    // disk, which would cost far more than the reading fuzzed here.
    static std::filesystem::path ScratchParent()
    {
        std::error_code error;
        return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                  : std::filesystem::temp_directory_path();
    }

    std::filesystem::path root_;
};

// The Hungarian alphabet and language text n reading "T<n>".
inline void UseTestLanguage()
{
    SetLetterStrings(test::HungarianLetters());
    std::vector<std::string> texts;
    for (int n = 1; n <= MessageTextCount; ++n)
        texts.push_back("T" + std::to_string(n));
    SetLanguageTexts(texts);
}

} // namespace rindo::fuzz

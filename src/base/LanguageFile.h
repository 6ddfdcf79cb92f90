// The language file "KVINDO3.LNG": a 40-byte plain header that names the file,
// then 490 scrambled texts on one continuous keystream: the six letter strings,
// the 171 message texts and the 313 caption texts.
#pragma once

#include "base/LetterTables.h"
#include "base/Scramble.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace rindo {

inline constexpr const char* LanguageFileName = "KVINDO3.LNG";
inline constexpr const char* LanguageFileId = "Pelko's Rindo Language File";
inline constexpr size_t LanguageHeaderSize = 40;
// Starting seed of the keystream; writer and reader must agree on it.
inline constexpr uint32_t LanguageFileSeed = 0x4C4E4733u;
inline constexpr int LetterStringCount = 6;

// Reads one language file text by text, on a keystream of its own so that other
// files read in between do not disturb it.
class LanguageReader {
public:
    LanguageReader() = default;
    ~LanguageReader();
    LanguageReader(const LanguageReader&) = delete;
    LanguageReader& operator=(const LanguageReader&) = delete;

    // Opens the file and reads its header. When the file cannot be opened, every
    // later read returns an empty text and the file is not valid.
    void OpenLanguageFile(const std::string& path);
    std::string ReadLanguageText();
    // A message text ends at its first zero byte.
    std::string ReadMessageText();
    // The header names the file and no read has failed.
    bool LanguageFileValid() const;
    void Close();

private:
    std::FILE* file_ = nullptr;
    ScrambleContext ctx_;
    std::string header_;
};

struct TLanguage {
    TLetterStrings Letters;            // each at most 200 bytes
    std::vector<std::string> Messages; // language text n at [n - 1]
    std::vector<std::string> Captions; // caption text n at [n - 1]
};

// Reads a whole language file; false when it is missing, too short, damaged or
// lacks the identification.
bool LoadLanguageFile(const std::string& path, TLanguage& out);
// Puts the letter strings and the message texts in force for the program.
void ApplyLanguage(const TLanguage& language);
// Writes a language file; the language must hold 171 messages and 313 captions.
// An old file at path survives a failed write.
bool WriteLanguageFile(const std::string& path, const TLanguage& language);

} // namespace rindo

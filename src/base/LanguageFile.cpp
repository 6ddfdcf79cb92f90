/*
 * Reads and writes the language file as a plain header followed by one keystream over all texts,
 * in a fixed order: the six letter strings, then the message texts, then the caption texts.
 * LanguageReader holds the open file, its header and a ScrambleContext. After a read fails, every
 * later read does nothing, so LoadLanguageFile can read the whole list and check validity once at
 * the end. WriteLanguageFile uses the same order and seed, so reader and writer stay in step byte
 * for byte.
 */
#include "base/LanguageFile.h"

#include "base/AtomicFile.h"
#include "base/LanguageTexts.h"

#include <array>
#include <utility>

namespace rindo {

namespace {

constexpr size_t MaxLetterStringLength = 200;

std::string UpToZero(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

// Pads the identifying text with zero bytes to the fixed header size, so the scrambled part always
// starts at the same offset.
std::string Header()
{
    std::string header(LanguageFileId);
    header.resize(LanguageHeaderSize, '\0');
    return header;
}

// A template so one order serves both the const letters of the writer and the mutable letters of
// the reader; changing this order changes the file format.
template <class Strings>
auto LetterStringsInFileOrder(Strings& s)
{
    return std::array{&s.BaseLetters,  &s.VariantLetters, &s.LowerLetters,
                      &s.UpperLetters, &s.VowelLetters,   &s.ConsonantLetters};
}

} // namespace

LanguageReader::~LanguageReader()
{
    Close();
}

// Every field is reset first, so one reader can open several files in turn; the header is read
// unscrambled and the keystream begins only after it.
void LanguageReader::OpenLanguageFile(const std::string& path)
{
    Close();
    ctx_ = ScrambleContext{};
    ctx_.key.Seed(LanguageFileSeed);
    header_.assign(LanguageHeaderSize, '\0');
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        ctx_.readOk = false;
        return;
    }
    const size_t got = std::fread(header_.data(), 1, LanguageHeaderSize, file_);
    if (got != LanguageHeaderSize)
        ctx_.readOk = false;
}

std::string LanguageReader::ReadLanguageText()
{
    std::string text;
    if (!file_)
        ctx_.readOk = false; // closed, or never opened
    ReadScrambledString(ctx_, file_, text);
    return text;
}

std::string LanguageReader::ReadMessageText()
{
    return UpToZero(ReadLanguageText());
}

bool LanguageReader::LanguageFileValid() const
{
    return ctx_.readOk && header_.find(LanguageFileId) != std::string::npos;
}

void LanguageReader::Close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

bool LoadLanguageFile(const std::string& path, TLanguage& out)
{
    LanguageReader reader;
    reader.OpenLanguageFile(path);
    TLanguage language;
    // Texts are read in file order even after a failure, because later reads then just return
    // empty texts; letter strings longer than 200 bytes are cut.
    for (std::string* letters : LetterStringsInFileOrder(language.Letters))
        *letters = reader.ReadLanguageText().substr(0, MaxLetterStringLength);
    for (int n = 1; n <= MessageTextCount; ++n)
        language.Messages.push_back(reader.ReadMessageText());
    for (int n = 1; n <= CaptionTextCount; ++n)
        language.Captions.push_back(reader.ReadLanguageText());
    // out is left untouched when the file is not valid.
    if (!reader.LanguageFileValid())
        return false;
    out = std::move(language);
    return true;
}

void ApplyLanguage(const TLanguage& language)
{
    SetLetterStrings(language.Letters);
    SetLanguageTexts(language.Messages);
}

bool WriteLanguageFile(const std::string& path, const TLanguage& language)
{
    // The counts are checked before ReplaceFile is called, so a language of the wrong shape never
    // starts a write.
    if (language.Messages.size() != size_t(MessageTextCount) || language.Captions.size() != size_t(CaptionTextCount))
        return false;
    return ReplaceFile(path, [&language](std::FILE* file) {
        const std::string header = Header();
        if (std::fwrite(header.data(), 1, header.size(), file) != header.size())
            return false;
        ScrambleContext ctx;
        ctx.key.Seed(LanguageFileSeed);
        for (const std::string* letters : LetterStringsInFileOrder(language.Letters))
            WriteScrambledString(ctx, file, *letters);
        for (const std::string& text : language.Messages)
            WriteScrambledString(ctx, file, text);
        for (const std::string& text : language.Captions)
            WriteScrambledString(ctx, file, text);
        return ctx.writeOk;
    });
}

} // namespace rindo

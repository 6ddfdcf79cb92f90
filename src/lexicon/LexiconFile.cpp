// Creating, renaming, deleting and reading lexicon files.
#include "lexicon/GDB.h"
#include "base/AtomicFile.h"
#include "lexicon/LexiconIo.h"
#include "lexicon/LexiconName.h"

#include <cstdio>

namespace rindo {

namespace {

bool ValidNumber(int number)
{
    return number >= 0 && number < MaxLexicons;
}

} // namespace

bool TGDB::CreateLexicon(int number, const std::string& name)
{
    if (!ValidNumber(number))
        return false;
    return ReplaceFile(LexiconPath(number), [&](std::FILE* f) {
        bool ok = std::fwrite(LexiconHeader.data(), 1, LexiconHeader.size(), f) == LexiconHeader.size();
        ok = WriteLexiconName(shared_, f, NewLexiconNameSeed, name) && ok;
        const uint8_t endMarker[EndMarkerSize] = {};
        return std::fwrite(endMarker, 1, EndMarkerSize, f) == EndMarkerSize && ok;
    });
}

bool TGDB::RenameLexicon(int number, const std::string& name)
{
    if (!ValidNumber(number) || FileSize(LexiconPath(number)) < FirstEntryOffset + EndMarkerSize)
        return false;
    std::FILE* f = std::fopen(LexiconPath(number).c_str(), "r+b");
    if (!f)
        return false;
    bool ok = fseeko(f, LexiconHeaderSize, SEEK_SET) == 0 && WriteLexiconName(shared_, f, RandomSeed(30), name);
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool TGDB::DeleteLexiconFile(int number)
{
    return ValidNumber(number) && std::remove(LexiconPath(number).c_str()) == 0;
}

std::string TGDB::ReadLexiconEntry(int number, uint32_t offset)
{
    if (!ValidNumber(number))
        return {};
    std::FILE* f = std::fopen(LexiconPath(number).c_str(), "rb");
    if (!f)
        return {};
    const int64_t size = FileSize(f);
    std::string text;
    uint8_t head[9];
    if (ReadAt(f, offset, head, sizeof head)) {
        KeyStream key;
        key.Seed(LoadU32(head));
        XorKeyStream(key, head + 4, head + 4, 5);
        const int64_t length = int32_t(LoadU32(head + 5));
        // A damaged length must not make us allocate more than the file holds.
        if (length >= 0 && length <= size - int64_t(offset) - 9) {
            text.resize(size_t(length));
            if (std::fread(text.data(), 1, text.size(), f) == text.size())
                XorKeyStream(key, reinterpret_cast<const uint8_t*>(text.data()),
                             reinterpret_cast<uint8_t*>(text.data()), text.size());
            else
                text.clear();
        }
    }
    std::fclose(f);
    const size_t close = text.find('}');
    return close == std::string::npos ? std::string() : text.substr(0, close + 1);
}

} // namespace rindo


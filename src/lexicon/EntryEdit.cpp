// Adding entries to a lexicon and marking them deleted, with their index records.
#include "lexicon/EntryText.h"
#include "lexicon/GDB.h"
#include "lexicon/HeadwordIndex.h"
#include "lexicon/HeadwordWords.h"
#include "lexicon/LexiconIo.h"

namespace rindo {

namespace {

// Appends the entry record at the end marker's place; its offset, or -1.
int64_t AppendEntryRecord(ScrambleContext& ctx, std::FILE* f, uint32_t seed, const std::string& text)
{
    const int64_t size = FileSize(f);
    uint8_t tail[EndMarkerSize];
    if (size < FirstEntryOffset + EndMarkerSize || !ReadAt(f, size - EndMarkerSize, tail, EndMarkerSize) ||
        LoadU32(tail) != 0)
        return -1; // damaged: only a re-index can repair it
    const int64_t offset = size - EndMarkerSize;
    if (offset > int64_t(UINT32_MAX))
        return -1;
    uint8_t plain[4];
    StoreU32(plain, seed);
    ctx.key.Seed(seed);
    ctx.scramble = true;
    ctx.writeOk = WriteAt(f, offset, plain, 4);
    WriteScrambledByte(ctx, f, 0);
    WriteScrambledString(ctx, f, text);
    const uint8_t endMarker[EndMarkerSize] = {};
    if (ctx.writeOk && std::fwrite(endMarker, 1, EndMarkerSize, f) == EndMarkerSize &&
        Truncate(f, offset + int64_t(9 + text.size()) + EndMarkerSize))
        return offset;
    // Put the end marker back where it was.
    WriteAt(f, offset, endMarker, EndMarkerSize);
    Truncate(f, offset + EndMarkerSize);
    return -1;
}

} // namespace

bool TGDB::AddEntry(int lexicon, int difficulty, const std::string& headword, const std::string& definition)
{
    const THeadwordWords hw = HeadwordWords(headword);
    if (hw.letters.empty() || lexicon < 0 || lexicon >= MaxLexicons)
        return false;
    std::FILE* f = std::fopen(LexiconPath(lexicon).c_str(), "r+b");
    if (!f)
        return false;
    uint32_t seed;
    do
        seed = RandomSeed(26);
    while (seed == 0);
    const std::string text = BuildEntryText(headword, definition, difficulty);
    const int64_t offset = AppendEntryRecord(shared_, f, seed, text);
    const bool closed = std::fclose(f) == 0;
    if (offset < 0 || !closed)
        return false;

    std::FILE* index = OpenOrCreate(HeadwordIndexPath());
    if (!index)
        return false;
    const auto runStart = uint32_t(FileSize(index) / int64_t(RunRecordSize));
    const bool hasDefinition = EntryHasDefinition(text);
    bool ok = true;
    TRunWords run;
    for (const std::string& w : hw.words) {
        const int length = int(w.size());
        run.emplace_back(length, CountWordRecords(length));
        TWordRecord record{WordFlags(w == hw.letters, hasDefinition, difficulty), w, uint16_t(lexicon),
                           uint32_t(offset), runStart};
        ok = AppendWordRecords(length, {record}) && ok;
    }
    std::vector<uint8_t> bytes;
    AppendRun(bytes, runStart, run);
    ok = WriteAt(index, int64_t(runStart) * int64_t(RunRecordSize), bytes.data(), bytes.size()) && ok;
    return std::fclose(index) == 0 && ok;
}

bool TGDB::DeleteEntry(int lexicon, uint32_t offset, uint32_t runStart)
{
    std::FILE* index = std::fopen(HeadwordIndexPath().c_str(), "r+b");
    if (!index || lexicon < 0 || lexicon >= MaxLexicons) {
        if (index)
            std::fclose(index);
        return false;
    }
    bool runRead = true;
    TRunReader reader(runStart);
    for (int64_t at = int64_t(runStart) * int64_t(RunRecordSize);; at += int64_t(RunRecordSize)) {
        uint8_t rec[RunRecordSize];
        if (!ReadAt(index, at, rec, RunRecordSize)) {
            runRead = false;
            break;
        }
        const auto [length, number] = reader.Decode(rec);
        if (length == 0)
            break;
        if (length > uint32_t(MaxWordLength) || !MarkWordDeleted(int(length), number, lexicon, offset)) {
            std::fclose(index);
            return false;
        }
    }
    std::fclose(index);
    return MarkEntryDeleted(lexicon, offset) && runRead;
}

bool TGDB::MarkEntryDeleted(int lexicon, uint32_t offset)
{
    std::FILE* f = std::fopen(LexiconPath(lexicon).c_str(), "r+b");
    if (!f)
        return false;
    // Only the status byte of a record inside the entry area may be touched.
    const int64_t size = FileSize(f);
    uint8_t seed[4];
    bool ok = offset >= FirstEntryOffset && int64_t(offset) + 9 <= size - EndMarkerSize &&
              ReadAt(f, offset, seed, 4);
    if (ok) {
        shared_.key.Seed(LoadU32(seed));
        const auto status = uint8_t(shared_.key.Next() - 128);
        ok = WriteAt(f, int64_t(offset) + 4, &status, 1);
    }
    return std::fclose(f) == 0 && ok;
}

} // namespace rindo

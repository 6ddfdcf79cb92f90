// Adding entries to a lexicon and marking them deleted, with their index records.
#include "lexicon/EntryBatch.h"
#include "lexicon/GDB.h"
#include "lexicon/HeadwordIndex.h"
#include "lexicon/LexiconIo.h"

namespace rindo {

bool TGDB::AddEntry(int lexicon, int difficulty, const std::string& headword, const std::string& definition)
{
    // A one-entry batch, so a single added entry leaves the files just as a batch would.
    TEntryBatch entry(*this, lexicon);
    return entry.Add(difficulty, headword, definition) && entry.Flush();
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
    // The reader is given runStart and decodes each run record in turn; a decoded length of 0 ends
    // the run.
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
        // A word that fails its check stops the walk at once, before the entry itself is marked,
        // and the call returns false.
        if (length > uint32_t(MaxWordLength) || !MarkWordDeleted(int(length), number, lexicon, offset)) {
            std::fclose(index);
            return false;
        }
    }
    std::fclose(index);
    // An unreadable run record still lets the entry be marked deleted, but the result is false.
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
        // The status byte is the first byte the keystream covers, so its new scrambled value is
        // worked out from the first keystream byte of the record's own seed.
        shared_.key.Seed(LoadU32(seed));
        const auto status = uint8_t(shared_.key.Next() - 128);
        ok = WriteAt(f, int64_t(offset) + 4, &status, 1);
    }
    return std::fclose(f) == 0 && ok;
}

} // namespace rindo

// Appending to and marking records in the word index files.
#include "lexicon/GDB.h"
#include "lexicon/LexiconIo.h"
#include "lexicon/WordIndexFile.h"

#include <algorithm>
#include <filesystem>

namespace rindo {

int32_t TGDB::CountWordRecords(int length)
{
    // Only whole records are counted: a trailing partial record is ignored, and counts above
    // INT32_MAX are clamped.
    const int64_t size = FileSize(WordIndexPath(length));
    const int64_t count = size > 0 ? size / int64_t(WordRecordSize(length)) : 0;
    IndexCount[size_t(length)] = int32_t(std::min<int64_t>(count, INT32_MAX));
    return IndexCount[size_t(length)];
}

bool TGDB::AppendWordRecords(int length, const std::vector<TWordRecord>& records)
{
    if (length < 1 || length > MaxWordLength)
        return false;
    // Every record must have exactly length letters; a single mismatch rejects the whole batch
    // before the file is opened.
    for (const TWordRecord& r : records)
        if (r.word.size() != size_t(length))
            return false;
    std::FILE* f = OpenOrCreate(WordIndexPath(length));
    if (!f)
        return false;
    const int64_t size = FileSize(f);
    const auto recordSize = int64_t(WordRecordSize(length));
    // New records are numbered from the count of whole records, and that first number is passed to
    // the encoding, just as DecodeWordRecords is given record numbers when reading.
    const auto first = uint32_t(size / recordSize);
    const std::vector<uint8_t> bytes = EncodeWordRecords(records, length, first);
    // A partial record left at the end by an earlier failure is overwritten.
    bool ok = WriteAt(f, int64_t(first) * recordSize, bytes.data(), bytes.size()) && std::fflush(f) == 0;
    // A failed write cuts the file back to its old size.
    if (!ok)
        Truncate(f, size);
    ok = std::fclose(f) == 0 && ok;
    // The cached image and the count are refreshed whether or not the write worked.
    images_.Invalidate(length);
    CountWordRecords(length);
    return ok;
}

bool TGDB::MarkWordDeleted(int length, uint32_t record, int lexicon, uint32_t offset)
{
    if (length < 1 || length > MaxWordLength)
        return false;
    std::FILE* f = std::fopen(WordIndexPath(length).c_str(), "r+b");
    if (!f)
        return false;
    const size_t size = WordRecordSize(length);
    const int64_t at = int64_t(record) * int64_t(size);
    std::vector<uint8_t> rec(size);
    bool ok = ReadAt(f, at, rec.data(), size);
    if (ok) {
        // The record is decoded in place with its own number, checked, and then passed through the
        // same call again to scramble it back before it is written.
        DecodeWordRecords(rec.data(), record, size, 1);
        const TWordRecord r = UnpackWordRecord(rec.data(), length);
        // A run that points elsewhere (a damaged index or a wrong run start) must
        // not delete another entry's words.
        ok = r.lexicon == lexicon && r.offset == offset;
        if (ok) {
            // The deletion flag is the first byte of the decoded record, where UnpackWordRecord
            // reads flags.
            rec[0] |= WordDeleted;
            DecodeWordRecords(rec.data(), record, size, 1);
            ok = WriteAt(f, at, rec.data(), size);
        }
    }
    ok = std::fclose(f) == 0 && ok;
    images_.Invalidate(length);
    return ok;
}

bool TGDB::RemoveLexiconFromIndex(int length, int lexicon, uint32_t offset)
{
    if (length < 1 || length > MaxWordLength)
        return false;
    std::FILE* f = std::fopen(WordIndexPath(length).c_str(), "r+b");
    if (!f)
        return false;
    const size_t size = WordRecordSize(length);
    // Blocks hold whole records, up to 64 KiB. Example: 10-byte records give 6553 records per
    // block.
    const size_t perBlock = 65536 / size;
    std::vector<uint8_t> block(perBlock * size);
    bool ok = true;
    for (uint32_t first = 0;; first += uint32_t(perBlock)) {
        if (fseeko(f, int64_t(first) * int64_t(size), SEEK_SET) != 0)
            break;
        const size_t count = std::fread(block.data(), 1, block.size(), f) / size;
        if (count == 0)
            break;
        // The block is decoded with the number of its first record, so each record is unscrambled
        // at its own position.
        DecodeWordRecords(block.data(), first, size, count);
        for (size_t i = 0; i < count; ++i) {
            uint8_t* rec = block.data() + i * size;
            const TWordRecord r = UnpackWordRecord(rec, length);
            // An offset of 0 removes every record of the lexicon; otherwise only that entry's
            // records are removed. Records already deleted are left untouched.
            if ((r.flags & WordDeleted) || r.lexicon != lexicon || (offset != 0 && r.offset != offset))
                continue;
            rec[0] |= WordDeleted;
            // Only a changed record is scrambled again and written back, at its own record number.
            DecodeWordRecords(rec, first + uint32_t(i), size, 1);
            ok = WriteAt(f, int64_t(first + i) * int64_t(size), rec, size) && ok;
        }
        // A short read means the end of the file has been reached.
        if (count < perBlock)
            break;
    }
    ok = std::fclose(f) == 0 && ok;
    images_.Invalidate(length);
    return ok;
}

void TGDB::DeleteIndexFiles()
{
    // Removal failures are ignored; the counts are zeroed and the images dropped in every case.
    std::remove(HeadwordIndexPath().c_str());
    for (int length = 1; length <= MaxWordLength; ++length)
        std::remove(WordIndexPath(length).c_str());
    IndexCount.fill(0);
    images_.InvalidateAll();
}

bool TGDB::TakeIndexFiles(const std::string& folder)
{
    bool ok = true;
    // A missing source file removes the target, so no file of the old index is left behind. ok
    // turns false at the first error, but every file is still tried.
    const auto take = [&ok](const std::string& from, const std::string& to) {
        std::error_code error;
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, to, error);
        else
            std::filesystem::remove(to, error);
        ok = ok && !error;
    };
    for (int length = 1; length <= MaxWordLength; ++length)
        take(folder + WordIndexFileName(length), WordIndexPath(length));
    take(folder + HeadwordIndexFileName, HeadwordIndexPath());
    images_.InvalidateAll();
    ScanIndexCounts();
    return ok;
}

} // namespace rindo

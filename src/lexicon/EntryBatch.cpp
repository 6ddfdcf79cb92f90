/*
 * Collects entries for one lexicon in memory and writes them in Flush. Begin finds where the
 * lexicon file's end marker sits and how many run records the headword index holds. Add scrambles
 * each entry record for the end-marker position plus what is already collected, appends its run,
 * and queues its word records by length with the record numbers they will get. Flush writes the
 * lexicon first and only then the index files, so a failed lexicon write drops the index data too.
 */
#include "lexicon/EntryBatch.h"

#include "base/Scramble.h"
#include "lexicon/EntryText.h"
#include "lexicon/GDB.h"
#include "lexicon/HeadwordIndex.h"
#include "lexicon/HeadwordWords.h"
#include "lexicon/LexiconIo.h"

#include <utility>

namespace rindo {

namespace {

// The status byte, length and text of a live entry, scrambled behind its seed.
void AppendEntryRecord(std::vector<uint8_t>& bytes, uint32_t seed, const std::string& text)
{
    // Layout: a 4-byte seed in the clear, the status byte, a 4-byte text length, then the text;
    // everything after the seed is XORed with that seed's keystream, so a reader can re-seed from
    // the first four bytes.
    const size_t at = bytes.size();
    bytes.resize(at + 9 + text.size());
    uint8_t* record = bytes.data() + at;
    StoreU32(record, seed);
    record[4] = 0;
    StoreU32(record + 5, uint32_t(text.size()));
    std::copy(text.begin(), text.end(), record + 9);
    KeyStream key;
    key.Seed(seed);
    XorKeyStream(key, record + 4, record + 4, 5 + text.size());
}

} // namespace

TEntryBatch::TEntryBatch(TGDB& gdb, int lexicon) : gdb_(gdb), lexicon_(lexicon) {}

bool TEntryBatch::Begin()
{
    if (lexicon_ < 0 || lexicon_ >= MaxLexicons)
        return false;
    std::FILE* f = std::fopen(gdb_.LexiconPath(lexicon_).c_str(), "rb");
    if (!f)
        return false;
    const int64_t size = FileSize(f);
    uint8_t tail[EndMarkerSize];
    // Without its end marker the file is damaged: only a re-index can repair it.
    const bool whole = size >= FirstEntryOffset + EndMarkerSize &&
                       ReadAt(f, size - EndMarkerSize, tail, EndMarkerSize) && LoadU32(tail) == 0;
    std::fclose(f);
    if (!whole)
        return false;
    endMarkerAt_ = size - EndMarkerSize;
    const int64_t runBytes = FileSize(gdb_.HeadwordIndexPath());
    // Run record numbers of this batch continue after the records already in the headword index; a
    // negative size counts as an empty index.
    firstRun_ = uint32_t(std::max<int64_t>(runBytes, 0) / int64_t(RunRecordSize));
    begun_ = true;
    return true;
}

bool TEntryBatch::Add(int difficulty, const std::string& headword, const std::string& definition)
{
    const THeadwordWords hw = HeadwordWords(headword);
    if (hw.letters.empty() || (!begun_ && !Begin()))
        return false;
    // Entries follow one another from where the end marker now is: with the marker at 1000 and a
    // 20-byte text, this record takes bytes 1000..1028 and the next starts at 1029.
    const int64_t offset = endMarkerAt_ + int64_t(records_.size());
    const std::string text = BuildEntryText(headword, definition, difficulty);
    if (offset + int64_t(9 + text.size()) > int64_t(UINT32_MAX))
        return false; // entry offsets are stored in 32 bits
    uint32_t seed;
    do
        seed = gdb_.RandomSeed(26);
    while (seed == 0);
    AppendEntryRecord(records_, seed, text);

    const auto runStart = uint32_t(firstRun_ + runs_.size() / RunRecordSize);
    const bool hasDefinition = EntryHasDefinition(text);
    TRunWords run;
    for (const std::string& w : hw.words) {
        const int length = int(w.size());
        // The first entry of a length in this batch refreshes IndexCount from that file, so the
        // numbers given here continue after the records it holds plus those already queued.
        auto [list, fresh] = words_.try_emplace(length);
        if (fresh)
            gdb_.CountWordRecords(length);
        run.emplace_back(length, gdb_.IndexCount[size_t(length)] + int32_t(list->second.size()));
        list->second.push_back({WordFlags(w == hw.letters, hasDefinition, difficulty), w, uint16_t(lexicon_),
                                uint32_t(offset), runStart});
    }
    AppendRun(runs_, runStart, run);
    ++collected_;
    return true;
}

bool TEntryBatch::Flush()
{
    if (records_.empty())
        return true;
    // Cleared so that the next Add reads the file's end again.
    begun_ = false;
    std::FILE* f = std::fopen(gdb_.LexiconPath(lexicon_).c_str(), "r+b");
    if (!f)
        return false;
    const uint8_t endMarker[EndMarkerSize] = {};
    const int64_t end = endMarkerAt_ + int64_t(records_.size());
    bool ok = WriteAt(f, endMarkerAt_, records_.data(), records_.size()) &&
              std::fwrite(endMarker, 1, EndMarkerSize, f) == EndMarkerSize && Truncate(f, end + EndMarkerSize);
    if (!ok) {
        // Put the end marker back where it was.
        WriteAt(f, endMarkerAt_, endMarker, EndMarkerSize);
        Truncate(f, endMarkerAt_ + EndMarkerSize);
    }
    ok = std::fclose(f) == 0 && ok;
    records_.clear();
    const int64_t entries = std::exchange(collected_, 0);
    // The runs and word records point at entries that were not written, so they are dropped rather
    // than kept for a later flush.
    if (!ok) {
        runs_.clear();
        words_.clear();
        return false;
    }

    std::FILE* index = OpenOrCreate(gdb_.HeadwordIndexPath());
    ok = index && WriteAt(index, int64_t(firstRun_) * int64_t(RunRecordSize), runs_.data(), runs_.size());
    if (index)
        ok = std::fclose(index) == 0 && ok;
    runs_.clear();
    int64_t words = 0;
    for (const auto& [length, list] : words_) {
        ok = gdb_.AppendWordRecords(length, list) && ok;
        words += int64_t(list.size());
    }
    words_.clear();
    if (ok)
        written_.Add({entries, words});
    return ok;
}

} // namespace rindo

// Indexing a whole lexicon: one pass over its entries, then each word index file
// appended to once.
#include "lexicon/EntryText.h"
#include "base/LanguageTexts.h"
#include "lexicon/GDB.h"
#include "lexicon/HeadwordIndex.h"
#include "lexicon/HeadwordWords.h"
#include "lexicon/LexiconIo.h"
#include "lexicon/LexiconProgress.h"

#include <algorithm>
#include <map>

namespace rindo {

namespace {

// Offsets are stored in 32 bits; a larger file cannot be a lexicon.
constexpr int64_t MaxLexiconFileSize = INT32_MAX;

// Everything one walk of a lexicon collects before anything is written.
struct TWalk {
    std::map<int, std::vector<TWordRecord>> lists; // by word length
    std::vector<uint8_t> runs;                     // scrambled run records for the headword index
    uint32_t runCount = 0;                         // records in the headword index so far
    size_t words = 0;
    int64_t entries = 0;
    int64_t stoppedAt = 0;                         // record where a damaged walk ended
};

} // namespace

TIndexOutcome TGDB::IndexLexicon(int number, TLexiconProgress& progress, TImportCounts* indexed)
{
    std::vector<uint8_t> file;
    const TReadResult read = ReadWholeFile(LexiconPath(number), file, MaxLexiconFileSize);
    if (read != TReadResult::Ok) {
        progress.Warn(LanguageText(read == TReadResult::Short ? Text::LexiconReadInPart : Text::LexiconNotRead));
        return TIndexOutcome::Unreadable;
    }
    ScanIndexCounts();
    const auto size = int64_t(file.size());
    // New runs are numbered from the count of whole run records already in the headword index.
    // Example: a 4000-byte index with 8-byte records gives firstRun 500.
    const uint32_t firstRun = uint32_t(std::max<int64_t>(FileSize(HeadwordIndexPath()), 0) / int64_t(RunRecordSize));

    progress.SetLabel(LanguageText(Text::ReadingLexicon));
    progress.SetRange(0, size);
    TWalk walk;
    walk.runCount = firstRun;
    // damaged is cleared only when a zero seed ends the file exactly; any other way out of the
    // loop counts as a damaged tail.
    bool damaged = true;
    int64_t pos = FirstEntryOffset;
    for (;;) {
        // stoppedAt is the start of the record about to be read, so a walk that breaks remembers
        // where the bad record begins.
        walk.stoppedAt = pos;
        if (pos >= size)
            break;
        progress.SetPosition(pos);
        // Nothing is written before the walk ends: a stop leaves the index as it was.
        if (!progress.KeepGoing())
            return TIndexOutcome::Stopped;
        if (size - pos < 4)
            break;
        // Each record holds a 4-byte seed, then a status byte and a 4-byte length scrambled with
        // the keystream from that seed, then the text scrambled by the same continuing stream.
        const uint32_t seed = LoadU32(&file[size_t(pos)]);
        pos += 4;
        if (pos == size && seed == 0) {
            damaged = false;
            break;
        }
        if (size - pos < 5)
            break;
        KeyStream key;
        key.Seed(seed);
        const uint8_t status = file[size_t(pos)] ^ key.Next();
        uint8_t lengthBytes[4];
        XorKeyStream(key, &file[size_t(pos) + 1], lengthBytes, 4);
        pos += 5;
        // The length is read as signed, so a negative value or one past the end of the file is
        // treated as damage.
        const int64_t length = int32_t(LoadU32(lengthBytes));
        if (length < 0 || length > size - pos)
            break;
        const int64_t recordStart = walk.stoppedAt;
        const int64_t textStart = pos;
        pos += length;
        // A deleted entry still advances pos but adds no words and no run.
        if (status & EntryDeleted)
            continue;
        ++walk.entries;
        std::string text(size_t(length), '\0');
        XorKeyStream(key, &file[size_t(textStart)], reinterpret_cast<uint8_t*>(text.data()), text.size());
        const TEntryParts parts = SplitEntryText(text);
        const THeadwordWords hw = HeadwordWords(parts.headword);
        TRunWords run;
        for (const std::string& w : hw.words) {
            const int len = int(w.size());
            std::vector<TWordRecord>& list = walk.lists[len];
            // A word's record number is the length's current count (made current by
            // ScanIndexCounts) plus its place in this walk's list. Example: 120 stored records and
            // 3 queued give 123, the number AppendWordRecords will later assign.
            run.emplace_back(len, IndexCount[size_t(len)] + int32_t(list.size()));
            list.push_back({WordFlags(w == hw.letters, parts.hasDefinition, parts.difficulty), w, uint16_t(number),
                            uint32_t(recordStart), walk.runCount});
            ++walk.words;
        }
        AppendRun(walk.runs, walk.runCount, run);
        // A run takes its words plus one terminator, so an entry with 3 words advances runCount by
        // 4.
        walk.runCount += uint32_t(run.size() + 1);
    }

    // The damaged tail is cut off only if the user agrees; the index of the sound part is written
    // either way.
    if (damaged && progress.Ask(LanguageText(Text::CutOffDamagedPartQuestion), LanguageText(Text::DamagedLexicon)))
        RepairLexicon(number, walk.stoppedAt);

    // From here on the index is written to the end, whatever the progress says.
    bool ok = false;
    if (std::FILE* index = OpenOrCreate(HeadwordIndexPath())) {
        ok = WriteAt(index, int64_t(firstRun) * int64_t(RunRecordSize), walk.runs.data(), walk.runs.size());
        ok = std::fclose(index) == 0 && ok;
    }
    // Word records are appended only after the runs were written, with one AppendWordRecords call
    // per length.
    if (ok && walk.words > 0) {
        progress.SetLabel(LanguageText(Text::WritingWordIndexes));
        progress.SetRange(1, int64_t(walk.words));
        int64_t done = 0;
        for (const auto& [length, list] : walk.lists) {
            done += int64_t(list.size());
            progress.SetPosition(done);
            // The KeepGoing result is ignored here, so writing always runs to the end.
            progress.KeepGoing();
            ok = AppendWordRecords(length, list) && ok;
        }
    }
    progress.SetLabel(LanguageText(Text::IndexingFinished));
    if (!ok) {
        progress.Warn(LanguageText(Text::LexiconNotRead));
        return TIndexOutcome::Unwritten;
    }
    if (indexed)
        *indexed = {walk.entries, int64_t(walk.words)};
    return damaged ? TIndexOutcome::Damaged : TIndexOutcome::Done;
}

bool TGDB::RepairLexicon(int number, int64_t recordStart)
{
    std::FILE* f = std::fopen(LexiconPath(number).c_str(), "r+b");
    if (!f)
        return false;
    const uint8_t endMarker[EndMarkerSize] = {};
    // Writes a zeroed end marker at the first bad record and truncates the file right after it.
    bool ok = WriteAt(f, recordStart, endMarker, EndMarkerSize) && Truncate(f, recordStart + EndMarkerSize);
    return std::fclose(f) == 0 && ok;
}

} // namespace rindo

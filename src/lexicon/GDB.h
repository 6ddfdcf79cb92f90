// The lexicon engine: one object for the whole run.
#pragma once

#include "base/Scramble.h"
#include "lexicon/LexiconFormat.h"
#include "lexicon/LexiconWeights.h"
#include "lexicon/Pattern.h"
#include "lexicon/WordIndexCache.h"
#include "model/LexiconWeightsStore.h"

#include <array>
#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace rindo {

class TLexiconProgress;
struct TImportCounts;

// How indexing one lexicon ended.
enum class TIndexOutcome {
    Done,
    Unreadable, // the lexicon file could not be read into memory
    Damaged,    // the walk stopped at a damaged record; repaired if the user agreed
    Stopped,    // stopped on request before anything was written: the index is as it was
    Unwritten,  // the index files could not all be written
};

class TGDB : public TLexiconWeightsStore {
public:
    // Each folder ends with a path separator; "Chars.kvc" and the weight presets
    // are kept in the style folder, the lexicon files in the lexicon folder and
    // the index files in the index folder.
    explicit TGDB(std::string styleFolder = {}, std::string lexiconFolder = {}, std::string indexFolder = {});

    // ---- letter classes ----
    const std::string& GetLetterClassText() const { return LetterClassText; }
    // Stores the text, rebuilds LetterClass and LetterClassOwners and rewrites
    // "Chars.kvc" in the style folder (when a style folder is set).
    void SetLetterClassText(const std::string& text);
    std::array<std::string, 256> LetterClass;
    std::array<std::string, 256> LetterClassOwners;

    // ---- lexicon weights ----
    const std::string& GetLexiconWeightsText() const override { return LexiconWeightsText; }
    // Stores the text, resets the weights of every listed lexicon to the defaults
    // and applies the groups of the text whose name is a listed lexicon's name.
    void SetLexiconWeightsText(const std::string& text) override;
    // The weights of the listed lexicons as a weights text, in list order.
    std::string WeightsTextOfList() const;
    // Preset 1..5: reads its file and applies it (false when the file is missing),
    // or writes the list's weights text into it.
    bool LoadWeightPreset(int preset);
    bool SaveWeightPreset(int preset) const;

    const std::string& StyleFolder() const { return styleFolder_; }
    const std::string& LexiconFolder() const { return lexiconFolder_; }
    const std::string& IndexFolder() const { return indexFolder_; }
    std::string LexiconPath(int number) const;
    std::string WordIndexPath(int length) const;
    std::string HeadwordIndexPath() const;

    // ---- the lexicon list ----
    int LexiconCount = 0;
    std::vector<std::string> LexiconName;      // in list order
    std::array<int, MaxLexicons> LexiconNumberAt{};
    std::array<int, MaxLexicons> LexiconPositionOf{-1, -1, -1, -1, -1};
    std::array<TLexiconWeights, MaxLexicons> LexiconWeights{};
    // Ticked in the lexicon list: the headword search looks only into these.
    std::array<bool, MaxLexicons> SearchLexiconEnabled{true, true, true, true, true};
    // Records in the word index file of each length 1..255 (entry 0 unused).
    std::array<int32_t, MaxWordLength + 1> IndexCount{};

    // Rebuilds the lexicon list and IndexCount; every listed lexicon gets the
    // default weights.
    void ScanLexicons();
    // ScanLexicons, then the stored weights text applied again.
    void RefreshLexiconList();
    void ScanIndexCounts();
    // The name of lexicon `number`, empty when it is not listed.
    std::string NameOf(int number) const;
    int FirstFreeLexiconNumber() const;

    // ---- lexicon files ----
    bool CreateLexicon(int number, const std::string& name);
    bool RenameLexicon(int number, const std::string& name);
    bool DeleteLexiconFile(int number);
    // The entry text up to and including its "}", empty when it cannot be read.
    std::string ReadLexiconEntry(int number, uint32_t offset);
    bool AddEntry(int lexicon, int difficulty, const std::string& headword, const std::string& definition);
    bool DeleteEntry(int lexicon, uint32_t offset, uint32_t runStart);

    // ---- index files ----
    bool RemoveLexiconFromIndex(int length, int lexicon, uint32_t offset);
    // indexed, when given, receives the entries and words that went into the
    // index (only when the outcome is Done or Damaged).
    TIndexOutcome IndexLexicon(int number, TLexiconProgress& progress, TImportCounts* indexed = nullptr);
    bool AppendWordRecords(int length, const std::vector<TWordRecord>& records);
    // Deletes the headword index and every word index file.
    void DeleteIndexFiles();
    // Moves the index files of folder (ending with a separator) over this
    // index's own, file by file, and deletes those that folder lacks.
    bool TakeIndexFiles(const std::string& folder);

    // ---- searching ----
    int CompilePattern(const std::string& pattern, TCostTables& tables, bool accentExact, bool cicamica) const;
    // The decoded image of the word index file of a length, loaded again when the
    // file has changed. Any thread may call this and read the image.
    std::shared_ptr<const TWordIndexImage> WordIndex(int length) const;
    std::atomic<bool> SearchStopRequested{false};

    // Makes the record and name seeds repeatable, for files that must compare equal.
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

private:
    friend class TEntryBatch;
    uint32_t RandomSeed(int bits);
    // Brings IndexCount[length] up to date with the file and returns it.
    int32_t CountWordRecords(int length);
    // Marks one word record deleted, after checking that it belongs to the entry.
    bool MarkWordDeleted(int length, uint32_t record, int lexicon, uint32_t offset);
    bool MarkEntryDeleted(int lexicon, uint32_t offset);
    // Ends the lexicon file with an end marker at recordStart.
    bool RepairLexicon(int number, int64_t recordStart);

    std::string styleFolder_;
    std::string lexiconFolder_;
    std::string indexFolder_;
    std::string LetterClassText;
    std::string LexiconWeightsText;
    // The keystream that writes and lists lexicon files.
    ScrambleContext shared_;
    std::mt19937 random_;
    mutable TWordIndexCache images_;
};

} // namespace rindo

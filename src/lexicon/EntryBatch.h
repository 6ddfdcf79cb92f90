// Adding many entries to one lexicon with a handful of file operations: the entry
// records, their runs and their word records are collected in memory and written
// together, leaving the files byte for byte as adding them one by one would.
#pragma once

#include "lexicon/LexiconFormat.h"
#include "lexicon/LexiconProgress.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rindo {

class TGDB;

class TEntryBatch {
public:
    TEntryBatch(TGDB& gdb, int lexicon);

    // Collects one entry. False, with nothing collected, when the headword has no
    // letters or the lexicon file cannot be opened or is damaged.
    bool Add(int difficulty, const std::string& headword, const std::string& definition);
    // Writes what was collected: the lexicon file first, then the headword index
    // and the word index files; then starts collecting afresh. False when a file
    // could not be written; a failed lexicon write leaves that file as it was.
    bool Flush();
    // The entries and words of the flushes that wrote every file.
    const TImportCounts& Written() const { return written_; }

private:
    // Reads where the lexicon file's end marker and the headword index end.
    bool Begin();

    TGDB& gdb_;
    int lexicon_;
    bool begun_ = false;
    int64_t endMarkerAt_ = 0;      // where the collected records go
    std::vector<uint8_t> records_; // scrambled entry records
    uint32_t firstRun_ = 0;        // record number of the first collected run
    std::vector<uint8_t> runs_;    // scrambled runs
    std::map<int, std::vector<TWordRecord>> words_; // by length
    int64_t collected_ = 0;                         // entries since the last flush
    TImportCounts written_;
};

} // namespace rindo

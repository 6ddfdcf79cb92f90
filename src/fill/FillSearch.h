// One automatic fill run: gathers the slots connected to the word at the
// cursor and fills them depth first, backtracking, with lexicon words. Every
// tentative write is taken back, so the grid ends as it started; the deepest
// fill reached is the result.
#pragma once

#include "fill/CandidateCounter.h"
#include "fill/CandidateLists.h"
#include "fill/FillOptions.h"
#include "fill/FillProgress.h"
#include "fill/FillRandom.h"
#include "fill/FillResult.h"
#include "fill/FillSlot.h"
#include "fill/LexiconLimits.h"
#include "fill/TentativeLetters.h"
#include "fill/TextTable.h"
#include "fill/WordImages.h"

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rindo {

class TGDB;
class TRindo;
class TWordIndexImage;

class TFillSearch {
public:
    // Told about every word written into a slot, before its crossings are checked.
    using TTryHook = std::function<void(int depth, const TFillSlot& slot, std::string_view word)>;

    // The run starts from r's Cursor in r's Direction; the cursor must be on the
    // first square of the word.
    TFillSearch(TRindo& r, const TGDB& gdb, const TFillOptions& options, const TLexiconLimits& limits,
                TFillRandom& random, const std::atomic<bool>& stop, TFillProgress& progress);

    void SetTryHook(TTryHook hook) { tryHook_ = std::move(hook); }
    TFillResult Run();

private:
    // Everything one level of the search keeps while it scans for its slot.
    struct TLevel {
        int depth;
        TFillSlot& slot;
        const TWordIndexImage& image;
        std::string pattern;
        int difficulty; // the pass's difficulty, -1 for any
        uint32_t shareMask;
        TTextTable<std::string_view, bool> tried;
        // While the level lasts only the shared letter of a crossing word
        // changes, so its check is remembered for each letter: per crossing
        // word 256 entries, -1 not known yet, else 0 or 1.
        std::vector<int8_t> crossingFillable;
    };

    void FillNextSlot();
    void ChooseNextSlot(int depth);
    // One budget pass over the slot's word index; false when the search must unwind.
    bool ScanPass(TLevel& level, int budget);
    // Examines one matching record; false when the search must unwind.
    bool TryRecord(TLevel& level, uint32_t record);
    bool Acceptable(const TLevel& level, const uint8_t* record) const;
    bool EntryUsedAtLength(int length, uint64_t entry) const;
    bool CheckCrossingWords(TLevel& level, std::string_view word);
    bool CrossingFillable(const TCrossingWord& crossing, int direction, uint32_t shareMask);
    void KeepBestFill(int depth);
    bool Unwinding() const { return complete_ || stop_; }

    TRindo& r_;
    TFillOptions options_;
    TFillRandom& random_;
    const std::atomic<bool>& stop_;
    TFillProgress& progress_;
    TLexiconLimits limits_;
    TWordImages images_;
    TCandidateCounter counter_;
    TCandidateLists lists_;
    TTentativeLetters letters_;
    TTryHook tryHook_;

    std::vector<TFillSlot> slots_;
    std::array<int, MaxLexicons> placed_{}; // words of each lexicon on the current branch
    // The entries (lexicon and offset) of the words on the current branch, by word length.
    std::array<std::vector<uint64_t>, MaxWordLength + 1> entriesAtLength_;
    std::string text_; // a word read from the grid, kept to spare allocations
    int depth_ = 0;
    bool complete_ = false;
    std::vector<TPlacedWord> best_;
    TFillStats stats_;
};

} // namespace rindo

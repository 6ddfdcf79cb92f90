// The strong automatic fill: on the slots, word images and options of the
// classic fill, it keeps the candidates of every slot as a set, arc
// consistent with its crossings after every placement; it fills next the slot
// with the fewest candidates for its record of failures, tries first the words
// that leave the crossing slots most candidates, starts over with a new random
// order on a growing budget, and jumps back over placements that played no
// part in a failure. The same seed gives the same fill. Cicamica tokens, as in
// the classic fill, only decide which words come first.
#pragma once

#include "fill/ConflictSets.h"
#include "fill/DomainStore.h"
#include "fill/FillOptions.h"
#include "fill/FillProgress.h"
#include "fill/FillRandom.h"
#include "fill/FillResult.h"
#include "fill/FillSlot.h"
#include "fill/LengthTable.h"
#include "fill/LexiconLimits.h"
#include "fill/SlotLinks.h"
#include "fill/TentativeLetters.h"
#include "fill/WordImages.h"
#include "lexicon/Pattern.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <bitset>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

namespace rindo {

class TGDB;
class TRindo;

// Which slots a run takes.
enum class TFillScope : uint8_t {
    CursorWord,      // the word at the cursor and the slots connected to it through empty squares
    WholeGrid,       // every word that holds an empty square
    WholeGridAndCursorWord, // the same, and the word at the cursor first, empty squares or not
};

// What a word placed in a slot leaves of the grid.
enum class TWordVerdict : uint8_t {
    Fillable,   // a full fill with it was found
    Consistent, // every slot keeps candidates; no full fill was tried or found in time
    Doomed,     // some slot can no longer be filled
};

class TStrongFill {
public:
    using TClock = std::chrono::steady_clock;

    // The run starts from r's Cursor in r's Direction; the cursor must be on the
    // first square of the word. The grid is not changed.
    TStrongFill(TRindo& r, const TGDB& gdb, const TFillOptions& options, const TLexiconLimits& limits,
                TFillRandom& random, const std::atomic<bool>& stop, TFillProgress& progress,
                TFillScope scope = TFillScope::CursorWord);
    TFillResult Run();

    // Sets the run up and narrows every slot to arc consistency, where a slot
    // left without candidates empties none of its crossings: what is then
    // empty is what no fill can give a word. False when stopped.
    bool Survey();
    // After a survey: the slots, and how many candidates each has left.
    const std::vector<TFillSlot>& Slots() const { return slots_; }
    int Candidates(int slot) const { return domains_.Count(slot); }
    // After a survey: whether the grid stays fillable with the letters of word
    // in slot. Until fillUntil, a full fill is tried when arc consistency
    // holds and no slot was empty before. The survey's state comes back.
    TWordVerdict Judge(int slot, std::string_view word, TClock::time_point fillUntil);
    // After a survey: a full fill of every slot, given up at until (Stopped).
    TFillOutcome Solve(TClock::time_point until);

private:
    enum class TStep { Solved, Failed, Restart, Stop };
    static constexpr uint32_t NotPlaced = UINT32_MAX; // in placedRecord_

    // Sets up the tables and candidate sets; the slot that nothing fits, or -1.
    int Prepare();
    // Searches with restarts until solved, failed or stopped.
    TStep Restarts();
    TStep Search(int level, TLevelSet& conflict);
    bool TimeUp() const { return deadline_ != TClock::time_point::max() && TClock::now() >= deadline_; }
    // Narrows slot to the records that spell word and propagates; false when
    // that leaves a slot without candidates that had some.
    bool Assume(int slot, std::string_view word);
    int ChooseSlot();
    // The records of a slot, best first, as a heap of (score, record).
    std::vector<std::pair<double, uint32_t>> OrderCandidates(int slot);
    // The order before the crossings' counts: a lexicon short of its minimum
    // share, the difficulty order, then with cicamica the fewest letters
    // outside the classes their neighbours give (costs compiled for the slot).
    double Preference(uint32_t record, const TLengthTable& table, const TCostTables* costs) const;
    // With cicamica: the slot's pattern of cicamica tokens compiled into costs_,
    // read from the grid with the words placed so far written into it.
    const TCostTables* CicamicaCosts(int slot);
    // Places record in slot and restores arc consistency; the slot left
    // without candidates, or -1.
    int Place(int level, int slot, uint32_t record);
    void Unplace(int slot, uint32_t record);
    int Propagate(int level);
    // Narrows the slot a link leads to, at its position, to the letters slot u
    // still allows at the link's own position.
    bool Revise(int u, const TSlotLink& link);
    // Where the three trails stand, to go back to.
    struct TMark {
        size_t domains;
        size_t conflicts;
        size_t revised;
    };
    TMark Mark() const;
    void Undo(const TMark& mark);
    void Enqueue(int slot);
    void KeepBestFill(int depth);
    std::vector<TPlacedWord> PlacedWords() const;
    int Lexicon(int slot, uint32_t record) const;
    uint32_t UnmetMinimumShares(const std::vector<TPlacedWord>& words) const;

    TRindo& r_;
    const TGDB& gdb_;
    TFillOptions options_;
    TLexiconLimits limits_;
    TFillRandom& random_;
    const std::atomic<bool>& stop_;
    TFillProgress& progress_;
    TFillScope scope_;
    // A survey goes on past a slot left empty; a search stops there.
    bool survey_ = false;
    TClock::time_point deadline_ = TClock::time_point::max();
    TWordImages images_;
    // With cicamica the placed words stand in the grid, where the tokens of
    // the next slot's pattern read them.
    TTentativeLetters letters_;
    TCostTables costs_;

    std::vector<TFillSlot> slots_;
    std::array<std::unique_ptr<TLengthTable>, MaxWordLength + 1> tables_;
    std::vector<const TLengthTable*> tableOf_; // by slot
    TSlotLinks links_;
    TDomainStore domains_;
    TConflictSets conflicts_;
    std::vector<double> weight_; // failures per crossing, for the choice of slot
    std::vector<uint32_t> placedRecord_; // by slot; NotPlaced when free
    std::vector<int> placedOrder_;       // slots in the order of placement
    std::array<int, MaxLexicons> placed_{};
    std::array<int, MaxLexicons> cap_{}; // most words a lexicon may give
    std::vector<double> tieBreak_;       // by slot, drawn again at each restart

    std::vector<int> queue_;
    std::vector<char> queued_;
    std::vector<uint64_t> scratch_;
    // By link side: the letters the latest revision through it allowed. While
    // they stay the same, revising again changes nothing. Kept on a trail of
    // its own, undone with the candidate sets.
    std::vector<std::bitset<256>> revisedWith_;
    std::vector<std::pair<int, std::bitset<256>>> revisedTrail_;

    TFillStats stats_;
    int64_t failureBudget_ = 0;
    std::vector<TPlacedWord> best_;
    std::vector<TPlacedWord> solution_;
};

} // namespace rindo

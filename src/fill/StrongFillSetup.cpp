// Setting up a strong fill run: the slots, the tables of their lengths, the
// first candidate sets, the lexicons' caps and the first propagation.
#include "fill/StrongFill.h"

#include "fill/SlotCollection.h"
#include "lexicon/GDB.h"

#include <string>

namespace rindo {

namespace {

// For every byte c, the set of grid bytes b that the one-letter pattern c accepts, meaning b costs
// 0 in the compiled table. A byte that is pattern syntax, or whose pattern does not compile to a
// result of 1, matches only itself.
TLetterMatches LetterMatches(const TGDB& gdb, bool accentExact)
{
    TLetterMatches matches{};
    TCostTables tables;
    for (int c = 0; c < 256; ++c) {
        const std::string letter(1, char(c));
        // Pattern syntax is no letter of the grid; such a byte fits only itself.
        if (letter.find_first_of("?[]") != std::string::npos ||
            gdb.CompilePattern(letter, tables, accentExact, false) != 1) {
            matches[size_t(c)].set(size_t(c));
            continue;
        }
        for (int b = 0; b < 256; ++b)
            if (tables[0][size_t(b)] == 0)
                matches[size_t(c)].set(size_t(b));
    }
    return matches;
}

} // namespace

// Builds the run's state in order: slots, then each slot's candidate set, then the lexicon caps,
// links, per-slot arrays and the first propagation. Returns -1 when stopped, the first slot
// without candidates outside a survey, or else what Propagate returns.
int TStrongFill::Prepare()
{
    const TSlotStart cursorWord{r_.Cursor.x, r_.Cursor.y, r_.Direction};
    slots_ = scope_ == TFillScope::CursorWord
                 ? CollectSlots(r_, r_.Direction, r_.Cursor.x, r_.Cursor.y, options_.shortestSlot)
                 : CollectGridSlots(r_, options_.shortestSlot,
                                    scope_ == TFillScope::WholeGridAndCursorWord ? &cursorWord : nullptr);
    // Slots shorter than the option are removed even if the collectors return them.
    std::erase_if(slots_, [this](const TFillSlot& s) { return s.length < options_.shortestSlot; });
    const int n = int(slots_.size());
    const TLetterMatches matches = LetterMatches(gdb_, options_.accentExact);
    std::string text;
    for (const TFillSlot& slot : slots_) {
        // Loading and indexing a length takes a few milliseconds; a stop must not wait for all of them.
        if (stop_)
            return -1;
        ReadSquares(slot.squares, text);
        const int length = int(text.size());
        // Lengths above MaxWordLength share index 0. That table's length then differs from the
        // slot's, so the check below empties the slot.
        const size_t index = length <= MaxWordLength ? size_t(length) : 0;
        // One table per length is built on first need and shared by every slot of that length.
        if (!tables_[index])
            tables_[index] = std::make_unique<TLengthTable>(images_.Get(length), options_, limits_, matches);
        const TLengthTable& table = *tables_[index];
        tableOf_.push_back(&table);
        std::vector<uint64_t> bits(table.Allowed(), table.Allowed() + table.Words());
        if (table.Length() != length)
            bits.assign(bits.size(), 0);
        for (int p = 0; p < table.Length(); ++p) {
            // A '?' square is empty and allows any record at that position.
            if (text[size_t(p)] == '?')
                continue;
            const uint64_t* fitting = table.Fitting(p, uint8_t(text[size_t(p)]));
            for (size_t i = 0; i < bits.size(); ++i)
                bits[i] &= fitting ? fitting[i] : 0;
        }
        domains_.Add(bits.data(), bits.size());
    }
    for (int l = 0; l < MaxLexicons; ++l) {
        const int maxShare = limits_.weights[size_t(l)].maxShare;
        int& cap = cap_[size_t(l)];
        // The cap grows while one more word keeps the lexicon within maxShare percent of n slots.
        // With n = 10 and maxShare 25: 1 word is 10% and 2 words are 20%, so both are allowed; 3
        // words are 30%, so the loop stops and cap = 2.
        while (cap < n && !(maxShare < double(cap + 1) * 100.0 / double(n)))
            ++cap;
        // With a cap of zero, no word of this lexicon may be placed, so its records leave every
        // slot up front.
        for (int s = 0; s < n && cap == 0; ++s)
            domains_.Drop(s, tableOf_[size_t(s)]->OfLexicon(l));
    }
    links_ = LinkSlots(slots_);
    weight_.assign(size_t(links_.edgeCount), 1.0);
    // Each edge has two link sides, indexed by link.id, and each side keeps the letters its latest
    // revision allowed.
    revisedWith_.assign(size_t(links_.edgeCount) * 2, {});
    conflicts_.Reset(n, n + 1);
    placedRecord_.assign(size_t(n), NotPlaced);
    tieBreak_.assign(size_t(n), 0);
    queued_.assign(size_t(n), 0);
    // Outside a survey, an empty slot ends setup before any propagation. A survey goes on, so the
    // other slots still get narrowed.
    for (int s = 0; s < n; ++s)
        if (domains_.Count(s) == 0 && !survey_)
            return s;
    // Empty slots are not queued because they would tell their crossings nothing.
    for (int s = 0; s < n; ++s)
        if (domains_.Count(s) > 0)
            Enqueue(s);
    return Propagate(0);
}

} // namespace rindo

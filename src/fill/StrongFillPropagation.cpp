// Placing a word in the strong fill and restoring arc consistency: every free
// slot keeps only the records whose letters some record of each crossing slot
// still allows; the reasons for each removal go with it.
#include "fill/StrongFill.h"

#include <bitset>

namespace rindo {

namespace {

// Below this many candidates the letters of a slot are read record by record.
constexpr int FewCandidates = 64;

} // namespace

int TStrongFill::Place(int level, int slot, uint32_t record)
{
    domains_.KeepOnly(slot, record);
    conflicts_.Merge(slot, slot, level);
    placedRecord_[size_t(slot)] = record;
    placedOrder_.push_back(slot);
    if (options_.cicamica) {
        const TFillSlot& s = slots_[size_t(slot)];
        letters_.Write(s.x, s.y, s.direction, tableOf_[size_t(slot)]->Image().Word(record));
    }
    const int lexicon = Lexicon(slot, record);
    const bool full = ++placed_[size_t(lexicon)] >= cap_[size_t(lexicon)];
    const TLengthTable& table = *tableOf_[size_t(slot)];
    table.SameWord(record, scratch_);
    for (int t = 0; t < int(slots_.size()); ++t) {
        if (placedRecord_[size_t(t)] != NotPlaced)
            continue;
        // The lexicon's share is used up: every placement so far counts.
        if (full && domains_.Drop(t, tableOf_[size_t(t)]->OfLexicon(lexicon)))
            conflicts_.AddUpTo(t, level);
        if (tableOf_[size_t(t)] == &table) {
            bool dropped = domains_.Drop(t, scratch_.data());
            table.ForEachEntryTwin(record, [&](uint32_t twin) { dropped |= domains_.DropRecord(t, twin); });
            if (dropped)
                conflicts_.Merge(t, slot, level);
        }
        if (domains_.Count(t) == 0)
            return t;
    }
    Enqueue(slot);
    return Propagate(level);
}

void TStrongFill::Unplace(int slot, uint32_t record)
{
    placedRecord_[size_t(slot)] = NotPlaced;
    placedOrder_.pop_back();
    if (options_.cicamica)
        letters_.TakeBack();
    --placed_[size_t(Lexicon(slot, record))];
}

void TStrongFill::Enqueue(int slot)
{
    if (queued_[size_t(slot)])
        return;
    queued_[size_t(slot)] = 1;
    queue_.push_back(slot);
}

int TStrongFill::Propagate(int level)
{
    int wiped = -1;
    // A stop leaves the sets wider than they could be, never narrower.
    for (size_t head = 0; head < queue_.size() && wiped < 0 && !stop_; ++head) {
        const int u = queue_[head];
        queued_[size_t(u)] = 0;
        // Only a survey gets here with an empty slot: it tells its crossings nothing.
        if (domains_.Count(u) == 0)
            continue;
        for (const TSlotLink& link : links_.bySlot[size_t(u)]) {
            const int t = link.other;
            if (placedRecord_[size_t(t)] != NotPlaced || !Revise(u, link))
                continue;
            conflicts_.Merge(t, u, level);
            if (domains_.Count(t) > 0) {
                Enqueue(t);
            } else if (!survey_) {
                weight_[size_t(link.edge)] += 1;
                wiped = t;
                break;
            }
        }
    }
    for (int s : queue_)
        queued_[size_t(s)] = 0;
    queue_.clear();
    return wiped;
}

bool TStrongFill::Revise(int u, const TSlotLink& link)
{
    const TLengthTable& from = *tableOf_[size_t(u)];
    const TLengthTable& to = *tableOf_[size_t(link.other)];
    const int p = link.position;
    std::bitset<256> letters;
    const uint64_t* bits = domains_.Bits(u);
    if (domains_.Count(u) < FewCandidates)
        ForEachBit(bits, domains_.Words(u), [&](uint32_t r) { letters.set(from.LetterAt(r, p)); });
    else
        for (uint8_t b : from.Letters(p))
            if (AnyCommonBit(bits, from.Exact(p, b), domains_.Words(u)))
                letters.set(b);
    std::bitset<256>& revised = revisedWith_[size_t(link.id)];
    if (letters == revised)
        return false;
    revisedTrail_.emplace_back(link.id, revised);
    revised = letters;
    scratch_.assign(to.Words(), 0);
    for (uint8_t b : from.Letters(p))
        if (letters[b])
            if (const uint64_t* fitting = to.Fitting(link.otherPosition, b))
                for (size_t i = 0; i < scratch_.size(); ++i)
                    scratch_[i] |= fitting[i];
    return domains_.Keep(link.other, scratch_.data());
}

TStrongFill::TMark TStrongFill::Mark() const
{
    return {domains_.Mark(), conflicts_.Mark(), revisedTrail_.size()};
}

void TStrongFill::Undo(const TMark& mark)
{
    domains_.Undo(mark.domains);
    conflicts_.Undo(mark.conflicts);
    while (revisedTrail_.size() > mark.revised) {
        revisedWith_[size_t(revisedTrail_.back().first)] = revisedTrail_.back().second;
        revisedTrail_.pop_back();
    }
}

} // namespace rindo

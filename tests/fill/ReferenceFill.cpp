/*
 * Fills the empty slots reachable from the cursor by plain depth-first backtracking, giving tries
 * and a result the engine is checked against. Run gathers the slots through CollectSlots, which
 * writes marks into the grid, undoes those marks once per slot, and drops slots shorter than
 * shortestSlot. FillNextSlot fills slot depth_ from word index records read block by block. It
 * checks that every open crossing word still has a candidate, recurses, and undoes each word
 * before trying the next. slots_, placed_ and depth_ are shared by every level of the recursion,
 * and complete_ or stop_ unwinds it.
 */
#include "ReferenceFill.h"

#include "lexicon/GDB.h"
#include "lexicon/Pattern.h"
#include "model/Rindo.h"

#include <algorithm>
#include <cstdio>

namespace rindo::test {
namespace {

// One slot to fill: where it starts, how long it is and, once placed, the record that filled it;
// difficulty 10 is the value that no range or order check applies to.
struct TRefSlot {
    int x = 0, y = 0, direction = 0, length = 0;
    std::string word;
    int lexicon = 0;
    uint32_t offset = 0;
    bool whole = false;
    int difficulty = 10;
};

class TReference {
public:
    TReference(TRindo& r, TGDB& gdb, const TFillOptions& o, uint32_t seed, int stopAfter)
        : r_(r), gdb_(gdb), o_(o), stopAfter_(stopAfter)
    {
        random_.Seed(seed);
    }

    TReferenceRun Run()
    {
        CollectSlots(r_.Direction, r_.Cursor.x, r_.Cursor.y);
        // Each collected slot wrote its marks once, so one Undo per slot, counted before short
        // slots are dropped, clears them all.
        for (size_t i = 0; i < slots_.size(); ++i)
            r_.Undo();
        std::vector<TRefSlot> kept;
        for (const TRefSlot& s : slots_)
            if (s.length >= o_.shortestSlot)
                kept.push_back(s);
        slots_ = kept;
        if (slots_.empty())
            complete_ = true;
        else
            FillNextSlot();
        run_.result.slotCount = int(slots_.size());
        // An empty slot list counts as complete; otherwise Stopped is reported only when no
        // complete fill was reached, and Exhausted when the search ran out of words.
        run_.result.outcome = complete_ ? TFillOutcome::Complete
                              : stop_   ? TFillOutcome::Stopped
                                        : TFillOutcome::Exhausted;
        return run_;
    }

private:
    static int Dx(int direction) { return direction == 0 ? 1 : 0; }
    static int Dy(int direction) { return direction == 0 ? 0 : 1; }
    std::string Read(int x, int y, int direction) const { return r_.ReadWord(x, y, Dx(direction), Dy(direction)); }
    bool Starts(int x, int y, int d) const { return d == 0 ? r_.StartsAcross(x, y) : r_.StartsDown(x, y); }
    bool Ends(int x, int y, int d) const { return d == 0 ? r_.EndsAcross(x, y) : r_.EndsDown(x, y); }
    bool Flag(int x, int y, int d) const
    {
        const TNBetu* s = r_.Letter(x, y);
        return s && (d == 0 ? s->AcrossStart : s->DownStart);
    }

    // The squares of a word, walked the way ReadWord walks them.
    std::vector<TPoint> Squares(int x, int y, int direction) const
    {
        std::vector<TPoint> out;
        int dx = Dx(direction), dy = Dy(direction);
        while (r_.IsLetter(x, y)) {
            out.push_back({x, y});
            const TNBetu& s = *r_.Letter(x, y);
            if (s.Turn)
                std::swap(dx, dy);
            // A border of style 2 in the walk's heading, Borders[2] when moving down and
            // Borders[1] when moving across, ends the word at this square.
            if ((dy == 1 && s.Borders[2].Style == 2) || (dx == 1 && s.Borders[1].Style == 2))
                break;
            x += dx;
            y += dy;
        }
        return out;
    }

    // The first squares of the crossing words of a word, for those whose
    // crossing start flag is set.
    std::vector<TPoint> CrossingStarts(int x, int y, int direction) const
    {
        std::vector<TPoint> out;
        const int c = 1 - direction;
        for (TPoint p : Squares(x, y, direction)) {
            // A square that both starts and ends a crossing word has a one-square crossing, which
            // is no slot.
            if (Starts(p.x, p.y, c) && Ends(p.x, p.y, c))
                continue;
            // Walk back along the crossing axis to that word's first square; only starts whose
            // flag is set are kept.
            while (!Starts(p.x, p.y, c))
                (c == 0 ? p.x : p.y) -= 1;
            if (Flag(p.x, p.y, c))
                out.push_back(p);
        }
        return out;
    }

    void CollectSlots(int direction, int x, int y)
    {
        // Each slot, keyed by start square and direction, is collected once, which also ends the
        // recursion where crossing words form cycles.
        for (const TRefSlot& s : slots_)
            if (s.x == x && s.y == y && s.direction == direction)
                return;
        std::string text = Read(x, y, direction);
        // The slot is recorded before recursing, so slots_ holds the slots in the depth-first
        // order they are found.
        slots_.push_back({x, y, direction, int(text.size()), {}});
        // Empty squares become 1 in slots long enough to fill and 2 in short ones; crossing words
        // later read a 1 as still open but a 2 as not.
        std::replace(text.begin(), text.end(), '?', char(int(text.size()) >= o_.shortestSlot ? 1 : 2));
        r_.WriteWord(x, y, text, Dx(direction), Dy(direction));
        // All crossings to follow are chosen before any recursion, so marks written deeper down
        // cannot change which of this word's crossings are followed.
        std::vector<TPoint> noted;
        for (const TPoint& p : CrossingStarts(x, y, direction)) {
            const std::string w = Read(p.x, p.y, 1 - direction);
            if (w.find('?') != std::string::npos || w.find('\1') != std::string::npos)
                noted.push_back(p);
        }
        for (const TPoint& p : noted)
            CollectSlots(1 - direction, p.x, p.y);
    }

    std::vector<uint8_t> ReadRecords(int length, uint32_t first, uint32_t count) const
    {
        // A record of a length-n index file takes n + 11 bytes; a missing file gives no records,
        // and a short read keeps only the whole records read.
        const size_t size = size_t(length) + 11;
        std::vector<uint8_t> block(size * count);
        std::FILE* f = std::fopen(gdb_.WordIndexPath(length).c_str(), "rb");
        if (!f)
            return {};
        std::fseek(f, long(first * size), SEEK_SET);
        const size_t got = std::fread(block.data(), size, count, f);
        std::fclose(f);
        block.resize(got * size);
        return block;
    }

    bool Allowed(int lexicon, int difficulty, int p) const
    {
        if (lexicon >= MaxLexicons)
            return false;
        const auto& w = gdb_.LexiconWeights[size_t(lexicon)];
        if (difficulty != 10 && (difficulty < w.minDifficulty || difficulty > w.maxDifficulty))
            return false;
        const double count = double(slots_.size());
        // The minimum is checked as if every slot from p on, p's own included, went to this
        // lexicon: with 4 slots, none placed and p = 3, that is 1 of 4, 25 %, below a minimum of
        // 50.
        if (w.minShare > double(placed_[size_t(lexicon)] + int(slots_.size()) - p) * 100.0 / count)
            return false;
        // The maximum counts the word being weighed: 2 placed of 10 slots gives 3 of 10, 30 %,
        // which a maximum of 30 still allows.
        return !(w.maxShare < double(placed_[size_t(lexicon)] + 1) * 100.0 / count);
    }

    int CountCandidates(const std::string& pattern, int limit)
    {
        TCostTables tables;
        const int n = gdb_.CompilePattern(pattern, tables, o_.accentExact, false);
        // A pattern whose compiled length is below shortestSlot is no slot, so it reports as many
        // candidates as were asked for.
        if (n < o_.shortestSlot)
            return limit;
        const uint32_t total = uint32_t(gdb_.IndexCount[size_t(n)]);
        const uint32_t perBlock = 16384 / uint32_t(n + 11);
        std::set<std::string> words;
        for (uint32_t first = 0; first < total; first += perBlock) {
            if (stop_)
                break;
            const uint32_t count = std::min(perBlock, total - first);
            std::vector<uint8_t> block = ReadRecords(n, first, count);
            FilterWordRecords(block.data(), first, size_t(n) + 11, false, 0, n, tables, count);
            for (uint32_t i = 0; i < count; ++i) {
                const TWordRecord rec = UnpackWordRecord(block.data() + i * (size_t(n) + 11), n);
                // Words are counted by text, so one word found in two lexicons counts once; shares
                // are weighed at depth_, the slot being filled.
                if ((rec.flags & WordRejected) || !Allowed(rec.lexicon, rec.flags & 15, depth_))
                    continue;
                words.insert(rec.word);
                if (int(words.size()) >= limit)
                    return int(words.size());
            }
        }
        return int(words.size());
    }

    bool CheckCrossingWords(const TRefSlot& s)
    {
        const int c = 1 - s.direction;
        for (const TPoint& p : CrossingStarts(s.x, s.y, s.direction))
            if (Read(p.x, p.y, c).find('?') != std::string::npos &&
                CountCandidates(r_.WordPattern(c, p.x, p.y, o_.cicamica), 1) < 1)
                return false;
        return true;
    }

    static double Ratio(const std::string& pattern)
    {
        if (pattern.empty())
            return 1;
        const auto letters = std::count_if(pattern.begin(), pattern.end(), [](char c) { return c != '?' && c != 2; });
        return double(letters) / double(pattern.size());
    }

    void FillNextSlot()
    {
        const int p = depth_;
        // The slot from p on with the most filled pattern is swapped into position p; on a tie the
        // earliest stays.
        if (o_.sortBySaturation) {
            size_t best = size_t(p);
            for (size_t i = size_t(p); i < slots_.size(); ++i)
                if (Ratio(Read(slots_[i].x, slots_[i].y, slots_[i].direction)) >
                    Ratio(Read(slots_[best].x, slots_[best].y, slots_[best].direction)))
                    best = i;
            std::swap(slots_[size_t(p)], slots_[best]);
        }
        // c is the one difficulty taken on a pass: Easy climbs from 0 to 9, Hard falls from 9 to
        // 0, and any other order takes every difficulty in a single pass.
        int c = o_.order == TDifficultyOrder::Easy ? 0 : o_.order == TDifficultyOrder::Hard ? 9 : -1;
        TRefSlot& s = slots_[size_t(p)];
        const int n = s.length;
        // tried spans all passes of this call, so a word text is written at most once per visit of
        // the slot, even when several records carry it.
        std::set<std::string> tried;
        const std::string pattern = r_.WordPattern(s.direction, s.x, s.y, o_.cicamica);
        const uint32_t total = uint32_t(gdb_.IndexCount[size_t(n)]);
        const uint32_t perBlock = 4096 / uint32_t(n + 11);
        for (;;) {
            // With cicamica, passes j = 0 to n are made, each handing j to FilterWordRecords;
            // otherwise only j = 0 runs.
            for (int j = 0;; ++j) {
                if (stop_)
                    return;
                // With randomStart the scan begins at a random record and wraps to 0 at the file's
                // end, so a pass still covers up to total records.
                uint32_t scan = o_.randomStart && total > 0 ? random_.Below(total) : 0;
                for (uint32_t examined = 0; examined < total;) {
                    const uint32_t first = scan;
                    std::vector<uint8_t> block = ReadRecords(n, first, std::min(perBlock, total - first));
                    const uint32_t count = uint32_t(block.size() / (size_t(n) + 11));
                    if (stop_ || complete_)
                        return;
                    TCostTables tables;
                    gdb_.CompilePattern(pattern, tables, o_.accentExact, o_.cicamica);
                    FilterWordRecords(block.data(), first, size_t(n) + 11, true, j, n, tables, count);
                    for (uint32_t i = 0; i < count; ++i) {
                        ++examined;
                        if (++scan == total)
                            scan = 0;
                        if (stop_)
                            break;
                        const TWordRecord rec = UnpackWordRecord(block.data() + i * (size_t(n) + 11), n);
                        if (rec.flags & WordRejected)
                            continue;
                        if ((o_.withDefinitionOnly && !(rec.flags & 0x10)) || (o_.wholeHeadwordsOnly && !(rec.flags & 0x20)))
                            continue;
                        const int d = rec.flags & 15;
                        if (d != 10 && c >= 0 && d != c)
                            continue;
                        if (!Allowed(rec.lexicon, d, p))
                            continue;
                        bool used = false;
                        // A record already placed in an earlier slot, matched by length, lexicon
                        // and offset, is not placed again.
                        for (int q = 0; q < p; ++q)
                            used = used || (slots_[size_t(q)].length == n && slots_[size_t(q)].lexicon == rec.lexicon &&
                                            slots_[size_t(q)].offset == rec.offset);
                        if (used || !tried.insert(rec.word).second)
                            continue;
                        r_.WriteWord(s.x, s.y, rec.word, Dx(s.direction), Dy(s.direction));
                        run_.tries.push_back({p, s.x, s.y, s.direction, rec.word});
                        // The stop is requested after the word is written and its try recorded, so
                        // the last try counted is in tries.
                        if (stopAfter_ > 0 && int(run_.tries.size()) >= stopAfter_)
                            stop_ = true;
                        if (!CheckCrossingWords(s)) {
                            r_.Undo();
                            continue;
                        }
                        ++placed_[rec.lexicon];
                        s.word = rec.word;
                        s.lexicon = rec.lexicon;
                        s.offset = rec.offset;
                        s.whole = rec.flags & 0x20;
                        s.difficulty = d;
                        depth_ = p + 1;
                        // best keeps the deepest partial fill reached, as slots 0 to p in their
                        // current order; a later fill of equal depth does not replace it.
                        if (depth_ > int(run_.result.best.size())) {
                            run_.result.best.clear();
                            for (int q = 0; q <= p; ++q) {
                                const TRefSlot& f = slots_[size_t(q)];
                                run_.result.best.push_back(
                                    {f.x, f.y, f.direction, f.word, f.lexicon, f.offset, f.whole, f.difficulty});
                            }
                        }
                        if (depth_ == int(slots_.size()))
                            complete_ = true;
                        else
                            FillNextSlot();
                        // Restoring depth_, the lexicon count and the grid lets the loop try the
                        // next record from the same state.
                        depth_ = p;
                        --placed_[rec.lexicon];
                        r_.Undo();
                        // A complete fill unwinds every level with its words undone, so it
                        // survives only in best.
                        if (complete_ || stop_)
                            return;
                    }
                }
                if (!(o_.cicamica && j < n))
                    break;
            }
            // An exhausted difficulty moves on to the next one, keeping the same tried set; after
            // the last level, or after the single pass of any other order, control backs up.
            if (o_.order == TDifficultyOrder::Easy && c < 9)
                ++c;
            else if (o_.order == TDifficultyOrder::Hard && c > 0)
                --c;
            else
                return;
        }
    }

    TRindo& r_;
    TGDB& gdb_;
    TFillOptions o_;
    int stopAfter_;
    TFillRandom random_;
    std::vector<TRefSlot> slots_;
    // Words per lexicon placed on the current path, read by the share checks.
    std::array<int, 6> placed_{};
    // Index in slots_ of the slot being filled, equal to the number of slots filled on the current
    // path.
    int depth_ = 0;
    bool complete_ = false, stop_ = false;
    TReferenceRun run_;
};

} // namespace

// Every WriteWord of the run is matched by an Undo before the run returns.
TReferenceRun ReferenceFill(TRindo& r, TGDB& gdb, const TFillOptions& options, uint32_t seed, int stopAfter)
{
    return TReference(r, gdb, options, seed, stopAfter).Run();
}

} // namespace rindo::test

/*
 * Gathers fill slots by a depth-first walk over crossings. Each gathered slot records its squares
 * and its numbered crossing words, and a crossing that still holds an empty place is gathered
 * next. The empty places of gathered slots are overwritten through TTentativeLetters with a
 * long-slot or short-slot mark. A crossing whose only empty places lie in short slots then shows
 * no '?' or long mark and is not followed. Finish takes every mark back, and FilledRatio counts
 * the short-slot mark as unfilled.
 */
#include "fill/SlotCollection.h"

#include "fill/TentativeLetters.h"

#include <utility>

namespace rindo {

namespace {

// Written into the empty squares of gathered slots while collecting, so that
// crossing words can tell which of their squares belong to a gathered slot.
constexpr char LongSlotMark = 1;
constexpr char ShortSlotMark = 2;

bool Starts(const TRindo& r, int x, int y, int direction)
{
    return direction == 0 ? r.StartsAcross(x, y) : r.StartsDown(x, y);
}

bool Ends(const TRindo& r, int x, int y, int direction)
{
    return direction == 0 ? r.EndsAcross(x, y) : r.EndsDown(x, y);
}

// A numbered word of that direction starts at (x, y).
bool StartFlag(const TRindo& r, int x, int y, int direction)
{
    const TNBetu* square = r.Letter(x, y);
    return square && (direction == 0 ? square->AcrossStart : square->DownStart);
}

// Steps back one square at a time until a word of that direction starts there or the squares stop
// being letters.
TPoint FirstSquare(const TRindo& r, int x, int y, int direction)
{
    while (r.IsLetter(x, y) && !Starts(r, x, y, direction))
        (direction == 0 ? x : y) -= 1;
    return {x, y};
}

// Collect calls itself and shares slots_ and the marks across calls; Finish must run once at the
// end to restore the grid.
class TCollector {
public:
    TCollector(TRindo& r, int shortestSlot) : r_(r), shortest_(shortestSlot), marks_(r) {}

    void Collect(int direction, int x, int y)
    {
        // A start already gathered is skipped, which also ends the walk when crossings lead back
        // to it.
        for (const TFillSlot& s : slots_)
            if (s.x == x && s.y == y && s.direction == direction)
                return;
        std::string text = ReadWordAt(r_, x, y, direction);
        TFillSlot slot;
        slot.x = x;
        slot.y = y;
        slot.direction = direction;
        // Length comes from the text, so a two-character square counts two.
        slot.length = int(text.size());
        for (const TPoint& square : WordSquares(r_, x, y, direction))
            slot.squares.push_back(r_.Letter(square.x, square.y));
        // Example with shortestSlot 3: a two-character slot's empty places get mark 2, a
        // three-character slot's get mark 1.
        const char mark = slot.length >= shortest_ ? LongSlotMark : ShortSlotMark;
        for (char& c : text)
            if (c == '?')
                c = mark;
        // Marking comes before the crossings are read, so they see this slot's empty places as
        // marks, not '?'.
        marks_.Write(x, y, direction, text);

        const int crossing = 1 - direction;
        std::vector<TPoint> noted;
        for (const TPoint& square : WordSquares(r_, x, y, direction)) {
            // A square that both starts and ends a crossing word is a one-square word, and no
            // crossing is recorded for it.
            if (Starts(r_, square.x, square.y, crossing) && Ends(r_, square.x, square.y, crossing))
                continue;
            const TPoint first = FirstSquare(r_, square.x, square.y, crossing);
            // Only crossings whose first square carries the start flag are recorded.
            if (!StartFlag(r_, first.x, first.y, crossing))
                continue;
            TCrossingWord& crossingWord = slot.crossings.emplace_back();
            crossingWord.first = first;
            for (const TPoint& p : WordSquares(r_, first.x, first.y, crossing))
                crossingWord.squares.push_back(r_.Letter(p.x, p.y));
            crossingWord.sharedLetter = SharedLetter(slot.squares, crossingWord.squares);
            const std::string word = ReadWordAt(r_, first.x, first.y, crossing);
            // A crossing is recorded in any case but followed only when it shows '?' or a
            // long-slot mark.
            if (word.find('?') != std::string::npos || word.find(LongSlotMark) != std::string::npos)
                noted.push_back(first);
        }
        // The slot is stored before the noted crossings are collected, so the duplicate check sees
        // it.
        slots_.push_back(std::move(slot));
        for (const TPoint& first : noted)
            Collect(crossing, first.x, first.y);
    }

    std::vector<TFillSlot> Finish()
    {
        marks_.TakeBackAll();
        return std::move(slots_);
    }

private:
    TRindo& r_;
    int shortest_;
    TTentativeLetters marks_;
    std::vector<TFillSlot> slots_;
};

} // namespace

std::vector<TPoint> WordSquares(const TRindo& r, int x, int y, int direction)
{
    std::vector<TPoint> squares;
    // dx, dy start as (1, 0) across or (0, 1) down; a Turn square swaps them so the word bends
    // there.
    int dx = direction == 0 ? 1 : 0, dy = 1 - dx;
    while (r.IsLetter(x, y)) {
        squares.push_back({x, y});
        const TNBetu& square = *r.Letter(x, y);
        if (square.Turn)
            std::swap(dx, dy);
        // A thick bottom edge while going down, or a thick right edge while going across, ends the
        // word after this square.
        if ((dy == 1 && square.Borders[sideBottom].Style == edgeThick) ||
            (dx == 1 && square.Borders[sideRight].Style == edgeThick))
            break;
        x += dx;
        y += dy;
    }
    return squares;
}

std::string ReadWordAt(const TRindo& r, int x, int y, int direction)
{
    return direction == 0 ? r.ReadAcrossWord(x, y) : r.ReadDownWord(x, y);
}

std::vector<TFillSlot> CollectSlots(TRindo& r, int direction, int x, int y, int shortestSlot)
{
    TCollector collector(r, shortestSlot);
    collector.Collect(direction, x, y);
    return collector.Finish();
}

std::vector<TFillSlot> CollectGridSlots(TRindo& r, int shortestSlot, const TSlotStart* first)
{
    TCollector collector(r, shortestSlot);
    // The given word is gathered first, so its slots lead the list.
    if (first)
        collector.Collect(first->direction, first->x, first->y);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            for (int direction = 0; direction < 2; ++direction) {
                // Both the start flag and Starts must hold for a word to begin here.
                if (!StartFlag(r, x, y, direction) || !Starts(r, x, y, direction))
                    continue;
                // A short word starts no gathering: its squares would no longer count as empty.
                const std::string word = ReadWordAt(r, x, y, direction);
                // Starts already reached through crossings are dropped by Collect's duplicate
                // check.
                if (int(word.size()) >= shortestSlot && word.find('?') != std::string::npos)
                    collector.Collect(direction, x, y);
            }
    return collector.Finish();
}

double FilledRatio(const std::string& pattern)
{
    if (pattern.empty())
        return 1;
    size_t letters = 0;
    for (char c : pattern)
        if (c != '?' && c != ShortSlotMark)
            ++letters;
    return double(letters) / double(pattern.size());
}

} // namespace rindo

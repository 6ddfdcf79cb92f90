/*
 * Finds where words in the letter grid start and end, and reads them out either as plain text or
 * as a search pattern that carries the crossing words' neighbouring letters. A letter square
 * starts a word across when the square to its left is not a letter or its own left border is
 * thick, and starts a word down by the same test upwards; the end tests look right and down.
 * ReadWord walks from a start square and follows turning squares. WordPattern first steps back to
 * the word's start, then reads the plain word or builds one token per letter from the crossing
 * context.
 */
#include "model/Rindo.h"

namespace rindo {

namespace {

// True when that side's border is thick, which the start and end tests treat as a word boundary
// even between two letter squares.
bool Thick(const TNBetu& square, int side)
{
    return square.Borders[side].Style == edgeThick;
}

// ReadWord cuts longer results down to this many characters.
constexpr size_t MaxWordText = 255;

} // namespace

bool TRindo::StartsAcross(int x, int y) const
{
    const TNBetu* square = InGrid(x, y) ? Letter(x, y) : nullptr;
    // When no square is found the answer is false; otherwise a thick left border starts a new word
    // even after a letter square.
    return square && (KindAt(x - 1, y) != ckLetter || Thick(*square, sideLeft));
}

bool TRindo::StartsDown(int x, int y) const
{
    const TNBetu* square = InGrid(x, y) ? Letter(x, y) : nullptr;
    return square && (KindAt(x, y - 1) != ckLetter || Thick(*square, sideTop));
}

bool TRindo::EndsAcross(int x, int y) const
{
    const TNBetu* square = InGrid(x, y) ? Letter(x, y) : nullptr;
    return square && (KindAt(x + 1, y) != ckLetter || Thick(*square, sideRight));
}

bool TRindo::EndsDown(int x, int y) const
{
    const TNBetu* square = InGrid(x, y) ? Letter(x, y) : nullptr;
    return square && (KindAt(x, y + 1) != ckLetter || Thick(*square, sideBottom));
}

bool TRindo::IsBendCorner(int x, int y) const
{
    // A bend is where one direction's word starts and the other direction's ends, with neither of
    // its own counterparts: for example, starts down and ends across, but neither starts across
    // nor ends down.
    const bool startsAcross = StartsAcross(x, y), startsDown = StartsDown(x, y);
    const bool endsAcross = EndsAcross(x, y), endsDown = EndsDown(x, y);
    return (startsDown && endsAcross && !startsAcross && !endsDown) ||
           (startsAcross && endsDown && !startsDown && !endsAcross);
}

// Appends each square's letter and its optional second letter, writing a blank as '?'. A Turn
// square swaps the step, so (1,0) becomes (0,1) and a word read across continues downward from
// that square.
std::string TRindo::ReadWord(int x, int y, int dx, int dy) const
{
    std::string text;
    while (InGrid(x, y) && IsLetter(x, y)) {
        const TNBetu& square = *Letter(x, y);
        text += square.Letter == ' ' ? '?' : square.Letter;
        if (square.Letter2 != 0)
            text += square.Letter2 == ' ' ? '?' : square.Letter2;
        // The swap comes before the border test, so the thick border checked is the one on the
        // side the walk leaves by.
        if (square.Turn)
            std::swap(dx, dy);
        // Only positive steps are tested, since a walk runs right or down.
        if ((dy == 1 && Thick(square, sideBottom)) || (dx == 1 && Thick(square, sideRight)))
            break;
        x += dx;
        y += dy;
    }
    // Squares with a second letter add two characters toward this cap.
    if (text.size() > MaxWordText)
        text.resize(MaxWordText);
    return text;
}

std::string TRindo::WordPattern(int direction, int x, int y, bool withContext) const
{
    // Only a letter square belongs to a word; anything else would walk off the grid.
    if (!InGrid(x, y) || !IsLetter(x, y))
        return {};
    // Direction 0 is across; any other value reads down.
    const bool across = direction == 0;
    const int dx = across ? 1 : 0, dy = across ? 0 : 1;
    // Each step back lands on a letter square, because a square whose predecessor is not a letter
    // already counts as a start.
    while (!(across ? StartsAcross(x, y) : StartsDown(x, y))) {
        x -= dx;
        y -= dy;
    }
    if (!withContext)
        return across ? ReadAcrossWord(x, y) : ReadDownWord(x, y);

    std::string pattern;
    // A filled letter stands as itself. An empty square becomes "]" + before + after + "[", where
    // before and after are the crossing word's letters next to it, or spaces. For example, an
    // empty square in an across word under 'A' and above 'B' gives "]AB[".
    for (;; x += dx, y += dy) {
        const TNBetu& square = *Letter(x, y);
        // The crossing word runs perpendicular: its previous square is above
        // (across pattern) or to the left (down pattern).
        const int cx = across ? 0 : 1, cy = across ? 1 : 0;
        std::string before = " ", after = " ";
        if (!(across ? StartsDown(x, y) : StartsAcross(x, y)))
            if (const TNBetu* prev = Letter(x - cx, y - cy))
                before = std::string(1, prev->Letter2 != 0 ? prev->Letter2 : prev->Letter);
        if (!(across ? EndsDown(x, y) : EndsAcross(x, y)))
            if (const TNBetu* next = Letter(x + cx, y + cy))
                after = std::string(1, next->Letter);

        std::string second;
        if (square.Letter2 != 0)
            second = square.Letter2 == ' ' ? "] " + after + "[" : std::string(1, square.Letter2);
        std::string first = second.empty() ? "]" + before + after + "[" : "]" + before + " [";
        // A filled first letter discards the bracket token built above.
        if (square.Letter != ' ')
            first = std::string(1, square.Letter);
        // A token with no context on either side becomes the plain wildcard "?".
        for (std::string* token : {&first, &second})
            if (*token == "]  [")
                *token = "?";
        pattern += first + second;
        // The same end test as the start search, so a thick border also ends the pattern.
        if (across ? EndsAcross(x, y) : EndsDown(x, y))
            break;
    }
    return pattern;
}

} // namespace rindo

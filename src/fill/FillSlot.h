// One word slot of an automatic fill and the word placed in it on the branch
// being searched.
#pragma once

#include "model/Rindo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rindo {

// The letter squares of a word in the order ReadWord walks them. Only letters
// change while a fill runs, so the records stay where they are.
using TSquares = std::vector<const TNBetu*>;

// The word's text as ReadWord gives it ("?" for an empty place), into text.
void ReadSquares(const TSquares& squares, std::string& text);

struct TCrossingWord {
    TPoint first;
    TSquares squares;
    // The place in the slot's text of the one letter the two words share, or
    // -1 when they share more than one square or a two-character square.
    int sharedLetter = -1;
};

// The shared letter of a slot and a crossing word, as TCrossingWord keeps it.
int SharedLetter(const TSquares& slot, const TSquares& crossing);

struct TFillSlot {
    int x = 0; // first square
    int y = 0;
    int direction = 0; // 0 across, 1 down
    int length = 0;    // characters, two for a two-character square
    TSquares squares;

    // The word placed now (a view into the word index image, which outlives the run).
    std::string_view word;
    int lexicon = 0;
    uint32_t offset = 0; // the word's entry in its lexicon file
    bool wholeHeadword = false;
    int difficulty = 10;
    uint32_t scanPosition = 0; // next record of the word index to look at

    // The crossing words that start a numbered word; these are the words a
    // placement here must leave fillable.
    std::vector<TCrossingWord> crossings;
};

} // namespace rindo

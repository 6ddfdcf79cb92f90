/*
 * Words are written into the grid and taken back in last-in, first-out order. Write saves each
 * square's two letters before overwriting them and records where its saves begin; TakeBack
 * restores the latest write's squares from those saves; the destructor takes back whatever is
 * left.
 */
#include "fill/TentativeLetters.h"

#include <utility>

namespace rindo {

void TTentativeLetters::Write(int x, int y, int direction, std::string_view letters)
{
    writes_.push_back(saved_.size());
    int stepX = direction == 0 ? 1 : 0, stepY = 1 - stepX;
    size_t next = 0;
    while (next < letters.size() && r_.Inside(x, y) && r_.IsLetter(x, y)) {
        TNBetu& square = *r_.Letter(x, y);
        saved_.push_back({&square, square.Letter, square.Letter2});
        square.Letter = letters[next++];
        // The second character is filled only when the square has one and letters remain;
        // otherwise the square's own second letter stays.
        if (square.Letter2 != 0 && next < letters.size())
            square.Letter2 = letters[next++];
        if (square.Turn)
            std::swap(stepX, stepY);
        x += stepX;
        y += stepY;
    }
}

void TTentativeLetters::TakeBack()
{
    if (writes_.empty())
        return;
    // Squares are restored newest first, so a square written twice within one write ends with its
    // value from before that write.
    for (size_t i = saved_.size(); i > writes_.back(); --i) {
        const TSaved& s = saved_[i - 1];
        s.square->Letter = s.letter;
        s.square->Letter2 = s.letter2;
    }
    saved_.resize(writes_.back());
    writes_.pop_back();
}

void TTentativeLetters::TakeBackAll()
{
    while (!writes_.empty())
        TakeBack();
}

} // namespace rindo

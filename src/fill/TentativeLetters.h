// Words written into the puzzle's letter squares for a while and taken back
// again. Only letters change, so word starts, numbers, bends and clue arrows
// stay as they are, and taking a write back restores the squares exactly;
// nothing reaches the undo log.
#pragma once

#include "model/Rindo.h"

#include <string_view>
#include <vector>

namespace rindo {

class TTentativeLetters {
public:
    explicit TTentativeLetters(TRindo& r) : r_(r) {}
    ~TTentativeLetters() { TakeBackAll(); }
    TTentativeLetters(const TTentativeLetters&) = delete;
    TTentativeLetters& operator=(const TTentativeLetters&) = delete;

    // Writes letters from (x, y) across (direction 0) or down (1) into the
    // squares WriteWord would fill: two letters into a two-character square,
    // turning at bends, stopping at the edge of the puzzle.
    void Write(int x, int y, int direction, std::string_view letters);
    // Takes back the latest write that is still in place.
    void TakeBack();
    void TakeBackAll();

private:
    struct TSaved {
        TNBetu* square;
        char letter;
        char letter2;
    };
    TRindo& r_;
    std::vector<TSaved> saved_;
    std::vector<size_t> writes_; // where each write starts in saved_
};

} // namespace rindo

// How a view learns what changed in the puzzle. The model only reports; each
// listener decides what to draw or refresh. Nothing is reported while
// TRindo::DrawEnabled is off.
#pragma once

#include <cstdint>

namespace rindo {

class TSquareRegion;

// What a puzzle file stores besides its squares, by the part that shows it;
// several parts combine as bits.
enum TPuzzlePart : uint8_t {
    ppSettings = 1,   // the settings block: types, fonts, sizes, colours, lines, arrow style, solution view
    ppPageLayout = 2, // the print page size and items, the title and introduction among them
    ppWeights = 4,    // the lexicon weights the puzzle carries
};

class TRindoListener {
public:
    virtual ~TRindoListener() = default;
    // An edit closed, or undo or redo ran: these squares may look different now.
    // The model is consistent again (renumbered, the undo step closed).
    virtual void SquaresChanged(const TSquareRegion& squares) = 0;
    // The same for the stored values beyond the squares: parts is a set of
    // TPuzzlePart bits. Told before the squares of the same edit.
    virtual void PartsChanged(uint8_t /*parts*/) {}
    // The cursor, the selection or the typing direction changed.
    virtual void CursorMoved() = 0;
};

} // namespace rindo

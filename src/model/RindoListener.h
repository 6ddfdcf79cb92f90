// How a view learns what changed in the puzzle. The model only reports; each
// listener decides what to draw or refresh. Nothing is reported while
// TRindo::DrawEnabled is off.
#pragma once

namespace rindo {

class TSquareRegion;

class TRindoListener {
public:
    virtual ~TRindoListener() = default;
    // An edit closed, or undo or redo ran: these squares may look different now.
    // The model is consistent again (renumbered, the undo step closed).
    virtual void SquaresChanged(const TSquareRegion& squares) = 0;
    // The cursor, the selection or the typing direction changed.
    virtual void CursorMoved() = 0;
};

} // namespace rindo

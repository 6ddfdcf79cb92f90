// How the puzzle model reaches a view. A model without a listener skips every
// call: nothing is drawn, nothing is refreshed.
#pragma once

namespace rindo {

class TRindoListener {
public:
    virtual ~TRindoListener() = default;
    // Draw square (x, y) again; only called while TRindo::DrawEnabled is set.
    virtual void RedrawSquare(int x, int y) = 0;
    // Whether square (x, y) lies in the visible part of the grid view.
    virtual bool SquareVisible(int x, int y) const = 0;
    // Draw (or, drawn again, erase) the XOR cursor; optionally scroll it into
    // view first and notify the cursor listener (the tool palette) afterwards.
    virtual void ToggleCursor(bool scrollIntoView, bool refreshPalette) = 0;
};

} // namespace rindo

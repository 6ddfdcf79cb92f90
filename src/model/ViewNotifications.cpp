/*
 * Passes model changes to the registered listeners. While an edit is open, Touch and CursorChanged
 * only collect squares and a cursor flag for the end of the edit. Outside an edit, Touch does
 * nothing and CursorChanged reports at once. Announce is the one place that calls listeners; it
 * gives each one parts, then squares, then the cursor.
 */
#include "model/Rindo.h"

#include <algorithm>

namespace rindo {

void TRindo::AddListener(TRindoListener& listener) { Listeners.push_back(&listener); }

// Removes every registration of this listener; for one that was never added it does nothing.
void TRindo::RemoveListener(TRindoListener& listener) { std::erase(Listeners, &listener); }

void TRindo::Select(TPoint anchor, TPoint cursor)
{
    Anchor = anchor;
    Cursor = cursor;
    CursorChanged();
}

void TRindo::SetDirection(uint8_t direction)
{
    Direction = direction;
    CursorChanged();
}

void TRindo::ShowDraft(int x, int y)
{
    TSquareRegion squares;
    squares.AddAround(x, y);
    // Reports right away, even inside an open edit, with no parts and no cursor news.
    Announce(squares, 0, false);
}

void TRindo::Touch(int x, int y)
{
    if (OpenEdit.Depth > 0)
        OpenEdit.Changed.Add(x, y);
}

void TRindo::TouchAround(int x, int y)
{
    if (OpenEdit.Depth > 0)
        OpenEdit.Changed.AddAround(x, y);
}

void TRindo::TouchChanged(int x, int y, const TCellRecord* before, const TCellRecord* after)
{
    TouchAround(x, y);
    // For a picture, before or after, the block and a one-square ring around it are touched.
    // CellsWide 2 and CellsHigh 1 at (5, 5) touch x 4..7 and y 4..6.
    for (const TCellRecord* record : {before, after})
        if (const TPictureCell* picture = record ? std::get_if<TPictureCell>(record) : nullptr)
            for (int dy = -1; dy <= picture->CellsHigh; ++dy)
                for (int dx = -1; dx <= picture->CellsWide; ++dx)
                    Touch(x + dx, y + dy);
}

// Inside an edit the listeners hear of the cursor with its changes, at the end.
void TRindo::CursorChanged()
{
    if (OpenEdit.Depth > 0)
        OpenEdit.CursorMoved = true;
    else
        Announce({}, 0, true);
}

void TRindo::Announce(const TSquareRegion& squares, uint8_t parts, bool cursorMoved)
{
    // While drawing is off, nothing here is kept for later.
    if (!DrawEnabled)
        return;
    for (TRindoListener* listener : Listeners) {
        if (parts)
            listener->PartsChanged(parts);
        if (!squares.Empty())
            listener->SquaresChanged(squares);
        if (cursorMoved)
            listener->CursorMoved();
    }
}

} // namespace rindo

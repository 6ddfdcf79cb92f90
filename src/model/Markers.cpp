/*
 * Manages circles, mark numbers and circle numbers on letter squares. Each Set function clears all
 * three markers of the square inside one TEdit, then gives it the new marker; a new number is
 * taken from NextMarkNumber or NextCircleNumber. AdjustMarkNumbers is given a square's old and new
 * record. It shifts the numbers of the other squares so that each kind keeps running without gaps.
 */
#include "model/Edit.h"

namespace rindo {

namespace {

const TNBetu* LetterRecord(TCellKind kind, const TCellRecord* record)
{
    // Only a letter slot that has a record counts; anything else gives nullptr, which reads as
    // marker 0.
    return kind == ckLetter && record ? std::get_if<TNBetu>(record) : nullptr;
}

} // namespace

// Marker numbers of one kind run 1 .. counter - 1 without gaps: a number that
// appears pushes the others from it up, one that disappears pulls them down.
void TRindo::AdjustMarker(int x, int y, int32_t TNBetu::*field, int32_t& counter, const TNBetu* oldSquare,
                          const TNBetu* newSquare)
{
    const int32_t oldValue = oldSquare ? oldSquare->*field : 0;
    const int32_t newValue = newSquare ? newSquare->*field : 0;
    int delta = 0, from = 0;
    // When a number appears, squares holding that number or more move up by one: with 1, 2, 3 set
    // and a new 2 placed, the old 2 and 3 become 3 and 4, and the counter goes from 4 to 5.
    if (newSquare && newValue > 0 && (!oldSquare || oldValue == 0)) {
        delta = 1;
        from = newValue;
    } else if (oldSquare && oldValue > 0 && (!newSquare || newValue == 0)) {
        delta = -1;
        from = oldValue + 1;
    } else {
        // A number that stays, or only changes from one non-zero value to another, shifts nothing.
        return;
    }
    for (int row = 0; row < Height; ++row)
        for (int col = 0; col < Width; ++col) {
            TNBetu* square = Letter(col, row);
            // The square itself is skipped, because it already holds its new value.
            if (!square || (col == x && row == y) || square->*field < from)
                continue;
            square->*field += delta;
            Touch(col, row);
        }
    counter += delta;
}

void TRindo::AdjustMarkNumbers(int x, int y, TCellKind oldKind, const TCellRecord* oldRecord, TCellKind newKind,
                               const TCellRecord* newRecord)
{
    const TNBetu* oldSquare = LetterRecord(oldKind, oldRecord);
    const TNBetu* newSquare = LetterRecord(newKind, newRecord);
    AdjustMarker(x, y, &TNBetu::MarkNumber, NextMarkNumber, oldSquare, newSquare);
    AdjustMarker(x, y, &TNBetu::CircleNumber, NextCircleNumber, oldSquare, newSquare);
}

namespace {

// Sets one marker field of a letter square.
template <class Field> void ChangeMarker(TRindo& rindo, int x, int y, Field TNBetu::*field, Field value)
{
    // Each call opens its own TEdit, which joins any edit that is already open.
    TEdit(rindo).Change<TNBetu>(x, y, [field, value](TNBetu& square) { square.*field = value; });
}

} // namespace

void TRindo::ClearCircle(int x, int y)
{
    if (const TNBetu* square = Letter(x, y); square && square->Circle)
        ChangeMarker<uint8_t>(*this, x, y, &TNBetu::Circle, 0);
}

void TRindo::ClearMarkNumber(int x, int y)
{
    if (const TNBetu* square = Letter(x, y); square && square->MarkNumber != 0)
        ChangeMarker<int32_t>(*this, x, y, &TNBetu::MarkNumber, 0);
}

void TRindo::ClearCircleNumber(int x, int y)
{
    if (const TNBetu* square = Letter(x, y); square && square->CircleNumber != 0)
        ChangeMarker<int32_t>(*this, x, y, &TNBetu::CircleNumber, 0);
}

void TRindo::SetCircle(int x, int y)
{
    if (!Letter(x, y))
        return;
    TEdit edit(*this);
    // Clearing all three markers first leaves the square with only the new one; each clear changes
    // the square only when that marker is set.
    ClearCircle(x, y);
    ClearMarkNumber(x, y);
    ClearCircleNumber(x, y);
    ChangeMarker<uint8_t>(*this, x, y, &TNBetu::Circle, 1);
}

void TRindo::SetMarkNumber(int x, int y)
{
    if (!Letter(x, y))
        return;
    TEdit edit(*this);
    ClearCircle(x, y);
    ClearMarkNumber(x, y);
    ClearCircleNumber(x, y);
    // The new number is the counter's current value, one past the highest number in use, so
    // appending it shifts no other square.
    ChangeMarker<int32_t>(*this, x, y, &TNBetu::MarkNumber, NextMarkNumber);
}

void TRindo::SetCircleNumber(int x, int y)
{
    if (!Letter(x, y))
        return;
    TEdit edit(*this);
    ClearCircle(x, y);
    ClearMarkNumber(x, y);
    ClearCircleNumber(x, y);
    ChangeMarker<int32_t>(*this, x, y, &TNBetu::CircleNumber, NextCircleNumber);
}

} // namespace rindo

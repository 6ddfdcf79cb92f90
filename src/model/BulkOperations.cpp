/*
 * Applies settings-dialog changes to whole groups of squares. Each public function says which
 * squares to reach and what to set on them, and EachLetter runs both over every letter square
 * inside a single TEdit. Across and Down read the scope so that Both reaches horizontal and
 * vertical words and edges alike.
 */
#include "model/BulkOperations.h"

#include "model/Edit.h"
#include "model/Rindo.h"

#include <functional>

namespace rindo {

namespace {

bool Across(TScope scope) { return scope != TScope::Down; }
bool Down(TScope scope) { return scope != TScope::Across; }

// Row by row, left to right: every letter square that wants is changed in the
// one edit of the operation.
void EachLetter(TRindo& rindo, const std::function<bool(int, int, const TNBetu&)>& wants,
                const std::function<void(int, int, TNBetu&)>& change)
{
    // Squares for which Letter gives null are skipped, so only letter squares are offered to
    // wants.
    TEdit edit(rindo);
    for (int y = 0; y < rindo.Height; ++y)
        for (int x = 0; x < rindo.Width; ++x)
            if (const TNBetu* square = rindo.Letter(x, y); square && wants(x, y, *square))
                edit.Change<TNBetu>(x, y, [&](TNBetu& copy) { change(x, y, copy); });
}

} // namespace

void SetWordStarts(TRindo& rindo, TScope scope, bool on)
{
    // Read before the edit: its own changes must not decide what it reaches.
    auto startsAcross = [&rindo, scope](int x, int y) {
        // A word that starts and ends on the same square has one letter, so it gets no start.
        return Across(scope) && rindo.StartsAcross(x, y) && !rindo.EndsAcross(x, y);
    };
    auto startsDown = [&rindo, scope](int x, int y) {
        return Down(scope) && rindo.StartsDown(x, y) && !rindo.EndsDown(x, y);
    };
    EachLetter(
        rindo,
        [&](int x, int y, const TNBetu& square) { return !square.Turn && (startsAcross(x, y) || startsDown(x, y)); },
        [&](int x, int y, TNBetu& square) {
            if (startsAcross(x, y))
                square.AcrossStart = on;
            if (startsDown(x, y))
                square.DownStart = on;
            // A square left with neither start drops its number to 0, while -1, which keeps it out
            // of numbering, stays.
            if (square.Number != -1 && !square.AcrossStart && !square.DownStart)
                square.Number = 0;
        });
}

void ShowThickLines(TRindo& rindo, TScope scope, bool shown)
{
    // Top and bottom edges are horizontal and belong to the across scope; left and right belong to
    // down.
    auto inScope = [scope](int side) {
        return side == sideTop || side == sideBottom ? Across(scope) : Down(scope);
    };
    EachLetter(
        rindo,
        [](int, int, const TNBetu& square) {
            for (const TBorder& edge : square.Borders)
                if (edge.Style == edgeThick)
                    return true;
            return false;
        },
        [&](int, int, TNBetu& square) {
            // Every in-scope edge is rewritten: with shown set, thick edges become shown and thin
            // or dashed ones hidden; with shown clear, all of them are hidden.
            for (int side = 0; side < 4; ++side)
                if (inScope(side))
                    square.Borders[side].Shown = shown && square.Borders[side].Style == edgeThick;
        });
}

void ShowNumbers(TRindo& rindo, TScope scope, bool shown)
{
    EachLetter(
        rindo,
        [scope](int, int, const TNBetu& square) {
            return square.Number > 0 && ((Across(scope) && square.AcrossStart) || (Down(scope) && square.DownStart));
        },
        [shown](int, int, TNBetu& square) { square.NumberShown = shown; });
}

void IncludeInNumbering(TRindo& rindo, TScope scope, bool included)
{
    EachLetter(
        rindo,
        [scope](int, int, const TNBetu& square) {
            return (Across(scope) && square.AcrossStart) || (Down(scope) && square.DownStart);
        },
        [included](int, int, TNBetu& square) { square.Number = included ? 0 : -1; });
}

void GiveLetters(TRindo& rindo, bool given)
{
    EachLetter(rindo, [](int, int, const TNBetu&) { return true; },
               [given](int, int, TNBetu& square) { square.Given = given; });
}

void HideBlackSquares(TRindo& rindo, bool hidden)
{
    // Black squares are not letter squares, so this walks every square itself instead of using
    // EachLetter.
    TEdit edit(rindo);
    for (int y = 0; y < rindo.Height; ++y)
        for (int x = 0; x < rindo.Width; ++x)
            if (rindo.Cell(x, y).Kind == ckBlack)
                edit.Change<TBlackSquare>(x, y, [hidden](TBlackSquare& square) { square.Hidden = hidden; });
}

void GiveEnclosedLetters(TRindo& rindo, bool given)
{
    EachLetter(
        rindo,
        [&rindo](int x, int y, const TNBetu&) {
            // A square that both starts and ends a word holds a one-letter word; both directions
            // are checked, regardless of scope.
            return (rindo.StartsAcross(x, y) && rindo.EndsAcross(x, y)) ||
                   (rindo.StartsDown(x, y) && rindo.EndsDown(x, y));
        },
        [given](int, int, TNBetu& square) { square.Given = given; });
}

} // namespace rindo

// What an ipuz file says, read and checked but not yet tied to the grid: the
// reader parses the JSON into it, the builder lays it into a puzzle. Both
// stop at the first problem by throwing TFailure with its one-line message.
#pragma once

#include "files/ExchangePuzzle.h"
#include "model/GridCoordinates.h"

#include <string>
#include <vector>

namespace rindo::ipuz {

struct TFailure {
    std::string Message;
};

[[noreturn]] inline void Fail(std::string message)
{
    throw TFailure{std::move(message)};
}

// A square as the file counts it: [column, row] from 1.
inline std::string Where(TPoint p)
{
    return "[" + std::to_string(p.x + 1) + ", " + std::to_string(p.y + 1) + "]";
}

// One square of the puzzle grid as the file describes it.
struct TSquare {
    bool Letter = false;
    bool Void = false;
    int Label = 0; // 0: no number
    int32_t Color = -1;
    bool Circle = false;
    int MarkNumber = 0;
    int CircleNumber = 0;
    std::string Bars;
    std::string Value;
};

// A clue as read, before it is tied to the grid.
struct TClue {
    std::string Where;
    bool Down = false;
    int Number = 0;
    std::string Text;
    bool HasLocation = false;
    TPoint Location;
    std::vector<TPoint> Cells;
};

struct TContent {
    int Width = 0;
    int Height = 0;
    std::vector<TSquare> Squares;       // row by row
    std::vector<std::string> Solution;  // row by row; empty for no letter
    std::vector<TClue> Clues;
    std::string Title;
    std::string Intro;
    const TSquare& At(TPoint p) const { return Squares[size_t(p.y * Width + p.x)]; }
    const std::string& SolutionAt(TPoint p) const { return Solution[size_t(p.y * Width + p.x)]; }
};

// Texts come out in code page 1250; warnings about what is left out go to
// report.
TContent ParseContent(const std::string& bytes, TExchangeReport& report);
// Lays content into r, a fresh scratch puzzle.
void BuildPuzzle(const TContent& content, TRindo& r, TExchangeReport& report);

} // namespace rindo::ipuz

// The names and conventions of our ipuz files, shared by reader and writer.
#pragma once

#include "model/CellRecords.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rindo::ipuz {

inline constexpr const char* Version = "http://ipuz.org/v2";
inline constexpr const char* CrosswordKind = "http://ipuz.org/crossword#1";
inline constexpr const char* Block = "#";
inline constexpr const char* AcrossKey = "Across";
inline constexpr const char* DownKey = "Down";

// Where the mark of a square shows its number marker and its circled number.
inline constexpr const char* MarkNumberCorner = "BR";
inline constexpr const char* CircleNumberCorner = "C";

// Bars by edge side (top, right, bottom, left).
inline constexpr std::array<char, 4> BarSides = {'T', 'R', 'B', 'L'};

// Each arrow of a clue square: where its word begins, relative to the
// square, and which way the word runs.
struct TArrow {
    uint8_t Bit;
    int dx, dy;
    bool Down;
};
inline constexpr std::array<TArrow, 6> Arrows = {{
    {arUpRight, 0, -1, false},
    {arRight, 1, 0, false},
    {arDownRight, 0, 1, false},
    {arLeftDown, -1, 0, true},
    {arRightDown, 1, 0, true},
    {arDown, 0, 1, true},
}};

// Colours: ours keep red in the low byte, ipuz writes "RRGGBB".
inline std::string ColorText(int32_t color)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", unsigned(color & 0xFF), unsigned((color >> 8) & 0xFF),
                  unsigned((color >> 16) & 0xFF));
    return text;
}

} // namespace rindo::ipuz

// The grid rebuilt as an RTF table: one cell a square with its borders,
// number, letters and markers, clue texts, black squares filled, and the
// Italian row and column labels in a label column and row. The table fits a
// 16 × 19.7 cm area.
#pragma once

#include <string>

namespace rindo {

class TRindo;

// Measures of the table, in twips for the cell and the borders, in points
// for the fonts.
struct TRtfTableMeasures {
    int Cell = 0;
    int LetterSize = 0;
    int NumberSize = 0;
    int Thin = 0;
    int Thick = 0;
};

TRtfTableMeasures RtfTableMeasures(const TRindo& rindo);

std::string RtfGridTable(const TRindo& rindo);

} // namespace rindo

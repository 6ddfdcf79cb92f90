// The print-size calculator of the image export: printer resolution, pixels
// per square and printed size in centimetres. A picture of s pixels per square
// prints (columns × s + 1) pixels wide, labels counted as one more column or row.
#pragma once

#include <string>

namespace rindo {

class TRindo;

struct TPrintSize {
    double WidthCm = 0;
    double HeightCm = 0;
};

// Printed size of the grid at dpi dots per inch and pixelsPerSquare.
TPrintSize CentiMeterSzamol(const TRindo& rindo, int dpi, int pixelsPerSquare);

// Pixels per square for a wanted printed width (height), rounded to the
// nearest whole number, halves to even; 0 when the resolution is not positive.
int SquareForWidth(const TRindo& rindo, int dpi, double widthCm);
int SquareForHeight(const TRindo& rindo, int dpi, double heightCm);

// Centimetres as the calculator shows them: two decimals.
std::string FormatCentimetres(double cm);

} // namespace rindo

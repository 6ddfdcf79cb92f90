/*
 * Converts between pixels per square and printed centimetres for the image export. It uses dpi ÷
 * 2.54 pixels per centimetre and the grid's square counts, with labels counted as one more column
 * or row.
 */
#include "export/PrintSize.h"

#include "model/Rindo.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace rindo {

namespace {

double PixelsPerCentimetre(int dpi) { return dpi * 0.3937007874015748; }

int GridColumns(const TRindo& rindo) { return rindo.Width + (rindo.HasRowLabels() ? 1 : 0); }
int GridRows(const TRindo& rindo) { return rindo.Height + (rindo.HasColumnLabels() ? 1 : 0); }

int SquareFor(int squares, int dpi, double cm)
{
    const double p = PixelsPerCentimetre(dpi);
    if (p <= 0 || squares <= 0)
        return 0;
    // Inverts the width formula: s = (p × cm − 1) ÷ squares. Example: 15 columns at 300 dpi for 10
    // cm give (1181.10 − 1) ÷ 15 ≈ 78.67, so 79. A result that is not finite or does not fit an
    // int gives 0.
    const double s = std::nearbyint((p * cm - 1) / squares);
    return std::isfinite(s) && s > INT_MIN && s < INT_MAX ? int(s) : 0;
}

} // namespace

TPrintSize CentiMeterSzamol(const TRindo& rindo, int dpi, int pixelsPerSquare)
{
    const double p = PixelsPerCentimetre(dpi);
    if (p <= 0)
        return {};
    return {(double(GridColumns(rindo)) * pixelsPerSquare + 1) / p, (double(GridRows(rindo)) * pixelsPerSquare + 1) / p};
}

int SquareForWidth(const TRindo& rindo, int dpi, double widthCm) { return SquareFor(GridColumns(rindo), dpi, widthCm); }

int SquareForHeight(const TRindo& rindo, int dpi, double heightCm)
{
    return SquareFor(GridRows(rindo), dpi, heightCm);
}

std::string FormatCentimetres(double cm)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", cm);
    return text;
}

} // namespace rindo

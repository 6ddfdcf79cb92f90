#include "model/Rindo.h"

namespace rindo {

namespace {

int Opposite(int side) { return side ^ 2; }
int SwapLeftRight(int side) { return side % 2 == 1 ? Opposite(side) : side; }
int SwapTopBottom(int side) { return side % 2 == 0 ? Opposite(side) : side; }

} // namespace

// The partners of (x, y) under the current symmetry mode, each with the side
// an edge on `side` of (x, y) maps to; partners outside the puzzle are skipped.
std::vector<TRindo::TPartner> TRindo::PartnersWithSides(int x, int y, int side) const
{
    const int right = Width - 1 - x, bottom = Height - 1 - y;
    std::vector<TPartner> all;
    switch (Symmetry) {
    case 1:
        all = {{right, bottom, Opposite(side)}, {y, Height - 1 - x, (side + 3) % 4}, {Width - 1 - y, x, (side + 1) % 4}};
        break;
    case 2:
        all = {{right, bottom, Opposite(side)}};
        break;
    case 3:
        all = {{right, y, SwapLeftRight(side)}};
        break;
    case 4:
        all = {{x, bottom, SwapTopBottom(side)}};
        break;
    case 5:
        all = {{x, bottom, SwapTopBottom(side)}, {right, y, SwapLeftRight(side)}, {right, bottom, Opposite(side)}};
        break;
    default:
        break;
    }
    std::vector<TPartner> inside;
    for (const TPartner& p : all)
        if (Inside(p.x, p.y))
            inside.push_back(p);
    return inside;
}

std::vector<TPoint> TRindo::SymmetryPartners(int x, int y) const
{
    std::vector<TPoint> points;
    for (const TPartner& p : PartnersWithSides(x, y, sideTop))
        points.push_back({p.x, p.y});
    return points;
}

} // namespace rindo

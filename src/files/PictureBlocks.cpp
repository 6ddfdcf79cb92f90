/*
 * Mends picture blocks in two passes over the puzzle. The first clamps each picture square's width
 * and height to at least one and to the squares left to its right and below, and sets a non-finite
 * scale to 1.0. The second pass needs those clamped sizes, because it keeps a part only when its
 * offsets lead back to a picture whose block covers it.
 */
#include "files/PictureBlocks.h"

#include <algorithm>
#include <cmath>

namespace rindo {

namespace {

bool FitBlock(TPictureCell& p, int maxWide, int maxHigh)
{
    // A picture at x 8 in a puzzle 10 wide has maxWide 2, so a CellsWide of 5 becomes 2 and the
    // result is false.
    const int32_t wide = std::clamp(p.CellsWide, 1, maxWide);
    const int32_t high = std::clamp(p.CellsHigh, 1, maxHigh);
    const bool fitted = wide == p.CellsWide && high == p.CellsHigh && std::isfinite(p.Scale);
    p.CellsWide = wide;
    p.CellsHigh = high;
    if (!std::isfinite(p.Scale))
        p.Scale = 1.0;
    return fitted;
}

bool PartBelongs(const TRindo& r, int x, int y, const TPicturePart& part)
{
    // Zero offsets would point the part at itself, and negative ones away from any top-left
    // square.
    if (part.OffsetX < 0 || part.OffsetY < 0 || (part.OffsetX == 0 && part.OffsetY == 0))
        return false;
    if (part.OffsetX > x || part.OffsetY > y)
        return false;
    const TPictureCell* picture = r.Cell(x - part.OffsetX, y - part.OffsetY).As<TPictureCell>();
    return picture && part.OffsetX < picture->CellsWide && part.OffsetY < picture->CellsHigh;
}

} // namespace

bool MendPictureBlocks(TRindo& r)
{
    bool intact = true;
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (TPictureCell* p = r.Cell(x, y).As<TPictureCell>())
                intact = FitBlock(*p, r.Width - x, r.Height - y) && intact;
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const TPicturePart* part = r.Cell(x, y).As<TPicturePart>();
            if (!part || PartBelongs(r, x, y, *part))
                continue;
            TCellSlot& slot = r.Cell(x, y);
            // The part's data is dropped before SetCellKind turns the square into a margin.
            slot.Kind = ckEmpty;
            slot.Data.reset();
            r.SetCellKind(x, y, ckMargin);
            intact = false;
        }
    return intact;
}

} // namespace rindo

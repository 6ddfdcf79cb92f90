/*
 * Builds a new puzzle holding its own copies of r's square records and its size, cursor, anchor
 * and direction.
 */
#include "fill/GridSnapshot.h"

namespace rindo {

std::unique_ptr<TRindo> SnapshotGrid(const TRindo& r)
{
    auto copy = std::make_unique<TRindo>();
    copy->Width = r.Width;
    copy->Height = r.Height;
    copy->Cursor = r.Cursor;
    copy->Anchor = r.Anchor;
    copy->Direction = r.Direction;
    // The loops span the whole index range, not just Width by Height; an absent record stays
    // absent.
    for (int x = MinGridIndex; x <= MaxGridIndex; ++x)
        for (int y = MinGridIndex; y <= MaxGridIndex; ++y) {
            const TCellSlot& from = r.Cell(x, y);
            TCellSlot& to = copy->Cell(x, y);
            to.Kind = from.Kind;
            to.Data = from.Data ? std::make_unique<TCellRecord>(*from.Data) : nullptr;
        }
    return copy;
}

} // namespace rindo

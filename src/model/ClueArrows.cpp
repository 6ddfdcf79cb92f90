/*
 * Checks a clue arrow's target against its ArrowRules entry; the static_assert keeps the table
 * rows in arrow-bit order.
 */
#include "model/ClueArrows.h"

#include "model/CellRecords.h"
#include "model/Rindo.h"

namespace rindo {

static_assert(ArrowRules[0].Bit == arUpRight && ArrowRules[1].Bit == arRight && ArrowRules[2].Bit == arDownRight &&
              ArrowRules[3].Bit == arLeftDown && ArrowRules[4].Bit == arRightDown && ArrowRules[5].Bit == arDown);

bool ArrowTargetValid(const TRindo& rindo, int x, int y, const TArrowRule& rule)
{
    const int tx = x + rule.Dx, ty = y + rule.Dy;
    const bool starts = rule.Across ? rindo.StartsAcross(tx, ty) : rindo.StartsDown(tx, ty);
    const bool ends = rule.Across ? rindo.EndsAcross(tx, ty) : rindo.EndsDown(tx, ty);
    // A bent arrow also rejects a target that ends its word, that is, a one-letter word.
    return starts && !(rule.NeedsTwoSquares && ends);
}

} // namespace rindo

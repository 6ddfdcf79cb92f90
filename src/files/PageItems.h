// The print page layout as stored at the end of every file type.
#pragma once

#include "files/PuzzleStreams.h"
#include "model/Rindo.h"

namespace rindo {

inline constexpr int PageItemCount = 10;
inline constexpr int LegacyPageItemCount = 8;

// Reads the page size and ten or eight items; after eight, items 9 and 10 are
// reset to their defaults.
void ReadPageLayout(TPuzzleInput& in, TRindo& r, bool tenItems);
void WritePageLayout(TPuzzleOutput& out, const TRindo& r);

} // namespace rindo

// A copy of a puzzle's grid for work off the interface thread: the squares,
// the size, the cursor and its direction; nothing else of the puzzle.
#pragma once

#include "model/Rindo.h"

#include <memory>

namespace rindo {

std::unique_ptr<TRindo> SnapshotGrid(const TRindo& r);

} // namespace rindo

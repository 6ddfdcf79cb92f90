// Consistency of the picture blocks read from a file. Editing, drawing and
// deleting a picture walk its block and follow the parts' offsets back to the
// top-left square, so a damaged block must never point outside the puzzle.
#pragma once

#include "model/Rindo.h"

namespace rindo {

// Shrinks picture blocks that reach outside the puzzle to fit it, gives a
// scale that is not a finite number the default 1.0, and turns
// picture parts that do not lie inside the block of a picture square into
// margin squares (what deleting a picture leaves). Returns false when anything
// had to be changed.
bool MendPictureBlocks(TRindo& r);

} // namespace rindo

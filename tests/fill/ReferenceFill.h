// A plain, slow automatic fill written step by step after the algorithm: it
// reads the word index files block by block, prices every record with
// FilterWordRecords, writes through WriteWord and takes back through Undo.
// The engine must give exactly its tries and its result.
#pragma once

#include "fill/FillOptions.h"
#include "fill/FillRandom.h"
#include "fill/FillResult.h"
#include "lexicon/LexiconFormat.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace rindo {
class TGDB;
class TRindo;
} // namespace rindo

namespace rindo::test {

struct TReferenceTry {
    int depth, x, y, direction;
    std::string word;
    bool operator==(const TReferenceTry&) const = default;
};

struct TReferenceRun {
    TFillResult result;
    std::vector<TReferenceTry> tries;
};

// Runs from r's Cursor and Direction. After stopAfter tries (if positive) the
// run is asked to stop, right after the last of them is written.
TReferenceRun ReferenceFill(TRindo& r, TGDB& gdb, const TFillOptions& options, uint32_t seed, int stopAfter);

} // namespace rindo::test

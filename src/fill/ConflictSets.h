// Why each slot's candidate set is as small as it is: the decision levels
// whose placements removed records from it, directly or through crossing
// slots. A failure can then jump back over levels that played no part in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rindo {

// A set of decision levels (1 and up) as a bitset.
using TLevelSet = std::vector<uint64_t>;

inline bool HasLevel(const TLevelSet& set, int level)
{
    return set[size_t(level) / 64] >> (level % 64) & 1;
}

class TConflictSets {
public:
    void Reset(int slots, int levels);
    TLevelSet Of(int slot) const;
    // Adds level and the levels of other's set to slot's set.
    void Merge(int slot, int other, int level);
    // Adds the levels 1 .. upTo.
    void AddUpTo(int slot, int upTo);
    TLevelSet Empty() const { return TLevelSet(words_, 0); }

    size_t Mark() const { return trail_.size(); }
    void Undo(size_t mark);

private:
    void Set(size_t word, uint64_t value);

    size_t words_ = 0;
    std::vector<uint64_t> bits_;
    std::vector<std::pair<size_t, uint64_t>> trail_;
};

} // namespace rindo

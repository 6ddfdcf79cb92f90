// The records of a word index that fit a slot pattern, in file order. A
// pattern's list never changes during a run, and the same patterns come back
// again and again as the search backtracks, so each list is worked out once.
#pragma once

#include "fill/TextHash.h"
#include "fill/WordImages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rindo {

class TGDB;

class TCandidateLists {
public:
    TCandidateLists(const TGDB& gdb, TWordImages& images, bool accentExact, bool cicamica);

    // The records of the word index of `length` letters whose letters outside
    // the pattern's sets number exactly budget (a fixed letter is never paid for).
    std::shared_ptr<const std::vector<uint32_t>> Matches(const std::string& pattern, int length, int budget);

private:
    const TGDB& gdb_;
    TWordImages& images_;
    bool accentExact_;
    bool cicamica_;
    std::unordered_map<std::string, std::shared_ptr<const std::vector<uint32_t>>, TTextHash> known_;
    size_t knownBytes_ = 0;
};

} // namespace rindo

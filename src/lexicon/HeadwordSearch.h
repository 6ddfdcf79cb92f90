// The headword search of the lexicon dialog: by pattern (with "*" and anagrams),
// optionally by definition text, over the ticked lexicons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rindo {

class TGDB;
class TLexiconProgress;

struct THeadwordQuery {
    std::string pattern;
    bool anagram = false;
    bool wholeHeadwordOnly = false;
    bool withDefinitionOnly = false;
    std::string definition; // searched for in the entry text when not empty
    int definitionMode = 0; // see DefinitionMatches
    size_t maxResults = 65535;
};

struct THeadwordResults {
    std::vector<std::string> items; // ResultItem texts, sorted
    uint64_t examined = 0;
    bool stopped = false;
    bool overflow = false;
    std::string status; // language text 46 and the count, with the stop or overflow mark
};

// Stops early when gdb.SearchStopRequested is set or progress.KeepGoing() says so.
THeadwordResults SearchHeadwords(TGDB& gdb, const THeadwordQuery& query, TLexiconProgress& progress);

} // namespace rindo

/*
 * Keeps, in an unordered map, the record lists that fit a pattern at a given length and budget.
 * Each list is computed with a TWordMatcher on its first request and handed out as a shared
 * pointer, so a holder keeps a valid list even after the map is cleared.
 */
#include "fill/CandidateLists.h"

#include "lexicon/GDB.h"
#include "lexicon/WordMatcher.h"

namespace rindo {

namespace {

// Past about this much memory the lists start over.
constexpr size_t MaxKnownBytes = 64 << 20;
// What one list costs besides its record numbers: the key and the table entry.
constexpr size_t ListOverheadBytes = 96;

} // namespace

TCandidateLists::TCandidateLists(const TGDB& gdb, TWordImages& images, bool accentExact, bool cicamica)
    : gdb_(gdb), images_(images), accentExact_(accentExact), cicamica_(cicamica)
{
}

std::shared_ptr<const std::vector<uint32_t>> TCandidateLists::Matches(const std::string& pattern, int length,
                                                                     int budget)
{
    std::string key = pattern;
    key += '\0';
    // Length and budget follow a NUL, so "A?C" at length 3 and budget 1 is keyed as "A?C", NUL,
    // "3/1".
    key += std::to_string(length) + "/" + std::to_string(budget);
    if (const auto known = known_.find(key); known != known_.end())
        return known->second;

    TCostTables tables;
    gdb_.CompilePattern(pattern, tables, accentExact_, cicamica_);
    const TWordIndexImage& image = images_.Get(length);
    auto records = std::make_shared<std::vector<uint32_t>>();
    TWordMatcher matcher(image, tables, budget, true);
    for (int64_t r; (r = matcher.Next()) >= 0;)
        records->push_back(uint32_t(r));
    // An estimate of the list's size: an 8-character key with 1000 records costs 96 + 8 + 4000 =
    // 4104 bytes.
    const size_t bytes = ListOverheadBytes + key.size() + records->size() * sizeof(uint32_t);
    // The whole map is dropped when the new list would pass the cap, and the new list becomes its
    // first entry.
    if (knownBytes_ + bytes > MaxKnownBytes) {
        known_.clear();
        knownBytes_ = 0;
    }
    knownBytes_ += bytes;
    known_.emplace(std::move(key), records);
    return records;
}

} // namespace rindo

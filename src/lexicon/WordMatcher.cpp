/*
 * Walks an image's records in blocks of 64, one bitmap word per block, and narrows each block in
 * up to three stages. Prepare turns the cost tables into letter restrictions; when every position
 * is indexed and every allowed letter costs 0 or 1, the remaining cost is counted with bit-sliced
 * counters, and otherwise each survivor is priced letter by letter. word_ and pending_ hold the
 * current block and its unread matches between Seek and Next calls.
 */
#include "lexicon/WordMatcher.h"

#include <algorithm>
#include <bit>

namespace rindo {

namespace {

// Sets a record's bit when any of the bitmaps has it in block w; an empty list gives 0.
uint64_t Union(const std::vector<const uint64_t*>& bits, size_t w)
{
    uint64_t x = 0;
    for (const uint64_t* b : bits)
        x |= b[w];
    return x;
}

} // namespace

TWordMatcher::TWordMatcher(const TWordIndexImage& image, const TCostTables& tables, int budget, bool exact)
    : image_(image), tables_(tables), budget_(budget), exact_(exact)
{
    // A negative budget or tables of another length leave the matcher empty, so Next returns -1
    // without reading the image.
    empty_ = image.Count() == 0 || budget < 0 || int(tables.size()) != image.Length();
    if (!empty_)
        Prepare(tables);
    Seek(0);
}

void TWordMatcher::Prepare(const TCostTables& tables)
{
    const int length = image_.Length();
    for (int p = 0; p < length; ++p) {
        if (!image_.Indexed(p)) {
            pricing_ = true;
            continue;
        }
        const TCostTable& t = tables[size_t(p)];
        std::vector<const uint64_t*> allowed, forbidden;
        uint64_t survivors = 0;
        for (int c = 0; c < 256; ++c) {
            const uint64_t* bits = image_.Letter(p, uint8_t(c));
            if (!bits)
                continue;
            if (t[size_t(c)] > budget_) {
                forbidden.push_back(bits);
            } else {
                allowed.push_back(bits);
                survivors += image_.LetterCount(p, uint8_t(c));
            }
        }
        // Every letter found at this position is over budget, so no record can match and the
        // remaining positions need no work.
        if (allowed.empty()) {
            empty_ = true;
            return;
        }
        if (!forbidden.empty()) {
            // Only the shorter list is stored, with the test inverted when needed: with 3
            // forbidden and 20 allowed letters, 3 bitmaps are ORed per block and the result
            // negated.
            const bool negate = forbidden.size() < allowed.size();
            restrictions_.push_back({negate ? forbidden : allowed, negate, survivors});
        }
    }
    // The most selective restriction first, so that most blocks fail on the first test.
    std::sort(restrictions_.begin(), restrictions_.end(),
              [](const TRestriction& a, const TRestriction& b) { return a.survivors < b.survivors; });
    // Miss counting needs letter bitmaps at every position, so a single unindexed position leaves
    // all cost checks to Priced.
    if (!pricing_)
        PrepareMissCounting(tables);
}

void TWordMatcher::PrepareMissCounting(const TCostTables& tables)
{
    for (int p = 0; p < image_.Length(); ++p) {
        const TCostTable& t = tables[size_t(p)];
        std::vector<const uint64_t*> free, costly;
        for (int c = 0; c < 256; ++c) {
            const uint64_t* bits = image_.Letter(p, uint8_t(c));
            if (!bits || t[size_t(c)] > budget_)
                continue;
            if (t[size_t(c)] == 0) {
                free.push_back(bits);
            } else if (t[size_t(c)] == 1) {
                costly.push_back(bits);
            } else {
                // Costs other than 0 and 1 cannot be counted as misses.
                pricing_ = true;
                misses_.clear();
                return;
            }
        }
        if (costly.empty())
            continue;
        // Forbidden letters are already excluded, so "not free" means "costs 1".
        const bool negate = free.size() < costly.size();
        misses_.push_back({negate ? free : costly, negate, 0});
    }
    // most is the highest cost a restricted record can reach, one per listed position: with 4 such
    // positions and an exact budget of 5 nothing can match.
    const auto most = int(misses_.size());
    if (exact_ && most < budget_)
        empty_ = true;
    if (!exact_ && most <= budget_)
        misses_.clear(); // no record can exceed the budget
    if (exact_ && budget_ > 0 && misses_.empty())
        empty_ = true;
}

// Starting from the live bitmap keeps deleted records out; the loop stops once no candidate is
// left.
uint64_t TWordMatcher::Restricted(size_t w) const
{
    uint64_t m = image_.Live()[w];
    for (const TRestriction& r : restrictions_) {
        if (!m)
            break;
        const uint64_t x = Union(r.bits, w);
        m &= r.negate ? ~x : x;
    }
    return m;
}

uint64_t TWordMatcher::CountedMisses(size_t w, uint64_t mask) const
{
    // planes[k] holds bit k of each record's miss count.
    uint64_t planes[9] = {};
    // The budget fits in width bits too, because misses_ is kept only when its size is at least
    // the budget.
    const int width = std::bit_width(misses_.size());
    for (const TRestriction& r : misses_) {
        uint64_t x = Union(r.bits, w);
        if (r.negate)
            x = ~x;
        // Adds x to every record's counter at once: each plane keeps the sum bit and passes the
        // carry up, stopping when no carry is left.
        for (int k = 0; k < width && x; ++k) {
            const uint64_t carry = planes[k] & x;
            planes[k] ^= x;
            x = carry;
        }
    }
    // Compares each count with the budget from the top bit down; with budget 2 (binary 10), a
    // count of 1 goes to less, 2 stays in equal and 3 drops out at bit 0.
    uint64_t equal = ~uint64_t(0), less = 0;
    for (int k = width - 1; k >= 0; --k) {
        if (budget_ >> k & 1) {
            less |= equal & ~planes[k];
            equal &= planes[k];
        } else {
            equal &= ~planes[k];
        }
    }
    return mask & (exact_ ? equal : (less | equal));
}

uint64_t TWordMatcher::Priced(size_t w, uint64_t mask) const
{
    const int length = image_.Length();
    for (uint64_t m = mask; m; m &= m - 1) {
        const auto r = uint32_t(w * 64 + size_t(std::countr_zero(m)));
        const uint8_t* word = image_.Record(r) + 1;
        int sum = 0;
        // The sum stops once past the budget, and such a sum fails both the exact and the
        // within-budget test.
        for (int p = 0; p < length && sum <= budget_; ++p)
            sum += tables_[size_t(p)][word[p]];
        if (exact_ ? sum != budget_ : sum > budget_)
            mask &= ~(uint64_t(1) << std::countr_zero(m));
    }
    return mask;
}

uint64_t TWordMatcher::MaskAt(size_t w) const
{
    uint64_t m = Restricted(w);
    if (m && !misses_.empty())
        m = CountedMisses(w, m);
    if (m && pricing_)
        m = Priced(w, m);
    return m;
}

void TWordMatcher::Seek(uint32_t record)
{
    // Bits below the requested record are dropped: Seek(70) reads block 1 and clears its bits 0 to
    // 5.
    word_ = record / 64;
    pending_ = 0;
    if (!empty_ && word_ < image_.BitmapWords())
        pending_ = MaskAt(word_) & (~uint64_t(0) << (record % 64));
}

int64_t TWordMatcher::Next()
{
    if (empty_)
        return -1;
    while (!pending_) {
        // word_ is parked on BitmapWords() so later calls keep returning -1 until the next Seek.
        if (word_ + 1 >= image_.BitmapWords()) {
            word_ = image_.BitmapWords();
            return -1;
        }
        pending_ = MaskAt(++word_);
    }
    const int bit = std::countr_zero(pending_);
    pending_ &= pending_ - 1;
    return int64_t(word_ * 64 + size_t(bit));
}

bool TWordMatcher::Any()
{
    Seek(0);
    return Next() >= 0;
}

uint32_t TWordMatcher::CountAll()
{
    uint32_t n = 0;
    for (Seek(0); Next() >= 0;)
        ++n;
    return n;
}

} // namespace rindo

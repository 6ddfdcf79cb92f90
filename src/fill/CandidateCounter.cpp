/*
 * Counts the distinct candidate words for a pattern during fill and keeps the answers in a text
 * table. CountCandidates builds a key from the pattern, the share mask and the limit, and returns
 * the stored answer when there is one. Otherwise it calls Count, which compiles the pattern and
 * walks the word index of its length with a zero-budget TWordMatcher. Count collects the distinct
 * words of allowed difficulty and lexicon until it reaches limit, and sets the progress counters
 * for the scan.
 */
#include "fill/CandidateCounter.h"

#include "lexicon/WordMatcher.h"

#include <set>
#include <string_view>

namespace rindo {

namespace {

// Long runs ask millions of distinct questions; past this many answers the
// cache starts over rather than grow without bound.
constexpr size_t MaxKnownAnswers = 500'000;

} // namespace

TCandidateCounter::TCandidateCounter(const TGDB& gdb, TWordImages& images, const TLexiconLimits& limits,
                                     bool accentExact, int shortestSlot, const std::atomic<bool>& stop,
                                     TFillProgress& progress)
    : gdb_(gdb), images_(images), limits_(limits), accentExact_(accentExact), shortestSlot_(shortestSlot),
      stop_(stop), progress_(progress)
{
}

int TCandidateCounter::CountCandidates(const std::string& pattern, int limit, uint32_t shareMask)
{
    if (stop_)
        return 0;
    key_.assign(pattern);
    // A NUL ends the pattern so its text cannot run into the mask byte and the raw bytes of limit
    // that follow.
    key_ += '\0';
    key_ += char(shareMask);
    key_.append(reinterpret_cast<const char*>(&limit), sizeof limit);
    if (const int* known = known_.Find(key_))
        return *known;
    const int count = Count(pattern, limit, shareMask);
    // An answer cut short by a stop is returned but not stored.
    if (stop_)
        return count; // possibly cut short
    if (known_.Size() >= MaxKnownAnswers)
        known_.Clear();
    known_.Insert(key_, count);
    return count;
}

int TCandidateCounter::Count(const std::string& pattern, int limit, uint32_t shareMask)
{
    const int length = gdb_.CompilePattern(pattern, tables_, accentExact_, false);
    // Patterns shorter than the shortest slot count as unconstrained.
    if (length < shortestSlot_)
        return limit;
    const TWordIndexImage& image = images_.Get(length);
    progress_.checkTotal = image.Count();
    progress_.checkScanned = 0;
    // A set of views counts each spelling once, even when it appears in several lexicons or
    // records. The views point into the image.
    std::set<std::string_view> words;
    TWordMatcher matcher(image, tables_, 0, false);
    for (int64_t r; int(words.size()) < limit && (r = matcher.Next()) >= 0;) {
        if (stop_)
            break;
        const uint8_t* record = image.Record(uint32_t(r));
        const int lexicon = RecordLexicon(record, length);
        // Bit n of shareMask admits lexicon n; a mask of 0b101, for example, accepts lexicons 0
        // and 2.
        if (!limits_.DifficultyAllowed(lexicon, record[0] & WordDifficultyMask) || !(shareMask >> lexicon & 1))
            continue;
        words.insert(image.Word(uint32_t(r)));
    }
    progress_.checkScanned = image.Count();
    return int(words.size());
}

} // namespace rindo

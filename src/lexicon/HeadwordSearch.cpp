/*
 * Runs one headword search over the word index files. SearchHeadwords trims and simplifies the
 * pattern, then takes one of two paths. A pattern with '*', or an anagram search, scans every
 * record of each candidate length (WildcardLength); any other pattern is compiled for one fixed
 * length and only the matcher's hits are walked (FixedLength). Both paths pass records through
 * Acceptable, collect hits with Add up to maxResults, and check for stop requests through
 * KeepGoing. Finish sorts the hits and builds the status line.
 */
#include "lexicon/HeadwordSearch.h"

#include "base/LanguageTexts.h"
#include "base/LetterTables.h"
#include "lexicon/DefinitionMatch.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconProgress.h"
#include "lexicon/ResultItem.h"
#include "lexicon/TextCompare.h"
#include "lexicon/WildcardMatch.h"
#include "lexicon/WordIndexImage.h"
#include "lexicon/WordMatcher.h"

#include <algorithm>

namespace rindo {

namespace {

// How often the search stops to report progress and look for a stop request.
constexpr uint32_t RecordsPerReport = 1024;

class THeadwordSearch {
public:
    THeadwordSearch(TGDB& gdb, const THeadwordQuery& query, TLexiconProgress& progress)
        : gdb_(gdb), query_(query), progress_(progress),
          definition_(FoldVariants(ToUpperLetters(query.definition)))
    {
    }

    void FixedLength(const std::string& simple);
    void WildcardLength(int length, const std::string& pattern);
    bool Stopped() const { return out_.stopped; }
    // Sets both the end that Finish fills on success and the progress range, which starts at 0.
    void SetRange(int64_t max)
    {
        max_ = max;
        progress_.SetRange(0, max);
    }
    THeadwordResults Finish();

private:
    bool KeepGoing(int64_t position);
    bool Acceptable(const TWordIndexImage& image, uint32_t r);
    void Add(const TWordIndexImage& image, uint32_t r);

    TGDB& gdb_;
    const THeadwordQuery& query_;
    TLexiconProgress& progress_;
    const std::string definition_;
    int64_t done_ = 0; // records of earlier lengths
    int64_t max_ = 0;  // the end of the progress range
    THeadwordResults out_;
};

// Shows done_ plus the position within the current length. Once stopped is set it stays set, so
// every later call returns false.
bool THeadwordSearch::KeepGoing(int64_t position)
{
    progress_.SetPosition(done_ + position);
    if (!progress_.KeepGoing() || gdb_.SearchStopRequested.load())
        out_.stopped = true;
    return !out_.stopped;
}

// The tests of a record other than its word.
bool THeadwordSearch::Acceptable(const TWordIndexImage& image, uint32_t r)
{
    const uint8_t flags = image.Flags(r);
    if (query_.withDefinitionOnly && !(flags & WordHasDefinition))
        return false;
    if (query_.wholeHeadwordOnly && !(flags & WordWholeHeadword))
        return false;
    const TWordRecord rec = image.Unpack(r);
    // A lexicon number out of range, a lexicon with no position in the list, or one not ticked for
    // search rejects the record before any entry text is read.
    if (rec.lexicon >= MaxLexicons || gdb_.LexiconPositionOf[rec.lexicon] < 0 ||
        !gdb_.SearchLexiconEnabled[rec.lexicon])
        return false;
    // The entry is read and folded only when a definition filter is set, so the cheap flag tests
    // always come first.
    if (definition_.empty())
        return true;
    const std::string entry = FoldVariants(ToUpperLetters(gdb_.ReadLexiconEntry(rec.lexicon, rec.offset)));
    return DefinitionMatches(entry, definition_, query_.definitionMode);
}

void THeadwordSearch::Add(const TWordIndexImage& image, uint32_t r)
{
    // At the cap the hit is dropped and overflow is recorded, but the scan goes on, so examined
    // and progress still cover every record.
    if (out_.items.size() >= query_.maxResults) {
        out_.overflow = true;
        return;
    }
    out_.items.push_back(ResultItem(image.Unpack(r)));
}

void THeadwordSearch::FixedLength(const std::string& simple)
{
    TCostTables tables;
    // n is the word length the pattern compiles to; below 1 no length is searched and the results
    // stay empty.
    const int n = gdb_.CompilePattern(simple, tables, false, false);
    if (n < 1)
        return;
    const auto image = gdb_.WordIndex(n);
    SetRange(int64_t(image->Count()) + 1);
    TWordMatcher matcher(*image, tables, 0, false);
    // The matcher returns hit record numbers and then a negative value. The stop check runs once
    // per hit, not once per RecordsPerReport records.
    for (int64_t r; (r = matcher.Next()) >= 0;) {
        if (!KeepGoing(r))
            return;
        if (Acceptable(*image, uint32_t(r)))
            Add(*image, uint32_t(r));
    }
    out_.examined += image->Count();
    progress_.SetPosition(image->Count());
}

void THeadwordSearch::WildcardLength(int length, const std::string& pattern)
{
    const auto image = gdb_.WordIndex(length);
    for (uint32_t r = 0; r < image->Count(); ++r) {
        // Progress and stop requests are checked at r = 0, 1024, 2048 and so on.
        if (r % RecordsPerReport == 0 && !KeepGoing(r))
            return;
        ++out_.examined;
        // Deleted records are skipped, but they still count as examined.
        if ((image->Flags(r) & WordDeleted) || !Acceptable(*image, r))
            continue;
        if (MatchWildcard(pattern, image->Word(r), query_.anagram))
            Add(*image, r);
    }
    done_ += image->Count();
}

THeadwordResults THeadwordSearch::Finish()
{
    // A stable sort keeps texts that compare equal in the order they were found.
    std::stable_sort(out_.items.begin(), out_.items.end(),
                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    out_.status = LanguageText(Text::ResultsPrefix) + std::to_string(out_.items.size());
    if (!out_.stopped)
        progress_.SetPosition(max_); // a finished search shows a full bar
    // Example: 12 hits after a stop give the prefix text, "12", "+ " and the stop text; an
    // overflow alone only appends "+".
    if (out_.stopped)
        out_.status += "+ " + LanguageText(Text::SearchStopped);
    else if (out_.overflow)
        out_.status += "+";
    return std::move(out_);
}

std::string Trimmed(const std::string& text)
{
    // Only spaces at either end are stripped; an all-space text gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Letters of the alphabet and the pattern characters, in normal form.
std::string SimplePattern(const std::string& pattern)
{
    const std::string& letters = LetterStrings().UpperLetters;
    std::string simple;
    for (char c : FoldVariants(ToUpperLetters(pattern)))
        if (letters.find(c) != std::string::npos || c == '[' || c == ']' || c == '?' || c == '*')
            simple += c;
    return simple;
}

} // namespace

THeadwordResults SearchHeadwords(TGDB& gdb, const THeadwordQuery& query, TLexiconProgress& progress)
{
    gdb.SearchStopRequested = false;
    const std::string pattern = Trimmed(query.pattern);
    const std::string simple = SimplePattern(pattern);
    THeadwordSearch search(gdb, query, progress);
    const bool star = pattern.find('*') != std::string::npos;
    if (star || query.anagram) {
        // n is the number of fixed items in the pattern, and at least 1, so it is the shortest
        // length that can match. With '*' every length from n up to MaxWordLength is scanned; an
        // anagram needs exactly n letters, so only length n is scanned.
        const int n = std::max(1, CountFixedItems(simple));
        // A pattern longer than the longest word searches no length at all.
        const int largest = star ? MaxWordLength : std::min(n, MaxWordLength);
        // total starts at 1 and adds the record count of each scanned length, giving the range
        // that Finish fills when the search completes.
        int64_t total = 1;
        for (int length = n; length <= largest; ++length)
            total += gdb.IndexCount[size_t(length)];
        search.SetRange(total);
        // The wildcard scan gets the pattern only upper-cased, without the variant folding and
        // character filtering that simple went through.
        const std::string upper = ToUpperLetters(pattern);
        for (int length = n; length <= largest && !search.Stopped(); ++length)
            search.WildcardLength(length, upper);
    } else {
        search.FixedLength(simple);
    }
    return search.Finish();
}

} // namespace rindo

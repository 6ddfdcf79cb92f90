/*
 * Turns a search pattern into per-position cost tables and prices word records against them.
 * ExpandCicamicaTokens first rewrites each token that starts at "]" into a bracketed set or "?".
 * CompilePattern then gives every position a 256-entry table of letter costs. FilterWordRecords
 * unscrambles a block of records and sums each record's letter costs against a budget, marking the
 * records that fail.
 */
#include "lexicon/Pattern.h"

#include "base/LetterTables.h"
#include "lexicon/LexiconFormat.h"
#include "lexicon/WordIndexFile.h"

namespace rindo {

namespace {

std::string CicamicaSet(const std::string& token, const TLetterClassTable& letterClass,
                        const TLetterClassTable& letterClassOwners)
{
    // Character 1 of the token picks from letterClass and character 2 from letterClassOwners, and
    // a blank skips that character; when neither adds anything, the position matches any letter.
    std::string set;
    if (token[1] != ' ')
        set += letterClass[static_cast<unsigned char>(token[1])];
    if (token[2] != ' ')
        set += letterClassOwners[static_cast<unsigned char>(token[2])];
    return set.empty() ? "?" : "[" + set + "]";
}

// Makes letter cost 0 and, unless accentExact, also every character that AccentPartner returns for
// it.
void Allow(TCostTable& table, char letter, bool accentExact)
{
    table[static_cast<unsigned char>(letter)] = 0;
    if (!accentExact)
        for (char partner : AccentPartner(letter))
            table[static_cast<unsigned char>(partner)] = 0;
}

} // namespace

std::string ExpandCicamicaTokens(const std::string& pattern, bool cicamica, const TLetterClassTable& letterClass,
                                 const TLetterClassTable& letterClassOwners)
{
    std::string out;
    size_t pos = 0;
    while (pos < pattern.size()) {
        const size_t open = pattern.find('[', pos);
        const size_t close = pattern.find(']', pos);
        if (open == std::string::npos && close == std::string::npos)
            break;
        // An opening bracket comes first, so the whole set is copied unchanged up to and including
        // its "]", or to the end of the pattern when it has none.
        if (open < close) {
            const size_t end = close == std::string::npos ? pattern.size() : close + 1;
            out.append(pattern, pos, end - pos);
            pos = end;
            continue;
        }
        out.append(pattern, pos, close - pos);
        const std::string token = pattern.substr(close, 4);
        // With cicamica on, a token cut short by the end of the pattern ends the result there;
        // with it off, the short token still becomes "?".
        if (token.size() < 4 && cicamica)
            return out;
        out += cicamica ? CicamicaSet(token, letterClass, letterClassOwners) : "?";
        pos = close + token.size();
    }
    out.append(pattern, std::min(pos, pattern.size()));
    return out;
}

int CompilePattern(const std::string& pattern, TCostTables& tables, bool accentExact, bool cicamica,
                   const TLetterClassTable& letterClass, const TLetterClassTable& letterClassOwners)
{
    const std::string p = ExpandCicamicaTokens(pattern, cicamica, letterClass, letterClassOwners);
    tables.clear();
    for (size_t i = 0; i < p.size(); ++i) {
        // This is checked before a table is added, so exactly MaxWordLength positions still
        // compile, while one more clears everything and returns 0.
        if (tables.size() == size_t(MaxWordLength)) {
            tables.clear();
            return 0;
        }
        TCostTable& t = tables.emplace_back();
        if (p[i] == '?') {
            t.fill(0);
        } else if (p[i] == '[') {
            size_t end = p.find(']', i + 1);
            if (end == std::string::npos)
                end = p.size();
            // Listed letters cost 0 and all others cost 1. i then jumps to the "]", so the whole
            // set is one position, and an unclosed set takes the rest of the pattern.
            t.fill(CostOutsideSet);
            for (size_t k = i + 1; k < end; ++k)
                Allow(t, p[k], accentExact);
            i = end;
        } else {
            t.fill(CostWrongLetter);
            Allow(t, p[i], accentExact);
        }
    }
    return int(tables.size());
}

void FilterWordRecords(uint8_t* block, uint32_t firstRecordNumber, size_t recordSize, bool exact, int budget,
                       int length, const TCostTables& tables, size_t count)
{
    DecodeWordRecords(block, firstRecordNumber, recordSize, count);
    for (size_t r = 0; r < count; ++r) {
        uint8_t* rec = block + r * recordSize;
        if (rec[0] & WordDeleted) {
            rec[0] |= WordRejected;
            continue;
        }
        // Letters start at byte 1 of a record. Take budget 1 and pattern "a[bc]": "ad" costs 0 + 1
        // and leaves 0, so it passes even in exact mode, while "ab" leaves 1, which passes
        // normally but fails exact mode. Positions past the tables cost CostWrongLetter, and the
        // loop stops once the remainder is negative.
        int remainder = budget;
        for (int p = 0; p < length && remainder >= 0; ++p)
            remainder -= p < int(tables.size()) ? tables[size_t(p)][rec[1 + p]] : CostWrongLetter;
        if (remainder < 0 || (exact && remainder != 0))
            rec[0] |= WordRejected;
    }
}

} // namespace rindo

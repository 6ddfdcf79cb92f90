// A thesaurus in the MyThes text format (UTF-8: a first line naming the
// encoding, then for each headword a line "headword|count" followed by count
// lines "(marker)|synonym|synonym|..."), turned into a word list to import:
// one line "headword TAB definition TAB" per headword, the definition holding
// the synonyms of each sense, senses separated by "|".
//
// Kept are headwords of Hungarian letters (and, after the first letter, spaces,
// hyphens, apostrophes and full stops), each once whatever its letter case;
// left out are synonyms that code page 1250 cannot hold or that hold a
// character lexicon entries reserve. A name-day sense keeps only its date.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rindo {

struct TThesaurusImport {
    std::string text;     // UTF-8 with a byte-order mark, so the import reads it as UTF-8
    size_t headwords = 0; // lines of text
    size_t skipped = 0;   // headwords left out
};

TThesaurusImport ThesaurusToImport(std::string_view thesaurus);

} // namespace rindo

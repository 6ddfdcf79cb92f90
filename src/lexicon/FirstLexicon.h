// Lexicon 0 of a new data folder, built from the Hungarian thesaurus when one is
// installed (Debian's mythes-hu): what the first start of an installed program
// does, in the editor and on the command line.
#pragma once

#include <cstddef>
#include <string>

namespace rindo {

class TGDB;
class TLexiconProgress;

inline constexpr const char* HungarianThesaurus = "/usr/share/mythes/th_hu_HU_v2.dat";
inline constexpr const char* ThesaurusLexiconName = "Magyar szinonim\xE1k"; // code page 1250

enum class TFirstLexiconOutcome {
    Built,       // the thesaurus's headwords are lexicon 0
    NoThesaurus, // none installed: an empty lexicon was made, named by the language file
    Failed,      // stopped, or failed as the progress reported: no lexicon was left
};

struct TFirstLexicon {
    TFirstLexiconOutcome outcome = TFirstLexiconOutcome::Failed;
    int number = -1;      // the lexicon made, -1 when none
    size_t headwords = 0; // the headwords imported
};

// Creates a lexicon named after the thesaurus under the first free number and
// imports the thesaurus into it with progress; the lexicon and index folders of
// gdb must exist. A failed or stopped import leaves no lexicon behind.
TFirstLexicon BuildLexiconFromThesaurus(TGDB& gdb, const std::string& thesaurusPath, TLexiconProgress& progress);

} // namespace rindo

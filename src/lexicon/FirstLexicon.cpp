#include "lexicon/FirstLexicon.h"

#include "base/AtomicFile.h"
#include "base/LanguageTexts.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconOperations.h"
#include "lexicon/Thesaurus.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rindo {

TFirstLexicon BuildLexiconFromThesaurus(TGDB& gdb, const std::string& thesaurusPath, TLexiconProgress& progress)
{
    TFirstLexicon result;
    std::ifstream in(thesaurusPath, std::ios::binary);
    if (!in) {
        // An empty lexicon to add to, as the lexicon dialog would make it.
        result.outcome = TFirstLexiconOutcome::NoThesaurus;
        result.number = gdb.FirstFreeLexiconNumber();
        if (result.number >= 0 && !gdb.CreateLexicon(result.number, LanguageText(Text::FirstLexiconName)))
            result.number = -1;
        gdb.RefreshLexiconList();
        return result;
    }
    const std::string thesaurus{std::istreambuf_iterator<char>(in), {}};
    const TThesaurusImport import = ThesaurusToImport(thesaurus);

    // The import reads word lists from files: this one lives beside the lexicons
    // only while it runs.
    const std::string listPath = gdb.LexiconFolder() + "thesaurus.txt";
    const int number = gdb.FirstFreeLexiconNumber();
    std::error_code ignored;
    if (number < 0 || !ReplaceFileContents(listPath, import.text) || !gdb.CreateLexicon(number, ThesaurusLexiconName)) {
        std::filesystem::remove(listPath, ignored);
        return result;
    }
    const bool imported = ImportLexiconFiles(gdb, {listPath}, number, progress);
    std::filesystem::remove(listPath, ignored);
    if (!imported) { // stopped or refused: half a thesaurus is no first lexicon
        DeleteLexicon(gdb, number, progress);
        return result;
    }
    result.outcome = TFirstLexiconOutcome::Built;
    result.number = number;
    result.headwords = import.headwords;
    return result;
}

} // namespace rindo

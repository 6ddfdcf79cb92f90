// Thesaurus files: whatever is read, the word list made of it is one the import
// takes whole: every line a headword, TAB, definition, TAB, in characters the
// code page and the entry texts hold, each headword once.
#include "FuzzSupport.h"
#include "lexicon/EntryText.h"
#include "lexicon/ImportLines.h"
#include "lexicon/Thesaurus.h"

#include <set>

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TThesaurusImport made = ThesaurusToImport(fuzz::Text(data, size));
    const TImportLines list = SplitImportLines(made.text);
    if (list.unmappable != 0 || list.lines.size() != made.headwords)
        std::abort();
    std::set<std::string> headwords;
    for (const std::string& line : list.lines) {
        const TImportLine entry = ParseImportLine(line);
        std::string definition = entry.definition;
        if (entry.headword.empty() || !ValidateEntryTexts(entry.headword, definition) ||
            !headwords.insert(entry.headword).second || line != entry.headword + "\t" + entry.definition + "\t")
            std::abort();
    }
    return 0;
}

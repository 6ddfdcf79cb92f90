// Lexicon import: the input split into lines, and imported whole, as a word list
// into a listed lexicon and as a lexicon file of its own.
#include "SampleLexicon.h"
#include "lexicon/EntryText.h"
#include "lexicon/LexiconOperations.h"

#include <sstream>

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::TScratchFolder scratch;
    static const bool language = (fuzz::UseTestLanguage(), true);
    (void)language;
    const std::string text = fuzz::Text(data, size);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const TImportLine parsed = ParseImportLine(line);
        BuildEntryText(parsed.headword, parsed.definition, parsed.difficulty);
    }

    scratch.Reset();
    auto gdb = fuzz::EngineIn(scratch);
    gdb->CreateLexicon(0, "Cél");
    gdb->RefreshLexiconList();
    const std::string words = (scratch.Root() / "words.txt").string();
    const std::string lexicon = (scratch.Root() / "other.kvl").string();
    fuzz::WriteFile(words, text);
    fuzz::WriteFile(lexicon, text);
    fuzz::TAnsweringProgress progress;
    ImportLexiconFiles(*gdb, {words, lexicon}, 0, progress);
    return 0;
}

// Letter-class files ("Chars.kvc"): read by the lexicon engine, then used by
// the cicamica search (patterns compiled and searched in a small lexicon);
// what the engine stores must read back the same from the file it rewrites.
#include "SampleLexicon.h"
#include "lexicon/HeadwordSearch.h"
#include "lexicon/LetterClassFile.h"

#include <cstdlib>

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TScratchFolder scratch;
    TGDB& gdb = fuzz::SampleEngine(scratch);
    const std::string style = scratch.Folder("Style");
    fuzz::WriteFile(style + LetterClassFileName, fuzz::Text(data, size));
    const std::string classes = ReadLetterClassFile(style);
    gdb.SetLetterClassText(classes);
    if (ReadLetterClassFile(style) != classes)
        std::abort();

    TCostTables tables;
    fuzz::TAnsweringProgress progress;
    for (const char* pattern : {"ALMA", "?????", "*", "]AB[LMA"}) {
        const std::string text = test::H(pattern);
        gdb.CompilePattern(text, tables, false, true);
        THeadwordQuery query;
        query.pattern = text;
        SearchHeadwords(gdb, query, progress);
    }
    return 0;
}

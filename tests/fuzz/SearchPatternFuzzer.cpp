// Search patterns, wildcards and anagrams: compiled for the fill search, matched
// as wildcards, and searched for in a small lexicon in every mode. The first
// input byte picks the options, the rest is the pattern.
#include "SampleLexicon.h"
#include "lexicon/HeadwordSearch.h"
#include "lexicon/WildcardMatch.h"

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TScratchFolder scratch;
    TGDB& gdb = fuzz::SampleEngine(scratch);
    // Letter classes for the cicamica tokens: a letter, then the letters it stands for.
    static const bool classes = (gdb.SetLetterClassText(test::H("AÁEÉ\tBPV\tKGT\tŐÖO\t")), true);
    (void)classes;
    if (size < 1)
        return 0;
    const uint8_t options = data[0];
    const std::string pattern = fuzz::Text(data + 1, size - 1);

    TCostTables tables;
    gdb.CompilePattern(pattern, tables, options & 1, options & 2);
    CountFixedItems(pattern);
    for (const char* word : {"ALMA", "KÉK ÉG", "", "ÁRVÍZTŰRŐTÜKÖRFÚRÓGÉP"})
        MatchWildcard(pattern, test::H(word), options & 4);

    fuzz::TAnsweringProgress progress;
    THeadwordQuery query;
    query.pattern = pattern;
    query.anagram = options & 4;
    query.wholeHeadwordOnly = options & 8;
    query.withDefinitionOnly = options & 16;
    query.definitionMode = options >> 5;
    SearchHeadwords(gdb, query, progress);
    query.definition = pattern;
    query.pattern = "*";
    SearchHeadwords(gdb, query, progress);
    return 0;
}

// lexicon add, remove and search: single entries of the lexicons.
#include "cli/ArgumentParsing.h"
#include "cli/LexiconSession.h"

#include "lexicon/EntryText.h"
#include "lexicon/HeadwordSearch.h"
#include "lexicon/ResultItem.h"
#include "lexicon/TextReplace.h"
#include "base/LanguageTexts.h"

#include <cstdio>

namespace rindo::cli {

namespace {

// "0,2,3": the lexicons to search; false when one is not listed.
bool TickLexicons(TGDB& gdb, const std::string& list)
{
    gdb.SearchLexiconEnabled.fill(false);
    for (size_t pos = 0; pos <= list.size();) {
        const size_t comma = std::min(list.find(',', pos), list.size());
        int number;
        if (!ListedLexicon(gdb, list.substr(pos, comma - pos), number))
            return false;
        gdb.SearchLexiconEnabled[size_t(number)] = true;
        pos = comma + 1;
    }
    return true;
}

std::string DifficultyText(int difficulty)
{
    return difficulty == 10 ? "-" : std::to_string(difficulty);
}

} // namespace

int LexiconAdd(TGDB& gdb, std::vector<std::string> args)
{
    const std::string definitionArg = TakeOption(args, "--def").value_or("");
    const std::string difficultyArg = TakeOption(args, "--difficulty").value_or("-");
    if (args.size() != 2)
        return 2;
    int number;
    if (!ListedLexicon(gdb, args[0], number))
        return 1;
    const auto difficulty = difficultyArg == "-" ? std::optional<int>(10) : IntegerIn(difficultyArg, 0, 9);
    if (!difficulty)
        return 2;
    const std::string headword = In(args[1]);
    // Lines of the definition as typed: a line break becomes "|".
    std::string definition = ReplaceAll(ReplaceAll(In(definitionArg), "\r\n", "\n"), "\n", "\r\n");
    if (!ValidateEntryTexts(headword, definition)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n", Out(LanguageText(50)).c_str());
        return 1;
    }
    if (!gdb.AddEntry(number, *difficulty, headword, definition)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n", Out(LanguageText(51)).c_str());
        return 1;
    }
    return 0;
}

int LexiconRemove(TGDB& gdb, std::vector<std::string> args)
{
    if (args.size() != 3)
        return 2;
    int number;
    if (!ListedLexicon(gdb, args[0], number))
        return 1;
    const auto offset = IntegerIn(args[1], 0, INT32_MAX);
    const auto runStart = IntegerIn(args[2], 0, INT32_MAX);
    if (!offset || !runStart)
        return 2;
    if (!gdb.DeleteEntry(number, uint32_t(*offset), uint32_t(*runStart))) {
        std::fprintf(stderr, "rindo-cli lexicon: %s %s\n", Out(LanguageText(48)).c_str(),
                     Out(LanguageText(49)).c_str());
        return 1;
    }
    return 0;
}

int LexiconSearch(TGDB& gdb, std::vector<std::string> args)
{
    THeadwordQuery query;
    query.anagram = TakeFlag(args, "--anagram");
    query.wholeHeadwordOnly = TakeFlag(args, "--whole");
    query.withDefinitionOnly = TakeFlag(args, "--with-def");
    const bool ids = TakeFlag(args, "--ids");
    query.definition = In(TakeOption(args, "--def").value_or(""));
    const auto mode = IntegerIn(TakeOption(args, "--mode").value_or("0"), 0, 2);
    const auto limit = IntegerIn(TakeOption(args, "--limit").value_or("65535"), 1, INT32_MAX);
    const auto lexicons = TakeOption(args, "--lexicons");
    if (args.size() != 1 || !mode || !limit)
        return 2;
    if (lexicons && !TickLexicons(gdb, *lexicons))
        return 1;
    query.pattern = In(args[0]);
    query.definitionMode = *mode;
    query.maxResults = size_t(*limit);

    THeadwordResults results;
    {
        TCliProgress progress;
        results = SearchHeadwords(gdb, query, progress);
    }
    for (const std::string& item : results.items) {
        TResultFields f;
        if (!ParseResultItem(item, f))
            continue;
        const TEntryParts entry = SplitEntryText(gdb.ReadLexiconEntry(f.lexicon, f.offset));
        std::printf("%s\t%s\t%s\t%s", Out(f.word).c_str(), Out(gdb.NameOf(f.lexicon)).c_str(),
                    DifficultyText(f.difficulty).c_str(), Out(entry.definition).c_str());
        if (ids)
            std::printf("\t%d\t%u\t%u", f.lexicon, f.offset, f.runStart);
        std::printf("\n");
    }
    std::fprintf(stderr, "%s\n", Out(results.status).c_str());
    return 0;
}

} // namespace rindo::cli

// lexicon add, remove and search: single entries of the lexicons.
#include "cli/CommandLine.h"
#include "cli/LexiconSession.h"

#include "base/LanguageTexts.h"
#include "lexicon/EntryText.h"
#include "lexicon/HeadwordSearch.h"
#include "lexicon/ResultItem.h"
#include "lexicon/TextReplace.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace rindo::cli {

namespace {

// The lexicons to search; false when one is not listed.
bool TickLexicons(TGDB& gdb, const std::vector<std::string>& lexicons)
{
    // Every flag is cleared first so only the named lexicons are searched; on an unlisted number
    // it returns at once and Search ends with 1.
    gdb.SearchLexiconEnabled.fill(false);
    for (const std::string& lexicon : lexicons) {
        int number;
        if (!ListedLexicon(gdb, lexicon, number))
            return false;
        gdb.SearchLexiconEnabled[size_t(number)] = true;
    }
    return true;
}

// 10 is the no-difficulty value (the default of TAddArguments, outside the 0 to 9 range of
// --difficulty); e.g. 3 gives "3", 10 gives "-".
std::string DifficultyText(int difficulty)
{
    return difficulty == 10 ? "-" : std::to_string(difficulty);
}

struct TAddArguments {
    std::string lexicon;
    std::string headword;
    std::string definition;
    int difficulty = 10; // none
};

int Add(TGDB& gdb, const TAddArguments& a)
{
    int number;
    if (!ListedLexicon(gdb, a.lexicon, number))
        return 1;
    // The headword is stored in code page 1250, so it is converted before validation.
    const std::string headword = In(a.headword);
    // Lines of the definition as typed: a line break becomes "|".
    std::string definition = ReplaceAll(ReplaceAll(In(a.definition), "\r\n", "\n"), "\n", "\r\n");
    // The definition above first has CRLF turned into LF and then every LF into CRLF, so "a\nb"
    // and "a\r\nb" both become "a\r\nb" without a doubled CR; validation sees these converted
    // texts.
    if (!ValidateEntryTexts(headword, definition)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n", Out(LanguageText(Text::ForbiddenCharacter)).c_str());
        return 1;
    }
    // A failed add exits with 1 after the language text for it.
    if (!gdb.AddEntry(number, a.difficulty, headword, definition)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n", Out(LanguageText(Text::EntryNotAdded)).c_str());
        return 1;
    }
    return 0;
}

struct TRemoveArguments {
    std::string lexicon;
    // Offset and run start identify the entry as search --ids prints them; the registration range
    // checks keep both within INT32_MAX.
    uint32_t offset = 0;
    uint32_t runStart = 0;
};

int Remove(TGDB& gdb, const TRemoveArguments& a)
{
    int number;
    if (!ListedLexicon(gdb, a.lexicon, number))
        return 1;
    // A failed delete asks the user to re-index, in the language texts.
    if (!gdb.DeleteEntry(number, a.offset, a.runStart)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s %s\n", Out(LanguageText(Text::OldEntryNotDeleted)).c_str(),
                     Out(LanguageText(Text::PleaseReindex)).c_str());
        return 1;
    }
    return 0;
}

struct TSearchArguments {
    THeadwordQuery query; // pattern and definition as typed, in UTF-8
    std::vector<std::string> lexicons;
    bool ids = false;
};

// a is taken by value, so converting the pattern and definition leaves the shared parsed arguments
// untouched.
int Search(TGDB& gdb, TSearchArguments a)
{
    // The search flags of gdb are reset only when --lexicons is given.
    if (!a.lexicons.empty() && !TickLexicons(gdb, a.lexicons))
        return 1;
    a.query.pattern = In(a.query.pattern);
    a.query.definition = In(a.query.definition);

    THeadwordResults results;
    {
        // The inner block ends the progress object before printing, so its destructor closes the
        // progress line and restores default Ctrl+C handling.
        TCliProgress progress;
        results = SearchHeadwords(gdb, a.query, progress);
    }
    // Items that ParseResultItem cannot read are skipped without a message.
    for (const std::string& item : results.items) {
        TResultFields f;
        if (!ParseResultItem(item, f))
            continue;
        // Each result's definition is read from its lexicon file, one read per result.
        const TEntryParts entry = SplitEntryText(gdb.ReadLexiconEntry(f.lexicon, f.offset));
        std::printf("%s\t%s\t%s\t%s", Out(f.word).c_str(), Out(gdb.NameOf(f.lexicon)).c_str(),
                    DifficultyText(f.difficulty).c_str(), Out(entry.definition).c_str());
        if (a.ids)
            std::printf("\t%d\t%u\t%u", f.lexicon, f.offset, f.runStart);
        std::printf("\n");
    }
    // The status goes to stderr so stdout holds only result lines; the exit status is 0 even with
    // no results.
    std::fprintf(stderr, "%s\n", Out(results.status).c_str());
    return 0;
}

void AddAdd(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("add", "Adds an entry to a lexicon");
    auto a = std::make_shared<TAddArguments>();
    command.add_option("N", a->lexicon, "Number of the lexicon")->required();
    command.add_option("HEADWORD", a->headword, "Headword of the entry")->required();
    command.add_option("--def", a->definition, "Definition; each line break becomes |");
    // Without the option difficulty stays 10, which DifficultyText prints as "-".
    command.add_option("--difficulty", a->difficulty, "Difficulty 0 (easy) to 9; none when not given")
        ->check(CLI::Range(0, 9));
    OnLexiconRun(command, [a](TGDB& gdb) { return Add(gdb, *a); });
}

void AddRemove(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("remove", "Removes an entry found by search --ids");
    auto a = std::make_shared<TRemoveArguments>();
    command.add_option("N", a->lexicon, "Number of the lexicon")->required();
    // Values above INT32_MAX are rejected while parsing.
    command.add_option("OFFSET", a->offset, "Offset of the entry, as search --ids prints it")
        ->required()
        ->check(CLI::Range(0, INT32_MAX));
    command.add_option("RUNSTART", a->runStart, "Start of its run, as search --ids prints it")
        ->required()
        ->check(CLI::Range(0, INT32_MAX));
    OnLexiconRun(command, [a](TGDB& gdb) { return Remove(gdb, *a); });
}

void AddSearch(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand(
        "search", "Prints the entries whose headwords match: headword, lexicon, difficulty, definition");
    auto a = std::make_shared<TSearchArguments>();
    THeadwordQuery& q = a->query;
    command.add_option("PATTERN", q.pattern, "Headword pattern; ? stands for one letter, * for any letters")
        ->required();
    command.add_flag("--anagram", q.anagram, "Match the letters of the pattern in any order");
    command.add_flag("--whole", q.wholeHeadwordOnly, "Whole headwords only, not words taken out of longer ones");
    command.add_flag("--with-def", q.withDefinitionOnly, "Entries with a definition only");
    command.add_option("--def", q.definition, "Text to look for in the definitions");
    // 0, 1 and 2 are the only accepted modes; the default shown in help is the query's initial
    // value.
    command.add_option("--mode", q.definitionMode, "How --def matches: 0 the whole text, 1 every word, 2 any word")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
    // The numbers come as one comma-separated value, e.g. --lexicons 0,3.
    command.add_option("--lexicons", a->lexicons, "Numbers of the lexicons to search; all when not given")
        ->type_name("N,N,...")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_flag("--ids", a->ids, "Also print lexicon, offset and run start of each entry");
    // At least 1; the help shows the query's initial limit as the default.
    command.add_option("--limit", q.maxResults, "Most entries to find")
        ->check(CLI::Range(1, INT32_MAX))
        ->capture_default_str();
    OnLexiconRun(command, [a](TGDB& gdb) { return Search(gdb, *a); });
}

} // namespace

void AddLexiconEntryCommands(CLI::App& lexicon)
{
    AddAdd(lexicon);
    AddRemove(lexicon);
    AddSearch(lexicon);
}

} // namespace rindo::cli

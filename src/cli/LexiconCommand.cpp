// lexicon: lists, creates, renames, deletes, imports, exports and re-indexes the
// lexicons of the data folder, and adds, removes and searches their entries.
#include "cli/ArgumentParsing.h"
#include "cli/Commands.h"
#include "cli/LexiconSession.h"

#include "lexicon/LexiconOperations.h"
#include "base/LanguageTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace rindo::cli {

namespace {

bool NameTaken(const TGDB& gdb, const std::string& name)
{
    return std::find(gdb.LexiconName.begin(), gdb.LexiconName.end(), name) != gdb.LexiconName.end();
}

int List(TGDB& gdb, std::vector<std::string> args)
{
    if (!args.empty())
        return 2;
    for (int pos = 0; pos < gdb.LexiconCount; ++pos)
        std::printf("%d\t%s\n", gdb.LexiconNumberAt[size_t(pos)], Out(gdb.LexiconName[size_t(pos)]).c_str());
    return 0;
}

int Create(TGDB& gdb, std::vector<std::string> args)
{
    if (args.size() != 1)
        return 2;
    const std::string name = In(args[0]);
    const int number = gdb.FirstFreeLexiconNumber();
    if (number < 0) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n", Out(LanguageText(39)).c_str());
        return 1;
    }
    if (NameTaken(gdb, name)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n%s\n", Out(LanguageText(38)).c_str(), args[0].c_str());
        return 1;
    }
    if (!gdb.CreateLexicon(number, name)) {
        std::fprintf(stderr, "rindo-cli lexicon: cannot create %s\n", gdb.LexiconPath(number).c_str());
        return 1;
    }
    std::printf("%d\n", number);
    return 0;
}

int Rename(TGDB& gdb, std::vector<std::string> args)
{
    int number;
    if (args.size() != 2)
        return 2;
    if (!ListedLexicon(gdb, args[0], number))
        return 1;
    const std::string name = In(args[1]);
    if (NameTaken(gdb, name)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n%s\n", Out(LanguageText(38)).c_str(), args[1].c_str());
        return 1;
    }
    return gdb.RenameLexicon(number, name) ? 0 : 1;
}

int Delete(TGDB& gdb, std::vector<std::string> args)
{
    int number;
    if (args.size() != 1)
        return 2;
    if (!ListedLexicon(gdb, args[0], number))
        return 1;
    TCliProgress progress;
    return DeleteLexicon(gdb, number, progress) ? 0 : 1;
}

int Import(TGDB& gdb, std::vector<std::string> args)
{
    const auto into = TakeOption(args, "--into");
    const bool repair = TakeFlag(args, "--repair");
    if (args.empty())
        return 2;
    int target = -1;
    if (into && !ListedLexicon(gdb, *into, target))
        return 1;
    TCliProgress progress(repair);
    return ImportLexiconFiles(gdb, args, target, progress) ? 0 : 1;
}

int Export(TGDB& gdb, std::vector<std::string> args)
{
    const auto out = TakeOption(args, "-o");
    if (!out || args.empty())
        return 2;
    std::vector<int> numbers;
    for (const std::string& a : args) {
        int number;
        if (!ListedLexicon(gdb, a, number))
            return 1;
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    // In list order, as the dialog exports them.
    std::sort(numbers.begin(), numbers.end(),
              [&gdb](int a, int b) { return gdb.LexiconPositionOf[size_t(a)] < gdb.LexiconPositionOf[size_t(b)]; });
    TCliProgress progress;
    return ExportLexicons(gdb, numbers, *out, progress) ? 0 : 1;
}

int Reindex(TGDB& gdb, std::vector<std::string> args)
{
    const bool repair = TakeFlag(args, "--repair");
    if (!args.empty())
        return 2;
    TCliProgress progress(repair);
    return ReindexLexicons(gdb, progress) ? 0 : 1;
}

struct TSubcommand {
    const char* name;
    int (*run)(TGDB& gdb, std::vector<std::string> args);
    const char* usage;
};

const TSubcommand subcommands[] = {
    {"list", List, "list"},
    {"create", Create, "create NAME"},
    {"rename", Rename, "rename N NAME"},
    {"delete", Delete, "delete N"},
    {"import", Import, "import FILE... [--into N] [--repair]   (.txt: headword TAB definition TAB difficulty)"},
    {"export", Export, "export N... -o OUT.kvl"},
    {"reindex", Reindex, "reindex [--repair]"},
    {"add", LexiconAdd, "add N HEADWORD [--def TEXT] [--difficulty 0-9]"},
    {"remove", LexiconRemove, "remove N OFFSET RUNSTART"},
    {"search", LexiconSearch,
     "search PATTERN [--anagram] [--whole] [--with-def] [--def TEXT [--mode 0|1|2]] [--lexicons 0,1,..] [--ids] "
     "[--limit N]"},
};

int Usage()
{
    std::fprintf(stderr, "usage: rindo-cli lexicon <subcommand>\n");
    for (const TSubcommand& s : subcommands)
        std::fprintf(stderr, "  lexicon %s\n", s.usage);
    return 2;
}

} // namespace

int Lexicon(const std::vector<std::string>& args)
{
    if (args.empty())
        return Usage();
    for (const TSubcommand& s : subcommands) {
        if (args[0] != s.name)
            continue;
        auto gdb = OpenLexicons();
        if (!gdb)
            return 1;
        const int status = s.run(*gdb, std::vector<std::string>(args.begin() + 1, args.end()));
        if (status == 2)
            std::fprintf(stderr, "usage: rindo-cli lexicon %s\n", s.usage);
        return status;
    }
    std::fprintf(stderr, "rindo-cli lexicon: unknown subcommand '%s'\n", args[0].c_str());
    return Usage();
}

} // namespace rindo::cli

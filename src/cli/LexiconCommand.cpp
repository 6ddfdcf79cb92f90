// lexicon: lists, creates, renames, deletes, imports, exports and re-indexes the
// lexicons of the data folder, and adds, removes and searches their entries.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/LexiconSession.h"

#include "base/LanguageTexts.h"
#include "lexicon/FirstLexicon.h"
#include "lexicon/LexiconOperations.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

namespace rindo::cli {

namespace {

// The comparison is an exact byte match on the code page 1250 names, so callers convert a typed
// name with In first.
bool NameTaken(const TGDB& gdb, const std::string& name)
{
    return std::find(gdb.LexiconName.begin(), gdb.LexiconName.end(), name) != gdb.LexiconName.end();
}

// pos walks list positions; LexiconNumberAt turns each into the lexicon's number, so output is in
// list order, one "number TAB name" line each.
void List(TGDB& gdb)
{
    for (int pos = 0; pos < gdb.LexiconCount; ++pos)
        std::printf("%d\t%s\n", gdb.LexiconNumberAt[size_t(pos)], Out(gdb.LexiconName[size_t(pos)]).c_str());
}

// A free number is checked before the name, and nothing is created unless both pass; only the new
// number goes to stdout, errors to stderr with status 1.
int Create(TGDB& gdb, const std::string& typedName)
{
    const std::string name = In(typedName);
    // A negative result means no number is free.
    const int number = gdb.FirstFreeLexiconNumber();
    if (number < 0) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n", Out(LanguageText(Text::NoMoreLexicons)).c_str());
        return 1;
    }
    if (NameTaken(gdb, name)) {
        // The name is echoed as typed, in UTF-8, not in its converted form.
        std::fprintf(stderr, "rindo-cli lexicon: %s\n%s\n", Out(LanguageText(Text::LexiconNameExists)).c_str(),
                     typedName.c_str());
        return 1;
    }
    if (!gdb.CreateLexicon(number, name)) {
        std::fprintf(stderr, "rindo-cli lexicon: cannot create %s\n", gdb.LexiconPath(number).c_str());
        return 1;
    }
    std::printf("%d\n", number);
    return 0;
}

// Giving a lexicon its own current name is refused too, since NameTaken does not leave the lexicon
// itself out.
int Rename(TGDB& gdb, const std::string& lexicon, const std::string& typedName)
{
    int number;
    // ListedLexicon prints its own message on failure.
    if (!ListedLexicon(gdb, lexicon, number))
        return 1;
    const std::string name = In(typedName);
    if (NameTaken(gdb, name)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n%s\n", Out(LanguageText(Text::LexiconNameExists)).c_str(),
                     typedName.c_str());
        return 1;
    }
    // A failed rename exits with 1 and prints nothing here.
    return gdb.RenameLexicon(number, name) ? 0 : 1;
}

int Delete(TGDB& gdb, const std::string& lexicon)
{
    int number;
    if (!ListedLexicon(gdb, lexicon, number))
        return 1;
    // The progress object reports on stderr and turns Ctrl+C into a stop request the deletion can
    // see through KeepGoing.
    TCliProgress progress;
    return DeleteLexicon(gdb, number, progress) ? 0 : 1;
}

// into names the lexicon that takes the words of .txt files; repair becomes the answer to repair
// questions.
struct TImportArguments {
    std::vector<std::string> files;
    std::optional<std::string> into;
    bool repair = false;
};

int Import(TGDB& gdb, const TImportArguments& a)
{
    // target stays -1 when --into is not given and is passed on as it is.
    int target = -1;
    if (a.into && !ListedLexicon(gdb, *a.into, target))
        return 1;
    TCliProgress progress(a.repair);
    return ImportLexiconFiles(gdb, a.files, target, progress) ? 0 : 1;
}

int Thesaurus(TGDB& gdb, const std::string& path)
{
    // The file is only opened and closed at once, so an unreadable path fails before any lexicon
    // work.
    if (!std::ifstream(path)) {
        std::fprintf(stderr, "rindo-cli lexicon: cannot read the thesaurus %s\n", path.c_str());
        return 1;
    }
    // The built lexicon always gets ThesaurusLexiconName, so a second build is refused while a
    // lexicon of that name is listed.
    if (NameTaken(gdb, ThesaurusLexiconName)) {
        std::fprintf(stderr, "rindo-cli lexicon: %s\n%s\n", Out(LanguageText(Text::LexiconNameExists)).c_str(),
                     Out(ThesaurusLexiconName).c_str());
        return 1;
    }
    TCliProgress progress;
    const TFirstLexicon made = BuildLexiconFromThesaurus(gdb, path, progress);
    if (made.outcome != TFirstLexiconOutcome::Built) {
        std::fprintf(stderr, "rindo-cli lexicon: no lexicon was built from %s\n", path.c_str());
        return 1;
    }
    // The count goes to stderr and only the number to stdout, so a script can capture the number
    // alone.
    std::fprintf(stderr, "rindo-cli lexicon: %zu headwords\n", made.headwords);
    std::printf("%d\n", made.number);
    return 0;
}

struct TLexiconExportArguments {
    std::vector<std::string> lexicons;
    std::string output;
};

int RunLexiconExport(TGDB& gdb, const TLexiconExportArguments& a)
{
    // The first unlisted argument stops the export before anything is written; a repeated number
    // is kept once, e.g. "3 1 3" gives 3 and 1.
    std::vector<int> numbers;
    for (const std::string& lexicon : a.lexicons) {
        int number;
        if (!ListedLexicon(gdb, lexicon, number))
            return 1;
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    // In list order, as the dialog exports them.
    std::sort(numbers.begin(), numbers.end(),
              [&gdb](int a, int b) { return gdb.LexiconPositionOf[size_t(a)] < gdb.LexiconPositionOf[size_t(b)]; });
    // After sorting, the lexicon listed first gets the --output name; e.g. if 1 is listed before
    // 3, lexicon 1 goes to the output file.
    TCliProgress progress;
    return ExportLexicons(gdb, numbers, a.output, progress) ? 0 : 1;
}

int Reindex(TGDB& gdb, bool repair)
{
    // repair is the answer Ask gives when the re-index asks to repair a lexicon.
    TCliProgress progress(repair);
    return ReindexLexicons(gdb, progress) ? 0 : 1;
}

void AddList(CLI::App& lexicon)
{
    // OnLexiconRun opens the lexicons only when this subcommand actually runs, not when it is
    // registered.
    CLI::App& command = *lexicon.add_subcommand("list", "Prints the number and name of each lexicon, in list order");
    OnLexiconRun(command, [](TGDB& gdb) {
        List(gdb);
        return 0;
    });
}

void AddCreate(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("create", "Creates an empty lexicon and prints its number");
    // Parsed values live in shared_ptrs captured by the run lambda, so they outlive this function.
    auto name = std::make_shared<std::string>();
    command.add_option("NAME", *name, "Name of the new lexicon")->required();
    OnLexiconRun(command, [name](TGDB& gdb) { return Create(gdb, *name); });
}

void AddRename(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("rename", "Gives a lexicon a new name");
    // The number is taken as text, so ListedLexicon gives the same message for non-numbers and for
    // unlisted numbers.
    auto number = std::make_shared<std::string>();
    auto name = std::make_shared<std::string>();
    command.add_option("N", *number, "Number of the lexicon")->required();
    command.add_option("NAME", *name, "Its new name")->required();
    OnLexiconRun(command, [number, name](TGDB& gdb) { return Rename(gdb, *number, *name); });
}

void AddDelete(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("delete", "Deletes a lexicon and marks its words deleted in the index");
    auto number = std::make_shared<std::string>();
    command.add_option("N", *number, "Number of the lexicon")->required();
    OnLexiconRun(command, [number](TGDB& gdb) { return Delete(gdb, *number); });
}

void AddImport(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("import", "Imports lexicon files, and word lists from .txt files");
    auto a = std::make_shared<TImportArguments>();
    command.add_option("FILE", a->files, "Files to import; .txt lines are headword TAB definition TAB difficulty")
        ->required();
    command.add_option("--into", a->into, "Number of the lexicon that takes the .txt words");
    command.add_flag("--repair", a->repair, "Answer yes when asked to repair the index");
    OnLexiconRun(command, [a](TGDB& gdb) { return Import(gdb, *a); });
}

void AddThesaurus(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand(
        "thesaurus", "Builds a new lexicon from a thesaurus in the MyThes format and prints its number");
    // The default path is shown in the help through capture_default_str.
    auto path = std::make_shared<std::string>(HungarianThesaurus);
    command.add_option("FILE", *path, "The thesaurus (.dat, UTF-8)")->capture_default_str();
    OnLexiconRun(command, [path](TGDB& gdb) { return Thesaurus(gdb, *path); });
}

void AddExport(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("export", "Copies lexicon files out of the data folder");
    auto a = std::make_shared<TLexiconExportArguments>();
    // Several numbers may be given; duplicates and order are settled in RunLexiconExport.
    command.add_option("N", a->lexicons, "Numbers of the lexicons")->required();
    command.add_option("-o,--output", a->output, "File for the first lexicon; the others go beside it")->required();
    OnLexiconRun(command, [a](TGDB& gdb) { return RunLexiconExport(gdb, *a); });
}

void AddReindex(CLI::App& lexicon)
{
    CLI::App& command = *lexicon.add_subcommand("reindex", "Deletes the index and indexes every lexicon again");
    auto repair = std::make_shared<bool>(false);
    command.add_flag("--repair", *repair, "Answer yes when asked to repair a lexicon");
    OnLexiconRun(command, [repair](TGDB& gdb) { return Reindex(gdb, *repair); });
}

} // namespace

void AddLexiconCommand(CLI::App& app)
{
    CLI::App& lexicon = *app.add_subcommand("lexicon", "Keeps the lexicons of the data folder and their entries");
    // require_subcommand(1) makes exactly one of the subcommands below mandatory.
    lexicon.require_subcommand(1);
    AddList(lexicon);
    AddCreate(lexicon);
    AddRename(lexicon);
    AddDelete(lexicon);
    AddImport(lexicon);
    AddThesaurus(lexicon);
    AddExport(lexicon);
    AddReindex(lexicon);
    // add, remove and search are registered in this same group.
    AddLexiconEntryCommands(lexicon);
}

} // namespace rindo::cli

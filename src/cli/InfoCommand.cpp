// info: shows everything a puzzle, style or printer-style file holds, with the
// numbering and definition lists computed from it.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/PuzzleLoading.h"
#include "cli/PuzzleReport.h"

#include "lexicon/GDB.h"

#include <cstdio>
#include <memory>
#include <string>

namespace rindo::cli {

namespace {

// Parsed arguments of info; AddInfoCommand keeps them in a shared_ptr that the run callback
// captures, so they stay alive until CLI11 runs the command.
struct TInfoArguments {
    std::string file;
    bool json = false;
};

// Exit status 0 after the report is written, 1 when LoadPuzzleFile returns nothing.
int Info(const TInfoArguments& a)
{
    TGDB lexicon;
    TRindo puzzle;
    // The lexicon is attached before the load so the puzzle can reach it while it is read; both
    // live only for this call.
    puzzle.Lexicon = &lexicon;
    const auto header = LoadPuzzleFile("info", a.file, puzzle);
    if (!header)
        return 1;
    // Numbering and clue lists are computed here, so both report forms show them even when the
    // file stores none.
    puzzle.Renumber(-1, -1);
    puzzle.BuildClueLists();
    const std::string text = a.json ? PuzzleJson(puzzle, *header) : PuzzleSummary(puzzle, *header);
    // fwrite with an explicit size writes the text as it is, adding no newline.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace

void AddInfoCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand("info", "Shows everything a puzzle, style or printer-style file holds");
    auto a = std::make_shared<TInfoArguments>();
    command.add_option("FILE", a->file, "File to show")->required();
    command.add_flag("--json", a->json, "Every field as one JSON object instead of a summary");
    OnRun(command, [a] { return Info(*a); });
}

} // namespace rindo::cli

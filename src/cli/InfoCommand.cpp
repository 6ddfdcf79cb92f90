// info: shows everything a puzzle, style or printer-style file holds, with the
// numbering and definition lists computed from it.
#include "cli/ArgumentParsing.h"
#include "cli/Commands.h"
#include "cli/PuzzleLoading.h"
#include "cli/PuzzleReport.h"

#include "lexicon/GDB.h"

#include <cstdio>

namespace rindo::cli {

int Info(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const bool json = TakeFlag(args, "--json");
    if (args.size() != 1) {
        std::fprintf(stderr, "rindo-cli info: expected FILE [--json]\n");
        return 2;
    }
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    const auto header = LoadPuzzleFile("info", args[0], puzzle);
    if (!header)
        return 1;
    puzzle.Renumber(-1, -1);
    puzzle.BuildClueLists();
    const std::string text = json ? PuzzleJson(puzzle, *header) : PuzzleSummary(puzzle, *header);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace rindo::cli

// new: creates an empty puzzle file of the given size.
#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <memory>
#include <string>

namespace rindo::cli {

namespace {

// The sizes the new-puzzle dialog offers.
inline constexpr int MinNewSize = 4;

struct TNewArguments {
    int width = 0;
    int height = 0;
    std::string output;
};

int New(const TNewArguments& a)
{
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    puzzle.NewPuzzle(a.width, a.height);
    puzzle.Renumber(-1, -1);
    if (!SaveToFile(puzzle, a.output, ftPuzzle)) {
        ReportCannotWrite("new", a.output);
        return 1;
    }
    return 0;
}

} // namespace

void AddNewCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand("new", "Creates an empty puzzle");
    auto a = std::make_shared<TNewArguments>();
    const CLI::Range size(MinNewSize, MaxPuzzleSize);
    command.add_option("WIDTH", a->width, "Squares across")->required()->check(size);
    command.add_option("HEIGHT", a->height, "Squares down")->required()->check(size);
    command.add_option("-o,--output", a->output, "Puzzle file to write")->required();
    OnRun(command, [a] { return New(*a); });
}

} // namespace rindo::cli

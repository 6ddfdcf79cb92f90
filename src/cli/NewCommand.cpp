// new: creates an empty puzzle file of the given size.
#include "cli/ArgumentParsing.h"
#include "cli/Commands.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <cstdio>

namespace rindo::cli {

namespace {

// The sizes the new-puzzle dialog offers.
inline constexpr int MinNewSize = 4;

} // namespace

int New(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const auto output = TakeOption(args, "-o");
    const auto width = args.size() == 2 ? IntegerIn(args[0], MinNewSize, MaxPuzzleSize) : std::nullopt;
    const auto height = args.size() == 2 ? IntegerIn(args[1], MinNewSize, MaxPuzzleSize) : std::nullopt;
    if (!output || !width || !height) {
        std::fprintf(stderr, "rindo-cli new: expected WIDTH HEIGHT (%d..%d) and -o FILE\n", MinNewSize,
                     MaxPuzzleSize);
        return 2;
    }
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    puzzle.NewPuzzle(*width, *height);
    puzzle.Renumber(-1, -1);
    if (!SaveToFile(puzzle, *output, ftPuzzle)) {
        std::fprintf(stderr, "rindo-cli new: cannot write %s\n", output->c_str());
        return 1;
    }
    return 0;
}

} // namespace rindo::cli

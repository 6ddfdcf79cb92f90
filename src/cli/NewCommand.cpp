// new: creates an empty puzzle file of the given size, or one laid out by a
// text grid.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TextGrid.h"

#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace rindo::cli {

namespace {

// The sizes the new-puzzle dialog offers.
inline constexpr int MinNewSize = 4;

// Width and height stay 0 when they are not given, and New takes a 0 to mean the size is missing.
struct TNewArguments {
    int width = 0;
    int height = 0;
    std::string grid; // a text grid file instead of the size
    std::string output;
};

// An unreadable file fails the stream check. A file that opens but is empty passes that check, and
// ParseTextGrid then refuses it for having 0 rows, below MinNewSize.
bool ReadGrid(const std::string& path, TTextGrid& grid)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    if (!file) {
        std::fprintf(stderr, "rindo-cli new: cannot read %s\n", path.c_str());
        return false;
    }
    if (!ParseTextGrid(text.str(), MinNewSize, MaxPuzzleSize, grid, error)) {
        std::fprintf(stderr, "rindo-cli new: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// The puzzle was made with the grid's width and height, so every index is in range. The letters
// were already upper-cased by ParseTextGrid, and '.' squares are left as NewPuzzle made them. Word
// starts are updated only in a second pass, after every '#' is in place.
void LayOut(TRindo& puzzle, const TTextGrid& grid)
{
    for (int y = 0; y < puzzle.Height; ++y)
        for (int x = 0; x < puzzle.Width; ++x) {
            const char c = grid.rows[size_t(y)][size_t(x)];
            if (c == '#')
                puzzle.SetCellKind(x, y, ckBlack);
            else if (c != '.')
                puzzle.Letter(x, y)->Letter = c;
        }
    // Black squares end words: the starts are worked out once the layout stands.
    for (int y = 0; y < puzzle.Height; ++y)
        for (int x = 0; x < puzzle.Width; ++x)
            if (puzzle.IsLetter(x, y))
                puzzle.UpdateWordStarts(x, y);
}

// The grid is read first. The size is checked only when there is no grid, because --grid excludes
// WIDTH and HEIGHT and leaves them 0. The grid's width is taken from row 0, which is valid because
// ParseTextGrid makes all rows the same length. Renumber runs before the puzzle is saved.
int New(const TNewArguments& a)
{
    TTextGrid grid;
    if (!a.grid.empty() && !ReadGrid(a.grid, grid))
        return 1;
    if (a.grid.empty() && (a.width == 0 || a.height == 0)) {
        std::fprintf(stderr, "rindo-cli new: give WIDTH and HEIGHT, or --grid\n");
        return 1;
    }
    TGDB lexicon;
    TRindo puzzle;
    puzzle.Lexicon = &lexicon;
    if (a.grid.empty()) {
        puzzle.NewPuzzle(a.width, a.height);
    } else {
        puzzle.NewPuzzle(int(grid.rows[0].size()), int(grid.rows.size()));
        LayOut(puzzle, grid);
    }
    puzzle.Renumber(-1, -1);
    if (!SaveToFile(puzzle, a.output, ftPuzzle)) {
        ReportCannotWrite("new", a.output);
        return 1;
    }
    return 0;
}

} // namespace

// WIDTH and HEIGHT are not required because --grid can replace them. New reports the case where
// neither is given, and CLI::Range limits both to MinNewSize .. MaxPuzzleSize.
void AddNewCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand("new", "Creates an empty puzzle");
    auto a = std::make_shared<TNewArguments>();
    const CLI::Range size(MinNewSize, MaxPuzzleSize);
    CLI::Option* width = command.add_option("WIDTH", a->width, "Squares across")->check(size);
    CLI::Option* height = command.add_option("HEIGHT", a->height, "Squares down")->check(size);
    command
        .add_option("--grid", a->grid,
                    "Text grid to lay out, one line per row: '#' black, '.' empty, a letter A-Z a fixed letter")
        ->excludes(width)
        ->excludes(height);
    command.add_option("-o,--output", a->output, "Puzzle file to write")->required();
    OnRun(command, [a] { return New(*a); });
}

} // namespace rindo::cli

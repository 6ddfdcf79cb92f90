#include "cli/FillSetup.h"

#include "cli/ArgumentParsing.h"
#include "cli/PuzzleLoading.h"
#include "lexicon/LetterClassFile.h"

#include <cstdio>

namespace rindo::cli {

void LoadSearchSettings(TGDB& gdb)
{
    if (const std::string classes = ReadLetterClassFile(gdb.StyleFolder()); !classes.empty())
        gdb.SetLetterClassText(classes);
    gdb.LoadWeightPreset(1);
}

std::optional<TSlotArgument> TakeSlot(std::vector<std::string>& args)
{
    const auto at = TakeOption(args, "--at");
    const auto dir = TakeOption(args, "--dir");
    if (!at || !dir || (*dir != "across" && *dir != "down"))
        return std::nullopt;
    const size_t comma = at->find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const auto x = IntegerIn(at->substr(0, comma), 0, MaxPuzzleSize - 1);
    const auto y = IntegerIn(at->substr(comma + 1), 0, MaxPuzzleSize - 1);
    if (!x || !y)
        return std::nullopt;
    return TSlotArgument{{*x, *y}, *dir == "across" ? 0 : 1};
}

bool LoadPuzzleAtSlot(const char* command, const std::string& path, TRindo& r, TGDB& gdb,
                      const TSlotArgument& slot)
{
    r.Lexicon = &gdb;
    if (!LoadPuzzleFile(command, path, r))
        return false;
    r.Renumber(-1, -1);
    int x = slot.at.x, y = slot.at.y;
    if (!r.Inside(x, y) || !r.IsLetter(x, y)) {
        std::fprintf(stderr, "rindo-cli %s: %d,%d is not a letter square of the puzzle\n", command, x, y);
        return false;
    }
    // The palette starts a fill from the word's first square.
    while (!(slot.direction == 0 ? r.StartsAcross(x, y) : r.StartsDown(x, y)))
        (slot.direction == 0 ? x : y) -= 1;
    r.Cursor = r.Anchor = {x, y};
    r.Direction = uint8_t(slot.direction);
    return true;
}

} // namespace rindo::cli

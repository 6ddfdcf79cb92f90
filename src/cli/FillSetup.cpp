/*
 * Provides the setup that the fill and check commands share: parsing an X,Y square and a
 * direction, the search options and word filters, a positive time limit, and the lexicon settings
 * the search reads before it starts. Each option is bound by reference into the caller's argument
 * struct, and its validator throws CLI::ValidationError, so CLI11 refuses a bad value before any
 * command runs. LoadPuzzleAtSlot then loads the puzzle and moves the given square back to the
 * first square of its word, where the cursor and anchor are placed.
 */
#include "cli/FillSetup.h"

#include "cli/CommandLine.h"
#include "cli/PuzzleLoading.h"
#include "lexicon/LetterClassFile.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace rindo::cli {

namespace {

// "X,Y" of a square that the largest puzzle has; empty for other text.
std::optional<TPoint> SquareNamed(const std::string& text)
{
    // from_chars neither skips spaces nor accepts a sign before digits other than '-'. So "3,7"
    // gives 3,7, "3, 7" is refused, and a number too large for int fails with an error code.
    TPoint at;
    const char* const end = text.data() + text.size();
    const auto x = std::from_chars(text.data(), end, at.x);
    if (x.ec != std::errc() || x.ptr == end || *x.ptr != ',')
        return std::nullopt;
    const auto y = std::from_chars(x.ptr + 1, end, at.y);
    // The y digits must end the text, so "3,7x" is refused.
    if (y.ec != std::errc() || y.ptr != end)
        return std::nullopt;
    // Only the largest possible grid bounds are checked here; whether the square lies inside this
    // puzzle is checked in LoadPuzzleAtSlot.
    const auto inside = [](int z) { return z >= 0 && z < MaxPuzzleSize; };
    return inside(at.x) && inside(at.y) ? std::optional(at) : std::nullopt;
}

} // namespace

void LoadSearchSettings(TGDB& gdb)
{
    // The letter classes are replaced only when the file gave some text; otherwise the lexicon
    // keeps the ones it had.
    if (const std::string classes = ReadLetterClassFile(gdb.StyleFolder()); !classes.empty())
        gdb.SetLetterClassText(classes);
    // Weight preset 1 is loaded on every call, after the letter classes.
    gdb.LoadWeightPreset(1);
}

void AddSlotOptions(CLI::App& command, TSlotArgument& slot)
{
    // Captures slot by reference, so the struct must outlive parsing; the commands keep it in a
    // shared_ptr.
    const auto square = [&slot](const std::string& text) {
        const auto at = SquareNamed(text);
        if (!at)
            throw CLI::ValidationError("--at", "Value " + text + " is not X,Y with X and Y from 0 to " +
                                                   std::to_string(MaxPuzzleSize - 1));
        slot.at = *at;
    };
    command.add_option_function<std::string>("--at", square, "A square of the word, X,Y counted from 0,0 at top left")
        ->type_name("X,Y")
        ->required();
    // Index 0 is across and 1 is down, matching how LoadPuzzleAtSlot and the searches read
    // direction.
    AddChoice(command, "--dir", {"across", "down"}, [&slot](int direction) { slot.direction = direction; },
              "Direction of the word")
        ->required();
}

void AddWordFilterFlags(CLI::App& command, bool& withDefinitionOnly, bool& wholeHeadwordsOnly, bool& accentExact,
                        bool& cicamica)
{
    command.add_flag("--with-def", withDefinitionOnly, "Only words with a definition");
    command.add_flag("--whole", wholeHeadwordsOnly, "Only whole headwords, not words taken out of longer ones");
    command.add_flag("--accent-exact", accentExact, "Accented letters must match exactly");
    command.add_flag("--cicamica", cicamica, "Read ]xy[ in the word as letter-class sets");
}

void AddFillOptions(CLI::App& command, TFillOptions& o, std::optional<uint32_t>& seed)
{
    command.add_option("--min-len", o.shortestSlot, "Shortest word to fill; shorter ones are neither filled nor tested")
        ->check(CLI::Range(MinShortestSlot, MaxShortestSlot))
        ->capture_default_str();
    // The default shown is read from o now, so the caller's preset values must be set before this
    // call.
    const std::vector<std::string> orders = {"easy", "average", "hard"}; // in the order of TDifficultyOrder
    AddChoice(command, "--order", orders, [&o](int order) { o.order = TDifficultyOrder(order); },
              "Order of difficulties: easy (0 first), average (any) or hard (9 first)")
        ->default_str(orders[size_t(o.order)]);
    command.add_flag_callback("--no-random", [&o] { o.randomStart = false; },
                              "Start each scan of the index at its first record, not a random one");
    // The seed stays empty unless given; each command then picks its own fallback.
    command.add_option("--seed", seed, "Seed of the random starts, to repeat a fill");
    const std::vector<std::string> strategies = {"classic", "strong"}; // in the order of TFillStrategy
    AddChoice(command, "--strategy", strategies, [&o](int s) { o.strategy = TFillStrategy(s); },
              "classic: depth first through the word indexes; strong: candidate sets kept consistent, restarts")
        ->default_str(strategies[size_t(o.strategy)]);
    AddWordFilterFlags(command, o.withDefinitionOnly, o.wholeHeadwordsOnly, o.accentExact, o.cicamica);
}

void AddTimeLimit(CLI::App& command, const std::string& name, const std::string& description, double& seconds)
{
    const auto check = [name, &seconds](double value) {
        // Written as !(value > 0) so that NaN is refused along with zero and negative values.
        if (!(value > 0))
            throw CLI::ValidationError(name, "Value must be more than 0 seconds");
        seconds = value;
    };
    // seconds is written only when the option appears, so the caller's default stands otherwise.
    command.add_option_function<double>(name, check, description)->type_name("SECONDS");
}

bool LoadPuzzleAtSlot(const char* command, const std::string& path, TRindo& r, TGDB& gdb,
                      const TSlotArgument& slot)
{
    r.Lexicon = &gdb;
    if (!LoadPuzzleFile(command, path, r))
        return false;
    r.Renumber(-1, -1);
    int x = slot.at.x, y = slot.at.y;
    // Inside is tested first, so a square outside the grid is never passed to IsLetter.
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

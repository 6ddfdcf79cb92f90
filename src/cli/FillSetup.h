// What the fill and suggest commands share: the search settings of the
// lexicon engine, the word slot and word filters named on the command line,
// and the puzzle loaded with its cursor on that slot.
#pragma once

#include "fill/FillOptions.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace rindo::cli {

struct TSlotArgument {
    TPoint at;
    int direction = 0; // 0 across, 1 down
};

// Loads the letter classes and weight preset 1, as the lexicon dialog does
// when it is created.
void LoadSearchSettings(TGDB& gdb);

// The required options "--at X,Y" and "--dir across|down" that fill slot.
void AddSlotOptions(CLI::App& command, TSlotArgument& slot);

// The flags --with-def, --whole, --accent-exact and --cicamica: the word
// filters of the fill and word search windows.
void AddWordFilterFlags(CLI::App& command, bool& withDefinitionOnly, bool& wholeHeadwordsOnly, bool& accentExact,
                        bool& cicamica);

// The options of a fill run as the fill window sets them: --min-len,
// --order, --no-random, --seed, --strategy and the word filter flags. The
// defaults shown are options' values now.
void AddFillOptions(CLI::App& command, TFillOptions& options, std::optional<uint32_t>& seed);

// An option name of seconds, more than 0, into seconds.
void AddTimeLimit(CLI::App& command, const std::string& name, const std::string& description, double& seconds);

// Loads the puzzle with gdb attached (its lexicon weights apply), numbers it,
// and puts the cursor on the first square of the word through the slot's
// square in its direction. False, after a line on stderr, when the file cannot
// be read or the square is not a letter square of the puzzle.
bool LoadPuzzleAtSlot(const char* command, const std::string& path, TRindo& r, TGDB& gdb,
                      const TSlotArgument& slot);

} // namespace rindo::cli

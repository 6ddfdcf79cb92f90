// The definitions of every word of the grid as one table to edit. Each word
// that has a start flag gets a block of rows: its key row with the first part
// of the definition (the one that is printed), a row for each further part,
// and an empty row for a new alternative. A further part is an alternative
// after "|", or a note that begins with one of the markers "{", "[" or "‹",
// which stays part of its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rindo {

class TRindo;

struct TDefinitionKey {
    bool Across = true;
    int X = 0, Y = 0; // the word's first square
    std::string Word; // as read from the grid, "?" for an empty square
};

struct TDefinitionRow {
    std::optional<TDefinitionKey> Key; // only on the first row of a block
    std::string Text;
};

using TDefinitionTable = std::vector<TDefinitionRow>;

// Blocks of the across words, then of the down words, each in reading order.
TDefinitionTable BuildDefinitionTable(const TRindo& rindo);
// Fills the key row, rows.back(), with the definition's first part and adds
// the rows of the others and the empty row.
void AppendDefinitionParts(const std::string& definition, TDefinitionTable& rows);
// The definition the block that starts at keyRow stands for: its non-empty
// parts joined, "|" before each alternative.
std::string JoinDefinition(const TDefinitionTable& rows, size_t keyRow);
// The key row of the word under the cursor in the typing direction; 0 when
// no block is that word's.
size_t CursorDefinitionRow(const TRindo& rindo, const TDefinitionTable& rows);
// Exchanges the text of a row with its block's key row, making it the printed definition.
void MakePrintedDefinition(TDefinitionTable& rows, size_t row);
// Writes every definition that differs back into its square as one undo step;
// returns how many changed. A key whose square is no longer a letter square is skipped.
int ApplyDefinitionTable(TRindo& rindo, const TDefinitionTable& rows);

} // namespace rindo

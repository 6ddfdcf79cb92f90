/*
 * Turns the across and down definitions stored on word-start squares into one flat table of rows,
 * and writes edited rows back. BuildDefinitionTable walks the grid and, for each word start,
 * pushes a key row and lets AppendDefinitionParts split the definition into the rows that follow.
 * JoinDefinition reverses that split for one block. CursorDefinitionRow finds the block of the
 * word under the cursor, and MakePrintedDefinition swaps a part into the key row.
 * ApplyDefinitionTable writes back all changed blocks inside one TEdit, so they form a single undo
 * step.
 */
#include "model/DefinitionTable.h"

#include "model/Edit.h"
#include "model/Rindo.h"

#include <string_view>

namespace rindo {

namespace {

constexpr std::string_view Markers = "{[\x8B"; // "‹" is byte 139
constexpr char Separator = '|';

bool IsMarker(char c) { return Markers.find(c) != std::string_view::npos; }

// A note keeps its marker and needs no "|" before it.
std::string DropSeparatorsBeforeMarkers(const std::string& text)
{
    std::string kept;
    kept.reserve(text.size());
    // Only a separator directly followed by a marker is dropped, so "a|{b}" becomes "a{b}"; a
    // separator before plain text or at the end stays.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == Separator && i + 1 < text.size() && IsMarker(text[i + 1])))
            kept += text[i];
    return kept;
}

void AddBlock(TDefinitionTable& rows, TDefinitionKey key, const std::string& definition)
{
    rows.push_back({std::move(key), {}});
    AppendDefinitionParts(definition, rows);
}

} // namespace

void AppendDefinitionParts(const std::string& definition, TDefinitionTable& rows)
{
    // The appended separator flushes the last part, so each call ends by pushing an empty row; an
    // empty definition gives an empty key row and one empty row.
    const std::string text = DropSeparatorsBeforeMarkers(definition) + Separator;
    std::string part;
    for (const char c : text) {
        if (c != Separator && !IsMarker(c)) {
            part += c;
            continue;
        }
        rows.back().Text = std::move(part);
        rows.push_back({});
        // A marker starts the next part and stays as its first character, while a separator is
        // dropped: "a|b{c}" gives key "a", then rows "b", "{c}" and a final empty row.
        part = IsMarker(c) ? std::string(1, c) : std::string();
    }
}

TDefinitionTable BuildDefinitionTable(const TRindo& rindo)
{
    TDefinitionTable rows;
    // The outer loop puts all across blocks first; a square that is not a letter, or has no start
    // flag for this direction, gets no block.
    for (const bool across : {true, false})
        for (int y = 0; y < rindo.Height; ++y)
            for (int x = 0; x < rindo.Width; ++x) {
                const TNBetu* square = rindo.Letter(x, y);
                if (!square || !(across ? square->AcrossStart : square->DownStart))
                    continue;
                TDefinitionKey key{across, x, y, across ? rindo.ReadAcrossWord(x, y) : rindo.ReadDownWord(x, y)};
                AddBlock(rows, std::move(key), across ? square->AcrossDefinition : square->DownDefinition);
            }
    return rows;
}

std::string JoinDefinition(const TDefinitionTable& rows, size_t keyRow)
{
    std::string joined = rows[keyRow].Text;
    // The block ends at the next row that has a key; empty rows, such as the trailing one, add
    // nothing.
    for (size_t row = keyRow + 1; row < rows.size() && !rows[row].Key; ++row)
        if (!rows[row].Text.empty())
            joined += Separator + rows[row].Text;
    // Joining puts "|" before every part, notes included, so it is removed again before markers:
    // "a|{c}" turns back into "a{c}".
    joined = DropSeparatorsBeforeMarkers(joined);
    if (!joined.empty() && joined.back() == Separator)
        joined.pop_back();
    return joined;
}

size_t CursorDefinitionRow(const TRindo& rindo, const TDefinitionTable& rows)
{
    const bool across = rindo.Direction == 0;
    TPoint start = rindo.Cursor;
    // Only a letter square under the cursor is walked back to its word start; any other cursor
    // position is matched as it stands.
    if (rindo.Inside(start.x, start.y) && rindo.IsLetter(start.x, start.y)) {
        if (across)
            while (!rindo.StartsAcross(start.x, start.y))
                --start.x;
        else
            while (!rindo.StartsDown(start.x, start.y))
                --start.y;
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::optional<TDefinitionKey>& key = rows[row].Key;
        if (key && key->Across == across && key->X == start.x && key->Y == start.y)
            return row;
    }
    return 0;
}

void MakePrintedDefinition(TDefinitionTable& rows, size_t row)
{
    if (row >= rows.size())
        return;
    size_t keyRow = row;
    // The loop walks up to the nearest key row and stops at row 0; when row is already a key row,
    // the swap leaves it unchanged.
    while (keyRow > 0 && !rows[keyRow].Key)
        --keyRow;
    std::swap(rows[row].Text, rows[keyRow].Text);
}

int ApplyDefinitionTable(TRindo& rindo, const TDefinitionTable& rows)
{
    int changed = 0;
    TEdit edit(rindo);
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::optional<TDefinitionKey>& key = rows[row].Key;
        if (!key || !rindo.Inside(key->X, key->Y))
            continue;
        const TNBetu* square = rindo.Letter(key->X, key->Y);
        if (!square)
            continue;
        std::string joined = JoinDefinition(rows, row);
        // A member pointer picks the definition field once, so the comparison and the change both
        // use the same field.
        std::string TNBetu::*field = key->Across ? &TNBetu::AcrossDefinition : &TNBetu::DownDefinition;
        // Unchanged definitions are skipped, so they log nothing in the undo step and are not
        // counted.
        if (square->*field == joined)
            continue;
        edit.Change<TNBetu>(key->X, key->Y, [&](TNBetu& letter) { letter.*field = std::move(joined); });
        ++changed;
    }
    return changed;
}

} // namespace rindo

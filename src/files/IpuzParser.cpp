// Parsing ipuz: the JSON, its size, grids and clue lists, every value
// checked for its type and range before it is used.
#include "files/IpuzContent.h"
#include "files/IpuzNames.h"

#include "files/ExchangeText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace rindo::ipuz {

namespace {

using Json = nlohmann::json;

// Deeper nesting than any crossword needs is refused before it costs stack.
constexpr int MaxDepth = 16;

// A null value reads as empty text and any other non-string fails; a string must convert to code
// page 1250 in full, or its conversion error becomes the failure.
std::string Text(const Json& value, const std::string& where)
{
    if (value.is_null())
        return {};
    if (!value.is_string())
        Fail(where + " is not a text");
    std::string cp1250, error;
    if (!Utf8ToCp1250Exactly(value.get_ref<const std::string&>(), where, cp1250, error))
        Fail(error);
    return cp1250;
}

bool Digits(const std::string& text)
{
    // At most six digits, so stoi cannot overflow: the largest accepted value is 999999.
    return !text.empty() && text.size() < 7 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Whole(const Json& value, const std::string& where)
{
    // The range is checked on the 64-bit value first, so the conversion to int keeps it; a float
    // such as 3.0 is not an integer and fails.
    if (!value.is_number_integer() || value.get<int64_t>() < -1000000 || value.get<int64_t>() > 1000000)
        Fail(where + " is not a whole number in range");
    return value.get<int>();
}

Json Parse(std::string_view text)
{
    // Files once came wrapped as ipuz(...).
    if (text.substr(0, 5) == "ipuz(") {
        text.remove_prefix(5);
        while (!text.empty() && text.back() != ')')
            text.remove_suffix(1);
        if (!text.empty())
            text.remove_suffix(1);
    }
    // The library calls this for each parse event with its depth; returning true keeps every
    // value.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            Fail("JSON nested deeper than " + std::to_string(MaxDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& e) {
        // Any other parse error becomes a TFailure carrying the library's message.
        Fail(std::string("not JSON: ") + e.what());
    }
}

class TParser {
public:
    TParser(const Json& doc, TExchangeReport& report) : doc_(doc), report_(report) {}

    TContent Read()
    {
        // CheckKind must pass first; the dimensions precede the grids that CheckRows measures
        // against them, and the puzzle precedes the solution, which reads its letter squares and
        // block text.
        CheckKind();
        ReadDimensions();
        ReadPuzzle();
        ReadSolution();
        ReadClues();
        c_.Title = Text(Member("title"), "the title");
        // Only the introduction gets CR LF line ends; the title is kept as converted.
        c_.Intro = NewLineToCrLf(Text(Member("intro"), "the introduction"));
        // c_ is moved out, so a parser reads only once.
        return std::move(c_);
    }

private:
    const Json& Member(const char* key) const
    {
        // A missing key reads as this static null, which Text turns into empty text and the type
        // checks reject.
        static const Json absent;
        const auto found = doc_.find(key);
        return found == doc_.end() ? absent : *found;
    }

    void CheckKind()
    {
        if (!doc_.is_object())
            Fail("not an ipuz file: the text is not a JSON object");
        const Json& kinds = Member("kind");
        const bool crossword = kinds.is_array() && std::any_of(kinds.begin(), kinds.end(), [](const Json& kind) {
                                   // Any kind that begins with the crossword address counts,
                                   // whatever suffix follows.
                                   return kind.is_string() &&
                                          kind.get_ref<const std::string&>().starts_with("http://ipuz.org/crossword");
                               });
        if (!crossword)
            Fail("not an ipuz crossword: \"kind\" does not name http://ipuz.org/crossword");
        // Each of these that holds non-empty text adds its own warning.
        for (const char* key : {"author", "copyright", "notes"})
            if (Member(key).is_string() && !Member(key).get_ref<const std::string&>().empty())
                report_.Warnings.push_back(std::string("the puzzle has no place for the ") + key + "; left out");
    }

    void ReadDimensions()
    {
        const Json& dimensions = Member("dimensions");
        if (!dimensions.is_object() || !dimensions.contains("width") || !dimensions.contains("height"))
            Fail("\"dimensions\" with width and height is missing");
        // Both keys were checked above, so each lookup finds its member.
        c_.Width = Whole(dimensions["width"], "the width");
        c_.Height = Whole(dimensions["height"], "the height");
        if (c_.Width < 3 || c_.Height < 3 || c_.Width > MaxPuzzleSize || c_.Height > MaxPuzzleSize)
            Fail("the puzzle is " + std::to_string(c_.Width) + " x " + std::to_string(c_.Height) +
                 " squares; it must be 3 to 50 each way");
        // A file may name its own block and empty markers; otherwise "#" and "0" apply.
        block_ = Member("block").is_string() ? Member("block").get<std::string>() : ipuz::Block;
        empty_ = Member("empty").is_string() ? Member("empty").get<std::string>() : "0";
    }

    // Checks that grid is height rows of width values.
    void CheckRows(const Json& grid, const char* name) const
    {
        // Once this passes, every grid[y][x] with y below the height and x below the width exists.
        if (!grid.is_array() || int(grid.size()) != c_.Height)
            Fail(std::string("\"") + name + "\" must have " + std::to_string(c_.Height) + " rows");
        for (size_t y = 0; y < grid.size(); ++y)
            if (!grid[y].is_array() || int(grid[y].size()) != c_.Width)
                Fail(std::string("\"") + name + "\" row " + std::to_string(y + 1) + " must have " +
                     std::to_string(c_.Width) + " squares");
    }

    void ReadLabel(const Json& label, TSquare& square, const std::string& where) const
    {
        // Null is a void square; an integer is a letter square with that label, and a negative
        // label is clamped to 0, meaning no number.
        if (label.is_null()) {
            square.Void = true;
        } else if (label.is_number_integer()) {
            square.Letter = true;
            square.Label = std::max(0, Whole(label, where));
        } else if (label.is_string()) {
            const std::string& text = label.get_ref<const std::string&>();
            // A string equal to the block marker makes a block. Any other string makes a letter
            // square, numbered only when it is digits other than the empty marker: "12" gives
            // label 12 and "A" gives no label.
            square.Letter = text != block_;
            if (square.Letter && text != empty_ && Digits(text))
                square.Label = std::stoi(text);
        } else {
            Fail(where + " is neither a number, a text nor a block");
        }
    }

    static int32_t Color(const Json& value, const std::string& where)
    {
        // A colour that is not a string becomes empty text and fails the check below.
        std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (text.starts_with("#"))
            text.erase(0, 1);
        if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            }))
            Fail(where + ": the colour is not RRGGBB");
        const auto rgb = int32_t(std::stoul(text, nullptr, 16));
        // Swaps the file's RRGGBB so red lands in the low byte: "FF8000" gives 0x0080FF.
        return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }

    static int MarkNumber(const Json& mark, const char* corner, const std::string& where)
    {
        // A missing mark or corner gives 0, as does a value that is neither a whole number nor
        // digit text.
        if (!mark.is_object() || !mark.contains(corner))
            return 0;
        const Json& value = mark[corner];
        if (value.is_number_integer())
            return std::max(0, Whole(value, where));
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        return Digits(text) ? std::stoi(text) : 0;
    }

    void ReadStyle(const Json& style, TSquare& square, const std::string& where) const
    {
        if (!style.is_object())
            return; // a named style of the file's "styles": nothing we keep
        if (style.contains("shapebg"))
            square.Circle = style["shapebg"] == "circle";
        if (style.contains("color"))
            square.Color = Color(style["color"], where);
        if (style.contains("mark")) {
            square.MarkNumber = MarkNumber(style["mark"], ipuz::MarkNumberCorner, where);
            square.CircleNumber = MarkNumber(style["mark"], ipuz::CircleNumberCorner, where);
        }
        if (style.contains("barred") && style["barred"].is_string())
            square.Bars = style["barred"].get<std::string>();
    }

    void ReadPuzzle()
    {
        const Json& puzzle = Member("puzzle");
        CheckRows(puzzle, "puzzle");
        c_.Squares.assign(size_t(c_.Width * c_.Height), {});
        for (int y = 0; y < c_.Height; ++y)
            for (int x = 0; x < c_.Width; ++x) {
                const Json& cell = puzzle[size_t(y)][size_t(x)];
                TSquare& square = At({x, y});
                const std::string where = "square " + Where({x, y});
                if (!cell.is_object()) {
                    ReadLabel(cell, square, where);
                    continue;
                }
                // An object without "cell" reads as label 0: a letter square with no number.
                ReadLabel(cell.contains("cell") ? cell["cell"] : Json(0), square, where);
                if (cell.contains("style"))
                    ReadStyle(cell["style"], square, where);
                // Values on blocks and void squares are dropped.
                if (cell.contains("value") && square.Letter)
                    square.Value = Text(cell["value"], where);
            }
    }

    void ReadSolution()
    {
        c_.Solution.assign(c_.Squares.size(), {});
        const Json& solution = Member("solution");
        // With no solution, every square keeps an empty solution; a solution that is present but
        // malformed fails in CheckRows.
        if (solution.is_null())
            return;
        CheckRows(solution, "solution");
        for (int y = 0; y < c_.Height; ++y)
            for (int x = 0; x < c_.Width; ++x) {
                const Json* cell = &solution[size_t(y)][size_t(x)];
                // An object cell contributes its "value"; without one the square is skipped.
                if (cell->is_object())
                    cell = cell->contains("value") ? &(*cell)["value"] : nullptr;
                if (!cell || !cell->is_string() || !At({x, y}).Letter)
                    continue;
                const std::string where = "solution " + Where({x, y});
                const std::string letters = Text(*cell, where);
                // Counts code page 1250 bytes, which are one per character after conversion.
                if (letters.size() > 2)
                    Fail(where + " holds more than two letters");
                // A solution equal to the block marker means no letter.
                c_.Solution[size_t(y * c_.Width + x)] = letters == block_ ? std::string() : letters;
            }
    }

    TPoint Position(const Json& value, const std::string& where) const
    {
        if (!value.is_array() || value.size() != 2)
            Fail(where + ": a cell must be [column, row]");
        // The file counts from 1, so [1, 1] becomes (0, 0).
        const TPoint p{Whole(value[0], where + ": the column of a cell") - 1,
                       Whole(value[1], where + ": the row of a cell") - 1};
        if (p.x < 0 || p.y < 0 || p.x >= c_.Width || p.y >= c_.Height)
            Fail(where + ": the cell " + Where(p) + " lies outside the grid");
        return p;
    }

    TClue ReadClue(const Json& entry, bool down, const std::string& list, size_t index) const
    {
        TClue clue;
        clue.Down = down;
        // A positional name such as "clue 3 of Across" serves until a number or location replaces
        // it for later messages.
        clue.Where = "clue " + std::to_string(index + 1) + " of " + list;
        // The short form [number, text] has neither a location nor cells.
        if (entry.is_array() && entry.size() == 2) {
            clue.Number = Whole(entry[0], clue.Where);
            clue.Where = "clue " + std::to_string(clue.Number) + (down ? " down" : " across");
            clue.Text = Text(entry[1], clue.Where);
            return clue;
        }
        if (!entry.is_object())
            Fail(clue.Where + " is neither [number, text] nor an object");
        // A location takes precedence over a number; an entry with neither keeps number 0.
        if (entry.contains("location")) {
            clue.HasLocation = true;
            clue.Location = Position(entry["location"], clue.Where);
            clue.Where = "clue at " + Where(clue.Location);
        } else if (entry.contains("number")) {
            const Json& number = entry["number"];
            // A number is accepted as digit text as well as a whole number.
            clue.Number = number.is_string() && Digits(number.get<std::string>()) ? std::stoi(number.get<std::string>())
                                                                                 : Whole(number, clue.Where);
            clue.Where = "clue " + std::to_string(clue.Number) + (down ? " down" : " across");
        }
        if (entry.contains("clue"))
            clue.Text = Text(entry["clue"], clue.Where);
        if (entry.contains("cells")) {
            const Json& cells = entry["cells"];
            // A list longer than the width plus the height fails before any entry is read, which
            // bounds the work spent on it.
            if (!cells.is_array() || cells.size() > size_t(c_.Width + c_.Height))
                Fail(clue.Where + ": \"cells\" is not a list of squares of one word");
            for (const Json& cell : cells)
                clue.Cells.push_back(Position(cell, clue.Where));
        }
        return clue;
    }

    void ReadClues()
    {
        const Json& lists = Member("clues");
        if (lists.is_null())
            return;
        if (!lists.is_object())
            Fail("\"clues\" is not an object of clue lists");
        for (const auto& [key, entries] : lists.items()) {
            // Lists are told apart by key prefix, so "Across" followed by anything counts as
            // across; other lists are warned about and skipped.
            const bool across = key.starts_with(ipuz::AcrossKey);
            const bool down = key.starts_with(ipuz::DownKey);
            if (!across && !down) {
                report_.Warnings.push_back("the clue list \"" + key + "\" runs neither across nor down; left out");
                continue;
            }
            if (!entries.is_array())
                Fail("the clue list \"" + key + "\" is not a list");
            for (size_t i = 0; i < entries.size(); ++i)
                c_.Clues.push_back(ReadClue(entries[i], down, key, i));
        }
    }

    // Uses the same row-major index as TContent::At, but gives write access.
    TSquare& At(TPoint p) { return c_.Squares[size_t(p.y * c_.Width + p.x)]; }

    const Json& doc_;
    TExchangeReport& report_;
    TContent c_;
    std::string block_;
    std::string empty_;
};

} // namespace

TContent ParseContent(const std::string& bytes, TExchangeReport& report)
{
    // Parse stays outside the try because its failures are already TFailure.
    const Json doc = Parse(bytes);
    try {
        return TParser(doc, report).Read();
    } catch (const Json::exception& e) {
        Fail(std::string("not an ipuz crossword: ") + e.what());
    }
}

} // namespace rindo::ipuz

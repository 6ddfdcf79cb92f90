// Reading ipuz: the whole text is parsed and checked into a scratch puzzle;
// the open puzzle changes only when all of it made sense.
#include "files/IpuzFile.h"
#include "files/IpuzNames.h"

#include "files/ExchangeText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>

namespace rindo {

namespace {

using Json = nlohmann::json;

// Deeper nesting than any crossword needs is refused before it costs stack.
constexpr int MaxDepth = 16;

struct TFailure {
    std::string Message;
};

[[noreturn]] void Fail(std::string message)
{
    throw TFailure{std::move(message)};
}

std::string Where(TPoint p)
{
    return "[" + std::to_string(p.x + 1) + ", " + std::to_string(p.y + 1) + "]";
}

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
    return !text.empty() && text.size() < 7 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Whole(const Json& value, const std::string& where)
{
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
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            Fail("JSON nested deeper than " + std::to_string(MaxDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& e) {
        Fail(std::string("not JSON: ") + e.what());
    }
}

// One square of the puzzle grid as the file describes it.
struct TSquare {
    bool Letter = false;
    bool Void = false;
    int Label = 0; // 0: no number
    int32_t Color = -1;
    bool Circle = false;
    int MarkNumber = 0;
    int CircleNumber = 0;
    std::string Bars;
    std::string Value;
};

// A clue as read, before it is tied to the grid.
struct TClue {
    std::string Where;
    bool Down = false;
    int Number = 0;
    std::string Text;
    bool HasLocation = false;
    TPoint Location;
    std::vector<TPoint> Cells;
};

class TIpuzReader {
public:
    TIpuzReader(const Json& doc, TRindo& r, TExchangeReport& report) : doc_(doc), r_(r), report_(report) {}

    void Read()
    {
        CheckKind();
        ReadDimensions();
        ReadPuzzle();
        ReadSolution();
        ReadClues();
        Build();
    }

private:
    const Json& Member(const char* key) const
    {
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
                                   return kind.is_string() &&
                                          kind.get_ref<const std::string&>().starts_with("http://ipuz.org/crossword");
                               });
        if (!crossword)
            Fail("not an ipuz crossword: \"kind\" does not name http://ipuz.org/crossword");
        for (const char* key : {"author", "copyright", "notes"})
            if (Member(key).is_string() && !Member(key).get_ref<const std::string&>().empty())
                report_.Warnings.push_back(std::string("the puzzle has no place for the ") + key + "; left out");
    }

    void ReadDimensions()
    {
        const Json& dimensions = Member("dimensions");
        if (!dimensions.is_object() || !dimensions.contains("width") || !dimensions.contains("height"))
            Fail("\"dimensions\" with width and height is missing");
        width_ = Whole(dimensions["width"], "the width");
        height_ = Whole(dimensions["height"], "the height");
        if (width_ < 3 || height_ < 3 || width_ > MaxPuzzleSize || height_ > MaxPuzzleSize)
            Fail("the puzzle is " + std::to_string(width_) + " x " + std::to_string(height_) +
                 " squares; it must be 3 to 50 each way");
        block_ = Member("block").is_string() ? Member("block").get<std::string>() : ipuz::Block;
        empty_ = Member("empty").is_string() ? Member("empty").get<std::string>() : "0";
    }

    // Checks that grid is height rows of width values.
    void CheckRows(const Json& grid, const char* name) const
    {
        if (!grid.is_array() || int(grid.size()) != height_)
            Fail(std::string("\"") + name + "\" must have " + std::to_string(height_) + " rows");
        for (size_t y = 0; y < grid.size(); ++y)
            if (!grid[y].is_array() || int(grid[y].size()) != width_)
                Fail(std::string("\"") + name + "\" row " + std::to_string(y + 1) + " must have " +
                     std::to_string(width_) + " squares");
    }

    void ReadLabel(const Json& label, TSquare& square, const std::string& where) const
    {
        if (label.is_null()) {
            square.Void = true;
        } else if (label.is_number_integer()) {
            square.Letter = true;
            square.Label = std::max(0, Whole(label, where));
        } else if (label.is_string()) {
            const std::string& text = label.get_ref<const std::string&>();
            square.Letter = text != block_;
            if (square.Letter && text != empty_ && Digits(text))
                square.Label = std::stoi(text);
        } else {
            Fail(where + " is neither a number, a text nor a block");
        }
    }

    static int32_t Color(const Json& value, const std::string& where)
    {
        std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (text.starts_with("#"))
            text.erase(0, 1);
        if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            }))
            Fail(where + ": the colour is not RRGGBB");
        const auto rgb = int32_t(std::stoul(text, nullptr, 16));
        return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }

    static int MarkNumber(const Json& mark, const char* corner, const std::string& where)
    {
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
        squares_.assign(size_t(width_ * height_), {});
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const Json& cell = puzzle[size_t(y)][size_t(x)];
                TSquare& square = At({x, y});
                const std::string where = "square " + Where({x, y});
                if (!cell.is_object()) {
                    ReadLabel(cell, square, where);
                    continue;
                }
                ReadLabel(cell.contains("cell") ? cell["cell"] : Json(0), square, where);
                if (cell.contains("style"))
                    ReadStyle(cell["style"], square, where);
                if (cell.contains("value") && square.Letter)
                    square.Value = Text(cell["value"], where);
            }
    }

    void ReadSolution()
    {
        solution_.assign(squares_.size(), {});
        const Json& solution = Member("solution");
        if (solution.is_null())
            return;
        CheckRows(solution, "solution");
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const Json* cell = &solution[size_t(y)][size_t(x)];
                if (cell->is_object())
                    cell = cell->contains("value") ? &(*cell)["value"] : nullptr;
                if (!cell || !cell->is_string() || !At({x, y}).Letter)
                    continue;
                const std::string where = "solution " + Where({x, y});
                const std::string letters = Text(*cell, where);
                if (letters.size() > 2)
                    Fail(where + " holds more than two letters");
                solution_[size_t(y * width_ + x)] = letters == block_ ? std::string() : letters;
            }
    }

    TPoint Position(const Json& value, const std::string& where) const
    {
        if (!value.is_array() || value.size() != 2)
            Fail(where + ": a cell must be [column, row]");
        const TPoint p{Whole(value[0], where + ": the column of a cell") - 1,
                       Whole(value[1], where + ": the row of a cell") - 1};
        if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_)
            Fail(where + ": the cell " + Where(p) + " lies outside the grid");
        return p;
    }

    TClue ReadClue(const Json& entry, bool down, const std::string& list, size_t index) const
    {
        TClue clue;
        clue.Down = down;
        clue.Where = "clue " + std::to_string(index + 1) + " of " + list;
        if (entry.is_array() && entry.size() == 2) {
            clue.Number = Whole(entry[0], clue.Where);
            clue.Where = "clue " + std::to_string(clue.Number) + (down ? " down" : " across");
            clue.Text = Text(entry[1], clue.Where);
            return clue;
        }
        if (!entry.is_object())
            Fail(clue.Where + " is neither [number, text] nor an object");
        if (entry.contains("location")) {
            clue.HasLocation = true;
            clue.Location = Position(entry["location"], clue.Where);
            clue.Where = "clue at " + Where(clue.Location);
        } else if (entry.contains("number")) {
            const Json& number = entry["number"];
            clue.Number = number.is_string() && Digits(number.get<std::string>()) ? std::stoi(number.get<std::string>())
                                                                                 : Whole(number, clue.Where);
            clue.Where = "clue " + std::to_string(clue.Number) + (down ? " down" : " across");
        }
        if (entry.contains("clue"))
            clue.Text = Text(entry["clue"], clue.Where);
        if (entry.contains("cells")) {
            const Json& cells = entry["cells"];
            if (!cells.is_array() || cells.size() > size_t(width_ + height_))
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
            const bool across = key.starts_with(ipuz::AcrossKey);
            const bool down = key.starts_with(ipuz::DownKey);
            if (!across && !down) {
                report_.Warnings.push_back("the clue list \"" + key + "\" runs neither across nor down; left out");
                continue;
            }
            if (!entries.is_array())
                Fail("the clue list \"" + key + "\" is not a list");
            for (size_t i = 0; i < entries.size(); ++i)
                clues_.push_back(ReadClue(entries[i], down, key, i));
        }
    }

    TSquare& At(TPoint p) { return squares_[size_t(p.y * width_ + p.x)]; }
    const TSquare& At(TPoint p) const { return squares_[size_t(p.y * width_ + p.x)]; }

    void LaySquares()
    {
        StartImport(r_, width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const TSquare& square = At({x, y});
                if (square.Void) {
                    r_.SetCellKind(x, y, ckEmpty);
                    continue;
                }
                if (!square.Letter) {
                    blockColors_[{x, y}] = square.Color;
                    continue;
                }
                r_.SetCellKind(x, y, ckLetter);
                TNBetu& letter = *r_.Letter(x, y);
                const std::string& solution = solution_[size_t(y * width_ + x)];
                if (!solution.empty()) {
                    letter.Letter = solution[0] == '\0' ? ' ' : solution[0];
                    letter.Letter2 = solution.size() > 1 ? solution[1] : 0;
                }
                letter.Given = !square.Value.empty() && square.Value == solution;
                letter.Color = square.Color;
                letter.Circle = square.Circle && !square.CircleNumber;
                letter.MarkNumber = square.MarkNumber;
                letter.CircleNumber = square.CircleNumber;
                r_.NextMarkNumber = std::max(r_.NextMarkNumber, square.MarkNumber + 1);
                r_.NextCircleNumber = std::max(r_.NextCircleNumber, square.CircleNumber + 1);
                if (square.Label > 0)
                    labelled_[square.Label] = {x, y};
            }
    }

    // Bars become thick edges on both squares beside them.
    void LayBars()
    {
        static constexpr int Step[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                for (int side = sideTop; side <= sideLeft; ++side) {
                    if (At({x, y}).Bars.find(ipuz::BarSides[size_t(side)]) == std::string::npos)
                        continue;
                    const TBorder thick{edgeThick, 1};
                    if (TNBetu* square = r_.Letter(x, y))
                        square->Borders[side] = thick;
                    if (TNBetu* neighbour = r_.Letter(x + Step[side][0], y + Step[side][1]))
                        neighbour->Borders[(side + 2) % 4] = thick;
                }
    }

    TNBetu& LetterAt(TPoint p, const TClue& clue)
    {
        TNBetu* square = r_.Letter(p.x, p.y);
        if (!square)
            Fail(clue.Where + ": the square " + Where(p) + " is not a letter square");
        return *square;
    }

    // A word's cells run right or down one square at a time; where the
    // direction changes the word bends.
    void LayBends(const TClue& clue)
    {
        for (size_t i = 0; i < clue.Cells.size(); ++i) {
            LetterAt(clue.Cells[i], clue);
            if (i == 0)
                continue;
            const int dx = clue.Cells[i].x - clue.Cells[i - 1].x;
            const int dy = clue.Cells[i].y - clue.Cells[i - 1].y;
            if (!((dx == 1 && dy == 0) || (dx == 0 && dy == 1)))
                Fail(clue.Where + ": the cells " + Where(clue.Cells[i - 1]) + " and " + Where(clue.Cells[i]) +
                     " do not follow each other");
            if (i >= 2 && (clue.Cells[i - 1].x - clue.Cells[i - 2].x != dx))
                r_.Letter(clue.Cells[i - 1].x, clue.Cells[i - 1].y)->Turn = 1;
        }
    }

    // Word starts that carry no label stay out of the numbering.
    void LeaveOutUnlabelled()
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (TNBetu* square = r_.Letter(x, y);
                    square && !square->Turn && At({x, y}).Label == 0 &&
                    ((r_.StartsAcross(x, y) && !r_.EndsAcross(x, y)) || (r_.StartsDown(x, y) && !r_.EndsDown(x, y))))
                    square->Number = -1;
    }

    TPoint DefinitionStart(const TClue& clue) const
    {
        if (!clue.Cells.empty())
            return clue.Cells.front();
        const auto found = labelled_.find(clue.Number);
        if (clue.Number <= 0 || found == labelled_.end())
            Fail(clue.Where + ": no square carries the number " + std::to_string(clue.Number));
        return found->second;
    }

    void Define(const TClue& clue)
    {
        const TPoint start = DefinitionStart(clue);
        TNBetu& square = LetterAt(start, clue);
        if (!(clue.Down ? square.DownStart : square.AcrossStart))
            Fail(clue.Where + ": no " + (clue.Down ? "down" : "across") + " word starts at " + Where(start));
        (clue.Down ? square.DownDefinition : square.AcrossDefinition) = clue.Text;
        if (square.Number == -1 && !clue.Text.empty()) {
            r_.TypeGeneral = 0;
            r_.TypeItalian = 1;
        }
    }

    uint8_t ArrowOf(const TClue& clue) const
    {
        if (clue.Cells.empty())
            return 0;
        for (const ipuz::TArrow& arrow : ipuz::Arrows)
            if (arrow.Down == clue.Down && clue.Cells.front() == TPoint{clue.Location.x + arrow.dx,
                                                                        clue.Location.y + arrow.dy})
                return arrow.Bit;
        Fail(clue.Where + ": its word does not begin beside it");
    }

    // The clue texts of each clue square, arrows in bit order, then the
    // blocks without an arrow.
    void LayClueSquares()
    {
        std::map<std::pair<int, int>, std::vector<std::pair<int, std::string>>> blocks;
        for (const TClue& clue : clues_) {
            if (!clue.HasLocation)
                continue;
            const TPoint at = clue.Location;
            const auto block = blockColors_.find({at.x, at.y});
            if (block == blockColors_.end())
                Fail(clue.Where + ": a clue cannot stand on a letter square");
            if (r_.Cell(at.x, at.y).Kind != ckClue) {
                r_.SetCellKind(at.x, at.y, ckClue);
                *r_.Cell(at.x, at.y).As<TClueSquare>() = {};
                r_.Cell(at.x, at.y).As<TClueSquare>()->Color = block->second;
            }
            const uint8_t bit = ArrowOf(clue);
            r_.Cell(at.x, at.y).As<TClueSquare>()->Arrows |= bit;
            blocks[{at.x, at.y}].emplace_back(bit ? bit : 256, clue.Text);
        }
        for (auto& [at, texts] : blocks) {
            std::stable_sort(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            while (texts.size() > 1 && texts.back().second.empty())
                texts.pop_back();
            std::string text;
            for (size_t i = 0; i < texts.size(); ++i)
                text += (i ? "\n-\n" : "") + texts[i].second;
            r_.Cell(at.first, at.second).As<TClueSquare>()->Text = NewLineToCrLf(text);
        }
    }

    void CheckWords()
    {
        for (const TClue& clue : clues_)
            if (clue.Cells.size() > 1 &&
                WordSquares(r_, clue.Cells[0].x, clue.Cells[0].y, clue.Down ? 0 : 1, clue.Down) != clue.Cells)
                report_.Warnings.push_back(clue.Where + ": its cells are not the word the grid makes there");
    }

    void Build()
    {
        LaySquares();
        LayBars();
        for (const TClue& clue : clues_)
            LayBends(clue);
        LayClueSquares();
        LeaveOutUnlabelled();
        FinishImportGrid(r_);
        for (const TClue& clue : clues_)
            if (!clue.HasLocation)
                Define(clue);
        CheckWords();
        r_.PageItems[TitleItem].Text = Text(Member("title"), "the title");
        r_.PageItems[IntroItem].Text = NewLineToCrLf(Text(Member("intro"), "the introduction"));
    }

    const Json& doc_;
    TRindo& r_;
    TExchangeReport& report_;
    int width_ = 0;
    int height_ = 0;
    std::string block_;
    std::string empty_;
    std::vector<TSquare> squares_;
    std::vector<std::string> solution_;
    std::vector<TClue> clues_;
    std::map<int, TPoint> labelled_;
    std::map<std::pair<int, int>, int32_t> blockColors_;
};

} // namespace

bool ReadIpuz(const std::string& bytes, TRindo& r, TExchangeReport& report)
{
    try {
        const Json doc = Parse(bytes);
        auto scratch = std::make_unique<TRindo>();
        scratch->Lexicon = r.Lexicon;
        TIpuzReader(doc, *scratch, report).Read();
        AdoptImport(r, *scratch);
        return true;
    } catch (const TFailure& failure) {
        report.Error = failure.Message;
    } catch (const Json::exception& e) {
        report.Error = std::string("not an ipuz crossword: ") + e.what();
    }
    return false;
}

} // namespace rindo

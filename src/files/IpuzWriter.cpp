// Writing ipuz: one JSON object, keys in the order the format lists them.
#include "files/IpuzFile.h"
#include "files/IpuzNames.h"

#include "base/Cp1250.h"
#include "files/ExchangeText.h"

#include <nlohmann/json.hpp>

#include <set>

namespace rindo {

namespace {

using Json = nlohmann::ordered_json;

// Puzzle text is held as code page 1250; every string written to ipuz passes through here to
// become UTF-8.
std::string Utf8(const std::string& cp1250)
{
    return Cp1250ToUtf8(cp1250);
}

Json Position(TPoint p)
{
    // Positions are one-based and column first, so the square at x 0, y 2 is written as [1, 3].
    return Json::array({p.x + 1, p.y + 1});
}

Json Positions(const std::vector<TPoint>& squares)
{
    Json cells = Json::array();
    for (const TPoint& p : squares)
        cells.push_back(Position(p));
    return cells;
}

std::string Letters(const TNBetu& square)
{
    std::string text(1, square.Letter);
    if (square.Letter2)
        text += square.Letter2;
    return Utf8(text);
}

// What the puzzle holds that ipuz cannot, named once each.
using TDropped = std::set<std::string>;

// Builds a letter square's style object. It stays empty when the square has no circle, corner
// number, colour or thick border, which lets LetterCell write a bare number. A circle number also
// draws the circle.
Json LetterStyle(const TNBetu& square)
{
    Json style = Json::object();
    if (square.Circle || square.CircleNumber)
        style["shapebg"] = "circle";
    Json mark = Json::object();
    if (square.CircleNumber)
        mark[ipuz::CircleNumberCorner] = std::to_string(square.CircleNumber);
    if (square.MarkNumber)
        mark[ipuz::MarkNumberCorner] = std::to_string(square.MarkNumber);
    if (!mark.empty())
        style["mark"] = mark;
    if (square.Color != -1)
        style["color"] = ipuz::ColorText(square.Color);
    std::string bars;
    // Sides are walked from sideTop to sideLeft, and each thick one adds its letter from
    // ipuz::BarSides, so the bar text follows side order.
    for (int side = sideTop; side <= sideLeft; ++side)
        if (square.Borders[side].Style == edgeThick)
            bars += ipuz::BarSides[side];
    if (!bars.empty())
        style["barred"] = bars;
    return style;
}

Json LetterCell(const TNBetu& square, TDropped& dropped)
{
    for (const TBorder& border : square.Borders)
        if (border.Style == edgeDashed)
            dropped.insert("dashed lines");
    // Squares without a positive number are written as 0, the value the document declares under
    // "empty".
    const Json label = square.Number > 0 ? Json(square.Number) : Json(0);
    const Json style = LetterStyle(square);
    const bool given = square.Given && square.Letter != ' ';
    // A square with no style and no given letter is written as its label alone. Otherwise it
    // becomes an object with "cell" plus whichever of "style" and "value" it has.
    if (style.empty() && !given)
        return label;
    Json cell = {{"cell", label}};
    if (!style.empty())
        cell["style"] = style;
    if (given)
        cell["value"] = Letters(square);
    return cell;
}

Json BlockCell(int32_t color)
{
    if (color == -1)
        return ipuz::Block;
    return {{"cell", ipuz::Block}, {"style", {{"color", ipuz::ColorText(color)}}}};
}

// Clue, black and picture squares all become blocks, and hidden black squares and pictures are
// reported as dropped. Any other kind is written as null.
Json PuzzleCell(const TCellSlot& slot, TDropped& dropped)
{
    switch (slot.Kind) {
    case ckLetter:
        return LetterCell(*slot.As<TNBetu>(), dropped);
    case ckClue:
        return BlockCell(slot.As<TClueSquare>()->Color);
    case ckBlack:
        if (slot.As<TBlackSquare>()->Hidden)
            dropped.insert("hidden black squares");
        return ipuz::Block;
    case ckPicture:
    case ckPicturePart:
        dropped.insert("pictures");
        return ipuz::Block;
    default:
        return nullptr;
    }
}

// In the solution grid, empty squares and blank letters are null, any other non-letter square is a
// block, and a letter square is its letter text.
Json SolutionCell(const TCellSlot& slot)
{
    if (slot.Kind == ckEmpty)
        return nullptr;
    const TNBetu* square = slot.As<TNBetu>();
    if (!square)
        return ipuz::Block;
    if (square->Letter == ' ')
        return nullptr;
    return Letters(*square);
}

// Rows run top to bottom and cells left to right. Only the puzzle pass adds to dropped; the
// solution pass never touches it.
Json Grid(const TRindo& r, bool solution, TDropped& dropped)
{
    Json rows = Json::array();
    for (int y = 0; y < r.Height; ++y) {
        Json row = Json::array();
        for (int x = 0; x < r.Width; ++x)
            row.push_back(solution ? SolutionCell(r.Cell(x, y)) : PuzzleCell(r.Cell(x, y), dropped));
        rows.push_back(row);
    }
    return rows;
}

struct TClueLists {
    Json Across = Json::array();
    Json Down = Json::array();
};

// PrintedDefinition strips notes, so a shorter result means something was cut, and that is
// reported. The number is written only when it is positive. The cells come from WordSquares, so a
// bent word keeps its shape.
Json DefinitionClue(const TRindo& r, int x, int y, int direction, const std::string& definition, TDropped& dropped)
{
    const std::string text = PrintedDefinition(definition);
    if (text.size() != definition.size())
        dropped.insert("definition notes after { or |");
    Json clue = Json::object();
    if (const int32_t number = r.Letter(x, y)->Number; number > 0)
        clue["number"] = number;
    clue["clue"] = Utf8(text);
    clue["cells"] = Positions(WordSquares(r, x, y, direction == 0, direction == 1));
    return clue;
}

// A word bends when its first and last squares differ in both column and row. For squares (0,0),
// (1,0), (1,1) the ends (0,0) and (1,1) differ in both, so the word bends. Words of two squares or
// fewer never count.
bool Bends(const TRindo& r, int x, int y, int direction)
{
    const std::vector<TPoint> squares = WordSquares(r, x, y, direction == 0, direction == 1);
    return squares.size() > 2 && squares.front().x != squares.back().x && squares.front().y != squares.back().y;
}

// Numbered words; words left out of the numbering (the Italian type) when
// they have a definition; and words that bend, whose cells keep the bend.
void Definitions(const TRindo& r, TClueLists& lists, TDropped& dropped)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const TNBetu* square = r.Letter(x, y);
            // Squares numbered 0 yield no clues. Negative numbers mark words outside the
            // numbering, which are written only with a definition or a bend.
            if (!square || square->Number == 0)
                continue;
            const bool numbered = square->Number > 0;
            if (square->AcrossStart && (numbered || !square->AcrossDefinition.empty() || Bends(r, x, y, 0)))
                lists.Across.push_back(DefinitionClue(r, x, y, 0, square->AcrossDefinition, dropped));
            if (square->DownStart && (numbered || !square->DownDefinition.empty() || Bends(r, x, y, 1)))
                lists.Down.push_back(DefinitionClue(r, x, y, 1, square->DownDefinition, dropped));
        }
}

// The clue blocks of a clue square: its lines up to each line "-".
std::vector<std::string> ClueBlocks(const std::string& text)
{
    // Starts with one empty block, so text with no "-" line gives a single block and empty text
    // gives one empty block. For the lines a, -, b the result is {a, b}.
    std::vector<std::string> blocks(1);
    const std::string lines = CrLfToNewLine(text);
    size_t start = 0;
    // The <= lets the text after the last newline be read even when it is empty. After that line,
    // start becomes size + 1 and the loop ends.
    while (start <= lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        const std::string line = lines.substr(start, end - start);
        if (line == "-")
            blocks.emplace_back();
        else
            blocks.back() += (blocks.back().empty() ? "" : "\n") + line;
        start = end + 1;
    }
    return blocks;
}

// Each arrow, in bit order, takes the next block of text; blocks left over
// keep only their location.
void ClueSquare(const TRindo& r, int x, int y, TClueLists& lists, TDropped& dropped)
{
    const TClueSquare& square = *r.Cell(x, y).As<TClueSquare>();
    if (square.Arrows)
        dropped.insert("arrow styles");
    const std::vector<std::string> blocks = ClueBlocks(square.Text);
    size_t next = 0;
    // Arrows are tried in the order of ipuz::Arrows. Each set bit takes the next block, or empty
    // text when the blocks have run out. Its word starts at the neighbouring square offset by dx
    // and dy.
    for (const ipuz::TArrow& arrow : ipuz::Arrows) {
        if (!(square.Arrows & arrow.Bit))
            continue;
        const TPoint start{x + arrow.dx, y + arrow.dy};
        Json clue = {{"clue", Utf8(next < blocks.size() ? blocks[next] : std::string())},
                     {"location", Position({x, y})},
                     {"cells", Positions(WordSquares(r, start.x, start.y, arrow.Down ? 0 : 1, arrow.Down))}};
        ++next;
        (arrow.Down ? lists.Down : lists.Across).push_back(clue);
    }
    // Blocks beyond the arrows go to the across list with only the clue square's location and no
    // cells.
    for (; next < blocks.size(); ++next)
        lists.Across.push_back({{"clue", Utf8(blocks[next])}, {"location", Position({x, y})}});
}

void ReportLayout(const TRindo& r, TDropped& dropped)
{
    for (const TPageItem& item : r.PageItems)
        if (item.Page != 0)
            dropped.insert("page layout");
    if (r.StyleName != "Alap" || r.ArrowStyle != BuiltInArrowStyle)
        dropped.insert("arrow styles");
}

} // namespace

// Keys appear in the order they are inserted, because ordered_json keeps insertion order. The
// title and intro come from the one-based page items TitleItem and IntroItem.
std::string WriteIpuz(const TRindo& r, TExchangeReport& report)
{
    TDropped dropped;
    Json ipuzText = Json::object();
    ipuzText["version"] = ipuz::Version;
    ipuzText["kind"] = Json::array({ipuz::CrosswordKind});
    ipuzText["title"] = Utf8(r.PageItems[TitleItem - 1].Text);
    ipuzText["intro"] = Utf8(r.PageItems[IntroItem - 1].Text);
    ipuzText["dimensions"] = {{"width", r.Width}, {"height", r.Height}};
    ipuzText["block"] = ipuz::Block;
    ipuzText["empty"] = 0;
    ipuzText["puzzle"] = Grid(r, false, dropped);
    ipuzText["solution"] = Grid(r, true, dropped);
    TClueLists lists;
    // Definitions runs before the clue squares, so each list starts with the word clues, followed
    // by the clue-square clues in reading order.
    Definitions(r, lists, dropped);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (r.Cell(x, y).Kind == ckClue)
                ClueSquare(r, x, y, lists, dropped);
    ipuzText["clues"] = {{ipuz::AcrossKey, lists.Across}, {ipuz::DownKey, lists.Down}};
    ReportLayout(r, dropped);
    ReportDropped("ipuz", dropped, report);
    return ipuzText.dump(1) + "\n";
}

} // namespace rindo

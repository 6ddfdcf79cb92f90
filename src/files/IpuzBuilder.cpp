// Laying a parsed ipuz into a puzzle: squares, bars, bends, clue squares,
// then the numbering and the definitions.
#include "files/IpuzContent.h"
#include "files/IpuzNames.h"

#include "files/ExchangeText.h"

#include <algorithm>
#include <map>

namespace rindo::ipuz {

namespace {

class TBuilder {
public:
    // Holds references to the content, the puzzle and the report, so all three must outlive the
    // builder.
    TBuilder(const TContent& content, TRindo& r, TExchangeReport& report)
        : c_(content), r_(r), report_(report), width_(content.Width), height_(content.Height)
    {
    }

    void Build()
    {
        // LaySquares runs first: it starts the import at the file's size and records the letters,
        // blocks and labels that the later steps read.
        LaySquares();
        LayBars();
        for (const TClue& clue : c_.Clues)
            LayBends(clue);
        LayClueSquares();
        LeaveOutUnlabelled();
        FinishImportGrid(r_);
        // Clues with a location have already become clue-square texts; only the others are defined
        // by direction.
        for (const TClue& clue : c_.Clues)
            if (!clue.HasLocation)
                Define(clue);
        CheckWords();
        r_.PageItems[TitleItem - 1].Text = c_.Title;
        r_.PageItems[IntroItem - 1].Text = c_.Intro;
    }

private:
    const TSquare& At(TPoint p) const { return c_.At(p); }

    void LaySquares()
    {
        StartImport(r_, width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const TSquare& square = At({x, y});
                // A void square stays empty, while a block only has its colour remembered; a block
                // becomes a clue square only if a clue stands on it.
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
                const std::string& solution = c_.SolutionAt({x, y});
                if (!solution.empty()) {
                    // A solution byte of '\0' is taken as a blank; a second byte fills Letter2,
                    // e.g. "CS" gives 'C' and 'S'.
                    letter.Letter = solution[0] == '\0' ? ' ' : solution[0];
                    letter.Letter2 = solution.size() > 1 ? solution[1] : 0;
                }
                // Given only when the file's value matches a non-empty solution.
                letter.Given = !square.Value.empty() && square.Value == solution;
                letter.Color = square.Color;
                // A square with a circled number shows that number instead of a plain circle.
                letter.Circle = square.Circle && !square.CircleNumber;
                letter.MarkNumber = square.MarkNumber;
                letter.CircleNumber = square.CircleNumber;
                // Keeps the next free markers above the highest read, e.g. mark number 7 leaves
                // NextMarkNumber at least 8.
                r_.NextMarkNumber = std::max(r_.NextMarkNumber, square.MarkNumber + 1);
                r_.NextCircleNumber = std::max(r_.NextCircleNumber, square.CircleNumber + 1);
                // When two squares carry the same label, the later one in row order wins.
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
                    // side runs top, right, bottom, left, the order of both Step and BarSides.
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
        // Fail throws, so a null square never reaches the dereference below.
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
            // Each step must be one square right or one square down; a diagonal or backward step
            // fails.
            if (!((dx == 1 && dy == 0) || (dx == 0 && dy == 1)))
                Fail(clue.Where + ": the cells " + Where(clue.Cells[i - 1]) + " and " + Where(clue.Cells[i]) +
                     " do not follow each other");
            // Steps are only (1,0) or (0,1), so a change in dx is a change of direction, and the
            // turn goes on the square before it: (2,3),(3,3),(3,4) marks (3,3).
            if (i >= 2 && (clue.Cells[i - 1].x - clue.Cells[i - 2].x != dx))
                r_.Letter(clue.Cells[i - 1].x, clue.Cells[i - 1].y)->Turn = 1;
        }
    }

    // Word starts that carry no label stay out of the numbering.
    void LeaveOutUnlabelled()
    {
        // Bend squares and labelled squares keep their numbers; an unlabelled square that starts a
        // word in either direction without also ending it there gets Number -1.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (TNBetu* square = r_.Letter(x, y);
                    square && !square->Turn && At({x, y}).Label == 0 &&
                    ((r_.StartsAcross(x, y) && !r_.EndsAcross(x, y)) || (r_.StartsDown(x, y) && !r_.EndsDown(x, y))))
                    square->Number = -1;
    }

    TPoint DefinitionStart(const TClue& clue) const
    {
        // A clue with cells starts at its first cell; otherwise its number is looked up among the
        // labels, and a number of 0 or less fails.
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
        // A definition placed on a square left out of the numbering switches the puzzle's type
        // from general to Italian.
        if (square.Number == -1 && !clue.Text.empty()) {
            r_.TypeGeneral = 0;
            r_.TypeItalian = 1;
        }
    }

    uint8_t ArrowOf(const TClue& clue) const
    {
        if (clue.Cells.empty())
            return 0;
        // Example: a clue at (4,2) whose across word begins at (5,2) matches dx 1, dy 0 and gives
        // arRight; a clue with no cells returned 0 above.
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
        for (const TClue& clue : c_.Clues) {
            if (!clue.HasLocation)
                continue;
            const TPoint at = clue.Location;
            const auto block = blockColors_.find({at.x, at.y});
            // Only squares remembered as blocks can hold a clue, so letter and void squares fail.
            if (block == blockColors_.end())
                Fail(clue.Where + ": a clue cannot stand on a letter square");
            // The first clue on a block turns it into a clue square with a fresh record and the
            // block's colour; later clues there only add arrow bits.
            if (r_.Cell(at.x, at.y).Kind != ckClue) {
                r_.SetCellKind(at.x, at.y, ckClue);
                *r_.Cell(at.x, at.y).As<TClueSquare>() = {};
                r_.Cell(at.x, at.y).As<TClueSquare>()->Color = block->second;
            }
            const uint8_t bit = ArrowOf(clue);
            r_.Cell(at.x, at.y).As<TClueSquare>()->Arrows |= bit;
            // Clues without an arrow get key 256, above every arrow bit, so they sort last while
            // stable_sort keeps file order among equal keys.
            blocks[{at.x, at.y}].emplace_back(bit ? bit : 256, clue.Text);
        }
        for (auto& [at, texts] : blocks) {
            std::stable_sort(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            // Trailing empty texts are dropped, but one text always remains.
            while (texts.size() > 1 && texts.back().second.empty())
                texts.pop_back();
            std::string text;
            // Texts are joined by a line holding "-": "A" and "B" become "A\r\n-\r\nB" after the
            // CR LF conversion.
            for (size_t i = 0; i < texts.size(); ++i)
                text += (i ? "\n-\n" : "") + texts[i].second;
            r_.Cell(at.first, at.second).As<TClueSquare>()->Text = NewLineToCrLf(text);
        }
    }

    void CheckWords()
    {
        // One-square clues are not checked, and a mismatch only warns.
        for (const TClue& clue : c_.Clues)
            if (clue.Cells.size() > 1 &&
                WordSquares(r_, clue.Cells[0].x, clue.Cells[0].y, clue.Down ? 0 : 1, clue.Down) != clue.Cells)
                report_.Warnings.push_back(clue.Where + ": its cells are not the word the grid makes there");
    }

    const TContent& c_;
    TRindo& r_;
    TExchangeReport& report_;
    const int width_;
    const int height_;
    // Label number to the square that carries it.
    std::map<int, TPoint> labelled_;
    // Block squares by (x, y) with their colour, -1 when the file gave none.
    std::map<std::pair<int, int>, int32_t> blockColors_;
};

} // namespace

void BuildPuzzle(const TContent& content, TRindo& r, TExchangeReport& report)
{
    TBuilder(content, r, report).Build();
}

} // namespace rindo::ipuz

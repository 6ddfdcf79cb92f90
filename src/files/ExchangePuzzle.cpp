/*
 * Holds helpers shared by the ipuz and .puz readers and writers. StartImport prepares an all-black
 * grid, FinishImportGrid sets word starts and numbers after the squares are laid, and AdoptImport
 * deep-copies the finished grid, texts, types and counters into the target puzzle. WordSquares and
 * PrintedDefinition let writers read words and definitions the way the model holds them.
 * ReportDropped turns the set of unsupported features into one warning.
 */
#include "files/ExchangePuzzle.h"

namespace rindo {

void ReportDropped(const char* format, const std::set<std::string>& features, TExchangeReport& report)
{
    if (features.empty())
        return;
    // For features {"circles", "rebus"} and format "ipuz" the warning reads "ipuz cannot hold,
    // left out: circles, rebus", in the set's sorted order.
    std::string text = std::string(format) + " cannot hold, left out:";
    const char* separator = " ";
    for (const std::string& feature : features) {
        text += separator + feature;
        separator = ", ";
    }
    report.Warnings.push_back(text);
}

std::vector<TPoint> WordSquares(const TRindo& r, int x, int y, int dx, int dy)
{
    std::vector<TPoint> squares;
    // The walk stops after at most Width + Height + 1 squares, even when bends lead back into
    // squares already visited.
    while (r.IsLetter(x, y) && squares.size() <= size_t(r.Width + r.Height)) {
        squares.push_back({x, y});
        const TNBetu& square = *r.Letter(x, y);
        // A word that starts on a bend square runs on straight: the bend
        // belongs to the word that arrives there.
        if (square.Turn && squares.size() > 1)
            std::swap(dx, dy);
        // A thick edge behind the square in the current direction ends the word there.
        if ((dy == 1 && square.Borders[sideBottom].Style == edgeThick) ||
            (dx == 1 && square.Borders[sideRight].Style == edgeThick))
            break;
        x += dx;
        y += dy;
    }
    return squares;
}

std::string PrintedDefinition(const std::string& definition)
{
    // The text is cut at the first "{" and then at the first "|": "Capital {Rome}" gives
    // "Capital".
    std::string text = definition.substr(0, definition.find('{'));
    text = text.substr(0, text.find('|'));
    // One trailing blank is dropped only when something was cut, so "word " without a note keeps
    // its blank.
    if (!text.empty() && text.back() == ' ' && text.size() < definition.size())
        text.pop_back();
    return text;
}

void StartImport(TRindo& r, int width, int height)
{
    r.NewPuzzle(width, height);
    // Every square starts black, so the reader only has to lay the squares it reads.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            r.SetCellKind(x, y, ckBlack);
    // PageItems is indexed from 0, while the item constants count from 1.
    r.PageItems[TitleItem - 1].Text.clear();
    r.PageItems[IntroItem - 1].Text.clear();
}

void FinishImportGrid(TRindo& r)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            r.UpdateWordStarts(x, y);
    r.Renumber(-1, -1);
}

void AdoptImport(TRindo& target, const TRindo& imported)
{
    target.FreeCells();
    target.NewPuzzle(imported.Width, imported.Height);
    for (int y = 0; y < imported.Height; ++y)
        for (int x = 0; x < imported.Width; ++x) {
            const TCellSlot& from = imported.Cell(x, y);
            TCellSlot& to = target.Cell(x, y);
            to.Kind = from.Kind;
            // Each cell record is copied, so target owns its own records and imported stays
            // unchanged. A square without data stays null.
            to.Data = from.Data ? std::make_unique<TCellRecord>(*from.Data) : nullptr;
        }
    for (const int item : {TitleItem, IntroItem})
        target.PageItems[item - 1].Text = imported.PageItems[item - 1].Text;
    target.TypeGeneral = imported.TypeGeneral;
    target.TypeItalian = imported.TypeItalian;
    target.NextMarkNumber = imported.NextMarkNumber;
    target.NextCircleNumber = imported.NextCircleNumber;
    // Numbering is redone on the target after the copy, not carried over from imported.
    target.Renumber(-1, -1);
}

} // namespace rindo

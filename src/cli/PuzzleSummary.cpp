// The info command's readable summary: file type, sizes, the main settings, a
// text picture of the grid, the page items and the definition lists.
#include "cli/PuzzleLoading.h"
#include "cli/PuzzleReport.h"

#include "base/Cp1250.h"

#include <string>

namespace rindo::cli {

namespace {

void Line(std::string& out, const std::string& label, const std::string& value)
{
    out += label + ": " + value + "\n";
}

void Line(std::string& out, const std::string& label, int value)
{
    Line(out, label, std::to_string(value));
}

// Two columns per square: its letters, or a mark for the other kinds.
std::string SquarePicture(const TCellSlot& slot)
{
    switch (slot.Kind) {
    case ckLetter: {
        const TNBetu& c = *slot.As<TNBetu>();
        if (c.Letter == ' ')
            return "_ ";
        std::string letters(1, c.Letter);
        letters += c.Letter2 ? c.Letter2 : ' ';
        return Cp1250ToUtf8(letters);
    }
    case ckClue:
        return "[]";
    case ckBlack:
        return "##";
    case ckPicture:
    case ckPicturePart:
        return "PP";
    case ckMargin:
        return "  ";
    default:
        return "..";
    }
}

void Grid(std::string& out, const TRindo& r)
{
    out += "Grid (_ empty letter, [] clue, ## black, PP picture, .. empty):\n";
    for (int y = 0; y < r.Height; ++y) {
        out += "  ";
        for (int x = 0; x < r.Width; ++x)
            out += SquarePicture(r.Cell(x, y));
        out += "\n";
    }
}

void List(std::string& out, const std::string& title, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    out += title + ":\n";
    for (const std::string& line : lines)
        out += "  " + Cp1250ToUtf8(line) + "\n";
}

std::string PuzzleType(const TRindo& r)
{
    std::string types;
    if (r.TypeGeneral)
        types += " general";
    if (r.TypeItalian)
        types += r.ItalianCombined ? " italian(combined)" : " italian";
    if (r.TypeWordList)
        types += " word-list";
    return types.empty() ? "none" : types.substr(1);
}

void PageItems(std::string& out, const TRindo& r)
{
    out += "Page " + std::to_string(r.PageWidth) + " x " + std::to_string(r.PageHeight) + ", items:\n";
    for (size_t i = 0; i < r.PageItems.size(); ++i) {
        const TPageItem& item = r.PageItems[i];
        out += "  " + std::to_string(i + 1) + ": page " + std::to_string(item.Page) + " at (" +
               std::to_string(item.Left) + ", " + std::to_string(item.Top) + ") size " +
               std::to_string(item.Width) + " x " + std::to_string(item.Height) + ", " +
               Cp1250ToUtf8(item.FontName) + " " + std::to_string(item.FontSize) + "pt \"" +
               Cp1250ToUtf8(item.Text) + "\"\n";
    }
}

} // namespace

std::string PuzzleSummary(const TRindo& r, const TPuzzleFileHeader& header)
{
    std::string out;
    Line(out, "File type", FileTypeName(header.Type));
    Line(out, "Size", std::to_string(r.Width) + " x " + std::to_string(r.Height));
    Line(out, "Puzzle type", PuzzleType(r));
    Line(out, "Arrow style", Cp1250ToUtf8(r.StyleName));
    Line(out, "Fonts", Cp1250ToUtf8(r.LetterFont + " / " + r.NumberFont + " / " + r.MarkFont + " / " + r.ClueFont));
    Line(out, "Letter, number, marker size", std::to_string(r.LetterSize) + ", " + std::to_string(r.NumberSize) +
                                                 ", " + std::to_string(r.MarkSize));
    Line(out, "Lines (thin, thick, dashes)", std::to_string(r.ThinLine) + ", " + std::to_string(r.ThickLine) +
                                                 ", " + std::to_string(r.DashCount));
    Line(out, "Clue rows", r.ClueRows);
    Line(out, "Next marker numbers", std::to_string(r.NextMarkNumber) + ", " + std::to_string(r.NextCircleNumber));
    Grid(out, r);
    PageItems(out, r);
    List(out, "Across", r.AcrossList);
    List(out, "Down", r.DownList);
    List(out, "Italian rows", r.ItalianAcross);
    List(out, "Italian columns", r.ItalianDown);
    List(out, "Italian combined", r.ItalianAll);
    List(out, "Word list", r.WordList);
    return out;
}

} // namespace rindo::cli

// The info command's readable summary: file type, sizes, the main settings, a
// text picture of the grid, the page items and the definition lists.
#include "cli/FieldPattern.h"
#include "cli/PuzzleLoading.h"
#include "cli/PuzzleReport.h"

#include "base/Cp1250.h"
#include "model/SettingFields.h"

#include <string>

namespace rindo::cli {

namespace {

// Writes one "label: value" line.
void Line(std::string& out, const std::string& label, const std::string& value)
{
    out += label + ": " + value + "\n";
}

// Summary lines made of settings and marker counters.
const char* const SettingsLines[] = {
    "Arrow style: {StyleName}",
    "Fonts: {LetterFont} / {NumberFont} / {MarkFont} / {ClueFont}",
    "Letter, number, marker size: {LetterSize}, {NumberSize}, {MarkSize}",
    "Lines (thin, thick, dashes): {ThinLine}, {ThickLine}, {DashCount}",
    "Clue rows: {ClueRows}",
    "Next marker numbers: {NextMarkNumber}, {NextCircleNumber}",
};

// Each {Name} in the pattern is filled from the puzzle's setting fields or its marker counter
// fields.
std::string SettingsLine(std::string_view pattern, const TRindo& r)
{
    return FilledPattern(pattern, r, PuzzleSettingFields, MarkerCounterFields) + "\n";
}

// Two columns per square: its letters, or a mark for the other kinds.
std::string SquarePicture(const TCellSlot& slot)
{
    // Every case gives two characters, so the grid rows line up on screen.
    switch (slot.Kind) {
    case ckLetter: {
        // An empty letter square shows as "_ ". Otherwise the square shows its first letter, then
        // its second letter or a space when Letter2 is 0, converted from code page 1250.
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

// Writes one text line per puzzle row, indented by two spaces.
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
    // An empty list prints nothing, not even its title.
    if (lines.empty())
        return;
    out += title + ":\n";
    for (const std::string& line : lines)
        out += "  " + Cp1250ToUtf8(line) + "\n";
}

// Each set type is appended with a leading space, and substr(1) drops the first space. For
// example, general plus combined italian gives "general italian(combined)". When no type is set,
// the result is "none".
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

// Items are numbered from 1 and follow the order of PageItems.
void PageItems(std::string& out, const TRindo& r)
{
    out += FilledPattern("Page {PageWidth} x {PageHeight}, items:\n", r, PageSizeFields);
    for (size_t i = 0; i < r.PageItems.size(); ++i)
        out += "  " + std::to_string(i + 1) + ": " +
               FilledPattern("page {Page} at ({Left}, {Top}) size {Width} x {Height}, {FontName} {FontSize}pt "
                             "\"{Text}\"\n",
                             r.PageItems[i], FieldsOf<TPageItem>);
}

} // namespace

// The sections always come in this order. Only the definition lists are left out when they are
// empty.
std::string PuzzleSummary(const TRindo& r, const TPuzzleFileHeader& header)
{
    std::string out;
    Line(out, "File type", FileTypeName(header.Type));
    out += SettingsLine("Size: {Width} x {Height}", r);
    Line(out, "Puzzle type", PuzzleType(r));
    for (const char* pattern : SettingsLines)
        out += SettingsLine(pattern, r);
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

// The info command's JSON: keys are the field names of the puzzle object, its
// records and page items.
#include "cli/JsonWriter.h"
#include "cli/PuzzleLoading.h"
#include "cli/PuzzleReport.h"

#include "lexicon/GDB.h"
#include "base/Cp1250.h"

#include <variant>

namespace rindo::cli {

namespace {

void Text(JsonWriter& j, std::string_view key, const std::string& cp1250)
{
    j.Field(key, Cp1250ToUtf8(cp1250));
}

// A letter as a one-character string; the byte 0 (no second letter) as "".
void Character(JsonWriter& j, std::string_view key, char c)
{
    Text(j, key, c == 0 ? std::string() : std::string(1, c));
}

void TextList(JsonWriter& j, std::string_view key, const std::vector<std::string>& lines)
{
    j.Key(key);
    j.BeginArray();
    for (const std::string& line : lines)
        j.String(Cp1250ToUtf8(line));
    j.EndArray();
}

void ViewOptions(JsonWriter& j, std::string_view key, const TViewOptions& v)
{
    j.Key(key);
    j.BeginArray();
    for (uint8_t field : {v.ShowColors, v.LineMode, v.GivenOnly, v.NumberMode, v.HideMarkers, v.ConcealBlacks,
                          v.HideArrows, v.HideClues})
        j.Int(field);
    j.EndArray();
}

struct RecordFields {
    JsonWriter& j;

    void operator()(const TNBetu& c) const
    {
        j.Key("Borders");
        j.BeginArray();
        for (const TBorder& b : c.Borders) {
            j.BeginArray();
            j.Int(b.Style);
            j.Int(b.Shown);
            j.EndArray();
        }
        j.EndArray();
        j.Field("Color", c.Color);
        Character(j, "Letter", c.Letter);
        Character(j, "Letter2", c.Letter2);
        j.Field("Given", c.Given);
        Text(j, "FontName", c.FontName);
        j.Field("Reserved", c.Reserved);
        j.Field("Circle", c.Circle);
        j.Field("MarkNumber", c.MarkNumber);
        j.Field("CircleNumber", c.CircleNumber);
        j.Field("Number", c.Number);
        j.Field("NumberShown", c.NumberShown);
        j.Field("AcrossStart", c.AcrossStart);
        Text(j, "AcrossDefinition", c.AcrossDefinition);
        j.Field("DownStart", c.DownStart);
        Text(j, "DownDefinition", c.DownDefinition);
        j.Field("Turn", c.Turn);
    }
    void operator()(const TClueSquare& c) const
    {
        Text(j, "Text", c.Text);
        Text(j, "FontName", c.FontName);
        j.Field("Color", c.Color);
        j.Field("Rows", c.Rows);
        j.Field("Arrows", c.Arrows);
        j.Field("HAlign", c.HAlign);
        j.Field("VAlign", c.VAlign);
    }
    void operator()(const TBlackSquare& c) const { j.Field("Hidden", c.Hidden); }
    void operator()(const TPictureCell& c) const
    {
        Text(j, "FileName", c.FileName);
        j.Field("CellsWide", c.CellsWide);
        j.Field("CellsHigh", c.CellsHigh);
        j.Field("Color", c.Color);
        j.Field("HAlign", c.HAlign);
        j.Field("VAlign", c.VAlign);
        j.Field("FitMode", c.FitMode);
        j.Key("Scale");
        j.Number(c.Scale);
    }
    void operator()(const TPicturePart& c) const
    {
        j.Field("OffsetX", c.OffsetX);
        j.Field("OffsetY", c.OffsetY);
    }
    void operator()(const TMarginCell& c) const { j.Field("Color", c.Color); }
};

void Settings(JsonWriter& j, const TRindo& r)
{
    j.Field("TypeGeneral", r.TypeGeneral);
    j.Field("TypeItalian", r.TypeItalian);
    j.Field("ItalianCombined", r.ItalianCombined);
    j.Field("ItalianAcrossMode", r.ItalianAcrossMode);
    j.Field("ItalianDownMode", r.ItalianDownMode);
    j.Field("RowLabelStyle", r.RowLabelStyle);
    j.Field("ColumnLabelStyle", r.ColumnLabelStyle);
    j.Field("TypeWordList", r.TypeWordList);
    j.Field("WordListSorted", r.WordListSorted);
    j.Field("WordListCapitals", r.WordListCapitals);
    Text(j, "WordListExtra", r.WordListExtra);
    j.Field("CapitalInitial", r.CapitalInitial);
    j.Field("AllCapitals", r.AllCapitals);
    j.Field("FullStop", r.FullStop);
    ViewOptions(j, "SolutionView", r.SolutionView);
    j.Field("Width", r.Width);
    j.Field("Height", r.Height);
    j.Field("BackgroundColor", r.BackgroundColor);
    Text(j, "StyleName", r.StyleName);
    Text(j, "ArrowStyle", r.ArrowStyle);
    j.Field("ThinLine", r.ThinLine);
    j.Field("ThickLine", r.ThickLine);
    j.Field("DashCount", r.DashCount);
    j.Field("BlackColor", r.BlackColor);
    j.Field("LineColor", r.LineColor);
    Text(j, "LetterFont", r.LetterFont);
    j.Field("LetterSize", r.LetterSize);
    j.Field("LetterColor", r.LetterColor);
    Text(j, "NumberFont", r.NumberFont);
    j.Field("NumberSize", r.NumberSize);
    j.Field("NumberColor", r.NumberColor);
    Text(j, "MarkFont", r.MarkFont);
    j.Field("MarkSize", r.MarkSize);
    j.Field("ArrowColor", r.ArrowColor);
    j.Field("MarkColor", r.MarkColor);
    j.Field("CircleColor", r.CircleColor);
    Text(j, "ClueFont", r.ClueFont);
    j.Field("ClueColor", r.ClueColor);
    j.Field("ClueRows", r.ClueRows);
    j.Field("NextMarkNumber", r.NextMarkNumber);
    j.Field("NextCircleNumber", r.NextCircleNumber);
    Text(j, "LexiconWeightsText", r.Lexicon ? r.Lexicon->GetLexiconWeightsText() : std::string());
}

void PageLayout(JsonWriter& j, const TRindo& r)
{
    j.Field("PageWidth", r.PageWidth);
    j.Field("PageHeight", r.PageHeight);
    j.Key("PageItems");
    j.BeginArray();
    for (const TPageItem& item : r.PageItems) {
        j.BeginObject();
        j.Field("Page", item.Page);
        j.Field("Top", item.Top);
        j.Field("Left", item.Left);
        j.Field("Height", item.Height);
        j.Field("Width", item.Width);
        Text(j, "Text", item.Text);
        Text(j, "FontName", item.FontName);
        j.Field("FontSize", item.FontSize);
        j.Field("Alignment", item.Alignment);
        j.Field("Bold", item.Bold);
        j.Field("NewLine", item.NewLine);
        j.EndObject();
    }
    j.EndArray();
}

void Cells(JsonWriter& j, const TRindo& r)
{
    j.Key("Cells");
    j.BeginArray();
    for (int y = 0; y < r.Height; ++y) {
        j.BeginArray();
        for (int x = 0; x < r.Width; ++x) {
            const TCellSlot& slot = r.Cell(x, y);
            j.BeginObject();
            j.Field("Kind", slot.Kind);
            if (slot.Data)
                std::visit(RecordFields{j}, *slot.Data);
            j.EndObject();
        }
        j.EndArray();
    }
    j.EndArray();
}

std::string WithoutLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

} // namespace

std::string PuzzleJson(const TRindo& r, const TPuzzleFileHeader& header)
{
    JsonWriter j;
    j.BeginObject();
    j.Field("FileType", FileTypeName(header.Type));
    Text(j, "Header", WithoutLineEnd(header.Text));
    Settings(j, r);
    PageLayout(j, r);
    Cells(j, r);
    TextList(j, "AcrossList", r.AcrossList);
    TextList(j, "DownList", r.DownList);
    TextList(j, "ItalianAcross", r.ItalianAcross);
    TextList(j, "ItalianDown", r.ItalianDown);
    TextList(j, "ItalianAll", r.ItalianAll);
    TextList(j, "WordList", r.WordList);
    j.EndObject();
    return j.Text() + "\n";
}

} // namespace rindo::cli

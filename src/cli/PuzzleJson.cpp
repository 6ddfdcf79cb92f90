// The info command's JSON: keys are the field names of the puzzle object, its
// records and page items.
#include "cli/JsonFields.h"
#include "cli/JsonWriter.h"
#include "cli/PuzzleLoading.h"
#include "cli/PuzzleReport.h"

#include "base/Cp1250.h"
#include "lexicon/GDB.h"
#include "model/RecordFields.h"
#include "model/SettingFields.h"

#include <variant>

namespace rindo::cli {

namespace {

void TextList(JsonWriter& j, std::string_view key, const std::vector<std::string>& lines)
{
    j.Key(key);
    j.BeginArray();
    for (const std::string& line : lines)
        JsonValue(j, line);
    j.EndArray();
}

void Settings(JsonWriter& j, const TRindo& r)
{
    JsonMembers(j, r, PuzzleSettingFields);
    JsonMembers(j, r, MarkerCounterFields);
    // Stored with the settings, but held by the lexicon engine.
    JsonMember(j, "LexiconWeightsText", r.Lexicon ? r.Lexicon->GetLexiconWeightsText() : std::string());
}

void PageLayout(JsonWriter& j, const TRindo& r)
{
    JsonMembers(j, r, PageSizeFields);
    j.Key("PageItems");
    j.BeginArray();
    for (const TPageItem& item : r.PageItems) {
        j.BeginObject();
        JsonMembers(j, item, FieldsOf<TPageItem>);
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
                std::visit([&]<class Record>(const Record& record) { JsonMembers(j, record, FieldsOf<Record>); },
                           *slot.Data);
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
    JsonMember(j, "Header", WithoutLineEnd(header.Text));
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

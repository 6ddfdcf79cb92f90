// The info command's JSON: keys are the field names of the puzzle object, its
// records and page items.
#include "cli/JsonFields.h"
#include "cli/PuzzleLoading.h"
#include "cli/PuzzleReport.h"

#include "base/Cp1250.h"
#include "lexicon/GDB.h"
#include "model/RecordFields.h"
#include "model/SettingFields.h"

#include <variant>

namespace rindo::cli {

namespace {

// Each line goes through JsonValue, the same way every text field of the object does.
Json TextList(const std::vector<std::string>& lines)
{
    Json list = Json::array();
    for (const std::string& line : lines)
        list.push_back(JsonValue(line));
    return list;
}

// Settings and marker counters are written as top-level keys, not in a nested object.
// LexiconWeightsText is an empty string when the puzzle has no lexicon.
void Settings(Json& j, const TRindo& r)
{
    JsonMembers(j, r, PuzzleSettingFields);
    JsonMembers(j, r, MarkerCounterFields);
    // Stored with the settings, but held by the lexicon engine.
    j["LexiconWeightsText"] = JsonValue(r.Lexicon ? r.Lexicon->GetLexiconWeightsText() : std::string());
}

void PageLayout(Json& j, const TRindo& r)
{
    JsonMembers(j, r, PageSizeFields);
    Json items = Json::array();
    for (const TPageItem& item : r.PageItems) {
        Json object = Json::object();
        JsonMembers(object, item, FieldsOf<TPageItem>);
        items.push_back(object);
    }
    j["PageItems"] = items;
}

// The result is an array of rows with y outermost, so a square is at Cells[y][x]. Every square has
// Kind. When Data is present, std::visit picks the field table of the record's actual type and
// adds its fields.
Json Cells(const TRindo& r)
{
    Json rows = Json::array();
    for (int y = 0; y < r.Height; ++y) {
        Json row = Json::array();
        for (int x = 0; x < r.Width; ++x) {
            const TCellSlot& slot = r.Cell(x, y);
            Json square = {{"Kind", slot.Kind}};
            if (slot.Data)
                std::visit([&]<class Record>(const Record& record) { JsonMembers(square, record, FieldsOf<Record>); },
                           *slot.Data);
            row.push_back(square);
        }
        rows.push_back(row);
    }
    return rows;
}

// Strips every trailing CR and LF, so "text\r\n" becomes "text".
std::string WithoutLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

} // namespace

// j.dump() is called without an indent, so the whole object is one line, and a newline is added
// after it.
std::string PuzzleJson(const TRindo& r, const TPuzzleFileHeader& header)
{
    Json j = Json::object();
    j["FileType"] = FileTypeName(header.Type);
    j["Header"] = JsonValue(WithoutLineEnd(header.Text));
    Settings(j, r);
    PageLayout(j, r);
    j["Cells"] = Cells(r);
    j["AcrossList"] = TextList(r.AcrossList);
    j["DownList"] = TextList(r.DownList);
    j["ItalianAcross"] = TextList(r.ItalianAcross);
    j["ItalianDown"] = TextList(r.ItalianDown);
    j["ItalianAll"] = TextList(r.ItalianAll);
    j["WordList"] = TextList(r.WordList);
    return j.dump() + "\n";
}

} // namespace rindo::cli

// rindo-cli info --json shows every listed field: the settings, the marker
// counters, the page size, each page item and the record of each square kind.
#include "files/PuzzleFile.h"
#include "model/RecordFields.h"
#include "model/Rindo.h"
#include "model/SettingFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliRun.h"

#include <gtest/gtest.h>

using namespace rindo;

namespace {

// Goes through every field of a field list and expects a JSON key equal to the field's name. The
// name is built from its data pointer and size, so it need not end in a null. Where labels each
// failure.
template <class List> void ExpectKeys(const QJsonObject& object, const List& fields, const std::string& where)
{
    ForEachField(fields, [&](const auto& field) {
        const QString key = QString::fromUtf8(field.Name.data(), static_cast<qsizetype>(field.Name.size()));
        EXPECT_TRUE(object.contains(key)) << where << " lacks " << field.Name;
    });
}

// Kind is checked first, so a square compared with the wrong record type shows up as a kind
// mismatch before the key checks for every field of Record.
template <class Record> void ExpectRecordKeys(const QJsonObject& square, TCellKind kind, const std::string& where)
{
    EXPECT_EQ(square["Kind"].toInt(), kind) << where;
    ExpectKeys(square, FieldsOf<Record>, where);
}

// A 4 x 3 puzzle: letter, clue, black and margin squares in the top row, a
// picture two squares wide below.
void SaveEveryKind(const std::string& path)
{
    TRindo r;
    // Squares start as letters. (0, 0) keeps that kind, and the other three top-row squares each
    // get one of the other kinds.
    r.NewPuzzle(4, 3);
    r.SetCellKind(1, 0, ckClue);
    r.SetCellKind(2, 0, ckBlack);
    r.SetCellKind(3, 0, ckMargin);
    r.SetCellKind(0, 1, ckPicture);
    // The picture is two squares wide, so its right neighbour (1, 1) becomes a picture part one
    // square from the picture's origin.
    r.Cell(0, 1).As<TPictureCell>()->CellsWide = 2;
    r.SetCellKind(1, 1, ckPicturePart);
    r.Cell(1, 1).As<TPicturePart>()->OffsetX = 1;
    ASSERT_TRUE(SaveToFile(r, path, ftPuzzle));
}

} // namespace

TEST(CliListedFields, InfoJsonHasAKeyForEveryListedField)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("kinds.kvw");
    SaveEveryKind(file.toStdString());
    // The saved file is read back by the command-line program and parsed as JSON, so the check
    // covers both writing and reading.
    const CliRun run = Cli({"info", file, "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QJsonObject info = QJsonDocument::fromJson(run.Out).object();

    ExpectKeys(info, PuzzleSettingFields, "puzzle");
    ExpectKeys(info, MarkerCounterFields, "puzzle");
    ExpectKeys(info, PageSizeFields, "puzzle");
    const QJsonArray items = info["PageItems"].toArray();
    // Ten page items are expected, and each one must carry every TPageItem field.
    ASSERT_EQ(items.size(), 10);
    for (const QJsonValue& item : items)
        ExpectKeys(item.toObject(), FieldsOf<TPageItem>, "page item");

    const QJsonArray rows = info["Cells"].toArray();
    ASSERT_EQ(rows.size(), 3);
    // Cells holds rows, indexed first by y and then by x.
    const auto square = [&](int x, int y) { return rows[y].toArray()[x].toObject(); };
    ExpectRecordKeys<TNBetu>(square(0, 0), ckLetter, "letter");
    ExpectRecordKeys<TClueSquare>(square(1, 0), ckClue, "clue");
    ExpectRecordKeys<TBlackSquare>(square(2, 0), ckBlack, "black");
    ExpectRecordKeys<TMarginCell>(square(3, 0), ckMargin, "margin");
    ExpectRecordKeys<TPictureCell>(square(0, 1), ckPicture, "picture");
    ExpectRecordKeys<TPicturePart>(square(1, 1), ckPicturePart, "picture part");
}

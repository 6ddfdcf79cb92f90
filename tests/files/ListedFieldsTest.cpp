// Every listed field survives a save and a load. The values are changed
// through the field lists themselves, so a field that joins a list but is not
// written or read back fails here.
#include "PuzzleFileTestSupport.h"

#include "files/PuzzleFile.h"
#include "model/RecordFields.h"
#include "model/Rindo.h"
#include "model/SettingFields.h"

#include <gtest/gtest.h>

#include <string>

using namespace rindo;
using namespace rindo::test;

namespace {

// Gives every value it is handed another one: plus a step of 1 to 7 that
// changes from field to field, small enough to keep grid sizes and picture
// blocks inside a puzzle.
class Changer {
public:
    void operator()(uint8_t& v) { v = static_cast<uint8_t>(v + Step()); }
    void operator()(char& v) { v = static_cast<char>(v + Step()); }
    void operator()(int32_t& v) { v += Step(); }
    void operator()(double& v) { v += Step() / 4.0; }
    void operator()(std::string& v) { v += "\xE1" + std::to_string(Step()); }
    template <class T, size_t N> void operator()(T (&values)[N])
    {
        for (T& value : values)
            (*this)(value);
    }
    template <Described Record> void operator()(Record& record) { Fields(record, FieldsOf<Record>); }

    template <class Owner, class List> void Fields(Owner& object, const List& fields)
    {
        ForEachField(fields, [&](const auto& field) { (*this)(object.*field.Member); });
    }

private:
    int Step() { return 1 + count_++ % 7; }
    int count_ = 0;
};

template <class Record> Record& Put(TRindo& r, int x, int y, TCellKind kind, Changer& change)
{
    r.SetCellKind(x, y, kind);
    Record& record = *r.Cell(x, y).As<Record>();
    change(record);
    return record;
}

bool SaveAndLoad(TRindo& saved, TRindo& loaded, const std::string& path)
{
    if (!SaveToFile(saved, path, ftPuzzle))
        return false;
    loaded.FileName = path;
    return LoadFromFile(loaded);
}

} // namespace

TEST(ListedFields, EverySettingAndPageItemFieldIsStored)
{
    ScratchFolder dir;
    TRindo saved;
    saved.NewPuzzle(3, 3);
    Changer change;
    change.Fields(saved, PuzzleSettingFields);
    change.Fields(saved, MarkerCounterFields);
    change.Fields(saved, PageSizeFields);
    for (TPageItem& item : saved.PageItems)
        change(item);

    TRindo loaded;
    loaded.NewPuzzle(3, 3);
    ASSERT_TRUE(SaveAndLoad(saved, loaded, dir.File("settings.kvw")));
    const auto expectSame = [&](const auto& field) {
        EXPECT_EQ(loaded.*field.Member, saved.*field.Member) << field.Name;
    };
    ForEachField(PuzzleSettingFields, expectSame);
    ForEachField(MarkerCounterFields, expectSame);
    ForEachField(PageSizeFields, expectSame);
    for (size_t i = 0; i < saved.PageItems.size(); ++i)
        ForEachField(FieldsOf<TPageItem>, [&](const auto& field) {
            EXPECT_EQ(loaded.PageItems[i].*field.Member, saved.PageItems[i].*field.Member)
                << "page item " << i + 1 << " " << field.Name;
        });
}

TEST(ListedFields, EveryFieldOfEverySquareKindIsStored)
{
    ScratchFolder dir;
    TRindo saved;
    saved.NewPuzzle(10, 10);
    Changer change;
    Put<TNBetu>(saved, 0, 0, ckLetter, change);
    Put<TClueSquare>(saved, 1, 0, ckClue, change);
    Put<TBlackSquare>(saved, 2, 0, ckBlack, change);
    Put<TMarginCell>(saved, 3, 0, ckMargin, change);
    const TPictureCell& picture = Put<TPictureCell>(saved, 0, 1, ckPicture, change);
    for (int dy = 0; dy < picture.CellsHigh; ++dy)
        for (int dx = 0; dx < picture.CellsWide; ++dx)
            if (dx > 0 || dy > 0) {
                // The block decides the offsets; a load mends any others.
                TPicturePart& part = Put<TPicturePart>(saved, dx, 1 + dy, ckPicturePart, change);
                part.OffsetX = dx;
                part.OffsetY = dy;
            }
    ASSERT_GT(picture.CellsWide, 1);
    ASSERT_GT(picture.CellsHigh, 1);

    TRindo loaded;
    loaded.NewPuzzle(10, 10);
    ASSERT_TRUE(SaveAndLoad(saved, loaded, dir.File("squares.kvw")));
    ExpectSameGrid(loaded, saved);
}

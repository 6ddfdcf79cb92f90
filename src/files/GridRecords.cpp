/*
 * Reads and writes the grid section square by square, handling each record by visiting the cell
 * variant. RecordReader and RecordWriter pass every record through ReadValue and WriteValue,
 * turning picture names between their loaded and stored forms against the puzzle folder. Blanker
 * empties the content that a style file does not carry. Reading clears each slot before it sets a
 * kind and stops at the first byte the input cannot deliver.
 */
#include "files/GridRecords.h"

#include "files/PictureNames.h"
#include "files/StoredValues.h"
#include "model/RecordFields.h"

#include <variant>

namespace rindo {

namespace {

// A style file's clue squares all read this text.
const char* const BlankClueText = "Clue";

// Picture names are stored relative to the puzzle's folder; every other
// field as its plain value.
struct RecordReader {
    TPuzzleInput& in;
    const std::string& folder;

    // The exact TPictureCell overload wins over this template, so only picture records take the
    // folder path.
    template <class Record> void operator()(Record& record) const { ReadValue(in, record); }
    void operator()(TPictureCell& c) const
    {
        ReadValue(in, c);
        // After a failed read the name is left unresolved.
        if (in.Ok())
            c.FileName = LoadedPictureName(c.FileName, folder);
    }
};

struct RecordWriter {
    TPuzzleOutput& out;
    const std::string& folder;

    template <class Record> void operator()(const Record& record) const { WriteValue(out, record); }
    void operator()(const TPictureCell& c) const
    {
        // Works on a copy so the puzzle keeps its loaded name; an empty name is written empty.
        TPictureCell stored = c;
        if (!c.FileName.empty())
            stored.FileName = StoredPictureName(c.FileName, folder);
        WriteValue(out, stored);
    }
};

struct Blanker {
    void operator()(TNBetu& c) const
    {
        c.Letter = ' ';
        c.Letter2 = 0;
        c.Circle = 0;
        c.MarkNumber = 0;
        c.CircleNumber = 0;
        c.AcrossDefinition.clear();
        c.DownDefinition.clear();
    }
    void operator()(TClueSquare& c) const { c.Text = BlankClueText; }
    void operator()(TPictureCell& c) const { c.FileName.clear(); }
    // Records of every other kind go into the style file unchanged.
    void operator()(auto&) const {}
};

} // namespace

TCellRecord BlankedForStyle(const TCellRecord& record)
{
    TCellRecord copy = record;
    std::visit(Blanker{}, copy);
    return copy;
}

void ReadGrid(TPuzzleInput& in, TRindo& r, const std::string& puzzleFolder)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            uint8_t kind = ckEmpty;
            in.Byte(kind);
            // On a failed read, the squares read so far stay replaced and the rest keep their old
            // content.
            if (!in.Ok())
                return;
            if (kind > ckMargin) {
                in.Fail();
                return;
            }
            // A fresh default record: nothing may be copied from the slot's past.
            TCellSlot& slot = r.Cell(x, y);
            slot.Kind = ckEmpty;
            slot.Data.reset();
            if (kind == ckEmpty)
                continue;
            r.SetCellKind(x, y, static_cast<TCellKind>(kind));
            std::visit(RecordReader{in, puzzleFolder}, *slot.Data);
        }
}

void WriteGrid(TPuzzleOutput& out, const TRindo& r, const std::string& puzzleFolder, bool blankContent)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const TCellSlot& slot = r.Cell(x, y);
            out.Byte(slot.Kind);
            // A square without a record is written as its kind byte alone.
            if (!slot.Data)
                continue;
            const RecordWriter writer{out, puzzleFolder};
            if (blankContent)
                std::visit(writer, BlankedForStyle(*slot.Data));
            else
                std::visit(writer, *slot.Data);
        }
}

} // namespace rindo

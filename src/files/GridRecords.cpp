#include "files/GridRecords.h"

#include "files/PictureNames.h"

#include <variant>

namespace rindo {

namespace {

// A style file's clue squares all read this text.
const char* const BlankClueText = "Clue";

struct RecordReader {
    TPuzzleInput& in;
    const std::string& folder;

    void operator()(TNBetu& c) const
    {
        for (TBorder& b : c.Borders) {
            in.Byte(b.Style);
            in.Byte(b.Shown);
        }
        in.Int(c.Color);
        in.Char(c.Letter);
        in.Char(c.Letter2);
        in.Byte(c.Given);
        in.String(c.FontName);
        in.Int(c.Reserved);
        in.Byte(c.Circle);
        in.Int(c.MarkNumber);
        in.Int(c.CircleNumber);
        in.Int(c.Number);
        in.Byte(c.NumberShown);
        in.Byte(c.AcrossStart);
        in.String(c.AcrossDefinition);
        in.Byte(c.DownStart);
        in.String(c.DownDefinition);
        in.Byte(c.Turn);
    }
    void operator()(TClueSquare& c) const
    {
        in.String(c.Text);
        in.String(c.FontName);
        in.Int(c.Color);
        in.Byte(c.Rows);
        in.Byte(c.Arrows);
        in.Byte(c.HAlign);
        in.Byte(c.VAlign);
    }
    void operator()(TBlackSquare& c) const { in.Byte(c.Hidden); }
    void operator()(TPictureCell& c) const
    {
        std::string stored;
        in.String(stored);
        if (in.Ok())
            c.FileName = LoadedPictureName(stored, folder);
        in.Int(c.CellsWide);
        in.Int(c.CellsHigh);
        in.Int(c.Color);
        in.Byte(c.HAlign);
        in.Byte(c.VAlign);
        in.Byte(c.FitMode);
        in.Double(c.Scale);
    }
    void operator()(TPicturePart& c) const
    {
        in.Int(c.OffsetX);
        in.Int(c.OffsetY);
    }
    void operator()(TMarginCell& c) const { in.Int(c.Color); }
};

struct RecordWriter {
    TPuzzleOutput& out;
    const std::string& folder;

    void operator()(const TNBetu& c) const
    {
        for (const TBorder& b : c.Borders) {
            out.Byte(b.Style);
            out.Byte(b.Shown);
        }
        out.Int(c.Color);
        out.Char(c.Letter);
        out.Char(c.Letter2);
        out.Byte(c.Given);
        out.String(c.FontName);
        out.Int(c.Reserved);
        out.Byte(c.Circle);
        out.Int(c.MarkNumber);
        out.Int(c.CircleNumber);
        out.Int(c.Number);
        out.Byte(c.NumberShown);
        out.Byte(c.AcrossStart);
        out.String(c.AcrossDefinition);
        out.Byte(c.DownStart);
        out.String(c.DownDefinition);
        out.Byte(c.Turn);
    }
    void operator()(const TClueSquare& c) const
    {
        out.String(c.Text);
        out.String(c.FontName);
        out.Int(c.Color);
        out.Byte(c.Rows);
        out.Byte(c.Arrows);
        out.Byte(c.HAlign);
        out.Byte(c.VAlign);
    }
    void operator()(const TBlackSquare& c) const { out.Byte(c.Hidden); }
    void operator()(const TPictureCell& c) const
    {
        out.String(c.FileName.empty() ? std::string() : StoredPictureName(c.FileName, folder));
        out.Int(c.CellsWide);
        out.Int(c.CellsHigh);
        out.Int(c.Color);
        out.Byte(c.HAlign);
        out.Byte(c.VAlign);
        out.Byte(c.FitMode);
        out.Double(c.Scale);
    }
    void operator()(const TPicturePart& c) const
    {
        out.Int(c.OffsetX);
        out.Int(c.OffsetY);
    }
    void operator()(const TMarginCell& c) const { out.Int(c.Color); }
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

/*
 * Provides the file-test helpers declared in the header. ScratchFolder is a temporary folder that
 * is removed with its contents on destruction. FileBytes and WriteBytes read and write whole
 * files. RawFile writes a plain header and seed, then seeds its key and scrambles every later
 * value; WriteSettings and WriteSquares use it to lay out a settings block and square records in
 * stored order, with Layout choosing the fields that each format holds. FillEverything builds a 6
 * x 5 puzzle with distinct values in settings, squares and page items, and the ExpectSame
 * functions compare two puzzles one section at a time, so a test can show that exactly one section
 * changed.
 */
#include "PuzzleFileTestSupport.h"

#include "base/LanguageTexts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>

namespace rindo::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the trailing six X characters in place, so the pattern must be a writable
    // buffer; on success it holds the name of the folder that was created.
    std::string pattern = (fs::temp_directory_path() / "rindo-files-XXXXXX").string();
    // ADD_FAILURE records a non-fatal failure and construction continues.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot create a scratch folder";
    // The trailing slash lets File() join names by plain concatenation.
    path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps remove_all from throwing inside a destructor, and a failed
    // removal is dropped silently.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// Reads one byte at a time until EOF. A file that cannot be opened gives an empty vector, the same
// result as an empty file.
std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(f)) != EOF;)
            bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT returns only from this helper, not from the calling test, and it keeps
    // fwrite and fclose from receiving a null stream.
    ASSERT_NE(f, nullptr);
    // Empty input skips fwrite, but the file is still created or truncated to zero length.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The header and seed are written while scrambling is off. The key is seeded only after that, and
// then scrambling is switched on, so every later Byte, Int and Str call is scrambled.
RawFile::RawFile(const std::string& path, const std::string& header, uint32_t seed)
    : file_(std::fopen(path.c_str(), "wb"))
{
    ctx_.scramble = false;
    Str(header);
    Int(static_cast<int32_t>(seed));
    ctx_.key.Seed(seed);
    ctx_.scramble = true;
}

// The stream is closed only here, so the file on disk is complete only once the RawFile has been
// destroyed.
RawFile::~RawFile()
{
    std::fclose(file_);
}

// Writes the eight bytes of the IEEE bit pattern, lowest first. For example, 1.75 is
// 0x3FFC000000000000, which writes six zero bytes, then FC, then 3F.
void RawFile::Double(double v)
{
    const auto bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

// Writes only the fields of the alternative the variant holds, in a fixed order for each kind. An
// alternative not listed here writes nothing, and the kind byte comes from WriteSquares, not from
// this function.
void RawFile::Record(const TCellRecord& record)
{
    // Each side writes its Style byte and then its Shown byte, in the array's side order.
    if (auto* c = std::get_if<TNBetu>(&record)) {
        for (const TBorder& b : c->Borders) {
            Byte(b.Style);
            Byte(b.Shown);
        }
        Int(c->Color);
        // Letters are cast to uint8_t so that high code-page bytes keep their value.
        Byte(static_cast<uint8_t>(c->Letter));
        Byte(static_cast<uint8_t>(c->Letter2));
        Byte(c->Given);
        Str(c->FontName);
        Int(c->Reserved);
        Byte(c->Circle);
        Int(c->MarkNumber);
        Int(c->CircleNumber);
        Int(c->Number);
        Byte(c->NumberShown);
        Byte(c->AcrossStart);
        Str(c->AcrossDefinition);
        Byte(c->DownStart);
        Str(c->DownDefinition);
        Byte(c->Turn);
    } else if (auto* c = std::get_if<TClueSquare>(&record)) {
        Str(c->Text);
        Str(c->FontName);
        Int(c->Color);
        Byte(c->Rows);
        Byte(c->Arrows);
        Byte(c->HAlign);
        Byte(c->VAlign);
    } else if (auto* c = std::get_if<TBlackSquare>(&record)) {
        Byte(c->Hidden);
    } else if (auto* c = std::get_if<TPictureCell>(&record)) {
        Str(c->FileName);
        Int(c->CellsWide);
        Int(c->CellsHigh);
        Int(c->Color);
        Byte(c->HAlign);
        Byte(c->VAlign);
        Byte(c->FitMode);
        Double(c->Scale);
    } else if (auto* c = std::get_if<TPicturePart>(&record)) {
        Int(c->OffsetX);
        Int(c->OffsetY);
    } else if (auto* c = std::get_if<TMarginCell>(&record)) {
        Int(c->Color);
    }
}

// Page item fields in stored order; note that Width comes before Height.
void RawFile::PageItem(const TPageItem& item)
{
    Int(item.Page);
    Int(item.Top);
    Int(item.Left);
    Int(item.Width);
    Int(item.Height);
    Str(item.Text);
    Str(item.FontName);
    Int(item.FontSize);
    Int(item.Alignment);
    Byte(item.Bold);
    Byte(item.NewLine);
}

// Layout decides which fields are written. v20 writes four raw bytes in place of the WordListExtra
// string. v20 and v21 write five throwaway strings where v30 writes StyleName, ArrowStyle and
// Weights. Width and Height are written as given, not derived from the squares.
void WriteSettings(RawFile& f, const StoredSettings& s, Layout layout)
{
    f.Byte(s.TypeGeneral);
    f.Byte(s.TypeItalian);
    f.Byte(s.ItalianCombined);
    f.Int(s.ItalianAcrossMode);
    f.Int(s.ItalianDownMode);
    f.Int(s.RowLabelStyle);
    f.Int(s.ColumnLabelStyle);
    f.Byte(s.TypeWordList);
    f.Byte(s.WordListSorted);
    f.Byte(s.WordListCapitals);
    if (layout == Layout::v20)
        f.Int(0x58585858); // four raw bytes the reader skips
    else
        f.Str(s.WordListExtra);
    f.Byte(s.CapitalInitial);
    f.Byte(s.AllCapitals);
    f.Byte(s.FullStop);
    f.Int(s.Width);
    f.Int(s.Height);
    f.Int(s.BackgroundColor);
    f.Int(s.ThinLine);
    f.Int(s.ThickLine);
    f.Int(s.DashCount);
    if (layout == Layout::v30) {
        f.Str(s.StyleName);
        f.Str(s.ArrowStyle);
        f.Str(s.Weights);
    } else {
        for (int i = 0; i < 5; ++i)
            f.Str("discarded " + std::to_string(i));
    }
    f.Int(s.BlackColor);
    f.Int(s.LineColor);
    f.Str(s.LetterFont);
    f.Int(s.LetterColor);
    f.Int(s.LetterSize);
    f.Str(s.NumberFont);
    f.Int(s.NumberColor);
    f.Int(s.NumberSize);
    f.Str(s.MarkFont);
    f.Int(s.MarkSize);
    f.Int(s.MarkColor);
    f.Int(s.CircleColor);
    f.Int(s.ArrowColor);
    f.Str(s.ClueFont);
    f.Int(s.ClueColor);
    f.Byte(s.ClueRows);
    const TViewOptions& v = s.SolutionView;
    // Eight view flags, one byte each, in this fixed order.
    for (uint8_t b : {v.ShowColors, v.LineMode, v.GivenOnly, v.NumberMode, v.HideMarkers, v.ConcealBlacks,
                      v.HideArrows, v.HideClues})
        f.Byte(b);
}

// A square with no Record writes only its kind byte; the caller supplies the squares row by row.
void WriteSquares(RawFile& f, const std::vector<StoredSquare>& squares)
{
    for (const StoredSquare& s : squares) {
        f.Byte(s.Kind);
        if (s.Record)
            f.Record(*s.Record);
    }
}

namespace {

// Values are distinct across fields (for example sizes 777, 222 and 333), so a reader that swaps
// two fields shows up as a mismatch.
void FillSettings(TRindo& r)
{
    r.TypeGeneral = 0;
    r.TypeItalian = 1;
    r.ItalianCombined = 1;
    r.ItalianAcrossMode = 2;
    r.ItalianDownMode = 1;
    r.RowLabelStyle = 1;
    r.ColumnLabelStyle = 1;
    r.TypeWordList = 1;
    r.WordListSorted = 1;
    r.WordListCapitals = 1;
    r.WordListExtra = "ALMA K\xD6RTE";
    r.CapitalInitial = 0;
    r.AllCapitals = 1;
    r.FullStop = 0;
    r.BackgroundColor = 0xF0E0D0;
    r.ThinLine = 11;
    r.ThickLine = 41;
    r.DashCount = 5;
    r.StyleName = "Saj\xE1t";
    r.ArrowStyle = "[Right]\r\nLINES\r\n 2\r\n 0 0\r\n 10 0\r\nEND";
    r.BlackColor = 0x010203;
    r.LineColor = 0x040506;
    r.LetterFont = "Arial CE";
    r.LetterSize = 777;
    r.LetterColor = 0x070809;
    r.NumberFont = "Courier New";
    r.NumberSize = 222;
    r.NumberColor = 0x0A0B0C;
    r.MarkFont = "Tahoma";
    r.MarkSize = 333;
    r.ArrowColor = 0x0D0E0F;
    r.MarkColor = 0x101112;
    r.CircleColor = 0x131415;
    r.ClueFont = "Verdana";
    r.ClueColor = 0x161718;
    r.ClueRows = 3;
    r.SolutionView = TViewOptions{1, 2, 1, 1, 0, 1, 0, 1};
    // Both next numbers are 2, matching the single MarkNumber 1 and the single CircleNumber 1 that
    // FillGrid places.
    r.NextMarkNumber = 2;
    r.NextCircleNumber = 2;
}

// The slot is cleared to ckEmpty with no data first, so SetCellKind builds a fresh record instead
// of starting from whatever the slot held. std::get throws bad_variant_access if the record it
// builds is not of type Record.
template <class Record> Record& Make(TRindo& r, int x, int y, TCellKind kind)
{
    r.Cell(x, y).Kind = ckEmpty;
    r.Cell(x, y).Data.reset();
    r.SetCellKind(x, y, kind);
    return std::get<Record>(*r.Cell(x, y).Data);
}

// Row 0 holds three letter squares, a clue, a black square and a margin cell at x = 0 to 5. (0, 1)
// is left empty. A 2 x 2 picture block starts at (3, 2), and its other three cells are parts.
void FillGrid(TRindo& r)
{
    TNBetu& full = Make<TNBetu>(r, 0, 0, ckLetter);
    full.Borders[sideTop] = {edgeThick, 1};
    full.Borders[sideRight] = {edgeDashed, 0};
    full.Borders[sideLeft] = {edgeThick, 0};
    full.Color = 0x0000FF;
    full.Letter = '\xC1';
    full.Given = 1;
    full.FontName = "Georgia";
    full.Reserved = 77;
    full.Circle = 1;
    full.Number = 1;
    full.NumberShown = 0;
    full.AcrossStart = 1;
    full.AcrossDefinition = "Els\xF5 sz\xF3|{ELS\xD5}";
    full.DownStart = 1;
    full.DownDefinition = "Lefel\xE9";
    TNBetu& digraph = Make<TNBetu>(r, 1, 0, ckLetter);
    digraph.Letter = 'S';
    digraph.Letter2 = 'Z';
    digraph.MarkNumber = 1;
    TNBetu& bend = Make<TNBetu>(r, 2, 0, ckLetter);
    bend.CircleNumber = 1;
    bend.Turn = 1;
    // The bend square keeps Turn 1 and Number -1; the style-file test expects both to survive
    // blanking.
    bend.Number = -1;

    TClueSquare& clue = Make<TClueSquare>(r, 3, 0, ckClue);
    clue.Text = "Egy\r\n-\r\nKett\xF5";
    clue.FontName = "Arial";
    clue.Color = 0x00FF00;
    clue.Rows = 3;
    clue.Arrows = arRight | arDown;
    clue.HAlign = 0;
    clue.VAlign = 0;
    Make<TBlackSquare>(r, 4, 0, ckBlack).Hidden = 1;
    Make<TMarginCell>(r, 5, 0, ckMargin).Color = 0x123456;
    // Cleared directly instead of through Make, giving a slot of kind ckEmpty with no record.
    r.Cell(0, 1).Kind = ckEmpty;
    r.Cell(0, 1).Data.reset();

    TPictureCell& picture = Make<TPictureCell>(r, 3, 2, ckPicture);
    picture.FileName = "/pictures/k\xE9p.bmp";
    picture.CellsWide = 2;
    picture.CellsHigh = 2;
    picture.Color = 0x0F0F0F;
    picture.HAlign = 0;
    picture.VAlign = 1;
    picture.FitMode = 0;
    picture.Scale = 1.75;
    // Each part stores its offset inside the block from the picture cell at (3, 2): (4, 2) is {1,
    // 0}, (3, 3) is {0, 1} and (4, 3) is {1, 1}.
    Make<TPicturePart>(r, 4, 2, ckPicturePart) = {1, 0};
    Make<TPicturePart>(r, 3, 3, ckPicturePart) = {0, 1};
    Make<TPicturePart>(r, 4, 3, ckPicturePart) = {1, 1};
}

// Each field is a different function of i. For example, item 3 (i = 2) gets Page 2, Top 21, Left
// 42, Height 63, Width 84, FontSize 10, Alignment 2, Bold 0 and NewLine 1.
void FillPageLayout(TRindo& r)
{
    r.PageWidth = 4960;
    r.PageHeight = 7016;
    for (int i = 0; i < 10; ++i) {
        TPageItem& item = r.PageItems[i];
        item.Page = i % 3;
        item.Top = 10 * i + 1;
        item.Left = 20 * i + 2;
        item.Height = 30 * i + 3;
        item.Width = 40 * i + 4;
        item.Text = "Item " + std::to_string(i + 1) + "\r\n\xE1rv\xEDzt\xFBr\xF5";
        item.FontName = "Font " + std::to_string(i + 1);
        item.FontSize = 8 + i;
        item.Alignment = i % 3;
        item.Bold = i % 2;
        item.NewLine = (i + 1) % 2;
    }
}

} // namespace

void FillEverything(TRindo& r)
{
    // NewPuzzle runs first because it sizes the grid that FillGrid writes into, up to x = 5 and y
    // = 3.
    r.NewPuzzle(6, 5);
    FillSettings(r);
    FillGrid(r);
    FillPageLayout(r);
}

void ExpectSameSettings(const TRindo& a, const TRindo& b)
{
    EXPECT_EQ(a.TypeGeneral, b.TypeGeneral);
    EXPECT_EQ(a.TypeItalian, b.TypeItalian);
    EXPECT_EQ(a.ItalianCombined, b.ItalianCombined);
    EXPECT_EQ(a.ItalianAcrossMode, b.ItalianAcrossMode);
    EXPECT_EQ(a.ItalianDownMode, b.ItalianDownMode);
    EXPECT_EQ(a.RowLabelStyle, b.RowLabelStyle);
    EXPECT_EQ(a.ColumnLabelStyle, b.ColumnLabelStyle);
    EXPECT_EQ(a.TypeWordList, b.TypeWordList);
    EXPECT_EQ(a.WordListSorted, b.WordListSorted);
    EXPECT_EQ(a.WordListCapitals, b.WordListCapitals);
    EXPECT_EQ(a.WordListExtra, b.WordListExtra);
    EXPECT_EQ(a.CapitalInitial, b.CapitalInitial);
    EXPECT_EQ(a.AllCapitals, b.AllCapitals);
    EXPECT_EQ(a.FullStop, b.FullStop);
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    EXPECT_EQ(a.BackgroundColor, b.BackgroundColor);
    EXPECT_EQ(a.ThinLine, b.ThinLine);
    EXPECT_EQ(a.ThickLine, b.ThickLine);
    EXPECT_EQ(a.DashCount, b.DashCount);
    EXPECT_EQ(a.StyleName, b.StyleName);
    EXPECT_EQ(a.ArrowStyle, b.ArrowStyle);
    EXPECT_EQ(a.BlackColor, b.BlackColor);
    EXPECT_EQ(a.LineColor, b.LineColor);
    EXPECT_EQ(a.LetterFont, b.LetterFont);
    EXPECT_EQ(a.LetterSize, b.LetterSize);
    EXPECT_EQ(a.LetterColor, b.LetterColor);
    EXPECT_EQ(a.NumberFont, b.NumberFont);
    EXPECT_EQ(a.NumberSize, b.NumberSize);
    EXPECT_EQ(a.NumberColor, b.NumberColor);
    EXPECT_EQ(a.MarkFont, b.MarkFont);
    EXPECT_EQ(a.MarkSize, b.MarkSize);
    EXPECT_EQ(a.ArrowColor, b.ArrowColor);
    EXPECT_EQ(a.MarkColor, b.MarkColor);
    EXPECT_EQ(a.CircleColor, b.CircleColor);
    EXPECT_EQ(a.ClueFont, b.ClueFont);
    EXPECT_EQ(a.ClueColor, b.ClueColor);
    EXPECT_EQ(a.ClueRows, b.ClueRows);
    EXPECT_EQ(a.SolutionView, b.SolutionView);
}

// The size ASSERTs return before the loop, so the loop never reads past the smaller grid. x runs
// from -2 to Width + 1 and y from -2 to Height + 1, so slots outside the grid are compared too.
void ExpectSameGrid(const TRindo& a, const TRindo& b)
{
    ASSERT_EQ(a.Width, b.Width);
    ASSERT_EQ(a.Height, b.Height);
    for (int y = -2; y <= a.Height + 1; ++y)
        for (int x = -2; x <= a.Width + 1; ++x) {
            const TCellSlot& sa = a.Cell(x, y);
            const TCellSlot& sb = b.Cell(x, y);
            // The loop stops at the first slot whose kind or record presence differs, so records
            // of different kinds are never compared.
            ASSERT_EQ(sa.Kind, sb.Kind) << "at " << x << "," << y;
            ASSERT_EQ(bool(sa.Data), bool(sb.Data)) << "at " << x << "," << y;
            if (sa.Data) {
                // Records are compared with the variant's ==, which also requires both sides to
                // hold the same alternative.
                EXPECT_TRUE(*sa.Data == *sb.Data) << "record at " << x << "," << y;
            }
        }
}

void ExpectSamePageLayout(const TRindo& a, const TRindo& b)
{
    EXPECT_EQ(a.PageWidth, b.PageWidth);
    EXPECT_EQ(a.PageHeight, b.PageHeight);
    // Compares all ten page items that FillPageLayout fills.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.PageItems[i], b.PageItems[i]) << "page item " << i + 1;
}

// Texts are numbered 1 to MessageTextCount, so a test can recognise a default text by its number.
void UseNumberedLanguageTexts()
{
    std::vector<std::string> texts;
    for (int n = 1; n <= MessageTextCount; ++n)
        texts.push_back("Text " + std::to_string(n));
    SetLanguageTexts(texts);
}

} // namespace rindo::test

// Helpers for the puzzle file tests: a scratch folder, a writer that lays out
// files field by field through the scramble primitives, and a puzzle that uses
// every square kind and every setting with values other than the defaults.
#pragma once

#include "base/Scramble.h"
#include "model/Edit.h"
#include "model/Rindo.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace rindo::test {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& Path() const { return path_; } // ends with '/'
    std::string File(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// One edit that sets a value and puts it back: the puzzle is unsaved and
// holds what it held.
inline void MakeUnsaved(TRindo& r)
{
    TEdit edit(r);
    const int32_t thin = r.ThinLine;
    edit.Set(&TRindo::ThinLine, thin + 1);
    edit.Set(&TRindo::ThinLine, thin);
}

std::vector<uint8_t> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Writes a file by hand: a plain header string and seed, then scrambled values.
class RawFile {
public:
    RawFile(const std::string& path, const std::string& header, uint32_t seed = 0x1234567);
    ~RawFile();
    void Byte(uint8_t b) { WriteScrambledByte(ctx_, file_, b); }
    void Int(int32_t v) { WriteScrambledInt32(ctx_, file_, v); }
    void Str(const std::string& s) { WriteScrambledString(ctx_, file_, s); }
    void Double(double v);
    void Record(const TCellRecord& record);
    void PageItem(const TPageItem& item);

private:
    std::FILE* file_;
    ScrambleContext ctx_;
};

// The settings block as stored, field by field; sizes hold the stored values.
struct StoredSettings {
    uint8_t TypeGeneral = 0, TypeItalian = 1, ItalianCombined = 1;
    int32_t ItalianAcrossMode = 2, ItalianDownMode = 1, RowLabelStyle = 1, ColumnLabelStyle = 1;
    uint8_t TypeWordList = 1, WordListSorted = 1, WordListCapitals = 1;
    std::string WordListExtra = "EXTRA WORDS";
    uint8_t CapitalInitial = 0, AllCapitals = 1, FullStop = 0;
    int32_t Width = 3, Height = 3;
    int32_t BackgroundColor = 0x102030, ThinLine = 12, ThickLine = 44, DashCount = 7;
    std::string StyleName = "Kedvenc", ArrowStyle = "[Right]\r\nEND", Weights = "1=50\r\n2=20";
    int32_t BlackColor = 0x111111, LineColor = 0x222222;
    std::string LetterFont = "Arial CE";
    int32_t LetterColor = 0x333333, LetterSize = 700;
    std::string NumberFont = "Courier";
    int32_t NumberColor = 0x444444, NumberSize = 300;
    std::string MarkFont = "Tahoma";
    int32_t MarkSize = 150, MarkColor = 0x555555, CircleColor = 0x666666, ArrowColor = 0x777777;
    std::string ClueFont = "Verdana";
    int32_t ClueColor = 0x888888;
    uint8_t ClueRows = 4;
    TViewOptions SolutionView{1, 2, 1, 1, 0, 1, 0, 1};
};

enum class Layout { v20, v21, v30 };
void WriteSettings(RawFile& f, const StoredSettings& s, Layout layout);

struct StoredSquare {
    TCellKind Kind;
    std::optional<TCellRecord> Record;
};
// Kind bytes and records, row by row.
void WriteSquares(RawFile& f, const std::vector<StoredSquare>& squares);

// Puts distinct, non-default values into every setting and every square kind
// of a 6 x 5 puzzle (picture block 2 x 2 at (3, 2)), and into the page layout.
void FillEverything(TRindo& r);
void ExpectSameSettings(const TRindo& a, const TRindo& b);
void ExpectSameGrid(const TRindo& a, const TRindo& b);
void ExpectSamePageLayout(const TRindo& a, const TRindo& b);
// Language texts "Text 1" ... so that default item texts are visible.
void UseNumberedLanguageTexts();

} // namespace rindo::test

#include "files/SettingsBlock.h"

namespace rindo {

namespace {

inline constexpr int32_t MinFileGridSize = 3;
// 2.x blocks kept five strings where 3.0 keeps the style and weights texts.
inline constexpr int LegacyDiscardedStrings = 5;

void ReadPuzzleType(TPuzzleInput& in, TRindo& r, TFileVersion version)
{
    in.Byte(r.TypeGeneral);
    in.Byte(r.TypeItalian);
    in.Byte(r.ItalianCombined);
    in.Int(r.ItalianAcrossMode);
    in.Int(r.ItalianDownMode);
    in.Int(r.RowLabelStyle);
    in.Int(r.ColumnLabelStyle);
    in.Byte(r.TypeWordList);
    in.Byte(r.WordListSorted);
    in.Byte(r.WordListCapitals);
    if (version == TFileVersion::v20) {
        // The 2.0 block held four raw bytes here instead of a string.
        in.Skip(4);
        if (in.Ok())
            r.WordListExtra.clear();
    } else {
        in.String(r.WordListExtra);
    }
    in.Byte(r.CapitalInitial);
    in.Byte(r.AllCapitals);
    in.Byte(r.FullStop);
}

// A size that was not read, or is out of range, leaves an empty grid: the
// grid loop and everything after it must never see a stray value.
void ReadGridSize(TPuzzleInput& in, TRindo& r)
{
    int32_t width = 0;
    int32_t height = 0;
    in.Int(width);
    in.Int(height);
    const bool valid = in.Ok() && width >= MinFileGridSize && width <= MaxPuzzleSize &&
                       height >= MinFileGridSize && height <= MaxPuzzleSize;
    r.Width = valid ? width : 0;
    r.Height = valid ? height : 0;
    if (!valid)
        in.Fail();
}

void ReadStyleTexts(TPuzzleInput& in, TRindo& r, TFileVersion version)
{
    if (version != TFileVersion::v30) {
        std::string ignored;
        for (int i = 0; i < LegacyDiscardedStrings; ++i)
            in.String(ignored);
        return;
    }
    in.String(r.StyleName);
    in.String(r.ArrowStyle);
    std::string weights;
    in.String(weights);
    if (in.Ok() && r.Lexicon)
        r.Lexicon->SetLexiconWeightsText(weights);
}

// Sizes of the 2.x blocks were stored as divisors of the square size.
int32_t LetterSizeFromLegacy(int32_t stored)
{
    return stored == 0 ? 800 : 1000 - 1000 / stored;
}

int32_t FractionSizeFromLegacy(int32_t stored)
{
    return stored == 0 ? 200 : 1000 / stored;
}

void ReadSize(TPuzzleInput& in, int32_t& size, bool legacy, int32_t (*fromLegacy)(int32_t))
{
    int32_t stored = 0;
    in.Int(stored);
    if (in.Ok())
        size = legacy ? fromLegacy(stored) : stored;
}

void ReadViewOptions(TPuzzleInput& in, TViewOptions& v)
{
    for (uint8_t* field : {&v.ShowColors, &v.LineMode, &v.GivenOnly, &v.NumberMode, &v.HideMarkers,
                           &v.ConcealBlacks, &v.HideArrows, &v.HideClues})
        in.Byte(*field);
}

void ReadClueRows(TPuzzleInput& in, TRindo& r)
{
    in.Byte(r.ClueRows);
    // Clue squares divide their height by this count; a zero can only come
    // from a damaged file.
    if (in.Ok() && r.ClueRows == 0) {
        r.ClueRows = 5;
        in.Fail();
    }
}

} // namespace

void ReadSettingsBlock(TPuzzleInput& in, TRindo& r, TFileVersion version)
{
    const bool legacy = version != TFileVersion::v30;
    ReadPuzzleType(in, r, version);
    ReadGridSize(in, r);
    in.Int(r.BackgroundColor);
    in.Int(r.ThinLine);
    in.Int(r.ThickLine);
    in.Int(r.DashCount);
    ReadStyleTexts(in, r, version);
    in.Int(r.BlackColor);
    in.Int(r.LineColor);
    in.String(r.LetterFont);
    in.Int(r.LetterColor);
    ReadSize(in, r.LetterSize, legacy, LetterSizeFromLegacy);
    in.String(r.NumberFont);
    in.Int(r.NumberColor);
    ReadSize(in, r.NumberSize, legacy, FractionSizeFromLegacy);
    in.String(r.MarkFont);
    ReadSize(in, r.MarkSize, legacy, FractionSizeFromLegacy);
    in.Int(r.MarkColor);
    in.Int(r.CircleColor);
    in.Int(r.ArrowColor);
    in.String(r.ClueFont);
    in.Int(r.ClueColor);
    ReadClueRows(in, r);
    ReadViewOptions(in, r.SolutionView);
}

void WriteSettingsBlock(TPuzzleOutput& out, const TRindo& r)
{
    out.Byte(r.TypeGeneral);
    out.Byte(r.TypeItalian);
    out.Byte(r.ItalianCombined);
    out.Int(r.ItalianAcrossMode);
    out.Int(r.ItalianDownMode);
    out.Int(r.RowLabelStyle);
    out.Int(r.ColumnLabelStyle);
    out.Byte(r.TypeWordList);
    out.Byte(r.WordListSorted);
    out.Byte(r.WordListCapitals);
    out.String(r.WordListExtra);
    out.Byte(r.CapitalInitial);
    out.Byte(r.AllCapitals);
    out.Byte(r.FullStop);
    out.Int(r.Width);
    out.Int(r.Height);
    out.Int(r.BackgroundColor);
    out.Int(r.ThinLine);
    out.Int(r.ThickLine);
    out.Int(r.DashCount);
    out.String(r.StyleName);
    out.String(r.ArrowStyle);
    out.String(r.Lexicon ? r.Lexicon->GetLexiconWeightsText() : std::string());
    out.Int(r.BlackColor);
    out.Int(r.LineColor);
    out.String(r.LetterFont);
    out.Int(r.LetterColor);
    out.Int(r.LetterSize);
    out.String(r.NumberFont);
    out.Int(r.NumberColor);
    out.Int(r.NumberSize);
    out.String(r.MarkFont);
    out.Int(r.MarkSize);
    out.Int(r.MarkColor);
    out.Int(r.CircleColor);
    out.Int(r.ArrowColor);
    out.String(r.ClueFont);
    out.Int(r.ClueColor);
    out.Byte(r.ClueRows);
    const TViewOptions& v = r.SolutionView;
    for (uint8_t field : {v.ShowColors, v.LineMode, v.GivenOnly, v.NumberMode, v.HideMarkers, v.ConcealBlacks,
                          v.HideArrows, v.HideClues})
        out.Byte(field);
}

} // namespace rindo

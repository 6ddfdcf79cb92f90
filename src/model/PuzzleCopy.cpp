/*
 * Builds and restores TPuzzleCopy. The stored settings, marker counters and page size are copied
 * through their field lists, followed by the page items, the file name and every slot. The weights
 * text lives in the copy itself, which acts as the lexicon store of its inner puzzle.
 */
#include "model/PuzzleCopy.h"

#include "model/SettingFields.h"

namespace rindo {

namespace {

template <class Fields> void CopyFields(const Fields& fields, const TRindo& from, TRindo& to)
{
    ForEachField(fields, [&](const auto& field) { to.*field.Member = from.*field.Member; });
}

// Every slot, the margin ring included, so that the copy needs no renumbering.
void CopySquares(const TRindo& from, TRindo& to)
{
    to.FreeCells();
    for (int y = MinGridIndex; y <= MaxGridIndex; ++y)
        for (int x = MinGridIndex; x <= MaxGridIndex; ++x) {
            const TCellSlot& source = from.Cell(x, y);
            TCellSlot& target = to.Cell(x, y);
            target.Kind = source.Kind;
            // Each record is duplicated, so the copy shares no square data with its source; empty
            // slots stay empty.
            target.Data = source.Data ? std::make_unique<TCellRecord>(*source.Data) : nullptr;
        }
}

void CopyStored(const TRindo& from, TRindo& to)
{
    CopyFields(PuzzleSettingFields, from, to);
    CopyFields(MarkerCounterFields, from, to);
    CopyFields(PageSizeFields, from, to);
    to.PageItems = from.PageItems;
    to.FileName = from.FileName;
    CopySquares(from, to);
}

} // namespace

TPuzzleCopy::TPuzzleCopy() : Copy(std::make_unique<TRindo>())
{
    // The inner puzzle uses this object as its lexicon engine, so weights text set on that puzzle
    // ends up in Weights.
    Copy->Lexicon = this;
}

TPuzzleCopy::TPuzzleCopy(const TRindo& from) : TPuzzleCopy()
{
    CopyStored(from, *Copy);
    // A source without an engine leaves Weights empty.
    if (from.Lexicon)
        Weights = from.Lexicon->GetLexiconWeightsText();
}

void TPuzzleCopy::CopyTo(TRindo& to) const
{
    CopyStored(*Copy, to);
    // A target without an engine does not receive the weights text.
    if (to.Lexicon)
        to.Lexicon->SetLexiconWeightsText(Weights);
}

} // namespace rindo

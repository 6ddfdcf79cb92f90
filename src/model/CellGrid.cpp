/*
 * Replaces and frees the records held in the grid's slots. ReplaceCell moves a slot's old kind and
 * record into a TCellBefore, then builds the new record, copying the old one when the kind is
 * unchanged and taking shared edges from neighbouring letter squares. SetCellKind lets what it
 * moved out be freed, while BeginChange hands it to the caller.
 */
#include "model/Rindo.h"

#include "base/LanguageTexts.h"

namespace rindo {

namespace {

const TNBetu DefaultLetterSquare{};

// A fresh record of kind, copied from the old record when the kinds agree.
TCellData NewRecord(TCellKind kind, TCellKind oldKind, const TCellRecord* old)
{
    // A record is carried over only when the kind stays the same; any other change starts from the
    // kind's defaults.
    const bool copy = old && kind == oldKind;
    switch (kind) {
    case ckLetter:
        return std::make_unique<TCellRecord>(copy ? std::get<TNBetu>(*old) : DefaultLetterSquare);
    case ckClue: {
        if (copy)
            return std::make_unique<TCellRecord>(std::get<TClueSquare>(*old));
        TClueSquare clue;
        clue.Text = LanguageText(Text::NewClueText);
        return std::make_unique<TCellRecord>(std::move(clue));
    }
    case ckBlack:
        return std::make_unique<TCellRecord>(copy ? std::get<TBlackSquare>(*old) : TBlackSquare{});
    case ckPicture:
        return std::make_unique<TCellRecord>(copy ? std::get<TPictureCell>(*old) : TPictureCell{});
    case ckPicturePart:
        return std::make_unique<TCellRecord>(copy ? std::get<TPicturePart>(*old) : TPicturePart{});
    case ckMargin:
        return std::make_unique<TCellRecord>(copy ? std::get<TMarginCell>(*old) : TMarginCell{});
    // ckEmpty gets no record, matching the null data of an empty slot.
    default:
        return nullptr;
    }
}

} // namespace

// An edge shared with a neighbouring letter square is taken from that neighbour, so both sides
// agree; sides at the grid's border or next to other kinds keep their own edge.
void TRindo::CopySharedEdges(int x, int y, TNBetu& square) const
{
    if (x != 0)
        if (const TNBetu* left = InGrid(x - 1, y) ? Letter(x - 1, y) : nullptr)
            square.Borders[sideLeft] = left->Borders[sideRight];
    if (x != Width - 1)
        if (const TNBetu* right = InGrid(x + 1, y) ? Letter(x + 1, y) : nullptr)
            square.Borders[sideRight] = right->Borders[sideLeft];
    if (y != 0)
        if (const TNBetu* above = InGrid(x, y - 1) ? Letter(x, y - 1) : nullptr)
            square.Borders[sideTop] = above->Borders[sideBottom];
    if (y != Height - 1)
        if (const TNBetu* below = InGrid(x, y + 1) ? Letter(x, y + 1) : nullptr)
            square.Borders[sideBottom] = below->Borders[sideTop];
}

bool TRindo::ReplaceCell(int x, int y, TCellKind kind, TCellBefore& before)
{
    TCellSlot& slot = Cell(x, y);
    before.Kind = slot.Kind;
    // The old record leaves the slot here, so whichever branch follows, before still owns it.
    before.Record = std::move(slot.Data);
    if (kind > ckMargin) {
        // Not a kind of this program: leave an empty square rather than a kind
        // without a record.
        slot.Kind = ckEmpty;
        return false;
    }
    slot.Kind = kind;
    slot.Data = NewRecord(kind, before.Kind, before.Record.get());
    if (kind == ckLetter)
        CopySharedEdges(x, y, std::get<TNBetu>(*slot.Data));
    return true;
}

bool TRindo::SetCellKind(int x, int y, TCellKind kind)
{
    TCellBefore before;
    // before goes out of scope here, freeing the old record.
    return ReplaceCell(x, y, kind, before);
}

TCellBefore TRindo::BeginChange(int x, int y, TCellKind kind)
{
    TCellBefore before;
    // The false result for an unknown kind is dropped; before still holds the old square either
    // way.
    ReplaceCell(x, y, kind, before);
    return before;
}

void TRindo::FreeCellData(TCellKind& kind, TCellData& data)
{
    data.reset();
    kind = ckEmpty;
}

void TRindo::FreeCells()
{
    for (auto& column : Cells)
        for (TCellSlot& slot : column)
            FreeCellData(slot.Kind, slot.Data);
}

} // namespace rindo

// The seven kinds of square and the record each kind carries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace rindo {

enum TCellKind : uint8_t {
    ckEmpty = 0,
    ckLetter = 1,
    ckClue = 2,
    ckBlack = 3,
    ckPicture = 4,
    ckPicturePart = 5,
    ckMargin = 6,
};

// Edge sides, in the order of TNBetu::Borders.
enum TSide : int { sideTop = 0, sideRight = 1, sideBottom = 2, sideLeft = 3 };

// Edge styles.
enum : uint8_t { edgeThin = 0, edgeDashed = 1, edgeThick = 2 };

struct TBorder {
    uint8_t Style = edgeThin;
    uint8_t Shown = 0;
    bool operator==(const TBorder&) const = default;
};

// The letter square.
struct TNBetu {
    TBorder Borders[4] = {};
    int32_t Color = -1;
    char Letter = ' ';
    char Letter2 = 0;
    uint8_t Given = 0;
    std::string FontName;
    int32_t Reserved = -1;
    uint8_t Circle = 0;
    int32_t MarkNumber = 0;
    int32_t CircleNumber = 0;
    int32_t Number = 0;
    uint8_t NumberShown = 1;
    uint8_t AcrossStart = 0;
    std::string AcrossDefinition;
    uint8_t DownStart = 0;
    std::string DownDefinition;
    uint8_t Turn = 0;
    bool operator==(const TNBetu&) const = default;
};

// Arrow bits of TClueSquare::Arrows.
enum : uint8_t {
    arUpRight = 1,
    arRight = 2,
    arDownRight = 4,
    arLeftDown = 8,
    arRightDown = 16,
    arDown = 32,
};

// The clue square carrying clue text inside the grid.
struct TClueSquare {
    std::string Text;
    std::string FontName;
    int32_t Color = -1;
    uint8_t Rows = 0;
    uint8_t Arrows = 0;
    uint8_t HAlign = 1;
    uint8_t VAlign = 1;
    bool operator==(const TClueSquare&) const = default;
};

struct TBlackSquare {
    uint8_t Hidden = 0;
    bool operator==(const TBlackSquare&) const = default;
};

// Top-left square of a picture covering CellsWide x CellsHigh squares.
struct TPictureCell {
    std::string FileName;
    int32_t CellsWide = 1;
    int32_t CellsHigh = 1;
    int32_t Color = -1;
    uint8_t HAlign = 2;
    uint8_t VAlign = 2;
    uint8_t FitMode = 1;
    double Scale = 1.0;
    bool operator==(const TPictureCell&) const = default;
};

// Any other square covered by a picture; the picture's record is at
// (x - OffsetX, y - OffsetY).
struct TPicturePart {
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    bool operator==(const TPicturePart&) const = default;
};

struct TMarginCell {
    int32_t Color = -1;
    bool operator==(const TMarginCell&) const = default;
};

// A square's record; the alternative always matches the slot's kind
// (letter..margin in kind order). Records are values: copying one copies its
// strings, so a copy never shares storage with the original.
using TCellRecord = std::variant<TNBetu, TClueSquare, TBlackSquare, TPictureCell, TPicturePart, TMarginCell>;
using TCellData = std::unique_ptr<TCellRecord>;

// A square's kind and record as they were before a change; RecordChange hands
// them to the undo log.
struct TCellBefore {
    TCellKind Kind = ckEmpty;
    TCellData Record;
};

// One slot of the grid: the kind and the record it owns (null for ckEmpty).
struct TCellSlot {
    TCellKind Kind = ckEmpty;
    TCellData Data;

    template <class Record> Record* As() { return Data ? std::get_if<Record>(Data.get()) : nullptr; }
    template <class Record> const Record* As() const
    {
        return Data ? std::get_if<Record>(Data.get()) : nullptr;
    }
};

} // namespace rindo

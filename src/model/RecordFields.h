// The stored fields of each cell record kind, in file order (which is also
// their order in the structs).
#pragma once

#include "model/CellRecords.h"
#include "model/FieldList.h"

namespace rindo {

// The fields of one border; a letter square holds several of them, indexed by side, in Borders.
template <> struct TStoredFields<TBorder> {
    static constexpr auto List = std::tuple{
        TField{"Style", &TBorder::Style},
        TField{"Shown", &TBorder::Shown},
    };
};

// Readers and writers take the fields in this order, so moving an entry changes the stored layout;
// FieldsOf<TNBetu> names this tuple.
template <> struct TStoredFields<TNBetu> {
    static constexpr auto List = std::tuple{
        TField{"Borders", &TNBetu::Borders},
        TField{"Color", &TNBetu::Color},
        TField{"Letter", &TNBetu::Letter},
        TField{"Letter2", &TNBetu::Letter2},
        TField{"Given", &TNBetu::Given},
        TField{"FontName", &TNBetu::FontName},
        TField{"Reserved", &TNBetu::Reserved},
        TField{"Circle", &TNBetu::Circle},
        TField{"MarkNumber", &TNBetu::MarkNumber},
        TField{"CircleNumber", &TNBetu::CircleNumber},
        TField{"Number", &TNBetu::Number},
        TField{"NumberShown", &TNBetu::NumberShown},
        TField{"AcrossStart", &TNBetu::AcrossStart},
        TField{"AcrossDefinition", &TNBetu::AcrossDefinition},
        TField{"DownStart", &TNBetu::DownStart},
        TField{"DownDefinition", &TNBetu::DownDefinition},
        TField{"Turn", &TNBetu::Turn},
    };
};

// Each list is a static constexpr tuple of TField, typed through the deduction guide, so
// ForEachField unrolls it at compile time with each member's own type.
template <> struct TStoredFields<TClueSquare> {
    static constexpr auto List = std::tuple{
        TField{"Text", &TClueSquare::Text},
        TField{"FontName", &TClueSquare::FontName},
        TField{"Color", &TClueSquare::Color},
        TField{"Rows", &TClueSquare::Rows},
        TField{"Arrows", &TClueSquare::Arrows},
        TField{"HAlign", &TClueSquare::HAlign},
        TField{"VAlign", &TClueSquare::VAlign},
    };
};

// A list with one field is still a tuple, so ForEachField and HasField can walk it like the
// others.
template <> struct TStoredFields<TBlackSquare> {
    static constexpr auto List = std::tuple{TField{"Hidden", &TBlackSquare::Hidden}};
};

// The origin slot of a picture holds its size in cells, while the other slots it covers hold
// TPicturePart records.
template <> struct TStoredFields<TPictureCell> {
    static constexpr auto List = std::tuple{
        TField{"FileName", &TPictureCell::FileName},
        TField{"CellsWide", &TPictureCell::CellsWide},
        TField{"CellsHigh", &TPictureCell::CellsHigh},
        TField{"Color", &TPictureCell::Color},
        TField{"HAlign", &TPictureCell::HAlign},
        TField{"VAlign", &TPictureCell::VAlign},
        TField{"FitMode", &TPictureCell::FitMode},
        TField{"Scale", &TPictureCell::Scale},
    };
};

// The offsets are how far this slot lies from the picture's origin; SetSquareColor subtracts them
// to reach that origin.
template <> struct TStoredFields<TPicturePart> {
    static constexpr auto List = std::tuple{
        TField{"OffsetX", &TPicturePart::OffsetX},
        TField{"OffsetY", &TPicturePart::OffsetY},
    };
};

// Margin slots keep only a colour, which SetSquareColor may change.
template <> struct TStoredFields<TMarginCell> {
    static constexpr auto List = std::tuple{TField{"Color", &TMarginCell::Color}};
};

} // namespace rindo

// The settings of a puzzle that its files store, each listed once in file
// order. The names are the member names, which reports use as keys.
#pragma once

#include "model/FieldList.h"
#include "model/Rindo.h"

namespace rindo {

template <> struct TStoredFields<TViewOptions> {
    static constexpr auto List = std::tuple{
        TField{"ShowColors", &TViewOptions::ShowColors},
        TField{"LineMode", &TViewOptions::LineMode},
        TField{"GivenOnly", &TViewOptions::GivenOnly},
        TField{"NumberMode", &TViewOptions::NumberMode},
        TField{"HideMarkers", &TViewOptions::HideMarkers},
        TField{"ConcealBlacks", &TViewOptions::ConcealBlacks},
        TField{"HideArrows", &TViewOptions::HideArrows},
        TField{"HideClues", &TViewOptions::HideClues},
    };
};

// The settings block at the start of puzzle and style files. Colours come
// before sizes in the font groups, and ArrowColor after the marker colours.
inline constexpr auto PuzzleSettingFields = std::tuple{
    TField{"TypeGeneral", &TRindo::TypeGeneral},
    TField{"TypeItalian", &TRindo::TypeItalian},
    TField{"ItalianCombined", &TRindo::ItalianCombined},
    TField{"ItalianAcrossMode", &TRindo::ItalianAcrossMode},
    TField{"ItalianDownMode", &TRindo::ItalianDownMode},
    TField{"RowLabelStyle", &TRindo::RowLabelStyle},
    TField{"ColumnLabelStyle", &TRindo::ColumnLabelStyle},
    TField{"TypeWordList", &TRindo::TypeWordList},
    TField{"WordListSorted", &TRindo::WordListSorted},
    TField{"WordListCapitals", &TRindo::WordListCapitals},
    TField{"WordListExtra", &TRindo::WordListExtra},
    TField{"CapitalInitial", &TRindo::CapitalInitial},
    TField{"AllCapitals", &TRindo::AllCapitals},
    TField{"FullStop", &TRindo::FullStop},
    TField{"Width", &TRindo::Width},
    TField{"Height", &TRindo::Height},
    TField{"BackgroundColor", &TRindo::BackgroundColor},
    TField{"ThinLine", &TRindo::ThinLine},
    TField{"ThickLine", &TRindo::ThickLine},
    TField{"DashCount", &TRindo::DashCount},
    TField{"StyleName", &TRindo::StyleName},
    TField{"ArrowStyle", &TRindo::ArrowStyle},
    TField{"BlackColor", &TRindo::BlackColor},
    TField{"LineColor", &TRindo::LineColor},
    TField{"LetterFont", &TRindo::LetterFont},
    TField{"LetterColor", &TRindo::LetterColor},
    TField{"LetterSize", &TRindo::LetterSize},
    TField{"NumberFont", &TRindo::NumberFont},
    TField{"NumberColor", &TRindo::NumberColor},
    TField{"NumberSize", &TRindo::NumberSize},
    TField{"MarkFont", &TRindo::MarkFont},
    TField{"MarkSize", &TRindo::MarkSize},
    TField{"MarkColor", &TRindo::MarkColor},
    TField{"CircleColor", &TRindo::CircleColor},
    TField{"ArrowColor", &TRindo::ArrowColor},
    TField{"ClueFont", &TRindo::ClueFont},
    TField{"ClueColor", &TRindo::ClueColor},
    TField{"ClueRows", &TRindo::ClueRows},
    TField{"SolutionView", &TRindo::SolutionView},
};

// Stored after the grid of puzzle and style files.
inline constexpr auto MarkerCounterFields = std::tuple{
    TField{"NextMarkNumber", &TRindo::NextMarkNumber},
    TField{"NextCircleNumber", &TRindo::NextCircleNumber},
};

// The print layout of every file type: the page size, then the page items.
inline constexpr auto PageSizeFields = std::tuple{
    TField{"PageWidth", &TRindo::PageWidth},
    TField{"PageHeight", &TRindo::PageHeight},
};

// Width comes before Height here, unlike in the struct.
template <> struct TStoredFields<TPageItem> {
    static constexpr auto List = std::tuple{
        TField{"Page", &TPageItem::Page},
        TField{"Top", &TPageItem::Top},
        TField{"Left", &TPageItem::Left},
        TField{"Width", &TPageItem::Width},
        TField{"Height", &TPageItem::Height},
        TField{"Text", &TPageItem::Text},
        TField{"FontName", &TPageItem::FontName},
        TField{"FontSize", &TPageItem::FontSize},
        TField{"Alignment", &TPageItem::Alignment},
        TField{"Bold", &TPageItem::Bold},
        TField{"NewLine", &TPageItem::NewLine},
    };
};

} // namespace rindo

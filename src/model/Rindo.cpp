/*
 * Sets up the puzzle object: default print page items, a blank puzzle of a given size, and small
 * queries over the view and label settings. NewPuzzle resets every setting it names, drops both
 * histories, rebuilds the grid as letter squares, resets the margin, works out word starts, and
 * finally marks the state clean. ApplyViewButton copies one of three view presets into View.
 */
#include "model/Rindo.h"

#include "base/LanguageTexts.h"

#include <algorithm>

namespace rindo {

namespace {

const char* const DefaultFont = "Times New Roman CE";

// The default texts of page items 3..10; items 1 and 2 have none.
constexpr Text PageItemTexts[8] = {Text::RowsInOrder, Text::ColumnsInOrder, Text::Definitions,  Text::Across,
                                   Text::Down,        Text::WordList,       Text::DefaultTitle,
                                   Text::DefaultIntroduction};
constexpr int32_t TitleFontSize = 32;

} // namespace

TPageItem DefaultPageItem(int n)
{
    TPageItem item;
    if (n == TitleItem)
        item.FontSize = TitleFontSize;
    // Items 3..10 map to PageItemTexts indices 0..7: item 9 (TitleItem) gets index 6,
    // DefaultTitle, and also FontSize 32 from the branch above. Items 1 and 2 keep an empty text.
    if (n >= 3 && n <= 10)
        item.Text = LanguageText(PageItemTexts[n - 3]);
    return item;
}

TRindo::TRindo() = default;

TRindo::~TRindo() = default;

void TRindo::NewPuzzle(int width, int height)
{
    ThinLine = 10;
    ThickLine = 30;
    DashCount = 3;

    TypeGeneral = 1;
    TypeItalian = 0;
    ItalianCombined = 0;
    ItalianAcrossMode = 0;
    ItalianDownMode = 0;
    TypeWordList = 0;
    WordListSorted = 0;
    WordListCapitals = 0;
    WordListExtra.clear();
    CapitalInitial = 1;
    FullStop = 1;
    AllCapitals = 0;

    SolutionView = DefaultSolutionView;
    PageWidth = -1;
    PageHeight = -1;
    for (int n = 1; n <= 10; ++n)
        PageItems[n - 1] = DefaultPageItem(n);

    // SetCellKind below logs nothing, so the histories stay empty while the grid is rebuilt.
    ClearUndo();
    ClearRedo();

    NextMarkNumber = 1;
    NextCircleNumber = 1;
    ScrollX = 0;
    ScrollY = 0;
    Anchor = {};
    Cursor = {};
    FileName.clear();

    // The margin ring must fit inside the -2..52 slot range.
    Width = std::clamp(width, 1, MaxPuzzleSize);
    Height = std::clamp(height, 1, MaxPuzzleSize);
    BackgroundColor = 16777215;
    DrawEnabled = 1;

    BlackColor = 0;
    LineColor = 0;
    LetterFont = DefaultFont;
    LetterSize = 850;
    LetterColor = 0;
    NumberFont = DefaultFont;
    NumberSize = 250;
    NumberColor = 0;
    MarkFont = DefaultFont;
    MarkSize = 250;
    ArrowColor = 0;
    MarkColor = 0;
    CircleColor = 0;
    ClueFont = DefaultFont;
    ClueColor = 0;
    ClueRows = 5;
    StyleName = "Alap";
    ArrowStyle = BuiltInArrowStyle;

    FreeCells();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            SetCellKind(x, y, ckLetter);
    // Word starts are worked out only after every square and the margin exist, since each square's
    // flags come from its neighbours.
    ResetMargin();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            UpdateWordStarts(x, y);
    // CleanStep becomes UndoCount, which is 0 here, so Modified() reports false for the new
    // puzzle.
    MarkClean();
}

// With colours hidden the caller's fallback is used. Otherwise -1 means the background, so
// ViewColor(-1, x) returns BackgroundColor.
int32_t TRindo::ViewColor(int32_t color, int32_t fallback) const
{
    if (!View.ShowColors)
        return fallback;
    return color == -1 ? BackgroundColor : color;
}

bool TRindo::HasRowLabels() const
{
    // Row labels need an Italian puzzle that is not combined and whose across mode is 1.
    // HasColumnLabels checks the down mode the same way.
    return TypeItalian && !ItalianCombined && ItalianAcrossMode == 1;
}

bool TRindo::HasColumnLabels() const
{
    return TypeItalian && !ItalianCombined && ItalianDownMode == 1;
}

void TRindo::ApplyViewButton(int button)
{
    switch (button) {
    case 0:
        View = FullView;
        break;
    case 1:
        View = PuzzleView;
        break;
    case 2:
        // This is the editable SolutionView field, which NewPuzzle resets to DefaultSolutionView,
        // not the constant itself.
        View = SolutionView;
        break;
    default:
        // Any other button changes neither View nor ViewButton.
        return;
    }
    ViewButton = button;
}

} // namespace rindo

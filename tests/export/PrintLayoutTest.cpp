// The print layout: title lines, text objects set word by word (justified,
// centred, labels on new lines), grids snapped to whole squares, objects
// following the page size.
#include "export/PrintLayout.h"

#include "../render/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace rindo {
namespace {

using test::RecordingCanvas;

// Words as the canvas drew them: text, x, baseline, bold.
struct TDrawn {
    std::string Text;
    int X, Y;
    bool Bold;
    // The defaulted comparison lets whole vectors of drawn words be compared with EXPECT_EQ.
    bool operator==(const TDrawn&) const = default;
};

// Keeps only TextOut calls, in drawing order; the first point is where the word was drawn, and
// at() throws if the call has no point.
std::vector<TDrawn> Drawn(const RecordingCanvas& canvas)
{
    std::vector<TDrawn> words;
    for (const auto& call : canvas.Calls)
        if (call.Op == "TextOut")
            words.push_back({call.Text, call.Points.at(0).x, call.Points.at(0).y, call.Font.Bold});
    return words;
}

// Every character 5 pixels wide, lines 20 pixels apart, ascent 8.
std::vector<TDrawn> Layout(const std::vector<std::string>& entries, int width, int alignment, bool newLine = false,
                           const std::string& suffix = "")
{
    TTextObject o;
    // Points at the caller's vector, which lives until LayoutText returns.
    o.Entries = &entries;
    o.Width = width;
    o.Alignment = alignment;
    o.NewLine = newLine;
    o.FontHeight = 20;
    o.Suffix = suffix;
    RecordingCanvas measure, printer;
    // The measure canvas gives widths and the printer canvas receives the drawing; only the
    // printer's calls are returned.
    LayoutText(o, measure, &printer, nullptr, 1.0);
    return Drawn(printer);
}

TEST(PrintLayout, TitleLinesTurnMarkedPartsIntoLabels)
{
    // '#' splits a title: the first part stands alone and the rest pair up as label|text; "#open"
    // drops the empty first part and leaves "open|", and empty text gives no lines.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Crossword#for#everyone", {"Crossword", "for|everyone"}},
        {"A#B#C#D#E", {"A", "B|C", "D|E"}},
        {"#open", {"open|"}},
        {"plain", {"plain"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(SplitTitleLines(text), lines) << text;
}

TEST(PrintLayout, JustifiedLinesFillTheWidthButTheLastKeepsNormalSpacing)
{
    // Words are 10 px and a blank is 5; "aa bb cc" is 40 and adding dd would make 55 > 45, so the
    // 15 px left over are split into two 7.5 gaps: 0, 17.5 rounded to 18, then 35. The baseline is
    // line top + 8.
    const auto words = Layout({"aa bb cc dd ee ff gg hh"}, 45, 1);
    const std::vector<TDrawn> expected = {
        {"aa", 0, 8, false},  {"bb", 18, 8, false},  {"cc", 35, 8, false},  // gap 7.5
        {"dd", 0, 28, false}, {"ee", 18, 28, false}, {"ff", 35, 28, false},
        {"gg", 0, 48, false}, {"hh", 15, 48, false}, // last line: one blank
    };
    EXPECT_EQ(words, expected);
}

TEST(PrintLayout, CentredLinesAndAWordWiderThanTheObject)
{
    // "ab cd" is 25 px wide; half of the 20 px left is 10, so ab starts at 10 and cd at 25.
    EXPECT_EQ(Layout({"ab cd"}, 45, 2), (std::vector<TDrawn>{{"ab", 10, 8, false}, {"cd", 25, 8, false}}));
    // "verylongword" (60 px) is wider than 30, so it takes a line of its own at x 0 and b moves to
    // the third line.
    const auto words = Layout({"a verylongword b"}, 30, 1);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1], (TDrawn{"verylongword", 0, 28, false})); // alone, past the edge
    EXPECT_EQ(words[2].Y, 48);
}

TEST(PrintLayout, LabelsAreBoldAndStartNewLinesWhenAsked)
{
    const std::vector<std::string> title = SplitTitleLines("A#B#C");
    // Without NewLine the label follows on the same line (A at 0, then a blank, B at 10); with it,
    // B starts the second line at baseline 28.
    EXPECT_EQ(Layout(title, 200, 0, false),
              (std::vector<TDrawn>{{"A", 0, 8, false}, {"B", 10, 8, true}, {"C", 20, 8, false}}));
    EXPECT_EQ(Layout(title, 200, 0, true),
              (std::vector<TDrawn>{{"A", 0, 8, false}, {"B", 0, 28, true}, {"C", 10, 28, false}}));
    // A repeated label gives a dash; entries without a label are joined by one.
    EXPECT_EQ(Layout({"1|ab", "1|cd", "2|ef"}, 200, 0, false, "."),
              (std::vector<TDrawn>{{"1.", 0, 8, true},
                                   {"ab", 15, 8, false},
                                   {"\x96", 30, 8, true},
                                   {"cd", 40, 8, false},
                                   {"2.", 55, 8, true},
                                   {"ef", 70, 8, false}}));
}

TEST(PrintLayout, GridsSnapToWholeSquaresAndObjectsFollowThePage)
{
    TRindo r;
    r.NewPuzzle(15, 10);
    TPageItem grid;
    grid.Width = 300;
    grid.Height = 150;
    // 300 over 15 columns gives 20 px squares, so the width is 15*20 + 1 = 301 and the height
    // follows the same square size: 10*20 + 1 = 201.
    SnapGrid(r, grid);
    EXPECT_EQ(grid.Width, 301);
    EXPECT_EQ(grid.Height, 201);

    r.PageWidth = 1000;
    r.PageHeight = 2000;
    TPageItem& item = r.PageItems[0];
    item.Page = 1;
    item.Top = 100;
    item.Left = 50;
    item.Height = 40;
    item.Width = 30;
    // The page grows from 1000 x 2000 to 2000 x 2000: the horizontal factor 2 makes Left 100 and
    // Width 60, and the vertical factor 1 keeps Top at 100.
    ScaleToPage(r, 2000, 2000);
    EXPECT_EQ(r.PageItems[0].Left, 100);
    EXPECT_EQ(r.PageItems[0].Width, 60);
    EXPECT_EQ(r.PageItems[0].Top, 100);
    EXPECT_EQ(r.PageWidth, 2000);
}

TEST(PrintLayout, ObjectsAreOfferedByTypeAndListAndOnlyUsedPagesPrint)
{
    TRindo r;
    r.NewPuzzle(5, 5);
    r.AcrossList = {"1|x"};
    // Item numbers paired with whether a new 5x5 puzzle whose only filled list is a one-entry
    // across list offers that item.
    const std::pair<int, bool> offered[] = {{1, true}, {2, true}, {3, false}, {5, false}, {6, true},
                                            {7, false}, {8, false}, {9, true}, {10, true}};
    for (const auto& [n, yes] : offered)
        EXPECT_EQ(ItemOffered(r, n), yes) << n;
    r.PageItems[0].Page = 1;
    r.PageItems[6].Page = 2; // the down list, which is empty
    r.PageItems[8].Page = 3;
    // Page 2 holds only an empty list, so it is left out; the used pages come back in ascending
    // order.
    EXPECT_EQ(UsedPages(r), (std::vector<int>{1, 3}));
}

} // namespace
} // namespace rindo

// The arrows of clue squares are kept between the squares a renderer draws:
// after any change that shapes them, a renderer that has drawn before must
// draw what a new one draws.
#include "RenderFixture.h"

#include <functional>
#include <iterator>
#include <tuple>
#include <utility>

namespace rindo::test {
namespace {

// The figures of a drawing, with the pen each was drawn in.
using TFigures = std::vector<std::tuple<std::string, std::vector<TPixelPoint>, TRect, TColor, int>>;

TFigures Figures(const RecordingCanvas& c)
{
    TFigures figures;
    for (const DrawCall& call : c.Calls)
        if (call.Op == "Polygon" || call.Op == "Polyline" || call.Op == "LineTo" || call.Op == "Arc")
            figures.emplace_back(call.Op, call.Points, call.Rect, call.Pen.Color, call.Pen.Width);
    return figures;
}

TEST_F(RenderTest, KeptClueArrowsFollowEveryChangeThatShapesThem)
{
    // Arrows that take the thin and thick line widths as lengths.
    const std::string style = "[Right]\r\nPOLYGON 3 0 -300 0 300 400 0\r\nEND\r\n"
                              "[RightDown]\r\nLINES 2 0 0 %THICK*10 %THIN*10\r\nEND\r\n";
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"style", [&] { rindo.ArrowStyle = style; }},
        {"text", [&] { rindo.Cell(0, 1).As<TClueSquare>()->Text = "A\r\n-\r\nB\r\nC"; }},
        {"rows", [&] { rindo.Cell(0, 1).As<TClueSquare>()->Rows = 2; }},
        {"clue rows", [&] {
             rindo.Cell(0, 1).As<TClueSquare>()->Rows = 0;
             rindo.ClueRows = 4;
         }},
        {"arrows", [&] { rindo.Cell(0, 1).As<TClueSquare>()->Arrows = arRight | arDownRight; }},
        {"colour", [&] { rindo.ArrowColor = RGBColor(200, 0, 0); }},
        {"thin line", [&] {
             rindo.ThinLine = 50;
             renderer.SetCellSize(S);
         }},
        {"thick line", [&] { rindo.ThickLine = 80; }},
        {"square size", [&] { renderer.SetCellSize(S / 2 + 1); }},
        {"offsets", [&] { renderer.OffsetX = 7; }},
    };
    MakeClue(0, 1, "A\r\nB", arRight | arDown | arRightDown);
    const std::pair<int, int> reached[] = {{1, 1}, {0, 2}}; // the squares right of and below the clue
    for (const auto& c : changes) {
        std::vector<TFigures> before;
        for (const auto& [x, y] : reached)
            before.push_back(Figures(Draw(x, y)));
        c.apply();
        bool changed = false;
        for (size_t i = 0; i < std::size(reached); ++i) {
            const auto [x, y] = reached[i];
            const auto kept = Figures(Draw(x, y));
            TRenderer fresh(rindo);
            fresh.SetCellSize(renderer.CellSize);
            fresh.OffsetX = renderer.OffsetX;
            RecordingCanvas canvas;
            fresh.DrawSquare(canvas, x, y, x, y);
            EXPECT_EQ(kept, Figures(canvas)) << "after a change of " << c.change << ", square " << x << "," << y;
            EXPECT_FALSE(kept.empty()) << c.change;
            changed = changed || kept != before[i];
        }
        EXPECT_TRUE(changed) << "the arrows look the same after a change of " << c.change;
    }
}

} // namespace
} // namespace rindo::test

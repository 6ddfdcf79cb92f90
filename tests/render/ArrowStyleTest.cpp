/*
 * Tests the arrow style language in three steps. NormaliseArrowStyle reduces blanks and line ends
 * to single blanks and glues operators to their operands. ArrowStyleProgram joins the base part to
 * the text from the requested section onwards. RunArrowStyle executes that text on a canvas.
 * RecordingCanvas, filtered by Only, checks scaling, offsets, swap and mirror, line widths,
 * colours, arcs, clamping of far points and stopping at the first unusable token. One case also
 * draws into a TWmfCanvas and checks that a metafile comes out.
 */
#include "render/ArrowStyle.h"
#include "render/DrawingLimits.h"
#include "model/Rindo.h"
#include "render/WmfCanvas.h"
#include "FixedMeasurer.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>


namespace rindo {
namespace {

using test::RecordingCanvas;

// At 100 pixels per square a value of v per mille lands on v / 10 pixels.
const TArrowStyleFrame Frame100{100, 0, 0, 1, 10, 30};

TEST(ArrowStyleText, NormalisingGluesOperatorsButKeepsABlankBeforeMinus)
{
    // "100 - 16" keeps its first blank, so it reads as the two values 100 and -16.
    EXPECT_EQ(NormaliseArrowStyle("  LINES\r\n 2\r\n 100 - 16 * 1000 / 100   0 -8\r\n%a=5 \r\n"),
              "LINES 2 100 -16*1000/100 0 -8 %a = 5");
    EXPECT_EQ(NormaliseArrowStyle("1 + 2  +3"), "1+2+3");
    // Lines ended by a bare line feed separate tokens as well.
    EXPECT_EQ(NormaliseArrowStyle("[Right]\nLINES\n2"), "[Right] LINES 2");
}

TEST(ArrowStyleText, ProgramIsTheBasePartFollowedByTheSection)
{
    const std::string style = NormaliseArrowStyle(
        "[Base]\r\nLINEWIDTH %THICK\r\n[End]\r\n[Right]\r\nLINES 2 0 0 10 0\r\nEND\r\n[RightDown]\r\nARC 0 0 1 1 0 0 0 0");
    // The program runs on past END into later sections; only the run's END stops it.
    EXPECT_EQ(ArrowStyleProgram(style, "[Right]"), "LINEWIDTH %THICK LINES 2 0 0 10 0 END [RightDown] ARC 0 0 1 1 0 0 0 0");
    // The [Base] to [End] part is put in front of every section.
    EXPECT_EQ(ArrowStyleProgram(style, "[RightDown]"), "LINEWIDTH %THICK ARC 0 0 1 1 0 0 0 0");
    EXPECT_EQ(ArrowStyleProgram(style, "[Direction]"), "");
    // Without a base part, the program is just the section's text.
    EXPECT_EQ(ArrowStyleProgram(NormaliseArrowStyle("[Right] LINES 2 0 0 1 1"), "[Right]"), "LINES 2 0 0 1 1");
}

TEST(ArrowStyleRun, BuiltInRightArrowInFourDirections)
{
    struct Case {
        bool swap, mirror;
        TPixelPoint lineEnd;
        std::vector<TPixelPoint> head;
    };
    // Mirroring negates x, then swapping exchanges x and y. For example, the head point (16, -8)
    // becomes (-16, -8) and then (-8, -16) in the up case.
    const Case cases[] = {
        {false, false, {16, 0}, {{16, -8}, {16, 8}, {32, 0}}},    // right
        {true, false, {0, 16}, {{-8, 16}, {8, 16}, {0, 32}}},     // down
        {false, true, {-16, 0}, {{-16, -8}, {-16, 8}, {-32, 0}}}, // left
        {true, true, {0, -16}, {{-8, -16}, {8, -16}, {0, -32}}},  // up
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.Pen.Color = RGBColor(0, 0, 200);
        RunArrowStyle(canvas, Frame100, 0, 0, BuiltInArrowStyle, "[Right]", c.swap, c.mirror);
        const auto lines = canvas.Only("LineTo");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Points[0], (TPixelPoint{0, 0}));
        EXPECT_EQ(lines[0].Points[1], c.lineEnd);
        const auto heads = canvas.Only("Polygon");
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].Points, c.head);
        // The head is filled in the pen colour; the next section is never reached.
        EXPECT_EQ(heads[0].Brush.Color, RGBColor(0, 0, 200));
        EXPECT_FALSE(heads[0].Brush.Clear);
        EXPECT_EQ(canvas.Calls.size(), 2u);
    }
}

TEST(ArrowStyleRun, PointsAreScaledWithTruncationAndMovedByOriginAndOffsets)
{
    RecordingCanvas canvas;
    // 32 pixels per square. The offsets 8 and 4 are added after scaling, together with the origin
    // (100, 200).
    const TArrowStyleFrame frame{32, 8, 4, 1, 10, 30};
    RunArrowStyle(canvas, frame, 100, 200, BuiltInArrowStyle, "[RightDown]", false, false);
    const auto lines = canvas.Only("LineTo");
    ASSERT_EQ(lines.size(), 2u);
    // 330 per mille of 32 pixels is 10.56, truncated to 10; 120 gives 3.84 -> 3.
    EXPECT_EQ(lines[0].Points[0], (TPixelPoint{108, 204}));
    EXPECT_EQ(lines[0].Points[1], (TPixelPoint{118, 204}));
    EXPECT_EQ(lines[1].Points[1], (TPixelPoint{118, 207}));
}

TEST(ArrowStyleRun, LineWidthComesFromVariablesAndTheBasePart)
{
    struct Case {
        const char* style;
        int width;
    };
    // Widths are per mille of 100 pixels. %half = 500 gives 50; 0 is raised to 1; %THICK is 30 and
    // gives 3; %THIN is 10, so doubled it gives 2; a huge width is capped at the square.
    const Case cases[] = {
        {"[Right] %half=500 LINEWIDTH %half LINES 2 0 0 10 0", 50},
        {"[Right] LINEWIDTH 0 LINES 2 0 0 10 0", 1},
        {"[Base] LINEWIDTH %THICK [End] [Right] LINES 2 0 0 10 0", 3},
        {"[Base] LINEWIDTH %THIN*2 [End] [Right] LINES 2 0 0 10 0", 2},
        {"[Right] LINES 2 0 0 10 0", 1}, // the thin width of the frame
        {"[Right] LINEWIDTH 2147483647 LINES 2 0 0 10 0", 100}, // at most the square
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        // The starting width of 7 shows that the run sets its own width rather than keeping the
        // canvas's.
        canvas.Pen.Width = 7;
        RunArrowStyle(canvas, Frame100, 0, 0, c.style, "[Right]", false, false);
        const auto lines = canvas.Only("LineTo");
        ASSERT_EQ(lines.size(), 1u) << c.style;
        EXPECT_EQ(lines[0].Pen.Width, c.width) << c.style;
    }
}

// A style from a file drawn at a large square size: coordinates far off stop
// ten squares from the origin, mirrored or not, and a metafile still takes them.
TEST(ArrowStyleRun, FarCoordinatesStopTenSquaresAway)
{
    const TArrowStyleFrame frame{2000, 0, 0, 1, 10, 30};
    // 1073741824 per mille of 2000 pixels is 2^31 pixels, beyond the range of int.
    const char* style = "[Right] LINES 2 0 0 1073741824 0"; // 2^31 pixels
    for (const bool mirror : {false, true}) {
        RecordingCanvas canvas;
        RunArrowStyle(canvas, frame, 0, 0, style, "[Right]", false, mirror);
        const auto lines = canvas.Only("LineTo");
        ASSERT_EQ(lines.size(), 1u);
        // The end is clamped to MaxArrowReach per mille of 2000 pixels, negated when mirrored.
        EXPECT_EQ(lines[0].Points[1].x, (mirror ? -1 : 1) * MaxArrowReach * 2000 / 1000);

        const test::FixedMeasurer measurer;
        TWmfCanvas wmf(100, 100, measurer);
        RunArrowStyle(wmf, frame, 50, 50, style, "[Right]", false, mirror);
        EXPECT_FALSE(wmf.Finish().empty());
    }
}

TEST(ArrowStyleRun, ColoursArcsAndClosedOutlines)
{
    RecordingCanvas canvas;
    RunArrowStyle(canvas, Frame100, 0, 0,
                  "[Marker] PENCOLOR 255 0 0 BRUSHCOLOR 0 0 255 POLYLINE 3 0 0 100 0 0 100 POLYGON 3 0 0 1 0 0 1 "
                  "ARC 100 100 900 900 1000 500 0 500",
                  "[Marker]", false, false);
    // The three given points, scaled to tenths, come back with the first point appended to close
    // the outline.
    const auto outline = canvas.Only("Polyline");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].Points, (std::vector<TPixelPoint>{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
    EXPECT_EQ(outline[0].Pen.Color, RGBColor(255, 0, 0));
    const auto filled = canvas.Only("Polygon");
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].Brush.Color, RGBColor(0, 0, 255));
    const auto arcs = canvas.Only("Arc");
    ASSERT_EQ(arcs.size(), 1u);
    // Bounds 100 to 900 per mille become 10 to 90 pixels.
    EXPECT_EQ(arcs[0].Rect, (TRect{10, 10, 90, 90}));
    // Without a transform the arc runs from the fourth point to the third.
    EXPECT_EQ(arcs[0].Points, (std::vector<TPixelPoint>{{0, 50}, {100, 50}}));

    RecordingCanvas mirrored;
    RunArrowStyle(mirrored, Frame100, 0, 0, "[Marker] ARC 100 100 900 900 1000 500 0 500", "[Marker]", false, true);
    const auto flipped = mirrored.Only("Arc");
    ASSERT_EQ(flipped.size(), 1u);
    // Mirroring turns 10..90 into -90..-10. The arc now runs from the mirrored third point to the
    // mirrored fourth, because a reflection reverses its turning direction.
    EXPECT_EQ(flipped[0].Rect, (TRect{-90, 10, -10, 90}));
    EXPECT_EQ(flipped[0].Points, (std::vector<TPixelPoint>{{-100, 50}, {0, 50}}));
}

TEST(ArrowStyleRun, StopsAtTheFirstTokenItCannotUse)
{
    struct Case {
        const char* program;
        size_t calls;
    };
    // Each case gives a program and the number of LineTo and Polygon calls it should make. A point
    // count that the following values do not fill, or a count of 0 or 1, draws nothing.
    const Case cases[] = {
        {"[Right] LINES 2 0 0 10 0 LINES 2 0 0 5x 0 LINES 2 0 0 20 0", 1}, // a bad expression
        {"[Right] LINES 2 0 0 10 0 %a 5 LINES 2 0 0 20 0", 1},             // assignment without "="
        {"[Right] LINES 2 0 0 10 0 [End] LINES 2 0 0 20 0", 1},
        {"[Right] LINES 2 0 0 10 0 FOO LINES 2 0 0 20 0", 1},
        {"[Right] LINES 3 0 0 10 0", 0}, // the last point is missing
        {"[Right] LINES 1 5 5 LINES 0 POLYGON 0", 0},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        RunArrowStyle(canvas, Frame100, 0, 0, c.program, "[Right]", false, false);
        EXPECT_EQ(canvas.Only("LineTo").size() + canvas.Only("Polygon").size(), c.calls) << c.program;
    }
}

} // namespace
} // namespace rindo

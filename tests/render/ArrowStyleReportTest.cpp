// What a style run reports (where a faulty program stopped, with its line) and
// the bound that keeps hostile programs from holding up or flooding drawing.
#include "render/ArrowStyle.h"
#include "render/DrawingLimits.h"
#include "RecordingCanvas.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace rindo {
namespace {

using test::RecordingCanvas;

// 100 pixels per square, so a value of v per mille lands on v / 10 pixels.
const TArrowStyleFrame Frame100{100, 0, 0, 1, 10, 30};

std::string Fixture(const std::string& name)
{
    std::ifstream in(buildpaths::SourceDir() + "/tests/render/fixtures/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ArrowStyleReport, FaultyProgramsStopWhereTheyFailWithTheirLine)
{
    struct Case {
        const char* fixture;
        TArrowStop stop;
        const char* token;
        int line;
        int figures;
    };
    const Case cases[] = {
        {"unknown-command.KST", TArrowStop::Unknown, "FLY", 7, 2},
        {"bad-expression.KST", TArrowStop::BadExpression, "?", 6, 1},
        {"draws-nothing.KST", TArrowStop::End, "END", 3, 0},
        {"huge-sizes.KST", TArrowStop::WorkBound, "2000000000", 5, 2},
    };
    // Each case gives the stop kind, the token and line where the run stopped, and the figures
    // drawn before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        RecordingCanvas canvas;
        // The zeros are the origin; the two false flags leave the arrow unswapped and unmirrored.
        const TArrowRun run = RunArrowStyle(canvas, Frame100, 0, 0, Fixture(c.fixture), "[Right]", false, false);
        EXPECT_EQ(run.Stop, c.stop);
        EXPECT_EQ(run.Token, c.token);
        EXPECT_EQ(run.Line, c.line);
        EXPECT_EQ(run.Figures, c.figures);
    }
}

TEST(ArrowStyleReport, NormalEndsAndAMissingSection)
{
    RecordingCanvas canvas;
    const std::string style = "[Right]\r\nLINES 2 0 0 10 0\r\nEND\r\n[Marker]\r\nARC 0 0 9 9 0 0 0 0";
    // END ends [Right] normally. [Marker] runs to the end of the text instead, and reports
    // Finished.
    EXPECT_FALSE(RunArrowStyle(canvas, Frame100, 0, 0, style, "[Right]", false, false).Failed());
    const TArrowRun last = RunArrowStyle(canvas, Frame100, 0, 0, style, "[Marker]", false, false);
    EXPECT_EQ(last.Stop, TArrowStop::Finished);
    EXPECT_EQ(last.Figures, 1);
    // Asking for a section the style lacks counts as a failure.
    const TArrowRun missing = RunArrowStyle(canvas, Frame100, 0, 0, style, "[Direction]", false, false);
    EXPECT_EQ(missing.Stop, TArrowStop::MissingSection);
    EXPECT_TRUE(missing.Failed());
}

TEST(ArrowStyleReport, HugeSizesStayWithinReachOfTheOrigin)
{
    RecordingCanvas canvas;
    RunArrowStyle(canvas, Frame100, 500, 500, Fixture("huge-sizes.KST"), "[Right]", false, false);
    ASSERT_GE(canvas.Calls.size(), 2u);
    // MaxArrowReach is per mille of a square, so at 100 pixels per square it is MaxArrowReach / 10
    // pixels.
    const int reach = MaxArrowReach * 100 / 1000; // pixels at 100 per square
    for (const auto& call : canvas.Calls) {
        EXPECT_LE(call.Pen.Width, 100) << call.Op; // at most a square wide
        for (const TPixelPoint& p : call.Points) {
            EXPECT_LE(std::abs(p.x - 500), reach) << call.Op;
            EXPECT_LE(std::abs(p.y - 500), reach) << call.Op;
        }
        if (call.Op == "Arc") {
            // An arc with huge bounds is clamped to the square of side 2 × reach centred on the
            // origin (500, 500).
            EXPECT_EQ(call.Rect, (TRect{500 - reach, 500 - reach, 500 + reach, 500 + reach}));
        }
    }
}

TEST(ArrowStyleReport, ALongProgramIsCutAtTheWorkBound)
{
    std::string style = "[Right]\r\n";
    // Three times MaxArrowWork lines is far more than the work bound lets run.
    for (int i = 0; i < 3 * MaxArrowWork; ++i)
        style += "LINES 2 0 0 10 10\r\n";
    RecordingCanvas canvas;
    const TArrowRun run = RunArrowStyle(canvas, Frame100, 0, 0, style, "[Right]", false, false);
    EXPECT_EQ(run.Stop, TArrowStop::WorkBound);
    // Each figure costs its command and its two points.
    EXPECT_EQ(run.Figures, MaxArrowWork / 3);
    EXPECT_EQ(int(canvas.Calls.size()), MaxArrowWork / 3);
    EXPECT_EQ(run.Line, MaxArrowWork / 3 + 2);
}

} // namespace
} // namespace rindo

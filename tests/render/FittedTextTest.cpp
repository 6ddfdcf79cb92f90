// Fitting text into its box: the height a text is drawn at, worked out once
// per face, text and room and then kept by the canvas.
#include "RecordingCanvas.h"
#include "render/FittedText.h"

#include <gtest/gtest.h>

namespace rindo::test {
namespace {

// Each character is half the font's height wide, rounded up (a third in the
// face "Narrow"), a pixel more in bold; counts its measurements.
class MeasuringCanvas : public RecordingCanvas {
public:
    TSize TextExtent(const std::string& text) override
    {
        ++Measured;
        const int character = (Font.Name == "Narrow" ? (Font.Height + 2) / 3 : (Font.Height + 1) / 2) + Font.Bold;
        return {int(text.size()) * character, Font.Height};
    }
    int Measured = 0;
};

TEST(FittedText, TextIsDrawnAtTheLargestHeightThatFitsItsRoomWorkedOutOnce)
{
    const struct {
        const char* face;
        int height;
        bool bold;
        const char* text;
        int room;
        int drawnAt;
    } cases[] = {
        {"Arial", 40, false, "ABCD", 100, 40}, // fits: the font's own height
        {"Arial", 40, false, "ABCD", 60, 30},  // 80 wide shrinks to 60
        {"Arial", 40, false, "ABCD", 58, 28},  // the first guess is still too wide
        {"Arial", 40, false, "ABCD", 0, 40},   // no room at all: left as it is
        {"Arial", 20, false, "ABCD", 30, 14},
        {"Arial", 40, false, "ABCDEFGH", 60, 14},
        {"Arial", 40, true, "ABCD", 60, 28},
        {"Narrow", 40, false, "ABCD", 60, 40},
    };
    MeasuringCanvas canvas;
    // Twice round: the second time every answer comes from what the canvas kept.
    for (const int round : {1, 2}) {
        for (const auto& c : cases) {
            canvas.Calls.clear();
            canvas.Font = {c.face, c.height, clBlack, c.bold, 0};
            const int measured = canvas.Measured;
            TextOutWithin(canvas, 50, 60, c.text, c.room);
            ASSERT_EQ(canvas.Calls.size(), 1u);
            EXPECT_EQ(canvas.Calls[0].Font.Height, c.drawnAt) << c.face << " " << c.text << " " << c.room;
            EXPECT_EQ(canvas.Calls[0].Points[0], (TPixelPoint{50, 60}));
            EXPECT_EQ(canvas.Font.Height, c.height) << "the font is left as it was";
            if (round == 2) {
                EXPECT_EQ(canvas.Measured, measured) << c.face << " " << c.text << " " << c.room << " measured again";
            }
        }
    }
}

} // namespace
} // namespace rindo::test

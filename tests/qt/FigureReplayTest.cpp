// A clue square's arrows are recorded once and replayed, moved, into each
// square they reach: every square must get the pixels and the ink boxes that
// running the arrow program inside it gives.
#include "model/Rindo.h"
#include "qt/QtCanvas.h"
#include "render/ArrowStyle.h"
#include "render/FigureRecording.h"
#include "render/InkBoxCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace rindo {
namespace {

// Every kind of figure, a wide pen among them, and an arc that leaves the square.
const char* const Figures = "[Figures]\r\n"
                            "POLYLINE 3 0 0 300 100 100 300\r\n"
                            "LINEWIDTH 90\r\n"
                            "LINES 2 -200 0 0 200\r\n"
                            "ARC -400 -100 200 500 0 -100 200 200\r\n"
                            "END\r\n";

// One drawing's picture, together with the ink boxes noted while making it.
struct TDrawn {
    QImage Image;
    std::vector<TRect> Ink;
};

// Draws into a white image three squares plus one pixel wide and high, with the canvas clipped to
// one square and the clip removed afterwards. At size 16 the image is 49 by 49, and the extra
// pixel holds the closing edge of the last row and column.
template <class Draw> TDrawn DrawInto(int size, const TRect& square, Draw draw)
{
    TDrawn drawn{QImage(3 * size + 1, 3 * size + 1, QImage::Format_RGB32), {}};
    drawn.Image.fill(Qt::white);
    QPainter painter(&drawn.Image);
    TQtCanvas canvas(painter);
    canvas.IntersectClip(square);
    draw(canvas, drawn.Ink);
    canvas.RemoveClip();
    return drawn;
}

TEST(FigureReplay, GivesEachSquareWhatDrawingInItGives)
{
    // The built-in style and the extra Figures section are normalised together once; each case
    // then takes the program of one section from this text.
    const std::string style = NormaliseArrowStyle(std::string(BuiltInArrowStyle) + Figures);
    struct Case {
        const char* section;
        bool swap, mirror;
    };
    // Each case is a section run plain, swapped, mirrored, or both; Figures covers every kind of
    // figure, including the wide pen and the arc.
    const Case cases[] = {{"[RightDown]", false, false}, {"[RightDown]", true, false}, {"[RightDown]", false, true},
                          {"[RightDown]", true, true},   {"[Right]", false, false},     {"[Right]", true, false},
                          {"[Direction]", true, false},  {"[Marker]", false, false},    {"[Figures]", true, true}};
    const TColor blue = RGBColor(0, 0, 255);
    for (const int size : {16, 32, 61})
        for (const int thin : {1, 3})
            for (const Case& c : cases) {
                const std::string program = ArrowStyleProgram(style, c.section);
                // The frame takes the square size and the pen width from the loops; its other
                // values are the same for every case.
                const TArrowStyleFrame frame{size, 0, 0, thin, 10, 30};
                // On the edges and corners of the middle one of three by three squares.
                for (const TPixelPoint origin : {TPixelPoint{2 * size, size + size / 3}, {size + size / 2, 2 * size},
                                                 {size, size}, {size, 2 * size}}) {
                    // The recording is given the same pen as the direct drawing below; with
                    // another pen the pixels could not match.
                    TFigureRecording recording;
                    recording.Pen = {blue, thin};
                    // The recording is made away from the three by three squares, so the replay
                    // has to move every figure by this shift. At size 16 the shift is (87, -46).
                    const TPixelPoint shift{5 * size + 7, -3 * size + 2}; // recorded elsewhere
                    // Running the program at the origin minus the shift records the figures
                    // exactly the shift away from where the direct drawing puts them.
                    RunArrowProgram(recording, frame, origin.x - shift.x, origin.y - shift.y, program, c.swap,
                                    c.mirror);
                    int inked = 0;
                    for (int row = 0; row < 3; ++row)
                        for (int column = 0; column < 3; ++column) {
                            // Each square reaches one pixel past its size, so neighbouring squares
                            // share their edge line. At size 16, column 1 row 0 is {16, 0, 33,
                            // 17}.
                            const TRect square{column * size, row * size, (column + 1) * size + 1,
                                               (row + 1) * size + 1};
                            // Runs the program directly inside the clipped square through an ink
                            // box canvas, which notes where ink falls within the square.
                            const TDrawn direct = DrawInto(size, square, [&](TCanvas& canvas, auto& ink) {
                                TInkBoxCanvas noting(canvas, square);
                                noting.Pen = {blue, thin};
                                RunArrowProgram(noting, frame, origin.x, origin.y, program, c.swap, c.mirror);
                                ink = noting.Boxes();
                            });
                            // Replays the recording moved back by the shift and clipped to the
                            // same square, and fills the ink boxes from the replay.
                            const TDrawn replayed = DrawInto(size, square, [&](TCanvas& canvas, auto& ink) {
                                recording.Replay(canvas, shift, square, ink);
                            });
                            const auto where = ::testing::Message() << c.section << " swap " << c.swap << " mirror "
                                                                    << c.mirror << " size " << size << " pen " << thin
                                                                    << " origin " << origin.x << "," << origin.y
                                                                    << " square " << column << "," << row;
                            // Both the pixels and the noted ink boxes must be the same, in every
                            // square, whether or not the figure reaches it.
                            EXPECT_TRUE(direct.Image == replayed.Image) << where;
                            EXPECT_EQ(direct.Ink, replayed.Ink) << where;
                            // Counts the squares that got ink, so a program that draws nothing
                            // cannot pass by matching empty pictures.
                            inked += !direct.Ink.empty();
                        }
                    EXPECT_GT(inked, 0) << c.section << " drew nothing at size " << size;
                }
            }
}

} // namespace
} // namespace rindo

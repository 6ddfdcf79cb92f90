/*
 * Checks how single squares are drawn, one behaviour per test. Each test changes the fixture's 5 ×
 * 5 puzzle (cell kinds, edges, letters, clue text or view settings), draws one square through Draw
 * onto a RecordingCanvas, and compares the recorded primitives, picked out by op, by rectangle,
 * point, font or colour. At 100 pixels a square, square (x, y) covers pixels 100x to 100x + 100,
 * so its fill and clip are 101 pixels wide and share a column with each neighbour. Two tests call
 * the renderer directly: SetCellSize for line widths, and CachedPicture for the picture cache,
 * where the fake loader's Loads counts tell loads from cache hits.
 */
#include "RenderFixture.h"

#include <limits>

namespace rindo {
namespace {

using test::DrawCall;
using test::RecordingCanvas;
using test::RenderTest;

// Widths are stored per mille of the square. The cases expect them rounded half to even, made odd
// by adding one to an even result, and held between 1 and the square plus one; the thick width is
// put two above the thin one when it would not be wider. For example, 20 and 20 per mille at 50
// pixels both give 1, so thick becomes 3.
TEST(SetCellSize, LineWidthsAreRoundedToEvenThenMadeOdd)
{
    struct Case {
        int thin, thick, px, thinPx, thickPx;
    };
    const Case cases[] = {
        {10, 30, 64, 1, 3},  // round(1.92) = 2, made odd
        {10, 30, 32, 1, 3},  // 0 and 1 become 1 and 1, then thick is widened by 2
        {10, 30, 150, 3, 5}, // round(1.5) = 2 -> 3; round(4.5) = 4 -> 5
        {10, 30, 250, 3, 9}, // round(2.5) = 2 -> 3; round(7.5) = 8 -> 9
        {20, 20, 50, 1, 3},
        {10, 30, 200, 3, 7},
        // Widths stored out of range: at most the square, at least nothing.
        {std::numeric_limits<int>::max(), 1073741854, 32, 33, 35},
        {1001, 30, 100, 101, 3},
        {-1, std::numeric_limits<int>::min(), 64, 1, 3},
    };
    // A fresh puzzle and renderer for each case, so no width carries over from the case before.
    for (const Case& c : cases) {
        TRindo rindo;
        rindo.NewPuzzle(4, 4);
        rindo.ThinLine = c.thin;
        rindo.ThickLine = c.thick;
        TRenderer renderer(rindo);
        renderer.SetCellSize(c.px);
        EXPECT_EQ(renderer.CellSize, c.px);
        EXPECT_EQ(renderer.ThinPx, c.thinPx) << c.px;
        EXPECT_EQ(renderer.ThickPx, c.thickPx) << c.px;
    }
}

// The bar drawn on the right edge of square (1, 1), which lies at x = 200.
std::vector<TRect> RightEdgeBars(const RecordingCanvas& canvas)
{
    // Keeps rectangles that straddle x = 200 and are narrower than 10 pixels; the square's own
    // 101-pixel fill also reaches x = 200 and is left out by the width test.
    std::vector<TRect> bars;
    for (const DrawCall& c : canvas.Only("Rectangle"))
        if (c.Rect.Left <= 200 && c.Rect.Right > 200 && c.Rect.Right - c.Rect.Left < 10)
            bars.push_back(c.Rect);
    return bars;
}

// Line mode 0 draws a thick edge 3 pixels wide whatever Shown says. Mode 1 draws a shown thick
// edge as a 1-pixel line. Mode 2 draws it thick only while Shown is set.
TEST_F(RenderTest, ThickEdgesFollowTheLineMode)
{
    struct Case {
        uint8_t lineMode, shown;
        int width;
    };
    const Case cases[] = {{0, 0, 3}, {0, 1, 3}, {1, 1, 1}, {2, 1, 3}, {2, 0, 1}};
    for (const Case& c : cases) {
        rindo.SetEdgeAt(1, 1, sideRight, edgeThick, true);
        L(1, 1).Borders[sideRight].Shown = c.shown;
        rindo.View.LineMode = c.lineMode;
        const auto bars = RightEdgeBars(Draw(1, 1));
        ASSERT_EQ(bars.size(), 1u);
        // The bar is centred on x = 200 and reaches one row below the square so it meets the next
        // edge: width 3 gives {199, 100, 202, 201}.
        EXPECT_EQ(bars[0], (TRect{200 - c.width / 2, 100, 200 + c.width / 2 + 1, 201}))
            << "line mode " << int(c.lineMode) << " shown " << int(c.shown);
    }
}

// The edge's 101 pixels are split into three bars of 33, 34 and 34, with the middle one painted in
// the background colour; the line mode changes none of it.
TEST_F(RenderTest, DashedEdgeIsThinLineGapLineInEveryMode)
{
    rindo.SetEdgeAt(1, 1, sideRight, edgeDashed, true);
    rindo.LineColor = RGBColor(0, 0, 90);
    for (const uint8_t mode : {0, 1, 2}) {
        rindo.View.LineMode = mode;
        RecordingCanvas canvas = Draw(1, 1);
        std::vector<DrawCall> bars;
        for (const DrawCall& c : canvas.Only("Rectangle"))
            if (c.Rect.Left == 200 && c.Rect.Right == 201)
                bars.push_back(c);
        ASSERT_EQ(bars.size(), 3u);
        EXPECT_EQ(bars[0].Rect, (TRect{200, 100, 201, 133}));
        EXPECT_EQ(bars[1].Rect, (TRect{200, 133, 201, 167}));
        EXPECT_EQ(bars[2].Rect, (TRect{200, 167, 201, 201}));
        EXPECT_EQ(bars[0].Brush.Color, RGBColor(0, 0, 90));
        EXPECT_EQ(bars[1].Brush.Color, Base);
        EXPECT_EQ(bars[2].Brush.Color, RGBColor(0, 0, 90));
    }
}

TEST_F(RenderTest, SquaresBesideMarginOrEmptySquaresHaveNoLineThere)
{
    // Margin square (-1, 2) beside margin (-2, 2) and letter (0, 2); empty slot
    // beyond the margin ring.
    rindo.View.LineMode = 0;
    RecordingCanvas canvas;
    // DrawSquare's first pair says where on the canvas to draw and the second which square. Margin
    // square (-1, 2), drawn at column 0, should draw no line toward the margin beside it, but it
    // does draw the line it shares with letter square (0, 2), at x = 100.
    renderer.DrawSquare(canvas, 0, 0, -1, 2);
    int linesOnLeft = 0, linesOnRight = 0;
    for (const DrawCall& c : canvas.Only("Rectangle")) {
        linesOnLeft += c.Rect.Left == 0 && c.Rect.Right == 1 ? 1 : 0;
        linesOnRight += c.Rect.Left == 100 && c.Rect.Right == 101 ? 1 : 0;
    }
    EXPECT_EQ(linesOnLeft, 0);
    EXPECT_EQ(linesOnRight, 1); // the letter square's left edge
}

TEST_F(RenderTest, HiddenBlackSquaresPerView)
{
    rindo.BlackColor = RGBColor(10, 20, 30);
    rindo.SetCellKind(2, 2, ckBlack);
    rindo.Cell(2, 2).As<TBlackSquare>()->Hidden = 1;
    struct Case {
        int button;
        TColor fill;
    };
    // View 0 paints the hidden square in BlackColor, view 1 hides it in the background colour, and
    // view 2 fills and outlines it in plain black. The outline keeps BlackColor in views 0 and 1.
    const Case cases[] = {{0, RGBColor(10, 20, 30)}, {1, Base}, {2, clBlack}};
    for (const Case& c : cases) {
        rindo.ApplyViewButton(c.button);
        // The first call is the fill, 101 pixels square so that it covers both edge columns.
        const DrawCall fill = Draw(2, 2).Calls.front();
        EXPECT_EQ(fill.Rect, (TRect{200, 200, 301, 301}));
        EXPECT_EQ(fill.Brush.Color, c.fill) << "view " << c.button;
        EXPECT_EQ(fill.Pen.Color, c.button == 2 ? clBlack : RGBColor(10, 20, 30));
    }
}

TEST_F(RenderTest, SolutionViewDrawsClueSquaresAsBlackSquares)
{
    MakeClue(1, 1, "Clue", arRight);
    // View 2 draws a clue square as a black fill with no text.
    rindo.ApplyViewButton(2);
    const RecordingCanvas canvas = Draw(1, 1);
    EXPECT_TRUE(canvas.Only("TextOut").empty());
    EXPECT_EQ(canvas.Calls.front().Brush.Color, clBlack);
    EXPECT_EQ(canvas.Calls.front().Rect, (TRect{100, 100, 201, 201}));
}

TEST_F(RenderTest, EverythingOfASquareIsDrawnInsideItsClipRectangle)
{
    // Arrows from the clue squares to the left and above, a circle with its number, and a marker
    // number all reach into (1, 1) along with its letter.
    MakeClue(0, 1, "A\r\n-\r\nB", arRight | arRightDown | arDownRight);
    MakeClue(1, 0, "C", arDown | arLeftDown | arRightDown);
    L(1, 1).Circle = 1;
    L(1, 1).CircleNumber = 4;
    L(1, 1).MarkNumber = 2;
    L(1, 1).Letter = 'Q';
    rindo.Renumber(-1, -1);
    const RecordingCanvas canvas = Draw(1, 1);
    ASSERT_GT(canvas.Only("Polygon").size(), 1u); // arrow heads reach into the square
    for (const DrawCall& c : canvas.Calls) {
        ASSERT_TRUE(c.Clip.has_value()) << c.Op;
        EXPECT_EQ(*c.Clip, (TRect{100, 100, 201, 201})) << c.Op;
    }
    // The clip is removed once the square is done, so whatever is drawn next starts unclipped.
    EXPECT_FALSE(canvas.Clip.has_value());
}

TEST_F(RenderTest, LetterTextAndPlacement)
{
    struct Case {
        char letter, letter2;
        uint8_t given, givenOnly;
        const char* text; // nullptr: nothing drawn
    };
    // A space with a second letter is drawn as " Y", keeping the space. With GivenOnly set, only a
    // given letter is drawn.
    const Case cases[] = {
        {'K', 0, 0, 0, "K"}, {' ', 0, 0, 0, nullptr}, {' ', 'Y', 0, 0, " Y"},
        {'C', 'S', 1, 1, "CS"}, {'K', 0, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        L(1, 1).Letter = c.letter;
        L(1, 1).Letter2 = c.letter2;
        L(1, 1).Given = c.given;
        rindo.View.GivenOnly = c.givenOnly;
        const auto texts = Draw(1, 1).Only("TextOut");
        if (!c.text) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text, c.text);
        EXPECT_EQ(texts[0].Points[0], (TPixelPoint{150, 193})); // S - S * 150 div 2000 = 93
        EXPECT_EQ(texts[0].HorzAlign, THorzAlign::Center);
        EXPECT_EQ(texts[0].VertAlign, TVertAlign::Bottom);
        EXPECT_EQ(texts[0].Font.Height, 85);
        EXPECT_EQ(texts[0].Font.Name, "Times New Roman CE");
    }
}

TEST_F(RenderTest, ClueNumbersFollowTheNumberMode)
{
    struct Case {
        uint8_t mode, shown;
        bool drawn;
    };
    // Mode 0 draws the number only while NumberShown is set, mode 1 draws it regardless, and mode
    // 2 never draws it.
    const Case cases[] = {{0, 1, true}, {0, 0, false}, {1, 0, true}, {2, 1, false}};
    for (const Case& c : cases) {
        L(0, 0).Number = 7;
        L(0, 0).NumberShown = c.shown;
        rindo.View.NumberMode = c.mode;
        const auto texts = Draw(0, 0).Only("TextOut");
        ASSERT_EQ(texts.size(), c.drawn ? 1u : 0u) << int(c.mode) << int(c.shown);
        if (c.drawn) {
            EXPECT_EQ(texts[0].Text, "7");
            // S div 20 + ThickPx, plus the ascent of the number font.
            EXPECT_EQ(texts[0].Points[0], (TPixelPoint{5 + 3, 5 + 3 + 8}));
            EXPECT_EQ(texts[0].Font.Height, 25);
        }
    }
}

TEST_F(RenderTest, MarkerNumbersCutOutOfTheCircle)
{
    L(1, 1).Color = RGBColor(200, 220, 240);
    L(1, 1).CircleNumber = 3;
    L(1, 1).MarkNumber = 12;
    const RecordingCanvas canvas = Draw(1, 1);
    ASSERT_EQ(canvas.Only("Arc").size(), 1u);
    // The circle sits 10 pixels inside each side of the square.
    EXPECT_EQ(canvas.Only("Arc")[0].Rect, (TRect{110, 110, 190, 190}));
    const auto texts = canvas.Only("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, " 3 ");
    // The circle number is drawn on a brush of the square's colour, so it cuts its own gap out of
    // the circle; the marker number's brush is clear.
    EXPECT_FALSE(texts[0].Brush.Clear);
    EXPECT_EQ(texts[0].Brush.Color, RGBColor(200, 220, 240));
    EXPECT_EQ(texts[1].Text, " 12 ");
    EXPECT_TRUE(texts[1].Brush.Clear);
    for (const DrawCall& t : texts) {
        // Both numbers end at the lower right, 3 + 5 pixels in from the corner at (200, 200), the
        // same inset the clue number keeps from the upper left.
        EXPECT_EQ(t.Points[0], (TPixelPoint{200 - 3 - 5, 200 - 3 - 5}));
        EXPECT_EQ(t.HorzAlign, THorzAlign::Right);
    }

    rindo.View.HideMarkers = 1;
    const RecordingCanvas hidden = Draw(1, 1);
    EXPECT_TRUE(hidden.Only("Arc").empty());
    EXPECT_TRUE(hidden.Only("TextOut").empty());
}

// The y of the right arrow that clue square (0, 1) draws into square (1, 1).
std::optional<int> RightArrowY(const RecordingCanvas& canvas)
{
    // The arrow line runs from the square's left edge 16 pixels in; the first such segment's y is
    // the height it points at.
    for (const DrawCall& c : canvas.Only("LineTo"))
        if (c.Points[0].x == 100 && c.Points[1].x == 116)
            return c.Points[0].y;
    return std::nullopt;
}

TEST_F(RenderTest, RightArrowBelongsToTheBlockItDefines)
{
    struct Case {
        const char* text;
        uint8_t arrows;
        std::optional<int> y;
    };
    // A "-" line splits the clue into blocks, and the cases share the 100-pixel band by line
    // count: one line of three gives 33 pixels and two lines give 67. The arrow points at the
    // middle of its block.
    const Case cases[] = {
        {"A\r\n-\r\nB\r\nC", arRight, 100 + 33 / 2},                 // first block: 33 pixels of 100
        {"A\r\n-\r\nB\r\nC", arRight | arUpRight, 100 + 33 + 67 / 2}, // an arrow near the top takes the first clue
        {"A\r\nB", arRight | arLeftDown, 100 + 50},                  // one block only
        {"", arRight, std::nullopt},
        {"A\r\n", arRight, 100 + 50}, // a final line break starts no empty line
        {"-\r\n-", arRight, std::nullopt},
    };
    for (const Case& c : cases) {
        MakeClue(0, 1, c.text, c.arrows);
        EXPECT_EQ(RightArrowY(Draw(1, 1)), c.y) << c.text << " " << int(c.arrows);
    }
    // HideArrows removes even the arrow of a plain one-line clue.
    rindo.View.HideArrows = 1;
    MakeClue(0, 1, "A", arRight);
    EXPECT_FALSE(RightArrowY(Draw(1, 1)).has_value());
}

TEST_F(RenderTest, TextBlocksAreAlignedInTheirBands)
{
    struct Case {
        uint8_t hAlign, vAlign;
        THorzAlign align;
        int x, firstBaseline;
    };
    // Two lines of 10 pixels in a band of 100, ascent 8, external leading 1.
    const Case cases[] = {
        {1, 1, THorzAlign::Center, 150, 100 + 40 + 8},
        {0, 0, THorzAlign::Left, 110, 100 + 10 + 8},
        {2, 2, THorzAlign::Right, 190, 100 + 10 + 8},
    };
    // In the centred case, two 10-pixel lines leave 80 of the 100-pixel band, so there are 40
    // pixels above the block, and an ascent of 8 puts the first baseline at 148. Left and right
    // text keeps 10 pixels from the sides, at 110 and 190.
    for (const Case& c : cases) {
        TClueSquare& clue = MakeClue(1, 1, "AB\r\nCD", 0);
        clue.HAlign = c.hAlign;
        clue.VAlign = c.vAlign;
        const auto texts = Draw(1, 1).Only("TextOut");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].Points[0], (TPixelPoint{c.x, c.firstBaseline}));
        // Lines follow 11 pixels apart: a height of 10 plus an external leading of 1.
        EXPECT_EQ(texts[1].Points[0], (TPixelPoint{c.x, c.firstBaseline + 11}));
        EXPECT_EQ(texts[0].HorzAlign, c.align);
        EXPECT_EQ(texts[0].Font.Height, 20); // a fifth of the square: five rows
    }
}

TEST_F(RenderTest, BendMarkIsDrawnByTheBendSquareAndTheSquaresItReaches)
{
    // Column 1 down to (1, 2), then across row 2: configuration A at (1, 2).
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (!(x == 1 && y <= 2) && !(y == 2 && x >= 1))
                rindo.SetCellKind(x, y, ckBlack);
    L(1, 2).Turn = 1;
    const auto marks = [&](int x, int y) {
        // The mark's vertical stroke runs at 84 % of the bend square's width.
        int found = 0;
        for (const DrawCall& c : Draw(x, y).Only("LineTo"))
            found += c.Points[0].x == 184 && c.Points[1].x == 184 ? 1 : 0;
        return found;
    };
    // The mark is drawn by the bend square and by both of its word neighbours, above and to the
    // right, but not by the square two along.
    EXPECT_EQ(marks(1, 2), 1);
    EXPECT_EQ(marks(1, 1), 1); // the square above
    EXPECT_EQ(marks(2, 2), 1); // the square to the right
    EXPECT_EQ(marks(3, 2), 0);

    rindo.View.HideArrows = 1;
    EXPECT_EQ(marks(1, 2), 0);
}

TEST_F(RenderTest, PicturesAreFittedIntoTheirBlock)
{
    // A 200 × 100 picture in a 2 × 2 block that covers 200 × 200 pixels from (0, 0).
    loader.Sizes["wide.png"] = {200, 100};
    struct Case {
        uint8_t fit, hAlign, vAlign;
        double scale;
        TRect target;
    };
    // With fit set, the picture keeps its shape at the given scale. Alignment 2 centres it, 0 puts
    // it at the top and 1 at the bottom, so scale 0.5 gives 100 × 50 centred. Without fit it is
    // stretched over the whole block.
    const Case cases[] = {
        {1, 2, 2, 1.0, {0, 50, 200, 150}},
        {1, 0, 0, 1.0, {0, 0, 200, 100}},
        {1, 1, 1, 1.0, {0, 100, 200, 200}},
        {1, 2, 2, 0.5, {50, 75, 150, 125}},
        {0, 2, 2, 1.0, {0, 0, 200, 200}},
        // Scales stored out of range: at most a hundredfold, nothing below zero.
        {1, 0, 0, 1e300, {0, 0, 20000, 10000}},
        {1, 0, 0, std::numeric_limits<double>::infinity(), {0, 0, 20000, 10000}},
        {1, 0, 0, -1e300, {0, 0, 0, 0}},
        {1, 0, 0, std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0}},
    };
    rindo.SetCellKind(0, 0, ckPicture);
    for (const auto& [x, y] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        rindo.SetCellKind(x, y, ckPicturePart);
        *rindo.Cell(x, y).As<TPicturePart>() = {x, y};
    }
    for (const Case& c : cases) {
        TPictureCell& p = *rindo.Cell(0, 0).As<TPictureCell>();
        // File name, a block of 2 by 2 squares, then the case's alignment, fit and scale.
        p = {"wide.png", 2, 2, -1, c.hAlign, c.vAlign, c.fit, c.scale};
        const auto drawn = Draw(0, 0).Only("StretchDraw");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].Rect, c.target) << int(c.fit) << int(c.hAlign) << int(c.vAlign) << c.scale;
    }
    // A covered square draws the same picture at the block's corner, clipped to itself.
    RecordingCanvas part = Draw(1, 1);
    ASSERT_EQ(part.Only("StretchDraw").size(), 1u);
    EXPECT_EQ(part.Only("StretchDraw")[0].Clip, (TRect{100, 100, 201, 201}));
    // There is only one load for all the draws above, so the picture is kept after the first.
    EXPECT_EQ(loader.Loads["wide.png"], 1);
}

TEST_F(RenderTest, PicturesWithoutColoursOrFilesShowTheirOutline)
{
    loader.Sizes["ship.png"] = {10, 10};
    rindo.SetCellKind(0, 0, ckPicture);
    rindo.Cell(0, 0).As<TPictureCell>()->FileName = "missing.png";
    // A file the loader cannot find is not drawn; its name is written instead in the 8-pixel
    // System font.
    const RecordingCanvas missing = Draw(0, 0);
    EXPECT_TRUE(missing.Only("StretchDraw").empty());
    const auto names = missing.Only("TextOut");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].Text, "missing.png");
    EXPECT_EQ(names[0].Font.Name, "System");
    EXPECT_EQ(names[0].Font.Height, 8);

    rindo.Cell(0, 0).As<TPictureCell>()->FileName = "ship.png";
    rindo.ApplyViewButton(2); // colours off
    const RecordingCanvas plain = Draw(0, 0);
    EXPECT_TRUE(plain.Only("StretchDraw").empty());
    EXPECT_TRUE(plain.Only("TextOut").empty());
    bool outlined = false;
    // With colours off, even a loadable picture is left undrawn, and only a clear-brushed outline
    // {0, 0, 100, 100} is drawn.
    for (const DrawCall& c : plain.Only("Rectangle"))
        outlined = outlined || (c.Brush.Clear && c.Rect == TRect{0, 0, 100, 100});
    EXPECT_TRUE(outlined);
}

std::string PictureName(int i) { return std::string(1, 'p').append(std::to_string(i)); }

TEST_F(RenderTest, PictureCacheKeepsTheTenMostRecentFiles)
{
    // Each picture is i + 1 pixels wide, so the width returned tells which file came back.
    for (int i = 0; i < 11; ++i)
        loader.Sizes[PictureName(i)] = {i + 1, 2};
    int w = 0, h = 0;
    for (int i = 0; i < 10; ++i)
        renderer.CachedPicture(PictureName(i), w, h);
    renderer.CachedPicture("p0", w, h); // a hit moves p0 to the front
    EXPECT_EQ(rindo.PictureCache[0].FileName, "p0");
    EXPECT_EQ(rindo.PictureCache[9].FileName, "p1");
    renderer.CachedPicture("p10", w, h); // evicts p1, the least recently used
    renderer.CachedPicture("p0", w, h);
    renderer.CachedPicture("p1", w, h);
    EXPECT_EQ(loader.Loads["p0"], 1);
    // p0 was found in the cache both times, p1 had to be loaded again after being pushed out, and
    // w and h come from p1's 2 × 2 picture.
    EXPECT_EQ(loader.Loads["p1"], 2);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);

    // A failed load returns null with zero size and, as the cases expect, leaves an entry with an
    // empty name at the front; an empty name never reaches the loader.
    EXPECT_EQ(renderer.CachedPicture("nothing", w, h), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(rindo.PictureCache[0].FileName, "");
    EXPECT_EQ(renderer.CachedPicture("", w, h), nullptr);
    EXPECT_EQ(loader.Loads.count(""), 0u);
}

} // namespace
} // namespace rindo

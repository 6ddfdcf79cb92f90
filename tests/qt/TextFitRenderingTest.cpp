// Text and letters that must stay readable at any square size: a clue word or
// a row label wider than its box shrinks instead of being cut, and an arrow
// reaching into a letter square never covers or touches the letter's accent.
#include "QtRenderFixture.h"

#include "model/Edit.h"
#include "qt/QtCanvas.h"

#include <QPainter>

namespace rindo::test {
namespace {

const TColor Red = RGBColor(255, 0, 0);

const TColor Blue = RGBColor(0, 0, 255);

// Strokes of either colour, also their antialiased edges against white.
bool IsRed(TColor c) { return RedOf(c) - std::max(GreenOf(c), BlueOf(c)) > 40; }
bool IsBlue(TColor c) { return BlueOf(c) - std::max(RedOf(c), GreenOf(c)) > 40; }

// Text ink, also the grey of small antialiased letters, against a light square.
bool IsInk(TColor c) { return RedOf(c) + GreenOf(c) + BlueOf(c) < 450; }

// The columns of a rectangle of the picture that hold ink, counted from its left.
std::vector<int> DarkColumns(const QImage& image, const QRect& box)
{
    std::vector<int> columns;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (IsInk(PixelAt(image, x, y))) {
                columns.push_back(x - box.left());
                break;
            }
    return columns;
}

class TextFitTest : public QtRenderTest {
protected:
    QImage Square(int x, int y, int size)
    {
        renderer.SetCellSize(size);
        QImage image(3 * size + 2, 3 * size + 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        renderer.DrawSquare(canvas, x, y, x, y);
        return image;
    }
};

TEST_F(TextFitTest, ALongClueWordShrinksToItsSquareInsteadOfBeingCut)
{
    rindo.SetCellKind(1, 1, ckClue);
    TClueSquare& clue = *rindo.Cell(1, 1).As<TClueSquare>();
    clue.Text = "Megszents\xE9gtelen\xEDt"; // code page 1250
    clue.Rows = 5;
    for (const int size : {32, 64, 100}) {
        const QImage image = Square(1, 1, size);
        const QRect inside(size + 2, size + 2, size - 3, size - 3); // within the square's lines
        const std::vector<int> dark = DarkColumns(image, inside);
        ASSERT_FALSE(dark.empty()) << size;
        // The word keeps a margin on both sides: nothing runs into the square's edges.
        EXPECT_GE(dark.front(), 1) << size;
        EXPECT_LE(dark.back(), inside.width() - 2) << size;
    }
}

TEST_F(TextFitTest, TwoLetterRowAndColumnLabelsStayInsideTheirSquares)
{
    rindo.NewPuzzle(28, 3);
    rindo.TypeItalian = 1;
    rindo.ItalianDownMode = 1;
    rindo.ApplyViewButton(0);
    ASSERT_TRUE(rindo.HasColumnLabels());
    ASSERT_FALSE(rindo.HasRowLabels());
    ASSERT_EQ(TRindo::LabelText(false, 27), "BA");
    renderer.SetCellSize(S);
    const QImage image = Render();
    // The labels of columns 26 to 28 ("Z", "BA", "BB") in the label row at the
    // top: each label's ink lies inside its own square, clear of its neighbours.
    for (const int column : {25, 26, 27}) {
        const QRect box(Border + column * S + 1, 1, S - 1, S - 2); // between the lines
        const std::vector<int> dark = DarkColumns(image, box);
        ASSERT_FALSE(dark.empty()) << column;
        EXPECT_GE(dark.front(), 1) << column;
        EXPECT_LE(dark.back(), box.width() - 2) << column;
    }
}

// An arrow's tip beside an accent reads as a second accent (Ó as Ő). Under
// every kind of arrow, at the grid view's zoom sizes, each accented capital
// keeps a gap of the square's colour between its ink and the arrow's.
TEST_F(TextFitTest, ArrowsKeepClearOfAccentedLetters)
{
    rindo.ArrowColor = Red;
    rindo.LetterColor = Blue;
    const struct {
        int x, y;
        uint8_t arrow;
        const char* kind;
    } arrows[] = {{1, 0, arDown, "down from above"},   {1, 0, arDownRight, "down, then right"},
                  {0, 1, arRight, "right"},            {0, 1, arRightDown, "right, then down"},
                  {2, 1, arLeftDown, "left, then down"}, {1, 2, arUpRight, "up, then right"}};
    const char letters[] = "\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB"; // ÁÉÍÓÖŐÚÜŰ in code page 1250
    for (const auto& a : arrows) {
        for (const auto& other : arrows)
            rindo.SetCellKind(other.x, other.y, ckLetter);
        rindo.SetCellKind(a.x, a.y, ckClue);
        TClueSquare& clue = *rindo.Cell(a.x, a.y).As<TClueSquare>();
        clue.Text = "X";
        clue.Arrows = a.arrow;
        for (const char letter : std::string_view(letters)) {
            rindo.SetCellKind(1, 1, ckLetter);
            rindo.Letter(1, 1)->Letter = letter;
            for (const int size : {32, 39, 48, 61, 77, 100, 132}) {
                const QImage image = Square(1, 1, size);
                const int gap = std::max(2, size / 20);
                int red = 0, blue = 0;
                for (int y = size + 1; y < 2 * size; ++y)
                    for (int x = size + 1; x < 2 * size; ++x) {
                        red += IsRed(PixelAt(image, x, y));
                        if (!IsBlue(PixelAt(image, x, y)))
                            continue;
                        ++blue;
                        for (int dy = -gap; dy <= gap; ++dy)
                            for (int dx = -gap; dx <= gap; ++dx)
                                ASSERT_FALSE(IsRed(PixelAt(image, x + dx, y + dy)))
                                    << "arrow " << a.kind << ", letter " << int(uint8_t(letter)) << ", size " << size
                                    << ", at " << x << "," << y;
                    }
                EXPECT_GT(red, 5) << "no arrow " << a.kind << " reached the square at size " << size;
                EXPECT_GT(blue, 20) << size;
            }
        }
    }
}

// A clue number is ink on the square's own colour: whatever the square's
// edges were drawn with must not fill a box behind it.
TEST_F(TextFitTest, ClueNumbersHaveNoBackgroundBox)
{
    {
        TEdit edit(rindo);
        edit.SetKind(1, 0, ckBlack);
        edit.SetKind(0, 1, ckBlack);
    }
    rindo.View.NumberMode = 1;
    rindo.LineColor = 0x404040;
    ASSERT_GT(rindo.Letter(1, 1)->Number, 0);
    for (const int size : {32, 64}) {
        const QImage image = Square(1, 1, size);
        const QRect corner(size + 3, size + 3, size / 3, size / 4); // the number's corner, inside the lines
        int ink = 0;
        QRect inked;
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x)
                if (IsInk(PixelAt(image, x, y))) {
                    ++ink;
                    inked |= QRect(x, y, 1, 1);
                }
        ASSERT_GT(ink, 0) << size << ": the number is drawn";
        // Digits leave much of their box light; a filled background leaves none.
        EXPECT_LT(ink, inked.width() * inked.height() * 3 / 4) << size << ": no box behind the number";
    }
}

} // namespace
} // namespace rindo::test

// The grid view's mouse handling: selection, dragging, double clicks and the context menu.
#include "EditorFixture.h"

#include "base/LanguageTexts.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QAction>

namespace rindo::test {
namespace {

// Each test starts from StartWith with an empty list.
class MouseTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }
};

TEST_F(MouseTest, TheLineToleranceIsATenthOfTheSquareEitherSide)
{
    // With 47-pixel squares, a tenth is 4.7 pixels, so a point 4 pixels from a line counts as near
    // and 5 pixels does not. x = 94 lies on the line between columns 1 and 2.
    editor->renderer.SetCellSize(47);
    struct Case {
        int X, Y;
        bool NearVertical, NearHorizontal;
        TPoint Hot, Line;
    };
    // At x = 94, hotCell is column 94 / 47 = 2 and lineCell is the square left of the line. At x =
    // 99 neither counts, so both name (2, 0). y = 49 is 2 pixels below the line at 47, so lineCell
    // is the square above it. At (96, 48) both lines are near, and lineCell (1, 1) is the square
    // left of the vertical line.
    const Case cases[] = {
        {94, 20, true, false, {2, 0}, {1, 0}},   // on the line: the square to its left owns it
        {98, 20, true, false, {2, 0}, {1, 0}},   // 4 pixels right of it
        {99, 20, false, false, {2, 0}, {2, 0}},  // 5 pixels
        {90, 20, true, false, {1, 0}, {1, 0}},   // 4 pixels left of it
        {89, 20, false, false, {1, 0}, {1, 0}},  // 5 pixels
        {20, 49, false, true, {0, 1}, {0, 0}},   // below a horizontal line
        {96, 48, true, true, {2, 1}, {1, 1}},    // a crossing: the vertical line wins
    };
    for (const Case& c : cases) {
        grid().onMouseMove(0, c.X, c.Y);
        EXPECT_EQ(grid().nearVerticalLine, c.NearVertical) << c.X << "," << c.Y;
        EXPECT_EQ(grid().nearHorizontalLine, c.NearHorizontal) << c.X << "," << c.Y;
        EXPECT_EQ(grid().hotCell, c.Hot) << c.X << "," << c.Y;
        EXPECT_EQ(grid().lineCell, c.Line) << c.X << "," << c.Y;
    }
}

TEST_F(MouseTest, ClickingPlacesTheCursorAndDraggingSpansTheSelection)
{
    ClickSquare(1, 1);
    EXPECT_EQ(rindo().Anchor, (TPoint{1, 1}));
    EXPECT_EQ(rindo().Cursor, (TPoint{1, 1}));

    // When dragging from (1, 1) to (3, 2), the anchor stays where the button went down and the
    // cursor follows the mouse.
    const QPoint from = SquareCentre(1, 1), to = SquareCentre(3, 2);
    MoveTo(from);
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    MoveTo(to, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(rindo().Anchor, (TPoint{1, 1}));
    EXPECT_EQ(rindo().Cursor, (TPoint{3, 2}));

    // Moving without a button changes nothing.
    MoveTo(SquareCentre(6, 6));
    EXPECT_EQ(rindo().Cursor, (TPoint{3, 2}));
}

TEST_F(MouseTest, DraggingPastTheEdgeScrollsOneColumnPerMoveUpToTheLastColumn)
{
    NewPuzzle(50, 50);
    const int visible = grid().width() / CellSize();
    ASSERT_LT(visible, 50);
    const QPoint start = SquareCentre(0, 0);
    MoveTo(start);
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Each move with the button held past the right edge scrolls one column, and the cursor lands
    // on the new last visible column, visible + i − 1.
    const QPoint beyond(grid().width() + 10, start.y());
    for (int i = 1; i <= 3; ++i) {
        MoveTo(beyond, Qt::LeftButton);
        EXPECT_EQ(rindo().ScrollX, i);
        EXPECT_EQ(rindo().Cursor.x, visible + i - 1);
    }
    // After 60 more moves the cursor stops at the last column, 49, and the scroll stops where that
    // column is the last one shown.
    for (int i = 0; i < 60; ++i)
        MoveTo(beyond, Qt::LeftButton);
    EXPECT_EQ(rindo().Cursor.x, 49);
    EXPECT_EQ(rindo().ScrollX, 50 - visible);
    Mouse(QEvent::MouseButtonRelease, beyond, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(rindo().Anchor, (TPoint{0, 0}));
}

TEST_F(MouseTest, DoubleClickOnAGridLineTogglesItsThickness)
{
    const int S = CellSize();
    // x = 3S lies on the line between (2, 2) and (3, 2), and both squares' borders change
    // together.
    const QPoint line(3 * S, 2 * S + S / 2); // between (2, 2) and (3, 2)
    DoubleClick(line);
    EXPECT_EQ(LetterAt(2, 2)->Borders[sideRight].Style, edgeThick);
    EXPECT_EQ(LetterAt(3, 2)->Borders[sideLeft].Style, edgeThick);
    EXPECT_EQ(KindAt(2, 2), ckLetter); // no Enter on a line
    DoubleClick(line);
    EXPECT_EQ(LetterAt(2, 2)->Borders[sideRight].Style, edgeThin);

    // A dashed line becomes thin.
    rindo().SetEdge(5, 5, sideBottom, edgeDashed);
    // y = 6S + 1 is one pixel below the line between rows 5 and 6, so it falls within the
    // tolerance.
    DoubleClick(QPoint(5 * S + S / 2, 6 * S + 1));
    EXPECT_EQ(LetterAt(5, 5)->Borders[sideBottom].Style, edgeThin);

    // Between two squares that are not letters nothing happens.
    PutCursor(7, 7);
    Key(Qt::Key_Return);
    PutCursor(8, 7);
    Key(Qt::Key_Return);
    const int steps = rindo().UndoCount;
    DoubleClick(QPoint(8 * S, 7 * S + S / 2));
    EXPECT_EQ(rindo().UndoCount, steps);
}

TEST_F(MouseTest, DoubleClickInsideASquareTogglesABlackSquare)
{
    DoubleClick(SquareCentre(4, 6));
    EXPECT_EQ(KindAt(4, 6), ckBlack);
    EXPECT_EQ(rindo().Cursor, (TPoint{4, 6}));
    DoubleClick(SquareCentre(4, 6));
    EXPECT_EQ(KindAt(4, 6), ckLetter);
}

TEST_F(MouseTest, RightClickOnALetterSquareOffersItsItemsAndActsOnIt)
{
    // Outside the selection: the square under the mouse becomes the selection first.
    QList<QAction*> items = RightClick(SquareCentre(4, 4));
    EXPECT_EQ(rindo().Anchor, (TPoint{4, 4}));
    EXPECT_EQ(rindo().Cursor, (TPoint{4, 4}));
    for (Text text : {Text::ShowLetter, Text::BackgroundColour, Text::AddCircle, Text::AddMarkerNumber,
                      Text::AddNumberedCircle, Text::InsertPicture})
        EXPECT_NE(MenuItem(items, text), nullptr) << int(text);
    for (Text text : {Text::HideLetter, Text::RemoveCircle, Text::BaseColour, Text::ShowNumber,
                      Text::ExcludeFromNumbering, Text::AcrossStartsHere, Text::BendHere})
        EXPECT_EQ(MenuItem(items, text), nullptr) << int(text);
    // Adding the circle also checks the palette's circle button.
    MenuItem(items, Text::AddCircle)->trigger();
    EXPECT_TRUE(LetterAt(4, 4)->Circle);
    EXPECT_TRUE(palette().circleButton->isChecked());

    items = RightClick(SquareCentre(4, 4));
    ASSERT_NE(MenuItem(items, Text::RemoveCircle), nullptr);
    MenuItem(items, Text::RemoveCircle)->trigger();
    EXPECT_FALSE(LetterAt(4, 4)->Circle);

    // A numbered square: exclude it from numbering; the next start takes number 1.
    items = RightClick(SquareCentre(0, 0));
    ASSERT_NE(MenuItem(items, Text::ExcludeFromNumbering), nullptr);
    EXPECT_NE(MenuItem(items, Text::HideNumber), nullptr);
    EXPECT_NE(MenuItem(items, Text::RemoveAcrossStart), nullptr);
    EXPECT_NE(MenuItem(items, Text::RemoveDownStart), nullptr);
    MenuItem(items, Text::ExcludeFromNumbering)->trigger();
    EXPECT_EQ(LetterAt(0, 0)->Number, -1);
    EXPECT_EQ(LetterAt(1, 0)->Number, 1);
    items = RightClick(SquareCentre(0, 0));
    EXPECT_NE(MenuItem(items, Text::IncludeInNumbering), nullptr);
}

TEST_F(MouseTest, RightClickNearALineOffersTheOtherTwoLineStyles)
{
    const int S = CellSize();
    // x = 3S + 1 is one pixel right of the line between columns 2 and 3 in row 5. Each item's text
    // is the style's name with the vertical-line suffix.
    const QPoint line(3 * S + 1, 5 * S + S / 2);
    const std::string suffix = LanguageText(Text::VerticalLineSuffix);
    auto item = [&](const QList<QAction*>& items, Text text) -> QAction* {
        for (QAction* a : items)
            if (a->text() == FromCp1250(LanguageText(text) + suffix))
                return a;
        return nullptr;
    };
    QList<QAction*> items = RightClick(line);
    ASSERT_NE(item(items, Text::ThickLine), nullptr);
    EXPECT_NE(item(items, Text::DashedLine), nullptr);
    // The line is thin, so the menu offers only thick and dashed.
    EXPECT_EQ(item(items, Text::ThinLine), nullptr);
    item(items, Text::ThickLine)->trigger();
    EXPECT_EQ(LetterAt(3, 5)->Borders[sideLeft].Style, edgeThick);
    EXPECT_EQ(LetterAt(2, 5)->Borders[sideRight].Style, edgeThick);
    items = RightClick(line);
    EXPECT_NE(item(items, Text::ThinLine), nullptr);
    EXPECT_NE(item(items, Text::DashedLine), nullptr);
}

TEST_F(MouseTest, RightClickOnAWiderSelectionOffersOnlyThePictureAndPaletteItems)
{
    // The selection is (2, 2) to (3, 2), and the right-click inside it keeps it.
    PutCursor(2, 2);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    const QList<QAction*> items = RightClick(SquareCentre(3, 2));
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front()->text(), FromCp1250(LanguageText(Text::InsertPicture)));
    EXPECT_EQ(rindo().Anchor, (TPoint{2, 2})); // the selection stays
    // Then a separator and the palette's menu, with its windows.
    ASSERT_GE(items.size(), 12);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), palette().settingsItem->text());
    EXPECT_TRUE(items[2]->isEnabled());
    EXPECT_EQ(items[3]->text(), palette().clueEditorItem->text());
    EXPECT_TRUE(items[3]->isEnabled());
    EXPECT_EQ(items.back()->text(), palette().aboutItem->text());
    EXPECT_TRUE(items.back()->isEnabled());
}

TEST_F(MouseTest, RightClickOnABlackSquareHidesItInThePuzzle)
{
    // Return makes (6, 1) black so the right-click offers the black-square items.
    PutCursor(6, 1);
    Key(Qt::Key_Return);
    QList<QAction*> items = RightClick(SquareCentre(6, 1));
    ASSERT_NE(MenuItem(items, Text::HideBlackSquare), nullptr);
    MenuItem(items, Text::HideBlackSquare)->trigger();
    // Hiding sets the black square's Hidden field to 1, and the menu then offers to show it again.
    EXPECT_EQ(rindo().Cell(6, 1).As<TBlackSquare>()->Hidden, 1);
    items = RightClick(SquareCentre(6, 1));
    EXPECT_NE(MenuItem(items, Text::ShowBlackSquare), nullptr);
}

} // namespace
} // namespace rindo::test

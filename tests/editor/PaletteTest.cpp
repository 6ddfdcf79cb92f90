// The tool palette: zoom, counters and title, the cursor square's controls, colours.
#include "EditorFixture.h"

#include "qt/QtText.h"
#include "render/Renderer.h"
#include "base/LanguageTexts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace rindo::test {
namespace {

// Every test here starts the editor without arguments on its default puzzle, which the checks
// below take to be 10 × 10 with 100 letter squares.
class PaletteTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }
    // Compares the palette's four counter labels as text, in the order: black squares, letter
    // squares, thick lines, clue squares.
    void ExpectCounters(const char* blacks, const char* letters, const char* thickLines, const char* clues)
    {
        EXPECT_EQ(palette().LTablaFekete->text(), blacks);
        EXPECT_EQ(palette().LTablaBetu->text(), letters);
        EXPECT_EQ(palette().LTablaVonal->text(), thickLines);
        EXPECT_EQ(palette().LTablaSkandi->text(), clues);
    }
};

TEST_F(PaletteTest, ZoomStopsAtBothEndsOfTheThirteenSizes)
{
    TTool1& p = palette();
    // Zoom starts at level 2. Clicking zoom-in until the button is disabled reaches level 12, the
    // last of the sizes 0 to 12.
    ASSERT_EQ(editor->State.ZoomLevel, 2);
    while (p.BNagyit->isEnabled())
        p.BNagyit->click();
    EXPECT_EQ(editor->State.ZoomLevel, 12);
    p.BNClick(p.BNagyit); // a click the disabled button would not even pass on
    EXPECT_EQ(editor->State.ZoomLevel, 12);
    EXPECT_EQ(CellSize(), editor->State.ZoomSizes[12]);
    // The main window is one pixel wider than its view, and the view holds a whole number of
    // squares.
    EXPECT_EQ(main().width(), main().ViewWidth + 1);
    EXPECT_EQ(main().ViewWidth % CellSize(), 0);

    while (p.BKicsinyit->isEnabled())
        p.BKicsinyit->click();
    EXPECT_EQ(editor->State.ZoomLevel, 0);
    EXPECT_TRUE(p.BNagyit->isEnabled());
    EXPECT_EQ(CellSize(), editor->State.ZoomSizes[0]);
    // The whole 10 × 10 puzzle fits: the view is ten squares and the closing line.
    EXPECT_EQ(grid().width(), 10 * CellSize() + 1);
    EXPECT_EQ(grid().height(), 10 * CellSize() + 1);
}

TEST_F(PaletteTest, CountersAndTitleFollowEveryEdit)
{
    // The title of an unsaved puzzle is the program name followed by language text 69; an edit
    // adds " (*)".
    const QString untitled = QStringLiteral("Pelko\u00B4s Rindo - ") + FromCp1250(LanguageText(69));
    EXPECT_EQ(main().windowTitle(), untitled);
    ExpectCounters("0", "100", "0", "0");

    PutCursor(2, 2);
    // Return on a letter square turns it black, which gives one black square and 99 letter
    // squares.
    Key(Qt::Key_Return);
    ExpectCounters("1", "99", "0", "0");
    EXPECT_EQ(main().windowTitle(), untitled + " (*)");

    PutCursor(5, 5);
    // Typing "/" at (5, 5) makes a clue square, so the counters show one clue and one fewer letter
    // square.
    Type("/");
    const int S = CellSize();
    // x = 8 * S lies on the border between columns 7 and 8, half a square down row 8; each double
    // click adds one thick line.
    DoubleClick(QPoint(8 * S, 8 * S + S / 2)); // vertical line between two letters
    DoubleClick(QPoint(8 * S + S / 2, 8 * S)); // horizontal line
    ExpectCounters("1", "98", "2", "1");
    EXPECT_TRUE(palette().BUndo->isEnabled());
    EXPECT_FALSE(palette().BRedo->isEnabled());
}

TEST_F(PaletteTest, UndoAndRedoButtons)
{
    EXPECT_FALSE(palette().BUndo->isEnabled());
    // Typing "ab" at (0, 0) fills (0, 0) and (1, 0) in upper case, as two undo steps: the second
    // undo leaves nothing to undo.
    Type("ab");
    palette().BUndo->click();
    EXPECT_EQ(LetterAt(1, 0)->Letter, ' ');
    EXPECT_TRUE(palette().BRedo->isEnabled());
    palette().BUndo->click();
    EXPECT_FALSE(palette().BUndo->isEnabled());
    palette().BRedo->click();
    palette().BRedo->click();
    EXPECT_EQ(LetterAt(1, 0)->Letter, 'B');
    EXPECT_FALSE(palette().BRedo->isEnabled());
}

TEST_F(PaletteTest, TheLetterSquareControlsShowAndChangeTheCursorSquare)
{
    TTool1& p = palette();
    EXPECT_TRUE(p.PBetu->isVisibleTo(&p));
    EXPECT_TRUE(p.BJobbra->isChecked()); // (0, 0) starts an across word
    EXPECT_EQ(p.BJobbra->property("glyph").toInt(), 3);

    // Two letters entered together fill Letter and Letter2 of the cursor square; an empty entry
    // clears both.
    p.Betuk->setText(QStringLiteral("SZ"));
    QTest::keyClick(p.Betuk, Qt::Key_Return);
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'S');
    EXPECT_EQ(LetterAt(0, 0)->Letter2, 'Z');
    EXPECT_EQ(p.Betuk->text(), QStringLiteral("SZ"));
    p.Betuk->clear();
    QTest::keyClick(p.Betuk, Qt::Key_Return);
    EXPECT_EQ(LetterAt(0, 0)->Letter, ' ');
    EXPECT_EQ(LetterAt(0, 0)->Letter2, 0);

    ASSERT_TRUE(p.EVMeghatarozas->isVisibleTo(&p));
    p.EVMeghatarozas->setText(QStringLiteral("Folyó"));
    QTest::keyClick(p.EVMeghatarozas, Qt::Key_Return);
    EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, Cp("Folyó"));

    p.BJSzam->click();
    EXPECT_EQ(LetterAt(0, 0)->MarkNumber, 1);
    EXPECT_TRUE(p.BJSzam->isChecked());

    // A square inside a word: no word starts, no number to show.
    PutCursor(4, 4);
    EXPECT_FALSE(p.BJobbra->isEnabled());
    EXPECT_FALSE(p.BLszam->isEnabled());
    EXPECT_EQ(p.BLszam->property("glyph").toInt(), 0);
    EXPECT_FALSE(p.EVMeghatarozas->isVisibleTo(&p));

    // A black square shows only the visibility group.
    Key(Qt::Key_Return);
    EXPECT_FALSE(p.PBetu->isVisibleTo(&p));
    EXPECT_TRUE(p.PLathatas->isVisibleTo(&p));
    EXPECT_EQ(p.BLBetuFekete->property("glyph").toInt(), 14);
    p.BLBetuFekete->click();
    // A Hidden value of 1 on the black square is what the visibility button sets.
    EXPECT_EQ(rindo().Cell(4, 4).As<TBlackSquare>()->Hidden, 1);
    EXPECT_EQ(p.BLBetuFekete->property("glyph").toInt(), 13);
}

TEST_F(PaletteTest, AThickEdgeCanBeShownInThePuzzleOnBothItsSquares)
{
    TTool1& p = palette();
    // The edge is set on the model directly. It is shared by (3, 3) and (4, 3), so hiding it
    // clears Shown on both sides.
    rindo().SetEdge(3, 3, sideRight, edgeThick);
    PutCursor(3, 3);
    ASSERT_TRUE(p.BLJobb->isEnabled());
    EXPECT_TRUE(p.BLJobb->isChecked()); // SetEdge shows new thick lines
    p.BLJobb->click();
    EXPECT_EQ(LetterAt(3, 3)->Borders[sideRight].Shown, 0);
    EXPECT_EQ(LetterAt(4, 3)->Borders[sideLeft].Shown, 0);
    EXPECT_FALSE(p.BLJobb->isChecked());
    // Backspace undoes the hide, and the edge shows again on the neighbour's side.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(LetterAt(4, 3)->Borders[sideLeft].Shown, 1);
}

TEST_F(PaletteTest, NewColoursFillTheFivePanelsInTurn)
{
    TTool1& p = palette();
    // Six colours go through five panels: the sixth wraps round to panel 0 and replaces the first.
    const TColor colours[6] = {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606};
    for (TColor c : colours) {
        dialogs.Colors.push_back(c);
        p.BHatterSzin->click();
        EXPECT_EQ(LetterAt(0, 0)->Color, c);
    }
    EXPECT_EQ(p.PanelColors, (std::array<TColor, 5>{0x060606, 0x020202, 0x030303, 0x040404, 0x050505}));
    // A colour already on a panel is not added again.
    dialogs.Colors.push_back(0x030303);
    p.BHatterSzin->click();
    // NextColourSlot is still 1 after the sixth colour wrapped to slot 0, because a colour already
    // on a panel takes no slot.
    EXPECT_EQ(p.NextColourSlot, 1);
    // Colour button 4 gives the colour of its panel, button 1 the base colour.
    p.ColourButton(3)->click();
    EXPECT_EQ(LetterAt(0, 0)->Color, 0x030303);
    p.ColourButton(0)->click();
    // -1 is the base colour that button 1 sets.
    EXPECT_EQ(LetterAt(0, 0)->Color, -1);
}

TEST_F(PaletteTest, QuarterTurnSymmetryFallsBackOnAGridThatIsNotSquare)
{
    // BSz90 selects Symmetry 1. A 15 × 13 puzzle disables the button, and Symmetry falls back to
    // 0.
    palette().BSz90->click();
    ASSERT_EQ(rindo().Symmetry, 1);
    NewPuzzle(15, 13);
    EXPECT_FALSE(palette().BSz90->isEnabled());
    EXPECT_EQ(rindo().Symmetry, 0);
}

TEST_F(PaletteTest, ViewButtonsLoadTheViewOptions)
{
    // Each view button sets View; the puzzle button also records ViewButton 1.
    palette().BVFeladvany->click();
    EXPECT_EQ(rindo().View, PuzzleView);
    EXPECT_EQ(rindo().ViewButton, 1);
    palette().BVMegfejtes->click();
    EXPECT_EQ(rindo().View, rindo().SolutionView);
    palette().BVAll->click();
    EXPECT_EQ(rindo().View, FullView);
    EXPECT_TRUE(grid().CursorShown());
}

TEST_F(PaletteTest, EveryButtonHasAPictureOrACaptionAndLaterWindowsAreDisabled)
{
    for (QToolButton* button : palette().findChildren<QToolButton*>()) {
        // A button counts as having a picture when its icon yields a 16 × 16 pixmap.
        const bool picture = !button->icon().pixmap(16, 16).isNull();
        EXPECT_TRUE(picture || !button->text().isEmpty()) << button->objectName().toStdString();
    }
    TTool1& p = palette();
    for (QToolButton* later : {p.BOut, p.BExtra, p.BPrinter, p.BCheck, p.BSearch, p.BSkandinav, p.BMeghatarozas})
        EXPECT_FALSE(later->isEnabled()) << later->objectName().toStdString();
    for (QAction* later : {p.PExtraTools, p.PClueEditor, p.PAdatBazis, p.PNyomtatas})
        EXPECT_FALSE(later->isEnabled());
    EXPECT_TRUE(p.BNevjegy->isEnabled());
    // The keys of those windows do nothing.
    const int steps = rindo().UndoCount;
    for (Qt::Key key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
        Key(key);
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(rindo().UndoCount, steps);
    EXPECT_FALSE(rindo().Modified);
}

} // namespace
} // namespace rindo::test

// The tool palette: zoom, counters and title, the cursor square's controls, colours.
#include "EditorFixture.h"

#include "base/LanguageTexts.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace rindo::test {
namespace {

class PaletteTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }
    // The counters are compared as label text, so the expected numbers are passed as strings.
    void ExpectCounters(const char* blacks, const char* letters, const char* thickLines, const char* clues)
    {
        EXPECT_EQ(palette().blackCountLabel->text(), blacks);
        EXPECT_EQ(palette().letterCountLabel->text(), letters);
        EXPECT_EQ(palette().thickLineCountLabel->text(), thickLines);
        EXPECT_EQ(palette().clueCountLabel->text(), clues);
    }
};

TEST_F(PaletteTest, ZoomStopsAtBothEndsOfTheThirteenSizes)
{
    ToolPalette& p = palette();
    // Zoom starts at level 2 of thirteen levels, indexed 0 to 12.
    ASSERT_EQ(editor->state.zoomLevel, 2);
    // The button disables itself at the top level, which ends the loop.
    while (p.zoomInButton->isEnabled())
        p.zoomInButton->click();
    EXPECT_EQ(editor->state.zoomLevel, 12);
    // Calling the slot directly checks that onZoomClicked enforces the upper bound itself.
    p.onZoomClicked(p.zoomInButton); // a click the disabled button would not even pass on
    EXPECT_EQ(editor->state.zoomLevel, 12);
    EXPECT_EQ(CellSize(), editor->state.zoomSizes[12]);
    // The main window is one pixel wider than its view, and the view holds a whole number of
    // squares.
    EXPECT_EQ(main().width(), main().viewWidth + 1);
    EXPECT_EQ(main().viewWidth % CellSize(), 0);

    while (p.zoomOutButton->isEnabled())
        p.zoomOutButton->click();
    EXPECT_EQ(editor->state.zoomLevel, 0);
    EXPECT_TRUE(p.zoomInButton->isEnabled());
    EXPECT_EQ(CellSize(), editor->state.zoomSizes[0]);
    // The whole 10 × 10 puzzle fits: the view is ten squares and the closing line.
    EXPECT_EQ(grid().width(), 10 * CellSize() + 1);
    EXPECT_EQ(grid().height(), 10 * CellSize() + 1);
}

TEST_F(PaletteTest, CountersAndTitleFollowEveryEdit)
{
    // The untitled name comes from the language texts in code page 1250 and is converted for the
    // title.
    const QString untitled = QStringLiteral("Pelko\u00B4s Rindo - ") + FromCp1250(LanguageText(Text::Untitled));
    EXPECT_EQ(main().windowTitle(), untitled);
    // The 10 × 10 puzzle starts as 100 letter squares, with no black squares, thick lines or
    // clues.
    ExpectCounters("0", "100", "0", "0");

    PutCursor(2, 2);
    // Return turns the cursor square black: one black square, 99 letters, and the title gains "
    // (*)" for a modified puzzle.
    Key(Qt::Key_Return);
    ExpectCounters("1", "99", "0", "0");
    EXPECT_EQ(main().windowTitle(), untitled + " (*)");

    PutCursor(5, 5);
    // "/" makes a clue square, which takes one more square away from the letters.
    Type("/");
    const int S = CellSize();
    // With S pixels per square, x = 8S lies on the border between columns 7 and 8, halfway down
    // row 8. The next point lies on a row border in the same way.
    DoubleClick(QPoint(8 * S, 8 * S + S / 2)); // vertical line between two letters
    DoubleClick(QPoint(8 * S + S / 2, 8 * S)); // horizontal line
    ExpectCounters("1", "98", "2", "1");
    // Each of these edits can be undone, and nothing has been undone yet, so redo stays disabled.
    EXPECT_TRUE(palette().undoButton->isEnabled());
    EXPECT_FALSE(palette().redoButton->isEnabled());
}

TEST_F(PaletteTest, UndoAndRedoButtons)
{
    EXPECT_FALSE(palette().undoButton->isEnabled());
    // The two letters are two undo steps: the first undo clears the B, the second the A.
    Type("ab");
    palette().undoButton->click();
    EXPECT_EQ(LetterAt(1, 0)->Letter, ' ');
    EXPECT_TRUE(palette().redoButton->isEnabled());
    palette().undoButton->click();
    EXPECT_FALSE(palette().undoButton->isEnabled());
    palette().redoButton->click();
    // Two redos bring both letters back, and then there is nothing left to redo.
    palette().redoButton->click();
    EXPECT_EQ(LetterAt(1, 0)->Letter, 'B');
    EXPECT_FALSE(palette().redoButton->isEnabled());
}

TEST_F(PaletteTest, TheLetterSquareControlsShowAndChangeTheCursorSquare)
{
    ToolPalette& p = palette();
    EXPECT_TRUE(p.letterSquareGroup->isVisibleTo(&p));
    EXPECT_TRUE(p.acrossStartButton->isChecked()); // (0, 0) starts an across word
    EXPECT_EQ(p.acrossStartButton->property("glyph").toInt(), 3);

    p.lettersEdit->setText(QStringLiteral("SZ"));
    // Return stores the first character as Letter and the second as Letter2, and the edit keeps
    // its text.
    QTest::keyClick(p.lettersEdit, Qt::Key_Return);
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'S');
    EXPECT_EQ(LetterAt(0, 0)->Letter2, 'Z');
    EXPECT_EQ(p.lettersEdit->text(), QStringLiteral("SZ"));
    p.lettersEdit->clear();
    // An empty edit resets the square: a space as Letter and 0 as Letter2.
    QTest::keyClick(p.lettersEdit, Qt::Key_Return);
    EXPECT_EQ(LetterAt(0, 0)->Letter, ' ');
    EXPECT_EQ(LetterAt(0, 0)->Letter2, 0);

    ASSERT_TRUE(p.acrossDefinitionEdit->isVisibleTo(&p));
    p.acrossDefinitionEdit->setText(QStringLiteral("Folyó"));
    QTest::keyClick(p.acrossDefinitionEdit, Qt::Key_Return);
    // The definition is stored in the model as code-page text, which Cp produces for the
    // comparison.
    EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, Cp("Folyó"));

    p.markNumberButton->click();
    EXPECT_EQ(LetterAt(0, 0)->MarkNumber, 1);
    EXPECT_TRUE(p.markNumberButton->isChecked());

    // A square inside a word: no word starts, no number to show.
    PutCursor(4, 4);
    EXPECT_FALSE(p.acrossStartButton->isEnabled());
    EXPECT_FALSE(p.numberShownButton->isEnabled());
    EXPECT_EQ(p.numberShownButton->property("glyph").toInt(), 0);
    EXPECT_FALSE(p.acrossDefinitionEdit->isVisibleTo(&p));

    // A black square shows only the visibility group.
    Key(Qt::Key_Return);
    EXPECT_FALSE(p.letterSquareGroup->isVisibleTo(&p));
    EXPECT_TRUE(p.visibilityGroup->isVisibleTo(&p));
    EXPECT_EQ(p.shownInPuzzleButton->property("glyph").toInt(), 14);
    p.shownInPuzzleButton->click();
    EXPECT_EQ(rindo().Cell(4, 4).As<TBlackSquare>()->Hidden, 1);
    EXPECT_EQ(p.shownInPuzzleButton->property("glyph").toInt(), 13);
}

TEST_F(PaletteTest, AThickEdgeCanBeShownInThePuzzleOnBothItsSquares)
{
    ToolPalette& p = palette();
    // The thick line is set on the model directly. Putting the cursor there makes the palette read
    // it.
    rindo().SetEdge(3, 3, sideRight, edgeThick);
    PutCursor(3, 3);
    ASSERT_TRUE(p.rightEdgeShownButton->isEnabled());
    EXPECT_TRUE(p.rightEdgeShownButton->isChecked()); // SetEdge shows new thick lines
    p.rightEdgeShownButton->click();
    // One click changes both sides of the line: the right side of (3, 3) and the left side of (4,
    // 3).
    EXPECT_EQ(LetterAt(3, 3)->Borders[sideRight].Shown, 0);
    EXPECT_EQ(LetterAt(4, 3)->Borders[sideLeft].Shown, 0);
    EXPECT_FALSE(p.rightEdgeShownButton->isChecked());
    // After Backspace, the neighbour's side shows again.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(LetterAt(4, 3)->Borders[sideLeft].Shown, 1);
}

TEST_F(PaletteTest, NewColoursFillTheFivePanelsInTurn)
{
    ToolPalette& p = palette();
    // Six colours for five panels, so the sixth wraps round to the first panel.
    const TColor colours[6] = {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606};
    for (TColor c : colours) {
        dialogs.Colors.push_back(c);
        p.squareColourButton->click();
        EXPECT_EQ(LetterAt(0, 0)->Color, c);
    }
    // 0x060606 replaced 0x010101 in slot 0, and the other four panels are unchanged.
    EXPECT_EQ(p.panelColors, (std::array<TColor, 5>{0x060606, 0x020202, 0x030303, 0x040404, 0x050505}));
    // A colour already on a panel is not added again.
    dialogs.Colors.push_back(0x030303);
    p.squareColourButton->click();
    // Since 0x030303 is already on a panel, the next slot stays at 1, the slot after the wrapped
    // slot 0.
    EXPECT_EQ(p.nextColourSlot, 1);
    // Colour button 4 gives the colour of its panel, button 1 the base colour.
    p.colourButton(3)->click();
    EXPECT_EQ(LetterAt(0, 0)->Color, 0x030303);
    p.colourButton(0)->click();
    // The base colour is stored as -1.
    EXPECT_EQ(LetterAt(0, 0)->Color, -1);
}

TEST_F(PaletteTest, QuarterTurnSymmetryFallsBackOnAGridThatIsNotSquare)
{
    // Quarter-turn symmetry is stored as 1.
    palette().quarterTurnButton->click();
    ASSERT_EQ(rindo().Symmetry, 1);
    // A 15 × 13 grid cannot turn by a quarter, so the button is disabled and the symmetry falls
    // back to 0.
    NewPuzzle(15, 13);
    EXPECT_FALSE(palette().quarterTurnButton->isEnabled());
    EXPECT_EQ(rindo().Symmetry, 0);
}

TEST_F(PaletteTest, ViewButtonsLoadTheViewOptions)
{
    palette().puzzleViewButton->click();
    EXPECT_EQ(rindo().View, PuzzleView);
    // ViewButton records which view button was pressed; here it is 1.
    EXPECT_EQ(rindo().ViewButton, 1);
    palette().solutionViewButton->click();
    // The solution view is whatever the model's SolutionView field holds, not a fixed value.
    EXPECT_EQ(rindo().View, rindo().SolutionView);
    palette().fullViewButton->click();
    EXPECT_EQ(rindo().View, FullView);
    EXPECT_TRUE(grid().cursorShown());
}

TEST_F(PaletteTest, EveryButtonHasAPictureOrACaptionAndEveryWindowCommandIsEnabled)
{
    for (QToolButton* button : palette().findChildren<QToolButton*>()) {
        // A null 16 × 16 pixmap means the button has no icon, so it needs caption text instead.
        const bool picture = !button->icon().pixmap(16, 16).isNull();
        EXPECT_TRUE(picture || !button->text().isEmpty()) << button->objectName().toStdString();
    }
    ToolPalette& p = palette();
    // These buttons and the menu items below open windows, and each must be usable at once.
    for (QToolButton* window : {p.exportButton, p.settingsButton, p.printButton, p.autoFillButton, p.lexiconsButton,
                                p.clueEditorButton, p.definitionsButton, p.aboutButton})
        EXPECT_TRUE(window->isEnabled()) << window->objectName().toStdString();
    for (QAction* window : {p.settingsItem, p.clueEditorItem, p.lexiconsItem, p.printItem, p.aboutItem})
        EXPECT_TRUE(window->isEnabled()) << window->objectName().toStdString();
}

} // namespace

// A window or control found by its design name is the member a reader knows
// it by, and every named control's name is unique within its window.
TEST_F(PaletteTest, WindowsAndControlsAreFoundByTheirDesignNames)
{
    EXPECT_EQ(main().objectName(), "Form1");
    EXPECT_EQ(palette().objectName(), "Tool1");
    EXPECT_EQ(main().findChild<GridView*>("PelkoImage"), &grid());
    EXPECT_EQ(main().findChild<QMenu*>("KVPopupMenu"), main().contextMenu);
    EXPECT_EQ(palette().findChild<QMenu*>("PopupMenu1"), palette().paletteMenu);
    ToolPalette& p = palette();
    const std::pair<const char*, QWidget*> controls[] = {
        {"BNagyit", p.zoomInButton},       {"BKicsinyit", p.zoomOutButton}, {"BUndo", p.undoButton},
        {"BRedo", p.redoButton},           {"Betuk", p.lettersEdit},        {"EVMeghatarozas", p.acrossDefinitionEdit},
        {"EFMeghatarozas", p.downDefinitionEdit}, {"BFontName", p.fontCombo},
    };
    // findChild looks up the object name, so each design name must lead to the member that holds
    // it.
    for (const auto& [name, member] : controls)
        EXPECT_EQ(p.findChild<QWidget*>(name), member) << name;
    for (QWidget* window : {static_cast<QWidget*>(&main()), static_cast<QWidget*>(&p)}) {
        QSet<QString> seen;
        for (QObject* child : window->findChildren<QObject*>()) {
            const QString name = child->objectName();
            // Unnamed objects and the ones whose names start with "qt_" are skipped; only names
            // set for the editor are checked for duplicates.
            if (name.isEmpty() || name.startsWith("qt_"))
                continue;
            EXPECT_FALSE(seen.contains(name)) << name.toStdString();
            seen.insert(name);
        }
    }
}

} // namespace rindo::test

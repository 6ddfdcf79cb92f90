// The clue-square editor: one undo step per changed square across a walk, the
// arrow buttons, refused characters, the case cycle, the line warning, how it
// opens, and clue texts that survive saving and loading byte for byte.
#include "ClueFixture.h"

#include "base/Cp1250.h"
#include "files/PuzzleFile.h"
#include "model/ClueArrows.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace rindo::test {
namespace {

// Helpers that work the clue editor's widgets as keys and clicks would, then read the results from
// the puzzle's cells and undo count; clue texts start as c plus the square's x and y, as c30 for
// (3, 0).
class ClueEditorTest : public ClueFixture {
protected:
    // Opens the editor on (x, y) without holding the test in a modal loop.
    void Open(int x, int y)
    {
        // The editor takes its square from the cursor when it appears, so the cursor goes first;
        // show returns at once, and the tests close it with accept, reject or its buttons.
        PutCursor(x, y);
        clueEditor().show();
    }
    QPlainTextEdit* memo() { return clueEditor().textMemo; }
    // Characters as the keyboard delivers them to the clue text, at its caret.
    void TypeInMemo(const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A character beyond the basic plane is two UTF-16 units, and it is sent as one event
            // so that the emoji case is refused as U+1F600 and not as two halves.
            const qsizetype units = text[i].isHighSurrogate() ? 2 : 1; // one key, one character
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, units));
            QApplication::sendEvent(memo(), &press);
            i += units - 1;
        }
    }
    void CaretToEnd() { memo()->moveCursor(QTextCursor::End); }
    // A CellSize square around the centre of cell (x, y), cut from the drawn grid, so pixel checks
    // see only that square.
    QImage SquarePixels(int x, int y)
    {
        const int S = CellSize();
        return grid().frame().copy(QRect(SquareCentre(x, y) - QPoint(S / 2, S / 2), QSize(S, S)));
    }
    // An empty string when no message was shown, so the find checks below fail instead of reading
    // an empty list.
    std::string LastMessage() const { return dialogs.Messages.empty() ? std::string() : dialogs.Messages.back(); }
};

TEST_F(ClueEditorTest, AWalkLeavesOneUndoStepForEachSquareThatReallyChanged)
{
    Layout({"%..%",
            "....",
            "%..."});
    const QImage before = SquarePixels(0, 0);
    PutCursor(0, 0);
    ClueEditorDialog& ed = clueEditor();
    // The first action opens the editor from the palette; the second one works in it while it is
    // open.
    WhileOpen(ed, [&] { palette().clueEditorButton->click(); }, [&] {
        EXPECT_EQ(memo()->toPlainText(), "c00");
        const QImage preview = ed.preview->pixmap().toImage();
        CaretToEnd();
        TypeInMemo("x");
        EXPECT_EQ(ClueAt(0, 0)->Text, "c00x");
        EXPECT_NE(ed.preview->pixmap().toImage(), preview) << "the preview follows the text";
        EXPECT_NE(SquarePixels(0, 0), before) << "the grid view shows the change at once";
        // The text changes at once but no undo step is recorded yet; a step is recorded when the
        // editor leaves a changed square, as the next click shows by raising the count to 1.
        EXPECT_EQ(rindo().UndoCount, 0);

        ed.nextButton->click();
        EXPECT_EQ(rindo().Cursor, (TPoint{3, 0}));
        EXPECT_EQ(memo()->textCursor().selectedText(), "c30");
        EXPECT_EQ(rindo().UndoCount, 1);

        ed.nextButton->click(); // (0, 2): typed and typed back
        EXPECT_EQ(rindo().Cursor, (TPoint{0, 2}));
        CaretToEnd();
        TypeInMemo("y");
        QTest::keyClick(memo(), Qt::Key_Backspace);
        // Typing y and deleting it again restores c02, so leaving (0, 2) records nothing and the
        // count stays 1.
        EXPECT_EQ(ClueAt(0, 2)->Text, "c02");

        ed.previousButton->click(); // back to (3, 0), which now changes
        EXPECT_EQ(rindo().Cursor, (TPoint{3, 0}));
        EXPECT_EQ(rindo().UndoCount, 1);
        // Button 0 takes HAlign of (3, 0) from 1 to 0; its step is recorded only at OK, giving 2.
        ed.hAlignButtons->button(0)->click();
        ed.okButton->click();
    });
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(rindo().UndoCount, 2);
    EXPECT_EQ(ClueAt(3, 0)->HAlign, 0);
    EXPECT_TRUE(rindo().Modified());

    // Undo goes back one square at a time: first the alignment of (3, 0), then the text of (0, 0),
    // after which the square's pixels match those from the start and nothing is left to undo.
    palette().undoButton->click();
    EXPECT_EQ(ClueAt(3, 0)->HAlign, 1);
    EXPECT_EQ(ClueAt(0, 0)->Text, "c00x");
    palette().undoButton->click();
    EXPECT_EQ(ClueAt(0, 0)->Text, "c00");
    EXPECT_EQ(SquarePixels(0, 0), before);
    EXPECT_FALSE(palette().undoButton->isEnabled());
    palette().redoButton->click();
    palette().redoButton->click();
    EXPECT_EQ(ClueAt(0, 0)->Text, "c00x");
    EXPECT_EQ(ClueAt(3, 0)->HAlign, 0);
}

TEST_F(ClueEditorTest, AnUnchangedWalkLeavesNoUndoStep)
{
    Layout({"%..%",
            "....",
            "%..."});
    PutCursor(3, 0);
    // F8 opens the editor on the cursor's square; from (3, 0) the walk goes to (0, 2), wraps to
    // (0, 0), returns to (3, 0) and steps back to (0, 0), changing nothing, and Escape closes it
    // without a step.
    WhileOpen(clueEditor(), [&] { Key(Qt::Key_F8); }, [&] {
        for (QPushButton* b : {clueEditor().nextButton, clueEditor().nextButton, clueEditor().nextButton,
                               clueEditor().previousButton})
            b->click();
        QTest::keyClick(&clueEditor(), Qt::Key_Escape);
        EXPECT_FALSE(clueEditor().isVisible());
    });
    EXPECT_EQ(rindo().UndoCount, 0);
    EXPECT_TRUE(rindo().UndoList.empty());
    EXPECT_FALSE(rindo().Modified());
    EXPECT_EQ(ClueAt(0, 0)->Text, "c00");
}

TEST_F(ClueEditorTest, NextAndPreviousWalkInReadingOrderAndWrapAround)
{
    struct TCase {
        const char* name;
        std::vector<std::string> layout;
        TPoint cursor;
        TPoint entered;
        std::vector<int> steps; // +1 next, -1 previous
        std::vector<TPoint> reached;
    };
    // The clue squares of the second layout are (0, 0), (1, 2) and (0, 3) in reading order:
    // previous from the first reaches (0, 3), and four nexts go once round; in the third case the
    // cursor on letter (1, 0) enters (1, 2), the next clue square after it.
    const std::vector<TCase> cases = {
        {"a single clue square stays", {"..", ".%"}, {1, 1}, {1, 1}, {1, -1}, {{1, 1}, {1, 1}}},
        {"previous from the first wraps to the last row",
         {"%.", "..", ".%", "%."},
         {0, 0},
         {0, 0},
         {-1, 1, 1, 1, 1},
         {{0, 3}, {0, 0}, {1, 2}, {0, 3}, {0, 0}}},
        {"opening beside a clue square enters the next one", {"%.", "..", ".%", "%."}, {1, 0}, {1, 2}, {}, {}},
    };
    for (const TCase& c : cases) {
        Layout(c.layout);
        Open(c.cursor.x, c.cursor.y);
        EXPECT_EQ(clueEditor().editedSquare(), c.entered) << c.name;
        EXPECT_EQ(memo()->toPlainText().toStdString(),
                  "c" + std::to_string(c.entered.x) + std::to_string(c.entered.y))
            << c.name;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            (c.steps[i] > 0 ? clueEditor().nextButton : clueEditor().previousButton)->click();
            EXPECT_EQ(clueEditor().editedSquare(), c.reached[i]) << c.name << " step " << i;
            EXPECT_EQ(rindo().Cursor, c.reached[i]) << c.name << " step " << i;
            // Cursor and anchor both follow the edited square, so no selection remains on the
            // grid.
            EXPECT_EQ(rindo().Anchor, c.reached[i]) << c.name << " step " << i;
        }
        clueEditor().reject();
        EXPECT_EQ(rindo().UndoCount, 0) << c.name;
    }
}

TEST_F(ClueEditorTest, ArrowButtonsAreEnabledExactlyWhereTheirTargetStartsASuitableWord)
{
    struct TCase {
        const char* name;
        std::vector<std::string> layout;
        TPoint clue;
        uint8_t enabled; // arrow bits whose buttons can be used
    };
    const TCase cases[] = {
        {"corner: nothing above or left", {"%AB", "C..", "D.."}, {0, 0}, arRight | arDownRight | arRightDown | arDown},
        {"one-letter words take only straight arrows", {"#.#", ".%.", "#.#"}, {1, 1}, arRight | arDown},
        {"clue, black and mid-word targets", {"....", "#%%.", "...."}, {1, 1}, arDown},
        {"words going on past the target", {"#..", ".%.", "..."}, {1, 1}, arUpRight | arRight | arLeftDown | arDown},
        {"outside the grid on the right and below", {"...", "..%"}, {2, 1}, 0},
    };
    for (const TCase& c : cases) {
        Layout(c.layout);
        Open(c.clue.x, c.clue.y);
        for (size_t i = 0; i < ArrowRules.size(); ++i) {
            // Button i and neighbour memo i belong to the same ArrowRules entry, so a disabled
            // arrow also hides its memo.
            const bool usable = c.enabled & ArrowRules[i].Bit;
            QToolButton* button = clueEditor().arrowButtons[i];
            EXPECT_EQ(button->isEnabled(), usable) << c.name << ": " << button->objectName().toStdString();
            EXPECT_EQ(!clueEditor().neighbourMemos[i]->isHidden(), usable) << c.name << ": memo " << i;
            if (!usable)
                continue;
            // One click sets the arrow's bit on the clue square and checks the button, a second
            // clears it; since each arrow ends as it began, accept records no step.
            button->click();
            EXPECT_TRUE(ClueAt(c.clue.x, c.clue.y)->Arrows & ArrowRules[i].Bit) << c.name << ": " << i;
            EXPECT_TRUE(button->isChecked()) << c.name << ": " << i;
            button->click();
            EXPECT_FALSE(ClueAt(c.clue.x, c.clue.y)->Arrows & ArrowRules[i].Bit) << c.name << ": " << i;
        }
        clueEditor().accept();
        EXPECT_EQ(rindo().UndoCount, 0) << c.name << ": every arrow went back off";
    }
}

TEST_F(ClueEditorTest, NeighbourMemosShowTheTargetWordAndItsDefinition)
{
    Layout({"%AB",
            "C..",
            "D.."});
    LetterAt(1, 0)->AcrossDefinition = "Two letters";
    LetterAt(0, 1)->DownDefinition = "Down there";
    Open(0, 0);
    const auto& memos = clueEditor().neighbourMemos;
    EXPECT_EQ(memos[1]->toPlainText(), "AB\n(Two letters)");
    EXPECT_EQ(memos[4]->toPlainText(), "A??\n()");
    EXPECT_EQ(memos[2]->toPlainText(), "C??\n()");
    EXPECT_EQ(memos[5]->toPlainText(), "CD\n(Down there)");
}

TEST_F(ClueEditorTest, AnArrowToAnUnusableTargetStaysSet)
{
    Layout({"%AB",
            "C..",
            "D.."});
    // At the corner nothing lies above, so up-right cannot be used; its bit stays in the square
    // although the button shows unchecked.
    ClueAt(0, 0)->Arrows = arUpRight | arRight;
    Open(0, 0);
    QToolButton* upRight = clueEditor().arrowButtons[0];
    QToolButton* right = clueEditor().arrowButtons[1];
    EXPECT_FALSE(upRight->isEnabled());
    EXPECT_FALSE(upRight->isChecked());
    EXPECT_TRUE(right->isChecked());
    // Clearing right changes only its own bit, leaving arUpRight and one undo step.
    right->click();
    clueEditor().accept();
    EXPECT_EQ(ClueAt(0, 0)->Arrows, arUpRight);
    EXPECT_EQ(rindo().UndoCount, 1);
}

TEST_F(ClueEditorTest, CharactersTheCodePageLacksAreRefusedByName)
{
    Layout({"%.", ".."});
    Open(0, 0);
    CaretToEnd();
    TypeInMemo(QStringLiteral("\u0151\u20AC")); // ő and € are in the code page
    ASSERT_EQ(ClueAt(0, 0)->Text, Cp("c00ő€"));

    struct TCase {
        const char* name;
        QString text;
        bool pasted;
        const char* code;
    };
    // Each refusal leaves both the stored text and the memo unchanged, beeps, and names in its
    // message the first character the code page lacks, U+0436 in the mixed text whose other
    // characters could be stored.
    const TCase cases[] = {
        {"emoji typed", QString::fromUtf8("\xF0\x9F\x98\x80"), false, "U+1F600"},
        {"CJK pasted", QStringLiteral("\u6F22\u5B57"), true, "U+6F22"},
        {"Cyrillic pasted", QStringLiteral("\u0416\u0443\u043A"), true, "U+0416"},
        {"storable text with one Cyrillic letter pasted", QStringLiteral("ab\r\ncd \u0436"), true, "U+0436"},
    };
    for (const TCase& c : cases) {
        const int beeps = dialogs.Beeps;
        if (c.pasted) {
            QApplication::clipboard()->setText(c.text);
            memo()->paste();
        } else {
            TypeInMemo(c.text);
        }
        EXPECT_EQ(ClueAt(0, 0)->Text, Cp("c00ő€")) << c.name;
        EXPECT_EQ(memo()->toPlainText(), QStringLiteral("c00\u0151\u20AC")) << c.name;
        EXPECT_NE(LastMessage().find(c.code), std::string::npos) << c.name << ": " << Cp1250ToUtf8(LastMessage());
        EXPECT_GT(dialogs.Beeps, beeps) << c.name;
    }
    // The caret stays at the end after the refusals, so typing goes on after the €.
    TypeInMemo("!");
    EXPECT_EQ(ClueAt(0, 0)->Text, Cp("c00ő€!")) << "typing goes on where it stopped";
    clueEditor().accept();
    EXPECT_EQ(rindo().UndoCount, 1);
}

TEST_F(ClueEditorTest, PuzzleDefaultsAreStoredAsZeroRowsAndNoFontName)
{
    Layout({"%.", ".."});
    Open(0, 0);
    ClueEditorDialog& ed = clueEditor();
    EXPECT_EQ(ed.rowsSpin->value(), rindo().ClueRows);
    ed.rowsSpin->setValue(3);
    EXPECT_EQ(ClueAt(0, 0)->Rows, 3);
    ed.rowsSpin->setValue(rindo().ClueRows);
    // Choosing the puzzle's own row count stores 0 and choosing its clue font stores an empty
    // name, so a square going back to the puzzle's values holds no value of its own.
    EXPECT_EQ(ClueAt(0, 0)->Rows, 0);

    // The first listed font that is not the puzzle's clue font.
    const QString other = ed.fontBox->itemText(0) == FromCp1250(rindo().ClueFont) ? ed.fontBox->itemText(1)
                                                                                    : ed.fontBox->itemText(0);
    ed.fontBox->setCurrentText(other);
    EXPECT_EQ(ClueAt(0, 0)->FontName, ToCp1250(other));
    ed.fontBox->setCurrentText(FromCp1250(rindo().ClueFont));
    EXPECT_EQ(ClueAt(0, 0)->FontName, "");
    ed.vAlignButtons->button(0)->click();
    EXPECT_EQ(ClueAt(0, 0)->VAlign, 0);
    // Button 1 restores the vertical alignment the square had, so with rows and font also back
    // nothing differs and accept records no step.
    ed.vAlignButtons->button(1)->click();
    ed.accept();
    EXPECT_EQ(rindo().UndoCount, 0) << "all back to the puzzle's defaults";
}

TEST_F(ClueEditorTest, F3CyclesTheSelectionThroughCapitalisedUpperAndLowerCase)
{
    Layout({"%.", ".."});
    Open(0, 0);
    auto select = [this](int start, int end) {
        QTextCursor c = memo()->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        memo()->setTextCursor(c);
    };
    memo()->setPlainText(QStringLiteral("\u0151sz fa"));
    select(0, 3);
    // F3 acts on key release; the selection 0 to 3 covers ősz and stays selected after each press,
    // and the fourth press shows that the cycle repeats.
    const char* expected[] = {"Ősz fa", "ŐSZ fa", "ősz fa", "Ősz fa"};
    for (const char* text : expected) {
        QTest::keyRelease(memo(), Qt::Key_F3);
        EXPECT_EQ(ClueAt(0, 0)->Text, Cp(text));
        EXPECT_EQ(memo()->textCursor().selectionStart(), 0);
        EXPECT_EQ(memo()->textCursor().selectionEnd(), 3);
    }
    // Without a selection nothing changes, but the cycle moves on: from
    // capitalised to upper case, so a single letter then gets lower case.
    select(4, 4);
    QTest::keyRelease(memo(), Qt::Key_F3);
    EXPECT_EQ(ClueAt(0, 0)->Text, Cp("Ősz fa"));
    select(4, 5);
    QTest::keyRelease(memo(), Qt::Key_F3);
    EXPECT_EQ(ClueAt(0, 0)->Text, Cp("Ősz fa"));
    // After lower case comes capitalised again, so the single letter f becomes F.
    QTest::keyRelease(memo(), Qt::Key_F3);
    EXPECT_EQ(ClueAt(0, 0)->Text, Cp("Ősz Fa"));
}

TEST_F(ClueEditorTest, TypingIntoALineLongerThanASquareHoldsBeepsButIsTaken)
{
    Layout({"%.", ".."});
    Open(0, 0);
    struct TCase {
        QString line;
        bool beeps;
    };
    // The limit depends on the width of the caret's line rather than its character count: abcdefi
    // with its narrow i takes x quietly while abcdefg does not, and in the last case the long
    // middle line does not matter because x goes to the short last line; x is inserted every time.
    const TCase cases[] = {
        {"abcdef", false}, {"abcdefg", true}, {"abcdefi", false}, {"abcdefgi", true}, {"ab\nabcdefg\nab", false},
    };
    for (const TCase& c : cases) {
        memo()->setPlainText(c.line);
        CaretToEnd();
        const int beeps = dialogs.Beeps;
        TypeInMemo("x");
        EXPECT_EQ(dialogs.Beeps - beeps, c.beeps ? 1 : 0) << c.line.toStdString();
        EXPECT_EQ(memo()->toPlainText(), c.line + "x");
    }
}

TEST_F(ClueEditorTest, ThePaletteOpensItOnlyWhenTheGridHoldsAClueSquare)
{
    NewPuzzle(5, 5);
    ASSERT_TRUE(palette().clueEditorButton->isEnabled());
    ASSERT_TRUE(palette().clueEditorItem->isEnabled());
    palette().clueEditorButton->click();
    // With no clue square in the grid the palette shows a message instead and the editor stays
    // hidden.
    EXPECT_EQ(LastMessage(), LanguageText(Text::NoClueSquare));
    EXPECT_FALSE(clueEditor().isVisible());

    Layout({".....", "...%.", "....."});
    PutCursor(0, 0);
    // With the cursor at (0, 0), the editor enters the grid's only clue square, (3, 1).
    WhileOpen(clueEditor(), [&] { palette().clueEditorItem->trigger(); },
              [&] { EXPECT_EQ(clueEditor().editedSquare(), (TPoint{3, 1})); });
}

TEST_F(ClueEditorTest, TheContextMenuOfAClueSquareOpensItOnThatSquare)
{
    Layout({"%...", "..%.", "...."});
    const QList<QAction*> items = RightClick(SquareCentre(2, 1));
    QAction* item = MenuItem(items, Text::EditClueSquare);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    // The cursor is not on (2, 1) when the menu is opened, yet the editor opens on the square that
    // was right-clicked.
    WhileOpen(clueEditor(), [&] { item->trigger(); }, [&] {
        EXPECT_EQ(clueEditor().editedSquare(), (TPoint{2, 1}));
        EXPECT_EQ(memo()->toPlainText(), "c21");
    });
}

TEST_F(ClueEditorTest, EditedTextsSurviveSavingAndLoadingByteForByte)
{
    Layout({"%..%", "....", "...."});
    const QString texts[] = {
        QStringLiteral("\u0150rz\u0151\nk\u0151 \u20AC\u00A0\u2039x\u203A"), // Őrző / kő €, nbsp, ‹x›
        QStringLiteral("\u201EIdéz\u201D\n-\n\u00DF\u0159\u00E4\n"),          // „Idéz” / - / ßřä / empty line
    };
    Open(0, 0);
    memo()->selectAll();
    memo()->insertPlainText(texts[0]);
    // Entering the next square selects its whole text, as c30 was selected above, so this insert
    // replaces it.
    clueEditor().nextButton->click();
    memo()->insertPlainText(texts[1]);
    clueEditor().accept();
    const std::string expected[] = {
        "\xD5rz\xF5\r\nk\xF5 \x80\xA0\x8Bx\x9B",
        "\x84Id\xE9z\x94\r\n-\r\n\xDF\xF8\xE4\r\n",
    };
    // Stored texts are code page 1250 bytes with every line break stored as CR LF, the trailing
    // one of the second text included.
    EXPECT_EQ(ClueAt(0, 0)->Text, expected[0]);
    EXPECT_EQ(ClueAt(3, 0)->Text, expected[1]);

    const std::string name = TempFile("clues.kvw");
    dialogs.FileNames.push_back(name);
    // Ctrl+S saves under the file name queued in the dialogs, and a separate TRindo loaded from
    // that file must get the same bytes.
    Key(Qt::Key_S, Qt::ControlModifier);
    TRindo loaded;
    loaded.FileName = name;
    ASSERT_TRUE(LoadFromFile(loaded));
    EXPECT_EQ(loaded.Cell(0, 0).As<TClueSquare>()->Text, expected[0]);
    EXPECT_EQ(loaded.Cell(3, 0).As<TClueSquare>()->Text, expected[1]);

    // Shown again as they were typed.
    Open(3, 0);
    // Reopening turns CR LF back into single line breaks and the bytes back into the typed
    // characters.
    EXPECT_EQ(memo()->toPlainText(), texts[1]);
    clueEditor().reject();
    // Both steps come from the two squares changed before saving; saving, reopening and rejecting
    // add none.
    EXPECT_EQ(rindo().UndoCount, 2);
}

} // namespace
} // namespace rindo::test

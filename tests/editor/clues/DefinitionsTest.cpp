// The definitions list: opens on the word under the cursor, OK writes every
// change back as one undo step, Cancel and Esc discard, a double click makes
// an alternative the printed definition, and texts keep their code page bytes.
#include "ClueFixture.h"

#include "base/Cp1250.h"
#include "editor/clues/DefinitionsModel.h"
#include "files/PuzzleFile.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace rindo::test {
namespace {

// Every case starts from the same grid and three stored definitions, and reaches the definitions
// dialog only through the palette button, so each check runs inside OpenWithPalette while that
// click holds the dialog open.
class DefinitionsTest : public ClueFixture {
protected:
    void SetUp() override
    {
        ClueFixture::SetUp();
        // Across: AB (0,0), D??E (0,1). Down: AD (0,0), B?? (1,0), CEF (3,0).
        Layout({"AB#C",
                "D..E",
                "#.#F"});
        // The across text of AB has three parts: "Two" shows on the key row, "Alt" is an
        // alternative after the '|', and "{AB}" is a part of its own, so AB's block takes four
        // rows with its empty row.
        LetterAt(0, 0)->AcrossDefinition = "Two|Alt{AB}";
        LetterAt(0, 0)->DownDefinition = "Ad";
        LetterAt(3, 0)->DownDefinition = "Column";
    }
    // The inside callback runs while the palette's click still holds the dialog open, so it sees
    // the dialog's state before any OK or Cancel.
    void OpenWithPalette(const std::function<void()>& inside)
    {
        WhileOpen(definitions(), [&] { palette().definitionsButton->click(); }, inside);
    }
    DefinitionsModel& model() { return *definitions().model; }
    QTableView& table() { return *definitions().table; }
    // The key row of the word at (x, y) in one direction.
    int KeyRow(bool across, int x, int y)
    {
        // Scans the rows for a key whose direction and start square match; part rows and empty
        // rows carry no Key and are skipped.
        const TDefinitionTable& rows = model().rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Key && rows[i].Key->Across == across && rows[i].Key->X == x && rows[i].Key->Y == y)
                return int(i);
        // Returning 0 after recording the failure keeps the caller on a valid row rather than an
        // out-of-range index.
        ADD_FAILURE() << "no block for " << x << "," << y;
        return 0;
    }
    QString Cell(int row, int column) { return model().index(row, column).data().toString(); }
    // Writes through the model as a committed edit, unlike TypeIntoCell; the expectation also
    // checks that the model accepted the text.
    void Set(int row, const QString& text) { EXPECT_TRUE(model().setData(model().index(row, 1), text, Qt::EditRole)); }
    // Types into a cell the way the user does: the cell's editor stays open.
    void TypeIntoCell(int row, const QString& text)
    {
        // Opening the cell's editor leaves a QLineEdit under the viewport; keyClicks fills it but
        // nothing commits it, so OK must take in an editor that is still open.
        const QModelIndex cell = model().index(row, 1);
        table().setCurrentIndex(cell);
        table().edit(cell);
        auto* line = table().viewport()->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
    }
};

TEST_F(DefinitionsTest, OpensOnTheWordUnderTheCursorInTheTypingDirection)
{
    struct TCase {
        TPoint cursor;
        uint8_t direction;
        const char* word;
        const char* definition;
    };
    const TCase cases[] = {
        {{2, 1}, 0, "D??E", ""},
        {{3, 2}, 1, "CEF", "Column"},
        {{1, 0}, 0, "AB", "Two"},
        {{2, 0}, 0, "AB", "Two"}, // a black square: the first row
    };
    for (const TCase& c : cases) {
        PutCursor(c.cursor.x, c.cursor.y);
        rindo().SetDirection(c.direction);
        OpenWithPalette([&] {
            // The current index lands in column 1, the editable definition column, on the key row
            // of the word found.
            const QModelIndex current = table().currentIndex();
            EXPECT_EQ(current.column(), 1);
            EXPECT_EQ(Cell(current.row(), 0), c.word);
            EXPECT_EQ(Cell(current.row(), 1), c.definition);
        });
    }
}

TEST_F(DefinitionsTest, EveryWordHasAKeyRowItsPartsAndAnEmptyRow)
{
    OpenWithPalette([&] {
        // Gives 12 rows: each of the 5 words has a key row and an empty row for a new alternative,
        // and AB adds rows for "Alt" and "{AB}".
        EXPECT_EQ(model().rowCount(), 5 * 2 + 2); // 5 words; "Two|Alt{AB}" has two more parts
        const int ab = KeyRow(true, 0, 0);
        EXPECT_EQ(Cell(ab, 0), "AB");
        EXPECT_EQ(Cell(ab + 1, 1), "Alt");
        EXPECT_EQ(Cell(ab + 2, 1), "{AB}");
        EXPECT_EQ(Cell(ab + 3, 1), "");
        // Only the key row names the word; its part rows leave column 0 blank, and only column 1
        // can be edited.
        EXPECT_EQ(Cell(ab + 1, 0), "");
        EXPECT_FALSE(model().flags(model().index(ab, 0)) & Qt::ItemIsEditable);
        EXPECT_TRUE(model().flags(model().index(ab, 1)) & Qt::ItemIsEditable);
        EXPECT_EQ(table().columnWidth(0), 100);
        EXPECT_EQ(table().columnWidth(1), 500);
    });
}

TEST_F(DefinitionsTest, OkWritesEveryChangeBackAsOneUndoStep)
{
    OpenWithPalette([&] {
        const int ab = KeyRow(true, 0, 0);
        // Emptying the "Alt" row and filling AB's empty row yield "Two{AB}|Letters": {AB} stays
        // joined to the first definition without a separator, and the new alternative follows a
        // '|'.
        Set(ab + 1, "");         // the alternative goes
        Set(ab + 3, "Letters");  // a new alternative in the empty row
        Set(KeyRow(false, 1, 0), "Bee");
        TypeIntoCell(KeyRow(false, 3, 0), "Pillar"); // still being typed when OK is clicked
        definitions().okButton->click();
    });
    EXPECT_FALSE(definitions().isVisible());
    EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, "Two{AB}|Letters");
    EXPECT_EQ(LetterAt(0, 0)->DownDefinition, "Ad");
    EXPECT_EQ(LetterAt(1, 0)->DownDefinition, "Bee");
    EXPECT_EQ(LetterAt(3, 0)->DownDefinition, "Pillar");
    // Four definitions changed across three squares, yet UndoCount rises by one, and a single undo
    // restores them all.
    EXPECT_EQ(rindo().UndoCount, 1);
    EXPECT_TRUE(palette().undoButton->isEnabled());

    palette().undoButton->click();
    EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, "Two|Alt{AB}");
    EXPECT_EQ(LetterAt(1, 0)->DownDefinition, "");
    EXPECT_EQ(LetterAt(3, 0)->DownDefinition, "Column");
    EXPECT_EQ(rindo().UndoCount, 0);
}

TEST_F(DefinitionsTest, OkWithoutChangesMakesNoUndoStep)
{
    // Modified stays false because Layout marked the puzzle clean and an unchanged OK records
    // nothing.
    OpenWithPalette([&] { definitions().okButton->click(); });
    EXPECT_EQ(rindo().UndoCount, 0);
    EXPECT_FALSE(rindo().Modified());
}

TEST_F(DefinitionsTest, CancelAndEscapeDiscardEverythingTyped)
{
    // Each closer runs in its own opening; after it, the puzzle and undo list must be as SetUp
    // left them.
    const std::function<void()> closers[] = {
        [&] { definitions().cancelButton->click(); },
        [&] { QTest::keyClick(&definitions(), Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        OpenWithPalette([&] {
            Set(KeyRow(true, 0, 0), "Changed");
            Set(KeyRow(false, 3, 0), "");
            close();
            EXPECT_FALSE(definitions().isVisible());
        });
        EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, "Two|Alt{AB}");
        EXPECT_EQ(LetterAt(3, 0)->DownDefinition, "Column");
        EXPECT_EQ(rindo().UndoCount, 0);
        // Nothing typed survives into the next opening.
        OpenWithPalette([&] { EXPECT_EQ(Cell(KeyRow(true, 0, 0), 1), "Two"); });
    }
}

TEST_F(DefinitionsTest, DoubleClickOnTheWordColumnMakesThatRowThePrintedDefinition)
{
    OpenWithPalette([&] {
        const int ab = KeyRow(true, 0, 0);
        // Centre of the word-column cell on AB's "Alt" row, a cell that is blank in that column.
        const QPoint beside = table().visualRect(model().index(ab + 1, 0)).center();
        // A real double click arrives as press, release, double-click, release; only the releases
        // carry no held button.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, beside, table().viewport()->mapToGlobal(beside), Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(table().viewport(), &event);
        }
        // The clicked row and the key row swap texts, so "Alt" becomes the printed definition.
        EXPECT_EQ(Cell(ab, 1), "Alt");
        EXPECT_EQ(Cell(ab + 1, 1), "Two");
        definitions().okButton->click();
    });
    EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, "Alt|Two{AB}");
    rindo().BuildClueLists();
    // The printed list takes only the first alternative: number 1, then "Alt" with a closing
    // period.
    EXPECT_EQ(rindo().AcrossList.front(), "1|Alt.");
}

TEST_F(DefinitionsTest, ACharacterTheCodePageLacksIsRefusedByName)
{
    OpenWithPalette([&] {
        const int cef = KeyRow(false, 3, 0);
        // Text outside the code page is rejected whole: setData returns false, the cell keeps
        // "Column", and the message names the first offending character by its U+ code.
        EXPECT_FALSE(model().setData(model().index(cef, 1), QStringLiteral("\u0416\u0443\u043A"), Qt::EditRole));
        EXPECT_EQ(Cell(cef, 1), "Column");
        ASSERT_FALSE(dialogs.Messages.empty());
        EXPECT_NE(dialogs.Messages.back().find("U+0416"), std::string::npos);
        definitions().okButton->click();
    });
    // OK after the refusal writes nothing and records no undo step.
    EXPECT_EQ(LetterAt(3, 0)->DownDefinition, "Column");
    EXPECT_EQ(rindo().UndoCount, 0);
}

TEST_F(DefinitionsTest, DefinitionsSurviveSavingAndLoadingByteForByte)
{
    OpenWithPalette([&] {
        // These texts use only characters the code page can store; the expected strings below are
        // their code page bytes, compared raw.
        Set(KeyRow(true, 0, 1), QStringLiteral("\u201EId\u00E9z\u0151\u201D \u20AC\u00A0\u0159"));
        // KeyRow + 1 is AD's empty row, since "Ad" has a single part; the expected down text shows
        // the new part joined straight onto "Ad" with no '|'.
        Set(KeyRow(false, 0, 0) + 1, QStringLiteral("\u2039Saj\u00E1t\u203A"));
        definitions().okButton->click();
    });
    const std::string across = "\x84Id\xE9z\xF5\x94 \x80\xA0\xF8";
    const std::string down = "Ad\x8BSaj\xE1t\x9B";
    EXPECT_EQ(LetterAt(0, 1)->AcrossDefinition, across);
    EXPECT_EQ(LetterAt(0, 0)->DownDefinition, down);

    // Ctrl+S takes its file name from the queued answer.
    const std::string name = TempFile("definitions.kvw");
    dialogs.FileNames.push_back(name);
    Key(Qt::Key_S, Qt::ControlModifier);
    // A separate TRindo reads the file, so the comparison covers the written bytes and not the
    // editor's memory.
    TRindo loaded;
    loaded.FileName = name;
    ASSERT_TRUE(LoadFromFile(loaded));
    EXPECT_EQ(loaded.Letter(0, 1)->AcrossDefinition, across);
    EXPECT_EQ(loaded.Letter(0, 0)->DownDefinition, down);
}

// A row holds a line of the table's text whole, the accents on capitals
// (which reach above the font's ascent) included.
TEST_F(DefinitionsTest, RowsAreTallEnoughForAccentedCapitals)
{
    OpenWithPalette([&] {
        const QFontMetrics metrics(table().font());
        const QRect accents = metrics.tightBoundingRect(QStringLiteral("ÁÉŐÚŰ"));
        // top() is negative above the baseline, so descent minus it is the full ink height from
        // accent top to lowest descender.
        const int ink = metrics.descent() - accents.top();
        EXPECT_GE(table().rowHeight(0), ink + 3) << "a grid line and a pixel above and below the ink";
    });
}

} // namespace
} // namespace rindo::test

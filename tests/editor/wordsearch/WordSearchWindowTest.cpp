// The word search window over a small Hungarian lexicon: the list follows the
// word at the cursor, a result goes into the grid as one undo step, and
// entries added or replaced from the window show in the next search.
#include "LexiconEditorFixture.h"

#include "editor/wordsearch/WordSearchResults.h"
#include "editor/wordsearch/WordSearchWindow.h"
#include "lexicon/TextCompare.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <QToolButton>

namespace rindo::test {
namespace {

// Fixture over six entries; the last field given for alma and pálma shows up in brackets in the
// stored definition text of the undo-step test.
class WordSearchWindowTest : public LexiconEditorTest {
protected:
    std::vector<TTestEntry> Entries() const override
    {
        // Four-letter words: alma, alom and álom; five-letter: pálma and arany. ASSZONY is only
        // spelled inside the headword Kis-asszony.
        return {{"alma", "gyümölcs", 3}, {"alom", "fekhely"},     {"álom", "éjjeli kép"},
                {"Kis-asszony", "leány"}, {"pálma", "fa", 2},       {"arany", "nemesfém"}};
    }
    void SetUp() override
    {
        LexiconEditorTest::SetUp();
        // An empty start, then the window is shown and exposed so that searches run and the mouse
        // clicks of the tests reach a mapped view.
        StartWith({});
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    WordSearchWindow& window() { return *editor->wordSearch; }
    template <class T> T* Control(const char* name) { return window().findChild<T*>(name); }

    // The words of the list once the search for the current pattern is over
    // and its last results have arrived.
    QStringList Words()
    {
        // Both the settled search and the disabled stop button must hold, or rows from a batch
        // still arriving could be missed.
        EXPECT_TRUE(WaitFor([this] { return window().searchSettled() && !Control<QToolButton>("SBStop")->isEnabled(); }));
        QStringList words;
        QAbstractItemModel& model = *Control<QListView>("LBTalalat")->model();
        // Rows are read in the model's own order; callers that only care about the set sort them
        // afterwards.
        for (int row = 0; row < model.rowCount(); ++row)
            words << model.index(row, 0).data().toString();
        return words;
    }
    void DoubleClickWord(const QString& word)
    {
        QListView& list = *Control<QListView>("LBTalalat");
        // Exactly one exact match is required; the ASSERT only leaves this helper, so the calling
        // test goes on after a failure.
        const auto found = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, word, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << word.toStdString();
        const QPoint at = list.visualRect(found[0]).center();
        // A click selects the row first, as a user's would, then the double click at the same
        // point places the word.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }
    std::string AcrossText(int x, int y) { return rindo().ReadAcrossWord(x, y); }
};

TEST_F(WordSearchWindowTest, TheListFollowsTheWordAtTheCursorWhileTyping)
{
    // Sorted by the program's text order, which puts an accented letter beside its base letter.
    const auto sortedWords = [this] {
        QStringList words = Words();
        const std::vector<std::string>& items = window().results().items();
        // The model's items must already be in CompareText order, while the returned names are
        // sorted by QString only so that the comparison ignores order.
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }));
        words.sort();
        return words;
    };
    // One open row of four cells over a row of blocks gives a single four-letter across slot.
    Grid({"....", "####"});
    PutCursor(0, 0);
    EXPECT_EQ(sortedWords(), (QStringList{"ALMA", "ALOM", QString::fromUtf8("ÁLOM")}));

    Type("A");
    EXPECT_EQ(sortedWords(), (QStringList{"ALMA", "ALOM", QString::fromUtf8("ÁLOM")}))
        << "A also stands for its accented partner";
    // With the accent box checked, A no longer matches Á, so ÁLOM drops out.
    Control<QCheckBox>("CBEkezethelyes")->setChecked(true);
    EXPECT_EQ(sortedWords(), (QStringList{"ALMA", "ALOM"}));
    Type("LM");
    EXPECT_EQ(Words(), QStringList{"ALMA"});
    // The status label shows the count followed by the language's found text, here for the one
    // match.
    EXPECT_EQ(Control<QLabel>("LUzenet")->text(), FromCp1250("1 " + LanguageText(Text::Found)));

    // Off: the pattern changes but nothing is searched until Enter.
    Control<QToolButton>("SBOnOff")->click();
    // Backspace makes the pattern AL, but with searching off the list still holds the ALMA from
    // before.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Words(), QStringList{"ALMA"});
    QTest::keyClick(Control<QLineEdit>("EditKeres"), Qt::Key_Return);
    EXPECT_EQ(sortedWords(), (QStringList{"ALMA", "ALOM"}));
}

TEST_F(WordSearchWindowTest, AWordAndItsDefinitionGoIntoTheGridAsOneUndoStep)
{
    struct TCase {
        const char* row;
        const char* word;
        const char* letters;
        const char* stored;
    };
    const TCase cases[] = {
        {"....", "ALMA", "ALMA", "gyümölcs{alma}[3]‹Próba›"},
        // A word spelled inside a longer headword keeps the rest of it.
        {".......", "ASSZONY", "ASSZONY", "leány (Kis-...){asszony}‹Próba›"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.word);
        Grid({c.row});
        // The cursor sits inside the slot rather than at its start; the whole slot is still
        // filled.
        PutCursor(1, 0);
        ASSERT_TRUE(Words().contains(QString::fromUtf8(c.word)));
        // Taken before the double click so that the undo below can be checked to return exactly to
        // it.
        const size_t steps = rindo().UndoList.size();
        DoubleClickWord(QString::fromUtf8(c.word));
        EXPECT_EQ(AcrossText(0, 0), Cp(c.letters));
        EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, Cp(c.stored));
        // The window reads the stored text back for the complete word.
        EXPECT_EQ(Control<QLineEdit>("ELexikon")->text(), QString::fromUtf8("Próba"));

        palette().undo();
        EXPECT_EQ(rindo().UndoList.size(), steps);
        // Undo turns every cell of the slot back to '?', one for each character of the row
        // pattern, and clears the definition.
        EXPECT_EQ(AcrossText(0, 0), std::string(std::strlen(c.row), '?'));
        EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, "");
    }
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(WordSearchWindowTest, AWordThatDoesNotFitTheSlotIsRefused)
{
    Grid({".....", "#####"});
    PutCursor(0, 0);
    EXPECT_EQ(Words(), (QStringList{"ARANY", QString::fromUtf8("PÁLMA")}));
    // Row 0 is ARANY; selectResult loads it into the headword and definition fields as a click
    // would.
    Control<QListView>("LBTalalat")->setCurrentIndex(Control<QListView>("LBTalalat")->model()->index(0, 0));
    window().selectResult(Control<QListView>("LBTalalat")->currentIndex());
    Control<QLineEdit>("ECimszo")->setText("Karcsú"); // ARANY is not spelled in it
    window().placeWord();
    // The refused word leaves the slot as five question marks and reports only the length message.
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{LanguageText(Text::WordLengthDiffers)});
    EXPECT_EQ(AcrossText(0, 0), "?????");
}

TEST_F(WordSearchWindowTest, AddedAndReplacedEntriesShowInTheNextSearch)
{
    Grid({"....", "####"});
    PutCursor(0, 0);
    // Searched before adding, so that BÉKA's later presence can only come from the new entry.
    ASSERT_FALSE(Words().contains(QString::fromUtf8("BÉKA")));

    Control<QLineEdit>("ECimszo")->setText(QString::fromUtf8("béka"));
    Control<QPlainTextEdit>("MMeghatarozas")->setPlainText(QString::fromUtf8("kétéltű\nbrekeg"));
    QToolButton& add = *Control<QToolButton>("SBCimszoFelvisz");
    ASSERT_TRUE(add.isEnabled());
    add.click();
    EXPECT_EQ(Control<QLineEdit>("ELexikon")->text(), QString::fromUtf8("Próba"));
    // The add button is disabled once the entry is stored, until the fields change again.
    EXPECT_FALSE(add.isEnabled());
    // searchNow reruns the search for the unchanged pattern so the new entry is read.
    window().searchNow();
    ASSERT_TRUE(Words().contains(QString::fromUtf8("BÉKA")));

    QListView& list = *Control<QListView>("LBTalalat");
    const auto found = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8("BÉKA"));
    ASSERT_EQ(found.size(), 1);
    list.setCurrentIndex(found[0]);
    window().selectResult(found[0]);
    EXPECT_EQ(Control<QPlainTextEdit>("MMeghatarozas")->toPlainText(), QString::fromUtf8("kétéltű\nbrekeg"));
    Control<QLineEdit>("ECimszo")->setText(QString::fromUtf8("bika"));
    QToolButton& modify = *Control<QToolButton>("SBCimszoModosit");
    ASSERT_TRUE(modify.isEnabled());
    modify.click();
    EXPECT_FALSE(window().results().items().empty());
    for (const std::string& item : window().results().items())
        EXPECT_NE(item.substr(0, 5), Cp("BÉKA ")) << "the replaced entry leaves the list at once";
    window().searchNow();
    const QStringList words = Words();
    // The replaced entry is found under its new headword only.
    EXPECT_TRUE(words.contains("BIKA"));
    EXPECT_FALSE(words.contains(QString::fromUtf8("BÉKA")));
    EXPECT_TRUE(dialogs.Messages.empty());
}

} // namespace
} // namespace rindo::test

namespace rindo::test {
namespace {

TEST_F(WordSearchWindowTest, TheSettingsButtonOpensTheLexiconSettingsWhenTheProgramHasThem)
{
    QToolButton& settings = *Control<QToolButton>("SBBeallit");
    // An empty callback disables the settings button; hiding and showing the window again makes it
    // read the callback anew.
    editor->state.openLexiconSettings = {};
    window().hide();
    window().show();
    EXPECT_FALSE(settings.isEnabled());

    std::vector<QWidget*> parents;
    editor->state.openLexiconSettings = [&parents](QWidget* parent) { parents.push_back(parent); };
    window().hide();
    window().show();
    ASSERT_TRUE(settings.isEnabled());
    Grid({"....", "####"});
    PutCursor(0, 0);
    // Waiting here lets the first search settle, so the count below comes from the search started
    // by the settings button.
    Words();
    settings.click();
    // The callback gets the word search window itself as parent, once per click.
    EXPECT_EQ(parents, std::vector<QWidget*>{&window()});
    EXPECT_EQ(Words().size(), 3) << "the search runs again with the settings of now";
}

} // namespace
} // namespace rindo::test

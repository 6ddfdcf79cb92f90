// What the lexicon dialog shows around a search: the entry fields after a new
// search, the letter-pattern search with nothing left over from the headword
// tab, and a letter-class grid that shows its headings and classes whole.
#include "LexiconDialogFixture.h"

#include "qt/QtText.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace rindo::test {
namespace {

TEST_F(LexiconDialogTest, ANewSearchClearsTheEntryClickedBeforeButKeepsWhatWasTyped)
{
    ASSERT_TRUE(gdb().AddEntry(0, 3, "alma", Cp("piros gyümölcs")));
    ASSERT_TRUE(gdb().AddEntry(0, 10, Cp("körte"), ""));
    dialog().pages->setCurrentWidget(dialog().headwordTab);
    auto* list = Find<QListView>("TSCimszoLBTalalatok");
    auto* headword = Find<QLineEdit>("TSCimszoECimszo");
    auto* definition = Find<QPlainTextEdit>("TSCimszoMMeghatarozas");
    auto* difficulty = Find<QComboBox>("TSCimszoCBNehezseg");
    Search("alma");
    list->setCurrentIndex(list->model()->index(0, 0));
    ASSERT_EQ(definition->toPlainText(), "piros gyümölcs");
    ASSERT_EQ(difficulty->currentText(), "3");

    Search("k*");
    EXPECT_EQ(Results(), QStringList({"KÖRTE"}));
    EXPECT_EQ(headword->text(), "k*");
    EXPECT_EQ(definition->toPlainText(), "");
    EXPECT_EQ(difficulty->currentText(), "-");

    // The same search again, over a definition typed since the click: it stays.
    Search("alma");
    list->setCurrentIndex(list->model()->index(0, 0));
    definition->setPlainText("fa gyümölcse");
    Search("alma");
    EXPECT_EQ(headword->text(), "alma");
    EXPECT_EQ(definition->toPlainText(), "fa gyümölcse");
    EXPECT_EQ(difficulty->currentText(), "-");
}

TEST_F(LexiconDialogTest, TheLetterPatternSearchKeepsNoDefinitionFilterOfAnEarlierSearch)
{
    ASSERT_TRUE(gdb().AddEntry(0, 10, "alma", Cp("gyümölcs")));
    ASSERT_TRUE(gdb().AddEntry(0, 10, "alom", "fekhely"));
    dialog().pages->setCurrentWidget(dialog().headwordTab);
    Find<QLineEdit>("TSCimszoEKMeghatarozas")->setText("fekhely");
    Search("*");
    ASSERT_EQ(Results(), QStringList({"ALOM"}));

    dialog().pages->setCurrentWidget(dialog().patternTab);
    auto* length = Find<QLineEdit>("TSKeresEKeresSzohossz");
    length->setText("4");
    QTest::keyClick(length, Qt::Key_Return);
    Find<QTableWidget>("TSKeresSGKeresBetuk")->item(0, 0)->setText("A");
    QTest::mouseClick(Find<QPushButton>("TSKeresBKeresStart"), Qt::LeftButton);
    WaitUntilIdle();
    EXPECT_EQ(Results(), QStringList({"ALMA", "ALOM"}));
    EXPECT_EQ(Find<QLineEdit>("TSCimszoEKMeghatarozas")->text(), "");
}

TEST_F(LexiconDialogTest, TheLetterClassGridShowsItsHeadingsAndClassesWhole)
{
    gdb().SetLetterClassText(Cp("AAÁÂÄEÉ\tOOÓÖŐ\t"));
    dialog().hide();
    dialog().show(); // shows the letter classes again
    dialog().pages->setCurrentWidget(dialog().settingsTab);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    auto* grid = Find<QTableWidget>("TSBeallitSGBetuk");
    ASSERT_EQ(grid->item(0, 1)->text(), "AÁÂÄEÉ");
    QTest::qWait(0);
    const QHeaderView* header = grid->horizontalHeader();
    const QAbstractItemView* cells = grid; // where the cells' size hint is public
    int columns = 0;
    for (int column = 0; column < 2; ++column) {
        EXPECT_GE(grid->columnWidth(column), header->sectionSizeHint(column)) << column;
        EXPECT_GE(grid->columnWidth(column), cells->sizeHintForColumn(column)) << column;
        columns += grid->columnWidth(column);
    }
    EXPECT_GE(grid->viewport()->width(), columns);
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace rindo::test

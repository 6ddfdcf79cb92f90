// Stopping the lexicon dialog's long operations: a re-index and the import of a
// whole lexicon leave a complete index and say which one; Esc stops and closes,
// but only stops a headword search.
#include "LexiconDialogFixture.h"

#include "lexicon/LexiconOperations.h"
#include "lexicon/LexiconProgress.h"
#include "qt/QtText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace rindo::test {
namespace {

// Each test starts with the dialog exposed and lexicon 0 holding 40000 six-letter entries,
// imported directly rather than through the dialog, then refreshes the list so the dialog shows
// it.
class LexiconStopTest : public LexiconDialogTest {
protected:
    void SetUp() override
    {
        LexiconDialogTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
        // Enough entries that a stop given right after the start comes mid-way.
        std::string list;
        for (int i = 0; i < 40000; ++i) {
            std::string word(6, 'A');
            // The same base-26 headwords from AAAAAA on, all distinct.
            for (int k = 5, n = i; k >= 0; --k, n /= 26)
                word[size_t(k)] = char('A' + n % 26);
            list += word + "\tszo " + std::to_string(i) + "\t\n";
        }
        TLexiconProgress quiet;
        ASSERT_TRUE(ImportLexiconFiles(gdb(), {WriteFile("sok.txt", list)}, 0, quiet));
        dialog().refreshLexiconList();
    }
    std::filesystem::path Index() { return gdb().IndexFolder(); }
    std::filesystem::path Lexicons() { return gdb().LexiconFolder(); }
};

TEST_F(LexiconStopTest, EscDuringAReindexKeepsThePreviousIndexSaysSoAndClosesTheDialog)
{
    // Bytes of every index file, compared after the stop to show the old index was not touched.
    const auto index = FolderContents(Index());
    QTest::mouseClick(Find<QPushButton>("TSLexikonBLexikonReIndex"), Qt::LeftButton);
    ASSERT_TRUE(dialog().busy());
    // Esc while busy stops the re-index and, once it has ended, also closes the dialog.
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog().busy(); }, 60000));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(FolderContents(Index()), index);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(FromCp1250(dialogs.Messages[0]),
              "The re-index was stopped. The previous index stays in use, complete.");
    // All 40000 six-letter words are still found through the kept index.
    EXPECT_EQ(gdb().WordIndex(6)->Count(), 40000u);
}

TEST_F(LexiconStopTest, AStoppedLexiconImportLeavesItOutWithTheIndexAsItWas)
{
    // The big lexicon under another name, as a file from elsewhere.
    const std::filesystem::path other = TempFile("masik");
    for (const char* sub : {"Lexikon", "Index"})
        std::filesystem::create_directories(other / sub);
    std::filesystem::copy_file(gdb().LexiconPath(0), other / "Lexikon" / "0.kvl");
    {
        // Renaming through a TGDB opened on the copy gives it a name of its own; the block closes
        // it before the import starts.
        TGDB elsewhere({}, (other / "Lexikon").string() + "/", (other / "Index").string() + "/");
        ASSERT_TRUE(elsewhere.RenameLexicon(0, Cp("Nagy szótár")));
    }
    // Both folders are recorded so that after the stop neither may differ, and the list still
    // holds only the original lexicon.
    const auto index = FolderContents(Index());
    const auto lexicons = FolderContents(Lexicons());
    Import((other / "Lexikon" / "0.kvl").string());
    ASSERT_TRUE(dialog().busy());
    QTest::mouseClick(Find<QPushButton>("BStop"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog().busy(); }, 60000));
    // Unlike Esc, the Stop button leaves the dialog open.
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(FolderContents(Index()), index);
    EXPECT_EQ(FolderContents(Lexicons()), lexicons);
    EXPECT_EQ(Find<QListWidget>("TSLexikonCLBLexikonok")->count(), 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(FromCp1250(dialogs.Messages[0]),
              "The import was stopped while \u201CNagy sz\u00F3t\u00E1r\u201D was being indexed. The lexicon was not "
              "imported; the index is as it was before.");
}

TEST_F(LexiconStopTest, EscStopsAHeadwordSearchButLeavesTheDialogOpen)
{
    dialog().pages->setCurrentWidget(dialog().headwordTab);
    auto* pattern = Find<QLineEdit>("TSCimszoEKSzo");
    pattern->setText("*");
    QTest::keyClick(pattern, Qt::Key_Return);
    ASSERT_TRUE(dialog().busy());
    // Esc during a search only stops it, with no message; a second Esc, now idle, closes the
    // dialog.
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog().busy(); }, 60000));
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_TRUE(dialogs.Messages.empty());
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    EXPECT_FALSE(dialog().isVisible());
}

// Nothing running: Esc closes the dialog from every control that does not use
// the key itself.
TEST_F(LexiconStopTest, EscClosesTheIdleDialogFromItsListsGridsAndBoxes)
{
    LexiconDialog& d = dialog();
    const std::pair<QWidget*, QWidget*> controls[] = {
        {d.lexiconTab, d.lexiconList},       {d.headwordTab, d.resultList},     {d.headwordTab, d.definitionEdit},
        {d.headwordTab, d.patternEdit},      {d.patternTab, d.letterGrid},      {d.settingsTab, d.letterClassGrid},
        {d.settingsTab, d.weightsGrid},
    };
    for (const auto& [tab, control] : controls) {
        // Each pass reopens and activates the dialog, since the previous Esc closed it.
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.pages->setCurrentWidget(tab);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << control->objectName().toStdString();
    }
}

} // namespace
} // namespace rindo::test

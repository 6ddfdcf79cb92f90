// The lexicon dialog, driven through its controls found by their design names:
// word-list import on the worker with its progress, a stopped import, a refused
// UTF-8 file, the headword search and entry editing, and the ways it opens.
#include "LexiconDialogFixture.h"

#include "lexicon/LexiconWeights.h"
#include "qt/QtText.h"
#include "BuildPaths.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>

namespace rindo::test {
namespace {

// The three-line file is imported while the test watches the bar; the busy checks right after
// Import pass only because the import is still running on the worker when the click returns.
TEST_F(LexiconDialogTest, AWordListIsImportedOnTheWorkerWithItsProgressShown)
{
    ChooseFirstLexicon();
    auto* bar = Find<QProgressBar>("TSLexikonGImport");
    auto* title = Find<QLabel>("TSLexikonLLexikon");
    auto* gauge = Find<QLabel>("TSLexikonLGauge");
    // Labels have no change signal: what they say is taken with each move of the bar.
    QStringList titles, gauges;
    // Starts below any bar value so that, after the wait, it holds the largest value the bar
    // reached, expected to be 3, one step per line of the file.
    int highest = -1;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
        highest = std::max(highest, v);
        titles << title->text();
        gauges << gauge->text();
    });
    // Three tab-separated lines of headword, definition and difficulty: the second has an empty
    // definition, the third an empty difficulty.
    const std::string path = WriteFile("gyumolcs.txt", Cp("alma\tpiros gyümölcs\t3\nkörte\t\t\nszilva\tkék\t\n"));
    Import(path);
    EXPECT_TRUE(dialog().busy());
    EXPECT_FALSE(Find<QPushButton>("TSLexikonBLexikonImport")->isEnabled()); // busy mode
    EXPECT_TRUE(Find<QPushButton>("BStop")->isEnabled());
    // The headword tab is hidden while the import runs and is shown again once the dialog is idle,
    // as checked below.
    EXPECT_FALSE(dialog().pages->isTabVisible(dialog().pages->indexOf(dialog().headwordTab)));
    WaitUntilIdle();
    EXPECT_EQ(highest, 3);
    EXPECT_TRUE(titles.contains("Importálás...")) << titles.join('|').toStdString();
    EXPECT_TRUE(gauges.contains("3 sor")) << gauges.join('|').toStdString();
    // The title is checked empty only after the wait, while the list of titles caught during the
    // run must hold the importing text.
    EXPECT_TRUE(title->text().isEmpty()); // cleared at the end
    EXPECT_EQ(gauge->text().toStdString(), "3 entries and 3 words were added.");
    EXPECT_TRUE(Find<QPushButton>("TSLexikonBLexikonImport")->isEnabled());
    EXPECT_TRUE(dialog().pages->isTabVisible(dialog().pages->indexOf(dialog().headwordTab)));
    EXPECT_TRUE(dialogs.Messages.empty());
    // IndexedEntries groups the words by length, so alma, körte and szilva land under 4, 5 and 6;
    // each entry reads back as its definition followed by the headword in braces, and an empty
    // definition leaves only the braces.
    EXPECT_EQ(IndexedEntries(4), std::vector<std::string>({Cp("piros gyümölcs{alma}")}));
    EXPECT_EQ(IndexedEntries(5), std::vector<std::string>({Cp("{körte}")}));
    EXPECT_EQ(IndexedEntries(6), std::vector<std::string>({Cp("kék{szilva}")}));
}

// Answering No to the first question exports only the chosen lexicon, and the queued file name is
// what the save dialog hands back.
TEST_F(LexiconDialogTest, TheChosenLexiconIsExportedUnderTheProposedFile)
{
    ASSERT_TRUE(gdb().AddEntry(0, 10, "alma", ""));
    ChooseFirstLexicon();
    const std::string target = TempFile("kivitel.kvl");
    dialogs.Answers.push_back(TAnswer::No); // not every lexicon: the chosen one
    dialogs.FileNames.push_back(target);
    QTest::mouseClick(Find<QPushButton>("TSLexikonBLexikonExport"), Qt::LeftButton);
    WaitUntilIdle();
    // Exactly one file dialog was asked for, proposing the lexicon's own name with the kvl
    // extension.
    ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.FileDialogs[0].ProposedName, Cp("Saját szavak"));
    EXPECT_EQ(dialogs.FileDialogs[0].DefaultExtension, "kvl");
    // The export is checked as a byte-for-byte copy of lexicon 0's file.
    std::ifstream a(gdb().LexiconPath(0), std::ios::binary), b(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(LexiconDialogTest, AStoppedImportKeepsWholeEntriesOnlyWithTheirIndex)
{
    ChooseFirstLexicon();
    // Six-letter headwords AAAAAA, AAAAAB, ...: enough lines that the stop comes mid-way.
    constexpr int lines = 300000;
    std::string list;
    std::vector<std::string> headwords;
    for (int i = 0; i < lines; ++i) {
        std::string word(6, 'A');
        // Writes i in base 26 from the last letter back, so i = 27 gives AAAABB; 300000 is far
        // below 26^6, so every headword is distinct and the list comes in sorted order.
        for (int k = 5, n = i; k >= 0; --k, n /= 26)
            word[size_t(k)] = char('A' + n % 26);
        headwords.push_back(word);
        list += word + "\tszo " + std::to_string(i) + "\t\n";
    }
    Import(WriteFile("sok.txt", list));
    auto* bar = Find<QProgressBar>("TSLexikonGImport");
    // Stop is clicked only after the bar has moved, so that some lines are already in.
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->value() > 0; }, 60000));
    QTest::mouseClick(Find<QPushButton>("BStop"), Qt::LeftButton);
    WaitUntilIdle();

    const std::vector<std::string> entries = IndexedEntries(6);
    // Between none and all of the lines: the stop landed mid-way.
    ASSERT_GT(entries.size(), 0u);
    ASSERT_LT(entries.size(), size_t(lines));
    // The kept entries are exactly the first lines of the file in order, with no gap between them
    // and no partial entry at the end.
    for (size_t i = 0; i < entries.size(); ++i)
        ASSERT_EQ(entries[i], "szo " + std::to_string(i) + "{" + headwords[i] + "}");
    // Each entry has its run in the headword index: one word and the terminator.
    EXPECT_EQ(std::filesystem::file_size(gdb().HeadwordIndexPath()), entries.size() * 2 * 8);
    // The lexicon file ends right after the last whole entry, with its end marker.
    gdb().RefreshLexiconList();
    // A new six-letter headword added after the stop reads back as the last indexed entry, so the
    // file still takes appends once the import has been stopped.
    EXPECT_TRUE(gdb().AddEntry(0, 10, "utolso", ""));
    EXPECT_EQ(IndexedEntries(6).back(), "{utolso}");
}

TEST_F(LexiconDialogTest, AUtf8FileWithACharacterTheLexiconsCannotHoldIsRefusedWhole)
{
    ChooseFirstLexicon();
    // Size before the import, compared below to show that nothing was written.
    const auto before = std::filesystem::file_size(gdb().LexiconPath(0));
    // Three UTF-8 lines; only the second holds a character the lexicons cannot hold, yet the valid
    // first line must not be kept either.
    const std::string path = WriteFile("idegen.txt", "alma\t\t\n\xC5\xB5r\tfurcsa\t\nk\xC3\xB6rte\t\t\n");
    Import(path);
    WaitUntilIdle();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    const QString message = FromCp1250(dialogs.Messages[0]);
    EXPECT_TRUE(message.contains(QString::fromStdString(path) + ", line 2")) << message.toStdString();
    EXPECT_TRUE(message.contains("U+0175")) << message.toStdString();
    // The box shows the character itself, which the code page would turn into "?".
    ASSERT_EQ(dialogs.UnicodeTexts.size(), 1u);
    // The Unicode text shows the character itself between quotation marks.
    EXPECT_TRUE(dialogs.UnicodeTexts[0].contains(QString::fromUtf8("\u201C\u0175\u201D")))
        << dialogs.UnicodeTexts[0].toStdString();
    EXPECT_EQ(dialogs.Captions[0], LanguageText(Text::Warning));
    // The lexicon size is unchanged and no headword index file exists, so even the first line was
    // left out.
    EXPECT_EQ(std::filesystem::file_size(gdb().LexiconPath(0)), before);
    EXPECT_FALSE(std::filesystem::exists(gdb().HeadwordIndexPath()));
}

TEST_F(LexiconDialogTest, EntriesAreAddedFoundAndModified)
{
    dialog().pages->setCurrentWidget(dialog().headwordTab);
    auto* headword = Find<QLineEdit>("TSCimszoECimszo");
    auto* definition = Find<QPlainTextEdit>("TSCimszoMMeghatarozas");
    auto* difficulty = Find<QComboBox>("TSCimszoCBNehezseg");
    auto* add = Find<QPushButton>("TSCimszoBCimszoUj");
    auto* modify = Find<QPushButton>("TSCimszoBCimszoModosit");
    headword->setText("Kis-asszony");
    // Enter takes the typist from the headword to the lexicon and on to the definition.
    dialog().activateWindow();
    // The focus checks need an active window, so the test waits for it before pressing Enter.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog()));
    headword->setFocus();
    QTest::keyClick(headword, Qt::Key_Return);
    EXPECT_TRUE(Find<QComboBox>("TSCimszoCBLexikon")->hasFocus());
    QTest::keyClick(Find<QComboBox>("TSCimszoCBLexikon"), Qt::Key_Return);
    EXPECT_TRUE(definition->hasFocus());
    definition->setPlainText("fiatal nő\nhölgy");
    difficulty->setCurrentText("3");
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    // Add turns off once the entry is stored.
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(dialogs.Messages.empty());

    Search("kis*");
    // The one hyphenated entry yields two words, KIS and KISASSZONY, and both match kis*.
    EXPECT_EQ(Results(), QStringList({"KIS", "KISASSZONY"}));
    EXPECT_EQ(Find<QLabel>("TSCimszoLCUzenet")->text(), "Találatok: 2");

    auto* list = Find<QListView>("TSCimszoLBTalalatok");
    // Row 1, KISASSZONY, loads the entry back with its hyphenated spelling, definition and
    // difficulty; Modify stays off until something is changed.
    list->setCurrentIndex(list->model()->index(1, 0));
    EXPECT_EQ(headword->text(), "Kis-asszony");
    EXPECT_EQ(definition->toPlainText(), "fiatal nő\nhölgy");
    EXPECT_EQ(difficulty->currentText(), "3");
    EXPECT_TRUE(Find<QPushButton>("TSCimszoBCimszoTorol")->isEnabled());
    EXPECT_FALSE(modify->isEnabled());

    // The first line of the new definition ends with '|'; after Modify the stored text is read
    // back without it.
    definition->setPlainText("kisasszony|\nifjú hölgy");
    ASSERT_TRUE(modify->isEnabled());
    QTest::mouseClick(modify, Qt::LeftButton);
    EXPECT_TRUE(Results().isEmpty()); // both words of the old entry left the list
    Search("KISASSZONY");
    ASSERT_EQ(Results(), QStringList({"KISASSZONY"}));
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_EQ(definition->toPlainText(), "kisasszony\nifjú hölgy"); // the typed "|" is gone
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(LexiconDialogTest, LettersPatternsSearchLikeTheirTextForm)
{
    ASSERT_TRUE(gdb().AddEntry(0, 10, "alma", ""));
    ASSERT_TRUE(gdb().AddEntry(0, 10, "elme", ""));
    ASSERT_TRUE(gdb().AddEntry(0, 10, "alom", ""));
    auto* length = Find<QLineEdit>("TSKeresEKeresSzohossz");
    length->setText("4");
    QTest::keyClick(length, Qt::Key_Return);
    auto* grid = Find<QTableWidget>("TSKeresSGKeresBetuk");
    ASSERT_EQ(grid->rowCount(), 4);
    grid->item(0, 0)->setText(" AE ");
    grid->item(3, 0)->setText("A");
    QTest::mouseClick(Find<QPushButton>("TSKeresBKeresStart"), Qt::LeftButton);
    WaitUntilIdle();
    EXPECT_EQ(Find<QLineEdit>("TSCimszoEKSzo")->text(), "[AE]??[A]");
    // Of alma, elme and alom, only alma starts with A or E and ends in A.
    EXPECT_EQ(Results(), QStringList({"ALMA"}));

    // A length with a stray letter beeps once, selects just the bad character and keeps the grid
    // at 4 rows.
    length->setText("4x");
    QTest::keyClick(length, Qt::Key_Return);
    EXPECT_EQ(dialogs.Beeps, 1);
    EXPECT_EQ(length->selectedText(), "x");
    EXPECT_EQ(grid->rowCount(), 4);
}

TEST_F(LexiconDialogTest, WeightsComeFromTheShippedPresetsAndTheGridKeepsThemInRange)
{
    // Copies the five preset files 1.kvb to 5.kvb from the data folder into the style folder the
    // preset buttons read.
    for (int n = 1; n <= 5; ++n)
        std::filesystem::copy_file(buildpaths::DataDir() + "/Style/" + std::to_string(n) + ".kvb",
                                   gdb().StyleFolder() + std::to_string(n) + ".kvb");
    // A second lexicon gives the grid two rows, one per lexicon.
    ASSERT_TRUE(gdb().CreateLexicon(1, Cp("Magyar szinonimák")));
    dialog().refreshLexiconList();
    auto* grid = Find<QTableWidget>("TSBeallitSGAFLexikonok");
    // A row as its name followed by the numbers in columns 1 to 4, joined by spaces.
    auto row = [grid](int r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << grid->item(r, c)->text();
        return cells.join(' ');
    };
    ASSERT_EQ(grid->rowCount(), 2);
    const struct {
        const char* button;
        const char* own;
        const char* thesaurus;
    } presets[] = {
        {"TSBeallitB2", "Saját szavak 0 100 0 4", "Magyar szinonimák 0 100 0 4"},
        {"TSBeallitB3", "Saját szavak 0 100 5 9", "Magyar szinonimák 0 100 5 9"},
        {"TSBeallitB4", "Saját szavak 30 100 0 9", "Magyar szinonimák 0 70 0 9"},
        {"TSBeallitB5", "Saját szavak 0 100 0 9", "Magyar szinonimák 0 0 0 9"},
        {"TSBeallitB1", "Saját szavak 0 100 0 9", "Magyar szinonimák 0 100 0 9"},
    };
    // Each preset button loads its file into the grid; B1 comes last, leaving both rows at 0 100 0
    // 9.
    for (const auto& p : presets) {
        QTest::mouseClick(Find<QPushButton>(p.button), Qt::LeftButton);
        EXPECT_EQ(row(0), p.own) << p.button;
        EXPECT_EQ(row(1), p.thesaurus) << p.button;
    }
    const int thesaurus = gdb().LexiconNumberAt[1];
    // 150 is clamped to 100 and the non-number x becomes 0, giving 0 100 0 0, and the stored
    // maxDifficulty follows the grid at once.
    grid->item(1, 2)->setText("150");
    grid->item(1, 4)->setText("x");
    EXPECT_EQ(row(1), "Magyar szinonimák 0 100 0 0");
    EXPECT_EQ(gdb().LexiconWeights[size_t(thesaurus)].maxDifficulty, 0);
    grid->item(0, 2)->setText("30");
    // With 30 and 100 in column 2, the rows read 70 and 0 after the click, hence the joined 700.
    QTest::mouseClick(Find<QPushButton>("TSBeaalitBNegal"), Qt::LeftButton); // 100 - each maximum share
    EXPECT_EQ(grid->item(0, 2)->text() + grid->item(1, 2)->text(), "700");
    // A double-click on row 1's name sets its column 2 to 100; one on row 0, column 3 sets row 0's
    // column 2 to 0.
    emit grid->cellDoubleClicked(1, 0);
    EXPECT_EQ(grid->item(1, 2)->text(), "100");
    emit grid->cellDoubleClicked(0, 3);
    EXPECT_EQ(grid->item(0, 2)->text(), "0");
    // Plus then brings both rows' column 2 to 100.
    QTest::mouseClick(Find<QPushButton>("TSBeallitBPlus"), Qt::LeftButton);
    EXPECT_EQ(grid->item(0, 2)->text() + grid->item(1, 2)->text(), "100100");

    // With the toggle down, a preset button saves the grid instead, once.
    Find<QToolButton>("TSBeallitB3SBSet")->click();
    QTest::mouseClick(Find<QPushButton>("TSBeallitB5"), Qt::LeftButton);
    // The toggle springs back after one save, so the next preset click loads again.
    EXPECT_FALSE(Find<QToolButton>("TSBeallitB3SBSet")->isChecked());
    std::string saved;
    ASSERT_TRUE(ReadWeightPreset(gdb().StyleFolder(), 5, saved));
    // Preset 5 is saved as each lexicon's name and four numbers, all tab-separated with a trailing
    // tab; the thesaurus keeps the 0 difficulty typed earlier.
    EXPECT_EQ(FromCp1250(saved), "Saját szavak\t0\t100\t0\t9\tMagyar szinonimák\t0\t100\t0\t0\t");
}

TEST_F(LexiconDialogTest, ThePaletteOpensEveryTabAndTheOtherWindowsTheSettingsOnly)
{
    StartWith({});
    EXPECT_TRUE(palette().lexiconsButton->isEnabled());
    EXPECT_TRUE(palette().lexiconsItem->isEnabled());
    EXPECT_EQ(palette().lexiconsItem->shortcut(), QKeySequence(Qt::Key_F7));
    dialog().hide();
    QTabWidget* pages = dialog().pages;
    QList<bool> shown;
    // The checks are queued on a zero-delay timer so they run once the dialog is up, and Esc
    // closes it so that the opening call can return to the expectations below.
    auto closeWhenOpen = [&] {
        QTimer::singleShot(0, &dialog(), [&] {
            for (QWidget* tab : {dialog().lexiconTab, dialog().headwordTab, dialog().patternTab, dialog().settingsTab})
                shown << pages->isTabVisible(pages->indexOf(tab));
            shown << dialog().isModal();
            QTest::keyClick(&dialog(), Qt::Key_Escape);
        });
    };
    closeWhenOpen();
    editor->state.openLexiconSettings(&palette());
    // Opened from the settings window only the settings tab is visible; the fifth value is
    // isModal.
    EXPECT_EQ(shown, QList<bool>({false, false, false, true, true}));
    EXPECT_EQ(pages->currentWidget(), dialog().settingsTab);
    shown.clear();
    closeWhenOpen();
    // From the palette's menu item all four tabs are shown, still modal.
    palette().lexiconsItem->trigger();
    EXPECT_EQ(shown, QList<bool>({true, true, true, true, true}));
}

// The lexicon tab's own commands, as a user drives them: each keeps the list,
// the lexicon files and the index in step.
TEST_F(LexiconDialogTest, NewRenameDeleteAndReindexKeepListFilesAndIndexInStep)
{
    auto* list = Find<QListWidget>("TSLexikonCLBLexikonok");
    auto* name = Find<QLineEdit>("TSLexikonELexikonNev");
    auto* newButton = Find<QPushButton>("TSLexikonBUjLexikon");
    const auto names = [list] { // sorted, joined by "|"
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        shown.sort();
        return shown.join('|').toStdString();
    };
    // Clicks the centre of the one matching item inside the viewport, so the list reacts as to a
    // user's click; exactly one item must match.
    const auto pick = [list](const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    };
    const auto click = [this](const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); };
    ASSERT_EQ(names(), "Saját szavak");

    name->setText("Saját szavak");
    EXPECT_FALSE(newButton->isEnabled()) << "a name in use makes no second lexicon";
    name->setText("Régi szavak");
    click("TSLexikonBUjLexikon");
    EXPECT_EQ(names(), "Régi szavak|Saját szavak");
    // The new lexicon gets file number 1.
    EXPECT_TRUE(std::filesystem::exists(gdb().LexiconPath(1)));

    pick("Régi szavak");
    name->setText("Ősi szavak");
    // The queued Yes answers the question the rename asks.
    dialogs.Answers.push_back(TAnswer::Yes);
    click("TSLexikonBLexikonAtnevez");
    EXPECT_EQ(names(), "Saját szavak|Ősi szavak");
    {
        // A separate TGDB over the same lexicon folder, with its own scratch index folder, rereads
        // the files, so the new name is checked on disk rather than in the dialog; the block
        // closes it again.
        TGDB reread(gdb().StyleFolder(), gdb().LexiconFolder(), TempFile("scratch-index") + "/");
        reread.RefreshLexiconList();
        EXPECT_EQ(reread.NameOf(1), Cp("Ősi szavak")) << "the new name is in the file";
    }

    pick("Ősi szavak");
    dialogs.Answers.push_back(TAnswer::Yes);
    click("TSLexikonBLexikonTorol");
    // Deletion runs as a busy operation, so the test waits before checking the list and the file.
    WaitUntilIdle();
    EXPECT_EQ(names(), "Saját szavak");
    EXPECT_FALSE(std::filesystem::exists(gdb().LexiconPath(1)));

    // An entry the index lost is found again after a re-index.
    ASSERT_TRUE(gdb().AddEntry(0, 10, Cp("körte"), ""));
    // The index files are removed outside the dialog, so only the re-index can make körte findable
    // again.
    gdb().DeleteIndexFiles();
    click("TSLexikonBLexikonReIndex");
    WaitUntilIdle();
    EXPECT_EQ(IndexedEntries(5), std::vector<std::string>({Cp("{körte}")}));
}

} // namespace
} // namespace rindo::test

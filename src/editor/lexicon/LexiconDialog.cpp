/*
 * Runs the lexicon dialog, whose four tabs are built by their own create and connect methods, all
 * creation coming before any connection. Long lexicon operations and headword searches go through
 * LexiconTask via runLong: the other tabs are hidden and the active tab's controls disabled until
 * a completion callback restores them. busy() reflects the task, searchBusy_ marks searches, and
 * closeWhenStopped_ lets Esc or closing during an operation stop it first and close afterwards.
 * Folders and files are first touched on the first show, not at construction.
 */
#include "editor/lexicon/LexiconDialog.h"

#include "base/LanguageTexts.h"
#include "editor/lexicon/HeadwordResultsModel.h"
#include "editor/lexicon/LexiconTask.h"
#include "editor/state/EditorState.h"
#include "lexicon/GDB.h"
#include "lexicon/LetterClassFile.h"
#include "lexicon/LexiconFormat.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace rindo {

LexiconDialog::LexiconDialog(EditorState& state, TGDB& gdb)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      st_(state), gdb_(gdb), task_(new LexiconTask(this, state.dialogs))
{
    setObjectName("FDataBase");
    pages = new QTabWidget(this);
    pages->setObjectName("PC");
    // All tabs are created before any connect method runs, because connections reach across tabs;
    // the pattern tab's search, for example, writes the headword tab's pattern field.
    lexiconTab = createLexiconTab();
    headwordTab = createHeadwordTab();
    patternTab = createPatternTab();
    settingsTab = createSettingsTab();
    for (QWidget* tab : {lexiconTab, headwordTab, patternTab, settingsTab})
        pages->addTab(tab, QString());
    stopButton = new QPushButton(this);
    stopButton->setObjectName("BStop");
    stopButton->setEnabled(false);
    stopButton->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(stopButton);
    layout->addLayout(bottom);

    connectLexiconTab();
    connectHeadwordTab();
    connectPatternTab();
    connectSettingsTab();
    connect(stopButton, &QPushButton::clicked, this, &LexiconDialog::stopOperation);
    resize(640, 480);
}

LexiconDialog::~LexiconDialog() = default;

void LexiconDialog::loadSettingsFiles()
{
    // The style folder too: letter classes and presets are saved there.
    std::error_code ignored;
    // Failures are ignored through the error code, and folders that already exist are left alone.
    for (const std::string& folder : {gdb_.LexiconFolder(), gdb_.IndexFolder(), gdb_.StyleFolder()})
        std::filesystem::create_directories(folder, ignored);
    gdb_.SetLetterClassText(ReadLetterClassFile(gdb_.StyleFolder()));
    gdb_.RefreshLexiconList();
    // Lexicon 0 is created whenever its file is missing.
    if (!std::filesystem::exists(gdb_.LexiconPath(0)))
        gdb_.CreateLexicon(0, LanguageText(Text::FirstLexiconName));
    refreshLexiconList();
    // Difficulty starts at "-" and the definition mode at its first item.
    difficultyBox->setCurrentIndex(difficultyBox->count() - 1); // "-"
    definitionModeBox->setCurrentIndex(0);
}

void LexiconDialog::applyCaptions(const std::vector<std::string>& captions)
{
    // Caption numbers run from 108 to 137: 127–129 are the three definition modes and 135–137 the
    // three letter-menu items.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(108));
    pages->setTabText(pages->indexOf(lexiconTab), text(109));
    nameLabel->setText(text(110));
    deleteLexiconButton->setText(text(111));
    renameLexiconButton->setText(text(112));
    newLexiconButton->setText(text(113));
    importButton->setText(text(114));
    exportButton->setText(text(115));
    reindexButton->setText(text(116));
    pages->setTabText(pages->indexOf(headwordTab), text(117));
    patternLabel->setText(text(118));
    definitionSearchLabel->setText(text(119));
    entryLabel->setText(text(120));
    modifyEntryButton->setText(text(121));
    deleteEntryButton->setText(text(122));
    newEntryButton->setText(text(123));
    anagramBox->setText(text(124));
    wholeHeadwordBox->setText(text(125));
    withDefinitionBox->setText(text(126));
    for (int mode = 0; mode < 3; ++mode)
        definitionModeBox->setItemText(mode, text(127 + mode));
    pages->setTabText(pages->indexOf(patternTab), text(130));
    wordLengthLabel->setText(text(131));
    letterSearchButton->setText(text(132));
    pages->setTabText(pages->indexOf(settingsTab), text(133));
    savePresetToggle->setText(text(134));
    const QList<QAction*> items = letterMenu->actions();
    for (int i = 0; i < items.size(); ++i)
        items[i]->setText(text(135 + i));
    // The Stop button takes its text from tr, not from the caption list.
    stopButton->setText(tr("Stop"));
    stopButton->setToolTip(tr("Stops the running operation (Esc)"));
}

void LexiconDialog::openAll(QWidget* parent)
{
    settingsOnly_ = false;
    for (QWidget* tab : {lexiconTab, headwordTab, patternTab, settingsTab})
        pages->setTabVisible(pages->indexOf(tab), true);
    // Passing the current flags keeps it a separate dialog window; setParent without flags would
    // reset them.
    setParent(parent, windowFlags());
    exec();
}

void LexiconDialog::openSettings(QWidget* parent)
{
    settingsOnly_ = true;
    // In settings-only mode the other three tabs are hidden, and setPagesVisible keeps them
    // hidden.
    for (QWidget* tab : {lexiconTab, headwordTab, patternTab})
        pages->setTabVisible(pages->indexOf(tab), false);
    pages->setCurrentWidget(settingsTab);
    setParent(parent, windowFlags());
    exec();
}

bool LexiconDialog::busy() const { return task_->running(); }

void LexiconDialog::stopOperation()
{
    task_->stop();
    // The GDB flag is also set, since a headword search watches it; searchHeadwords clears it
    // before each run.
    gdb_.SearchStopRequested = true;
}

void LexiconDialog::setPagesVisible(QWidget* tab, bool on)
{
    // Only the headword and lexicon tabs disable their own widgets; every other tab is left
    // visible but untouched.
    if (tab == headwordTab) {
        for (QWidget* w : std::initializer_list<QWidget*>{patternEdit, anagramBox, wholeHeadwordBox, withDefinitionBox,
                                                         definitionSearchEdit, definitionModeBox, resultList,
                                                         headwordEdit, definitionEdit, entryLexiconBox, difficultyBox,
                                                         newEntryButton, modifyEntryButton, deleteEntryButton})
            w->setEnabled(on);
    } else if (tab == lexiconTab) {
        for (QWidget* w : std::initializer_list<QWidget*>{lexiconList, nameEdit, newLexiconButton, renameLexiconButton,
                                                         deleteLexiconButton, importButton, exportButton, reindexButton,
                                                         tickAllButton, tickNoneButton, invertTicksButton})
            w->setEnabled(on);
    }
    for (QWidget* other : {lexiconTab, headwordTab, patternTab, settingsTab})
        if (other != tab && !(settingsOnly_ && other != settingsTab))
            pages->setTabVisible(pages->indexOf(other), on);
    pages->setCurrentWidget(tab);
    // Stop is enabled exactly while an operation runs.
    stopButton->setEnabled(!on);
}

void LexiconDialog::runLong(QWidget* tab, std::function<void(TLexiconProgress&)> work, std::function<void()> after)
{
    setPagesVisible(tab, false);
    const bool onLexiconTab = tab == lexiconTab;
    // The lexicon tab reports to its own bar and labels; searches use the search bar and status
    // label, with no gauge label.
    const LexiconTask::TView view{onLexiconTab ? lexiconProgress : searchProgress,
                                  onLexiconTab ? lexiconTitleLabel : searchStatusLabel,
                                  onLexiconTab ? lexiconGaugeLabel : nullptr};
    // On completion the pages come back first, then the caller's work runs, then a close requested
    // during the run happens.
    task_->start(view, std::move(work), [this, tab, after = std::move(after)] {
        setPagesVisible(tab, true);
        after();
        if (closeWhenStopped_) {
            closeWhenStopped_ = false;
            reject();
        }
    });
}

void LexiconDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Esc in an editing grid cell ends the editing (the cell editor takes it);
    // otherwise it stops a running headword search, or closes the dialog: a
    // running lexicon operation is stopped first, and the dialog closes when it
    // has ended with the files complete.
    if (busy()) {
        // Esc during a headword search only stops it; during a lexicon operation the dialog closes
        // once the operation has ended.
        closeWhenStopped_ = !searchBusy_;
        stopOperation();
    } else {
        reject();
    }
}

void LexiconDialog::closeEvent(QCloseEvent* event)
{
    if (busy()) {
        // Closing the window during any operation is deferred until the completion handler calls
        // reject.
        closeWhenStopped_ = true;
        stopOperation();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void LexiconDialog::done(int result)
{
    // Neither accept nor reject ends the dialog while busy. Otherwise the letter classes are
    // stored from the grid before it closes.
    if (busy())
        return;
    storeLetterClassesFromGrid();
    QDialog::done(result);
}

void LexiconDialog::showEvent(QShowEvent* event)
{
    // Only a dialog the user opens may create folders, files and lexicon 0:
    // starting the editor writes nothing into the data folder.
    if (!settingsFilesLoaded_) {
        // Settings files are loaded only on the first show; later shows refresh only the weights
        // and letter classes.
        loadSettingsFiles();
        settingsFilesLoaded_ = true;
    }
    showWeights(); // the puzzle's, which a load or undo may have changed since
    showLetterClasses();
    QDialog::showEvent(event);
}

} // namespace rindo

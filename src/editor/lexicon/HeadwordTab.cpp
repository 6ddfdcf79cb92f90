// The headword tab: search by pattern, anagram or definition text, and adding,
// changing and deleting entries.
#include "editor/lexicon/LexiconDialog.h"

#include "base/LanguageTexts.h"
#include "editor/lexicon/HeadwordResultsModel.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/widgets/NamedWidget.h"
#include "editor/widgets/TextRows.h"
#include "lexicon/EntryText.h"
#include "lexicon/GDB.h"
#include "lexicon/HeadwordSearch.h"
#include "lexicon/ResultItem.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace rindo {

namespace {

// Entry buttons start disabled and are never auto-default, so Enter in the tab's line edits cannot
// click them. Only the selection and field-change handlers enable them.
QPushButton* EntryButton(QWidget* parent, const char* name)
{
    auto* button = Named<QPushButton>(parent, name);
    button->setAutoDefault(false);
    button->setEnabled(false);
    return button;
}

} // namespace

QWidget* LexiconDialog::createHeadwordTab()
{
    auto* tab = new QWidget;
    tab->setObjectName("TSCimszo");
    patternLabel = Named<QLabel>(tab, "TSCimszoLabel2");
    patternEdit = Named<QLineEdit>(tab, "TSCimszoEKSzo");
    anagramBox = Named<QCheckBox>(tab, "TSCimszoCBAnagramma");
    wholeHeadwordBox = Named<QCheckBox>(tab, "TSCimszoCBTeljesCimszo");
    withDefinitionBox = Named<QCheckBox>(tab, "TSCimszoCBMeghatarozassal");
    definitionSearchLabel = Named<QLabel>(tab, "TSCimszoLabel3");
    definitionSearchEdit = Named<QLineEdit>(tab, "TSCimszoEKMeghatarozas");
    definitionModeBox = Named<QComboBox>(tab, "TSCimszoCBKMeghatarozasMod");
    // The three mode items are created empty; applyCaptions gives them their texts. The chosen
    // index is passed to the search as the definition mode.
    definitionModeBox->addItems({QString(), QString(), QString()});
    resultList = Named<QListView>(tab, "TSCimszoLBTalalatok");
    // The model is parented to the list view, so it is destroyed with it.
    results = new HeadwordResultsModel(resultList);
    resultList->setModel(results);
    resultList->setUniformItemSizes(true);
    FitRowsToAccents(*resultList);
    resultList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    entryLabel = Named<QLabel>(tab, "TSCimszoLMod");
    headwordEdit = Named<QLineEdit>(tab, "TSCimszoECimszo");
    definitionEdit = Named<QPlainTextEdit>(tab, "TSCimszoMMeghatarozas");
    definitionEdit->setTabChangesFocus(true);
    entryLexiconBox = Named<QComboBox>(tab, "TSCimszoCBLexikon");
    difficultyBox = Named<QComboBox>(tab, "TSCimszoCBNehezseg");
    // Indices 0–9 equal the difficulty itself and index 10 is "-". AddEntry receives the index as
    // it is, and showResult caps incoming difficulties at 10.
    for (int d = 0; d <= 9; ++d)
        difficultyBox->addItem(QString::number(d));
    difficultyBox->addItem("-");
    newEntryButton = EntryButton(tab, "TSCimszoBCimszoUj");
    modifyEntryButton = EntryButton(tab, "TSCimszoBCimszoModosit");
    deleteEntryButton = EntryButton(tab, "TSCimszoBCimszoTorol");
    searchProgress = Named<QProgressBar>(tab, "TSCimszoGKeres");
    searchProgress->setValue(0);
    searchStatusLabel = Named<QLabel>(tab, "TSCimszoLCUzenet");

    auto* grid = new QGridLayout(tab);
    grid->addWidget(patternLabel, 0, 0);
    grid->addWidget(patternEdit, 0, 1, 1, 2);
    grid->addWidget(anagramBox, 1, 0);
    grid->addWidget(wholeHeadwordBox, 1, 1);
    grid->addWidget(withDefinitionBox, 1, 2);
    grid->addWidget(definitionSearchLabel, 2, 0);
    grid->addWidget(definitionSearchEdit, 2, 1);
    grid->addWidget(definitionModeBox, 2, 2);
    // The result list spans rows 3–8 of column 0, and the entry fields sit to its right.
    grid->addWidget(resultList, 3, 0, 6, 1);
    grid->addWidget(entryLabel, 3, 1, 1, 2);
    grid->addWidget(headwordEdit, 4, 1, 1, 2);
    grid->addWidget(entryLexiconBox, 5, 1);
    grid->addWidget(difficultyBox, 5, 2);
    grid->addWidget(definitionEdit, 6, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {newEntryButton, modifyEntryButton, deleteEntryButton})
        buttons->addWidget(b);
    grid->addLayout(buttons, 7, 1, 1, 2);
    grid->addWidget(searchStatusLabel, 9, 0, 1, 3);
    grid->addWidget(searchProgress, 10, 0, 1, 3);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    return tab;
}

void LexiconDialog::connectHeadwordTab()
{
    connect(patternEdit, &QLineEdit::returnPressed, this, &LexiconDialog::searchHeadwords);
    connect(definitionSearchEdit, &QLineEdit::returnPressed, this, &LexiconDialog::searchHeadwords);
    // The headword field follows the typed pattern, so a new entry starts from the searched word.
    connect(patternEdit, &QLineEdit::textChanged, headwordEdit, &QLineEdit::setText);
    // Moving the current row in the results shows that entry in the fields.
    connect(resultList->selectionModel(), &QItemSelectionModel::currentChanged, this, &LexiconDialog::showResult);
    connect(headwordEdit, &QLineEdit::textChanged, this, &LexiconDialog::entryFieldsChanged);
    connect(definitionEdit, &QPlainTextEdit::textChanged, this, &LexiconDialog::entryFieldsChanged);
    connect(entryLexiconBox, &QComboBox::currentIndexChanged, this, &LexiconDialog::entryFieldsChanged);
    connect(difficultyBox, &QComboBox::currentIndexChanged, this, &LexiconDialog::entryFieldsChanged);
    // Enter moves the focus from headword to lexicon to definition; the second step goes through
    // eventFilter because a combo box has no returnPressed signal.
    connect(headwordEdit, &QLineEdit::returnPressed, entryLexiconBox, [this] { entryLexiconBox->setFocus(); });
    entryLexiconBox->installEventFilter(this);
    connect(newEntryButton, &QPushButton::clicked, this, &LexiconDialog::addEntry);
    connect(modifyEntryButton, &QPushButton::clicked, this, &LexiconDialog::modifyEntry);
    connect(deleteEntryButton, &QPushButton::clicked, this, &LexiconDialog::deleteEntry);
}

bool LexiconDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the lexicon box is consumed after moving the focus, so the event goes no further.
    if (watched == entryLexiconBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            definitionEdit->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LexiconDialog::searchHeadwords()
{
    // While any long operation runs, a new search is ignored.
    if (busy())
        return;
    deleteEntryButton->setEnabled(false);
    modifyEntryButton->setEnabled(false);
    // Fields still showing the previous result are reset before the results are cleared.
    forgetShownEntry();
    THeadwordQuery query;
    query.pattern = ToCp1250(patternEdit->text());
    query.anagram = anagramBox->isChecked();
    query.wholeHeadwordOnly = wholeHeadwordBox->isChecked();
    query.withDefinitionOnly = withDefinitionBox->isChecked();
    query.definition = ToCp1250(definitionSearchEdit->text());
    query.definitionMode = definitionModeBox->currentIndex();
    results->setItems({});
    searchBusy_ = true;
    // The stop flag set by stopOperation is cleared, or a stop requested earlier would end this
    // search at once.
    gdb_.SearchStopRequested = false;
    searchStatusLabel->setText(FromCp1250(LanguageText(Text::SearchingHeadwords)));
    // The worker fills the results and the completion handler reads them; shared ownership keeps
    // them alive for whichever of the two runs last.
    auto found = std::make_shared<THeadwordResults>();
    // The query is captured by value, so edits to the widgets during the search do not affect it.
    auto search = [this, query, found](TLexiconProgress& progress) { *found = SearchHeadwords(gdb_, query, progress); };
    runLong(headwordTab, search, [this, found] {
        results->setItems(std::move(found->items));
        searchStatusLabel->setText(FromCp1250(found->status));
        // After a search, all three entry buttons are off until a row is selected or a field is
        // edited.
        for (QPushButton* b : {newEntryButton, modifyEntryButton, deleteEntryButton})
            b->setEnabled(false);
        // searchBusy_ is cleared only here, after the results are in, so entryFieldsChanged and
        // showResult leave the buttons alone during the search.
        searchBusy_ = false;
    });
}

void LexiconDialog::selectEntryLexicon(int number)
{
    // The lexicon is chosen by its number stored as item data. If it is absent, findData returns
    // -1, which clears the choice, and adding or modifying then refuses.
    entryLexiconBox->setCurrentIndex(entryLexiconBox->findData(number));
}

void LexiconDialog::showResult()
{
    const QModelIndex current = resultList->currentIndex();
    TResultFields fields;
    // An unparsable item or no current row leaves the fields as they are.
    if (!current.isValid() || !ParseResultItem(results->item(current.row()), fields))
        return;
    // Turning off edit events stops the programmatic changes below from enabling buttons through
    // entryFieldsChanged.
    editEventsEnabled_ = false;
    const TEntryParts entry = SplitEntryText(gdb_.ReadLexiconEntry(fields.lexicon, fields.offset));
    selectEntryLexicon(fields.lexicon);
    // Difficulties above 9 show "-"; for example, 12 is capped to index 10.
    difficultyBox->setCurrentIndex(std::min(fields.difficulty, 10));
    headwordEdit->setText(FromCp1250(entry.headword));
    // Stored definitions separate their lines with '|'; here they become newlines for editing.
    definitionEdit->setPlainText(FromCp1250(entry.definition).replace('|', '\n'));
    // This snapshot lets forgetShownEntry tell which fields the user has since edited.
    shownEntry_ = TShownEntry{headwordEdit->text(), definitionEdit->toPlainText(), difficultyBox->currentIndex()};
    // During a search the buttons stay as the search set them. Otherwise an unedited entry offers
    // only deletion.
    if (!searchBusy_) {
        newEntryButton->setEnabled(false);
        modifyEntryButton->setEnabled(false);
        deleteEntryButton->setEnabled(true);
    }
    editEventsEnabled_ = true;
}

void LexiconDialog::forgetShownEntry()
{
    if (!shownEntry_)
        return;
    editEventsEnabled_ = false;
    // Fields the user has edited are kept. Those still equal to the shown entry are reset: the
    // headword to the pattern, the definition to empty, the difficulty to "-".
    if (headwordEdit->text() == shownEntry_->headword)
        headwordEdit->setText(patternEdit->text());
    if (definitionEdit->toPlainText() == shownEntry_->definition)
        definitionEdit->clear();
    if (difficultyBox->currentIndex() == shownEntry_->difficulty)
        difficultyBox->setCurrentIndex(difficultyBox->count() - 1); // "-"
    editEventsEnabled_ = true;
    shownEntry_.reset();
}

void LexiconDialog::entryFieldsChanged()
{
    // Changes made by code, changes during a search, and changes with no lexicon chosen enable
    // nothing.
    if (!editEventsEnabled_ || searchBusy_ || entryLexiconBox->currentIndex() < 0)
        return;
    newEntryButton->setEnabled(true);
    // With a result selected, editing offers modify in place of delete.
    if (resultList->currentIndex().isValid()) {
        modifyEntryButton->setEnabled(true);
        deleteEntryButton->setEnabled(false);
    }
}

namespace {

// The typed definition with its lines joined by CR LF, as the entry check expects.
std::string TypedDefinition(const QPlainTextEdit* edit)
{
    // For example, "a\nb" becomes "a\r\nb" before the conversion to code page 1250.
    return ToCp1250(edit->toPlainText().replace('\n', "\r\n"));
}

} // namespace

void LexiconDialog::addEntry()
{
    // Clearing the current row first means later edits offer new rather than modify, and the added
    // entry is not tied to any result.
    resultList->setCurrentIndex({});
    resultList->clearSelection();
    deleteEntryButton->setEnabled(false);
    modifyEntryButton->setEnabled(false);
    if (entryLexiconBox->currentIndex() < 0)
        return;
    const std::string headword = ToCp1250(headwordEdit->text());
    std::string definition = TypedDefinition(definitionEdit);
    // On a forbidden character nothing is written and the fields keep their text.
    if (!ValidateEntryTexts(headword, definition)) {
        st_.dialogs.Message(this, LanguageText(Text::ForbiddenCharacter), {});
        return;
    }
    // On success, new is disabled so that a second click cannot add the same entry again; a later
    // edit enables it again.
    if (gdb_.AddEntry(entryLexiconBox->currentData().toInt(), difficultyBox->currentIndex(), headword, definition))
        newEntryButton->setEnabled(false);
    else
        st_.dialogs.Message(this, LanguageText(Text::EntryNotAdded), {});
}

void LexiconDialog::removeResultsOf(const std::string& item)
{
    // The selection is cleared before the reset; showResult ignores the invalid current index this
    // leaves.
    resultList->selectionModel()->clear();
    results->removeEntry(item);
}

void LexiconDialog::modifyEntry()
{
    const QModelIndex current = resultList->currentIndex();
    TResultFields fields;
    if (!current.isValid() || entryLexiconBox->currentIndex() < 0 ||
        !ParseResultItem(results->item(current.row()), fields))
        return;
    // The item is copied here because removeResultsOf resets the model, after which the row's
    // string would be gone.
    const std::string item = results->item(current.row());
    const std::string headword = ToCp1250(headwordEdit->text());
    std::string definition = TypedDefinition(definitionEdit);
    if (!ValidateEntryTexts(headword, definition)) {
        st_.dialogs.Message(this, LanguageText(Text::ForbiddenCharacter), {});
        return;
    }
    // The new entry is added before the old one is deleted, so a failed add leaves the old entry
    // untouched. A failed delete after a successful add leaves both, hence the reindex message.
    if (!gdb_.AddEntry(entryLexiconBox->currentData().toInt(), difficultyBox->currentIndex(), headword, definition)) {
        st_.dialogs.Message(this, LanguageText(Text::NewEntryNotAdded), {});
        return;
    }
    if (!gdb_.DeleteEntry(fields.lexicon, fields.offset, fields.runStart)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::OldEntryNotDeleted), {});
        st_.dialogs.Message(this, LanguageText(Text::PleaseReindex), {});
        return;
    }
    // Every row of the old entry leaves the list, and the new entry is not inserted into it.
    removeResultsOf(item);
    for (QPushButton* b : {modifyEntryButton, deleteEntryButton, newEntryButton})
        b->setEnabled(false);
}

void LexiconDialog::deleteEntry()
{
    const QModelIndex current = resultList->currentIndex();
    TResultFields fields;
    if (!current.isValid() || !ParseResultItem(results->item(current.row()), fields))
        return;
    if (!gdb_.DeleteEntry(fields.lexicon, fields.offset, fields.runStart)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::OldEntryNotDeleted), {});
        st_.dialogs.Message(this, LanguageText(Text::PleaseReindex), {});
        return;
    }
    // The fields stay filled after deletion, and new is enabled so they can be added back as a
    // fresh entry.
    removeResultsOf(results->item(current.row()));
    deleteEntryButton->setEnabled(false);
    modifyEntryButton->setEnabled(false);
    newEntryButton->setEnabled(true);
}

} // namespace rindo

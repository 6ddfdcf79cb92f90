// The lexicon tab: the ticked list of lexicons and their file commands.
#include "editor/lexicon/LexiconDialog.h"

#include "base/LanguageTexts.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/widgets/TextRows.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconOperations.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace rindo {

namespace {

// Description and pattern alternate, separated by '|'; importFiles appends a text-file pair to
// this one when text import is allowed.
const std::string LexiconFilter = "Pelko's Rindo 3 Lexikon|*.kvl";

QPushButton* TabButton(QWidget* parent, const char* name, const QString& text = {})
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Not auto-default, so a focused button of the tab does not become the one Enter presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

QWidget* LexiconDialog::createLexiconTab()
{
    auto* tab = new QWidget;
    tab->setObjectName("TSLexikon");
    lexiconList = new QListWidget(tab);
    lexiconList->setObjectName("TSLexikonCLBLexikonok");
    FitRowsToAccents(*lexiconList);
    nameLabel = new QLabel(tab);
    nameLabel->setObjectName("TSLexikonLabel1");
    nameEdit = new QLineEdit(tab);
    nameEdit->setObjectName("TSLexikonELexikonNev");
    newLexiconButton = TabButton(tab, "TSLexikonBUjLexikon");
    renameLexiconButton = TabButton(tab, "TSLexikonBLexikonAtnevez");
    deleteLexiconButton = TabButton(tab, "TSLexikonBLexikonTorol");
    importButton = TabButton(tab, "TSLexikonBLexikonImport");
    exportButton = TabButton(tab, "TSLexikonBLexikonExport");
    reindexButton = TabButton(tab, "TSLexikonBLexikonReIndex");
    tickAllButton = TabButton(tab, "TSLexikonBOsszes", "+");
    tickNoneButton = TabButton(tab, "TSLexikonBEgyse", "-");
    invertTicksButton = TabButton(tab, "TSLexikonBInverz", "*");
    lexiconProgress = new QProgressBar(tab);
    lexiconProgress->setObjectName("TSLexikonGImport");
    lexiconProgress->setValue(0);
    lexiconTitleLabel = new QLabel(tab);
    lexiconTitleLabel->setObjectName("TSLexikonLLexikon");
    lexiconGaugeLabel = new QLabel(tab);
    lexiconGaugeLabel->setObjectName("TSLexikonLGauge");

    auto* grid = new QGridLayout(tab);
    // The list spans rows 0 to 6 of three columns, with the three tick buttons under it in row 7.
    grid->addWidget(lexiconList, 0, 0, 7, 3);
    grid->addWidget(tickAllButton, 7, 0);
    grid->addWidget(tickNoneButton, 7, 1);
    grid->addWidget(invertTicksButton, 7, 2);
    grid->addWidget(nameLabel, 0, 3);
    grid->addWidget(nameEdit, 1, 3);
    int row = 2;
    // The six commands fill rows 2 to 7 of column 3, in this order, under the name label and edit.
    for (QPushButton* b : {newLexiconButton, renameLexiconButton, deleteLexiconButton, importButton, exportButton,
                           reindexButton})
        grid->addWidget(b, row++, 3);
    grid->addWidget(lexiconTitleLabel, 8, 0, 1, 4);
    grid->addWidget(lexiconGaugeLabel, 9, 0, 1, 4);
    grid->addWidget(lexiconProgress, 10, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // Column 3 gets twice the stretch of each list column.
    grid->setColumnStretch(3, 2);
    return tab;
}

void LexiconDialog::connectLexiconTab()
{
    connect(nameEdit, &QLineEdit::textChanged, this, &LexiconDialog::onNameChanged);
    // onNameChanged is called directly because setText emits no textChanged when the text is
    // unchanged, yet the new selection still changes which buttons apply.
    connect(lexiconList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        nameEdit->setText(item->text());
        onNameChanged();
    });
    connect(lexiconList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Each item's user data holds the lexicon number, not its row; the tick goes straight into
        // the engine's search flag for that number.
        const int number = item->data(Qt::UserRole).toInt();
        gdb_.SearchLexiconEnabled[size_t(number)] = item->checkState() == Qt::Checked;
    });
    connect(newLexiconButton, &QPushButton::clicked, this, &LexiconDialog::newLexicon);
    connect(renameLexiconButton, &QPushButton::clicked, this, &LexiconDialog::renameLexicon);
    connect(deleteLexiconButton, &QPushButton::clicked, this, &LexiconDialog::deleteLexicon);
    connect(importButton, &QPushButton::clicked, this, &LexiconDialog::importFiles);
    connect(exportButton, &QPushButton::clicked, this, &LexiconDialog::exportLexicons);
    connect(reindexButton, &QPushButton::clicked, this, &LexiconDialog::reindex);
    connect(tickAllButton, &QPushButton::clicked, this, [this] { setTicks(1); });
    connect(tickNoneButton, &QPushButton::clicked, this, [this] { setTicks(0); });
    connect(invertTicksButton, &QPushButton::clicked, this, [this] { setTicks(-1); });
}

void LexiconDialog::refreshLexiconList()
{
    // Rebuilds the list, the entry's lexicon box and the weight grid's rows in the engine's
    // position order; every lexicon comes back ticked and enabled for search, so earlier ticks are
    // lost.
    gdb_.RefreshLexiconList();
    // Filling the lexicon box is no edit of an entry.
    editEventsEnabled_ = false;
    // Blocks itemChanged for every setCheckState below; the loop sets the engine's search flags
    // itself.
    const QSignalBlocker blockList(lexiconList);
    lexiconList->clear();
    entryLexiconBox->clear();
    // Rows of the weight grid follow positions; column 0 gets the name as a read-only cell and
    // showWeights fills columns 1 to 4.
    weightsGrid->setRowCount(gdb_.LexiconCount);
    for (int pos = 0; pos < gdb_.LexiconCount; ++pos) {
        const QString name = FromCp1250(gdb_.LexiconName[size_t(pos)]);
        const int number = gdb_.LexiconNumberAt[size_t(pos)];
        auto* item = new QListWidgetItem(name, lexiconList);
        item->setData(Qt::UserRole, number);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        gdb_.SearchLexiconEnabled[size_t(number)] = true;
        entryLexiconBox->addItem(name, number);
        weightsGrid->setItem(pos, 0, new QTableWidgetItem(name));
        weightsGrid->item(pos, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    showWeights();
    // The first lexicon is preselected, or none when there are no lexicons.
    entryLexiconBox->setCurrentIndex(gdb_.LexiconCount > 0 ? 0 : -1);
    editEventsEnabled_ = true;
    onNameChanged();
}

int LexiconDialog::selectedLexiconPosition() const
{
    const QListWidgetItem* item = lexiconList->currentItem();
    // A current item can remain after its selection is cleared, so it counts only while it is also
    // selected; otherwise -1.
    return item && item->isSelected() ? lexiconList->row(item) : -1;
}

void LexiconDialog::onNameChanged()
{
    // The edit's text is compared, in the code page, with every lexicon name.
    const std::string name = ToCp1250(nameEdit->text());
    const bool exists = std::find(gdb_.LexiconName.begin(), gdb_.LexiconName.end(), name) != gdb_.LexiconName.end();
    const int selected = selectedLexiconPosition();
    const bool same = selected >= 0 && lexiconList->item(selected)->text() == nameEdit->text();
    // New needs an unused name, Rename a selection and an unused name, Delete a name equal to the
    // selected row's. For example, with "Alpha" selected, typing "Alpha" enables only Delete and
    // allows text import, while an unused "Beta" enables New and Rename.
    renameLexiconButton->setEnabled(selected >= 0 && !exists);
    newLexiconButton->setEnabled(!exists);
    deleteLexiconButton->setEnabled(exists && same);
    exportButton->setEnabled(true);
    textImportAllowed_ = selected >= 0 && same;
}

void LexiconDialog::setTicks(int how)
{
    for (int row = 0; row < lexiconList->count(); ++row) {
        QListWidgetItem* item = lexiconList->item(row);
        // A negative how flips each tick; otherwise a positive how ticks every row and zero
        // unticks every row.
        const bool ticked = how < 0 ? item->checkState() != Qt::Checked : how > 0;
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked); // itemChanged updates the engine
    }
}

void LexiconDialog::newLexicon()
{
    const int number = gdb_.FirstFreeLexiconNumber();
    // A negative number means no lexicon number is free; nothing is created.
    if (number < 0) {
        st_.dialogs.Message(this, LanguageText(Text::NoMoreLexicons), {});
        return;
    }
    // The button is only enabled for an unused name, so the edit's text is taken as it stands.
    gdb_.CreateLexicon(number, ToCp1250(nameEdit->text()));
    refreshLexiconList();
}

void LexiconDialog::renameLexicon()
{
    const int pos = selectedLexiconPosition();
    // Renaming to the same name is skipped before asking.
    if (pos < 0 || lexiconList->item(pos)->text() == nameEdit->text())
        return;
    if (st_.dialogs.Question(this, LanguageText(Text::RenameLexiconQuestion), LanguageText(Text::RenameLexicon),
                             false) != TAnswer::Yes)
        return;
    // Read before the refresh, which ticks every lexicon again.
    const bool ticked = lexiconList->item(pos)->checkState() == Qt::Checked;
    gdb_.RenameLexicon(gdb_.LexiconNumberAt[size_t(pos)], ToCp1250(nameEdit->text()));
    refreshLexiconList();
    // Reselects the old position, if the rebuilt list still has it, and puts back its tick.
    if (pos < lexiconList->count()) {
        lexiconList->setCurrentRow(pos);
        lexiconList->item(pos)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // setCurrentRow changes the selection but not the edit's text, so the buttons are evaluated
    // again here.
    onNameChanged();
}

void LexiconDialog::deleteLexicon()
{
    const int pos = selectedLexiconPosition();
    if (pos < 0)
        return;
    // The row and the engine's position agree because refreshLexiconList fills the list in
    // position order.
    const std::string name = gdb_.LexiconName[size_t(pos)];
    if (st_.dialogs.Question(this, LanguageText(Text::DeleteLexiconQuestion) + "\r\n'" + name + "'",
                             LanguageText(Text::DeleteLexicon), false) != TAnswer::Yes)
        return;
    const int number = gdb_.LexiconNumberAt[size_t(pos)];
    // The number is captured by value; the deletion runs on the worker in busy mode and the list
    // is rebuilt afterwards.
    runLong(lexiconTab, [this, number](TLexiconProgress& progress) { DeleteLexicon(gdb_, number, progress); },
            [this] { refreshLexiconList(); });
}

void LexiconDialog::importFiles()
{
    // Text files are offered only when the edit names the selected lexicon.
    const std::string filter =
        textImportAllowed_ ? LexiconFilter + "|" + LanguageText(Text::TextFilter) + "|*.txt" : LexiconFilter;
    const std::vector<std::string> paths = st_.dialogs.OpenFileNames(this, {filter, "kvl"});
    if (paths.empty())
        return;
    const int pos = selectedLexiconPosition();
    // Text import targets the selected lexicon's number; in every other case the target is -1.
    const int target = textImportAllowed_ && pos >= 0 ? gdb_.LexiconNumberAt[size_t(pos)] : -1;
    runLong(lexiconTab,
            [this, paths, target](TLexiconProgress& progress) { ImportLexiconFiles(gdb_, paths, target, progress); },
            [this] {
                // The bar is reset to its minimum before the list is rebuilt.
                lexiconProgress->setValue(lexiconProgress->minimum());
                refreshLexiconList();
            });
}

void LexiconDialog::exportLexicons()
{
    // Yes exports every lexicon; any other answer exports only the selected one, and with nothing
    // selected nothing happens.
    const TAnswer all = st_.dialogs.Question(this, LanguageText(Text::ExportAllLexiconsQuestion),
                                             LanguageText(Text::ExportingLexicons), false);
    std::vector<int> numbers;
    const int selected = selectedLexiconPosition();
    for (int pos = 0; pos < gdb_.LexiconCount; ++pos)
        if (all == TAnswer::Yes || pos == selected)
            numbers.push_back(gdb_.LexiconNumberAt[size_t(pos)]);
    if (numbers.empty())
        return;
    const std::optional<std::string> target =
        st_.dialogs.SaveFileName(this, {LexiconFilter, "kvl", gdb_.NameOf(numbers.front())});
    if (!target)
        return;
    runLong(lexiconTab,
            [this, numbers, target = *target](TLexiconProgress& progress) {
                ExportLexicons(gdb_, numbers, target, progress);
            },
            [this] { onNameChanged(); });
}

void LexiconDialog::reindex()
{
    // The index is rebuilt on the worker, and the list is reloaded when it ends.
    runLong(lexiconTab, [this](TLexiconProgress& progress) { ReindexLexicons(gdb_, progress); },
            [this] { refreshLexiconList(); });
}

} // namespace rindo

// The letter-pattern tab: a pattern built position by position, each position
// with the letters allowed there.
#include "editor/lexicon/LexiconDialog.h"

#include "base/LetterTables.h"
#include "editor/lexicon/LexiconGrids.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "lexicon/LexiconFormat.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace rindo {

QWidget* LexiconDialog::createPatternTab()
{
    auto* tab = new QWidget;
    tab->setObjectName("TSKeres");
    wordLengthLabel = new QLabel(tab);
    wordLengthLabel->setObjectName("TSKeresLSzohossz");
    // The word length starts at 5, and at most three digits can be typed.
    wordLengthEdit = new QLineEdit("5", tab);
    wordLengthEdit->setObjectName("TSKeresEKeresSzohossz");
    wordLengthEdit->setMaxLength(3);
    // The grid has a single column of letters, one row per position.
    letterGrid = LexiconGrid(tab, "TSKeresSGKeresBetuk", 1);
    letterGrid->horizontalHeader()->hide();
    // A custom context menu lets letterMenuAt record which row was clicked.
    letterGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    letterSearchButton = new QPushButton(tab);
    letterSearchButton->setObjectName("TSKeresBKeresStart");
    letterSearchButton->setAutoDefault(false);
    letterMenu = new QMenu(this);
    letterMenu->setObjectName("PMKeresBetuk");
    // The three actions get their texts from applyCaptions, and connectPatternTab wires them by
    // position, so this order must match the added array there.
    for (const char* name : {"PMKBTorol", "PMKBMag", "PMKBMas"})
        letterMenu->addAction(QString())->setObjectName(name);

    auto* grid = new QGridLayout(tab);
    grid->addWidget(wordLengthLabel, 0, 0);
    grid->addWidget(wordLengthEdit, 0, 1);
    grid->addWidget(letterSearchButton, 0, 2);
    grid->addWidget(letterGrid, 1, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    applyWordLength();
    return tab;
}

void LexiconDialog::connectPatternTab()
{
    connect(wordLengthEdit, &QLineEdit::returnPressed, this, &LexiconDialog::applyWordLength);
    connect(letterSearchButton, &QPushButton::clicked, this, &LexiconDialog::searchLetterPattern);
    connect(letterGrid, &QWidget::customContextMenuRequested, this, &LexiconDialog::letterMenuAt);
    const QList<QAction*> items = letterMenu->actions();
    // Clear the row, add the vowels, add the consonants.
    const std::string* added[] = {nullptr, &LetterStrings().VowelLetters, &LetterStrings().ConsonantLetters};
    for (int i = 0; i < 3; ++i)
        connect(items[i], &QAction::triggered, this, [this, letters = added[i]] {
            // The row is the one recorded on the right click; a row without an item is left alone.
            QTableWidgetItem* cell = letterGrid->item(letterMenuRow_, 0);
            if (!cell)
                return;
            // Letters are appended to what the cell already holds, so adding vowels twice repeats
            // them.
            cell->setText(letters ? cell->text() + FromCp1250(*letters) : QString());
        });
}

void LexiconDialog::applyWordLength()
{
    const QString text = wordLengthEdit->text();
    bool number = false;
    const int length = text.toInt(&number);
    // A non-number, zero, or a length above MaxWordLength beeps and leaves the grid as it is.
    if (!number || length < 1 || length > MaxWordLength) {
        st_.dialogs.Beep();
        if (!number) {
            qsizetype wrong = 0;
            // The first non-digit is selected: "1x2" selects "x", and an empty field selects
            // nothing.
            while (wrong < text.size() && text[wrong].isDigit())
                ++wrong;
            wordLengthEdit->setSelection(int(wrong), 1);
        }
        return;
    }
    // Rows kept across a length change keep their letters; new rows get empty items so the menu
    // and the search always find one.
    letterGrid->setRowCount(length);
    for (int row = 0; row < length; ++row) {
        letterGrid->setVerticalHeaderItem(row, new QTableWidgetItem(QString("%1.").arg(row + 1)));
        if (!letterGrid->item(row, 0))
            letterGrid->setItem(row, 0, new QTableWidgetItem);
    }
}

void LexiconDialog::letterMenuAt(const QPoint& at)
{
    // Below the last row, rowAt gives -1 and no menu opens.
    letterMenuRow_ = letterGrid->rowAt(at.y());
    if (letterMenuRow_ >= 0)
        letterMenu->popup(letterGrid->viewport()->mapToGlobal(at));
}

void LexiconDialog::searchLetterPattern()
{
    QString pattern;
    for (int row = 0; row < letterGrid->rowCount(); ++row) {
        const QString letters = letterGrid->item(row, 0) ? letterGrid->item(row, 0)->text().trimmed() : QString();
        // An empty row becomes "?" and any other becomes its letters in brackets: rows "ab", ""
        // and "c" give "[ab]?[c]".
        pattern += letters.isEmpty() ? QString("?") : "[" + letters + "]";
    }
    // Through its textChanged connection, this also copies the pattern into the headword field.
    patternEdit->setText(pattern);
    // A search by letters only: no filter or anagram left over from a search of
    // the headword tab.
    definitionSearchEdit->clear();
    anagramBox->setChecked(false);
    // runLong switches the pages to the headword tab, where the results appear.
    searchHeadwords();
}

} // namespace rindo

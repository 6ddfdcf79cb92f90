// The settings tab: letter classes and the lexicon weights with their presets.
#include "editor/lexicon/LexiconDialog.h"

#include "base/LanguageTexts.h"
#include "base/LetterTables.h"
#include "editor/lexicon/LexiconGrids.h"
#include "editor/state/EditorState.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconWeights.h"
#include "model/Edit.h"
#include "qt/QtText.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace rindo {

namespace {

// Column 2 of the weight grid; by the headings, column 0 is the name, 1 the minimum share, 3 and 4
// the difficulty bounds.
constexpr int MaxShareColumn = 2;

// Headings come from the language texts in the code page.
QString Heading(Text text) { return FromCp1250(LanguageText(text)); }

} // namespace

QWidget* LexiconDialog::createSettingsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName("TSBeallit");
    letterClassGrid = LexiconGrid(tab, "TSBeallitSGBetuk", 2);
    letterClassGrid->setHorizontalHeaderLabels({Heading(Text::LetterHeading), Heading(Text::LetterClassHeading)});
    // The row header is hidden because the letter column already names each row.
    letterClassGrid->verticalHeader()->hide();
    weightsGrid = LexiconGrid(tab, "TSBeallitSGAFLexikonok", 5);
    weightsGrid->setHorizontalHeaderLabels({Heading(Text::LexiconHeading), Heading(Text::MinShareHeading),
                                            Heading(Text::MaxShareHeading), Heading(Text::MinDifficultyHeading),
                                            Heading(Text::MaxDifficultyHeading)});
    weightsGrid->verticalHeader()->hide();
    weightsGrid->setColumnWidth(0, 216);
    savePresetToggle = new QToolButton(tab);
    savePresetToggle->setObjectName("TSBeallitB3SBSet");
    // While checked, the next preset button saves the grid instead of loading the preset (see
    // applyPreset).
    savePresetToggle->setCheckable(true);
    allSharesButton = new QPushButton("+", tab);
    allSharesButton->setObjectName("TSBeallitBPlus");
    invertSharesButton = new QPushButton("*", tab);
    invertSharesButton->setObjectName("TSBeaalitBNegal");

    auto* grid = new QGridLayout(tab);
    grid->addWidget(letterClassGrid, 0, 0, 3, 1);
    grid->addWidget(weightsGrid, 0, 1, 1, 9);
    // Preset buttons 1 to 5 sit in layout row 1, columns 1 to 5, followed by the save toggle and
    // the two share buttons; column 9 takes the spare width.
    for (int i = 0; i < 5; ++i) {
        presetButtons[size_t(i)] = new QPushButton(QString::number(i + 1), tab);
        presetButtons[size_t(i)]->setObjectName(QString("TSBeallitB%1").arg(i + 1));
        grid->addWidget(presetButtons[size_t(i)], 1, 1 + i);
    }
    grid->addWidget(savePresetToggle, 1, 6);
    grid->addWidget(allSharesButton, 1, 7);
    grid->addWidget(invertSharesButton, 1, 8);
    grid->setColumnStretch(9, 1);
    for (QPushButton* b : {allSharesButton, invertSharesButton})
        b->setAutoDefault(false);
    return tab;
}

void LexiconDialog::connectSettingsTab()
{
    for (int i = 0; i < 5; ++i) {
        presetButtons[size_t(i)]->setAutoDefault(false);
        connect(presetButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { applyPreset(i + 1); });
    }
    // Refits the grid on every cell change, so a longer class text widens its column.
    connect(letterClassGrid, &QTableWidget::itemChanged, this, [this] { FitWidthToColumns(*letterClassGrid); });
    connect(allSharesButton, &QPushButton::clicked, this, [this] { setAllShares(false); });
    connect(invertSharesButton, &QPushButton::clicked, this, [this] { setAllShares(true); });
    connect(weightsGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Column 0 holds the name and is ignored; every other cell is normalised and stored by
        // setWeightCell.
        if (item->column() > 0)
            setWeightCell(item->row(), item->column(), item->text());
    });
    connect(weightsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QTableWidgetItem* share = weightsGrid->item(row, MaxShareColumn);
        // A double click anywhere in a row toggles its maximum share: "0" becomes "100", anything
        // else, a missing cell included, becomes "0".
        setWeightCell(row, MaxShareColumn, share && share->text() == "0" ? "100" : "0");
    });
}

void LexiconDialog::setWeightCell(int row, int column, const QString& text)
{
    // Only rows that match a lexicon position are accepted.
    if (row < 0 || row >= gdb_.LexiconCount)
        return;
    bool number = false;
    // The trimmed text is parsed and clamped to 0 through the column's maximum, and text that does
    // not parse gives 0. For a column whose maximum is 100, " 150" becomes "100" and "abc" becomes
    // "0".
    const int value = std::clamp(text.trimmed().toInt(&number), 0, WeightColumnMaximum(column));
    {
        // The write-back is blocked from itemChanged, so the handler does not run again for its
        // own text.
        const QSignalBlocker block(weightsGrid);
        if (!weightsGrid->item(row, column))
            weightsGrid->setItem(row, column, new QTableWidgetItem);
        weightsGrid->item(row, column)->setText(QString::number(number ? value : 0));
    }
    storeWeightsFromGrid();
}

void LexiconDialog::showWeights()
{
    gdb_.SetLexiconWeightsText(gdb_.GetLexiconWeightsText());
    const QSignalBlocker block(weightsGrid);
    for (int row = 0; row < gdb_.LexiconCount; ++row) {
        // Rows follow positions while the weights are indexed by lexicon number.
        const TLexiconWeights& weights = gdb_.LexiconWeights[size_t(gdb_.LexiconNumberAt[size_t(row)])];
        for (int column = 1; column <= 4; ++column)
            weightsGrid->setItem(row, column, new QTableWidgetItem(QString::number(WeightAt(weights, column))));
    }
}

std::string LexiconDialog::weightsTextOfGrid() const
{
    std::string text;
    // Every cell of every row, the name included, is followed by a tab, and a missing cell is
    // empty. A row "A", 0, 100, 1, 5 gives "A\t0\t100\t1\t5\t".
    for (int row = 0; row < weightsGrid->rowCount(); ++row)
        for (int column = 0; column < 5; ++column) {
            const QTableWidgetItem* cell = weightsGrid->item(row, column);
            text += (cell ? ToCp1250(cell->text()) : std::string()) + "\t";
        }
    return text;
}

// The weights travel in the puzzle file: every change of the grid is an edit.
void LexiconDialog::storeWeightsFromGrid() { TEdit(st_.rindo).SetLexiconWeights(weightsTextOfGrid()); }

void LexiconDialog::applyPreset(int preset)
{
    if (savePresetToggle->isChecked()) {
        // In save mode the grid is written as the preset and the toggle turns off, so each save
        // needs the toggle again.
        WriteWeightPreset(gdb_.StyleFolder(), preset, weightsTextOfGrid());
        savePresetToggle->setChecked(false);
        return;
    }
    std::string text;
    // A preset that cannot be read leaves the weights as they are.
    if (!ReadWeightPreset(gdb_.StyleFolder(), preset, text))
        return;
    // The loaded text becomes an edit of the puzzle, and the grid is redrawn from it.
    TEdit(st_.rindo).SetLexiconWeights(text);
    showWeights();
}

void LexiconDialog::setAllShares(bool invert)
{
    TEdit edit(st_.rindo); // one step for the whole column
    for (int row = 0; row < weightsGrid->rowCount(); ++row) {
        const QTableWidgetItem* cell = weightsGrid->item(row, MaxShareColumn);
        // A missing cell counts as 0, and values are clamped to 0 to 100 first; invert maps 30 to
        // 70, while the plus button sets every row to 100.
        const int value = cell ? std::clamp(cell->text().toInt(), 0, 100) : 0;
        setWeightCell(row, MaxShareColumn, QString::number(invert ? 100 - value : 100));
    }
}

void LexiconDialog::showLetterClasses()
{
    const std::string& letters = LetterStrings().UpperLetters;
    // One row per upper-case letter, with a read-only letter cell and an empty class cell.
    letterClassGrid->setRowCount(int(letters.size()));
    for (int row = 0; row < int(letters.size()); ++row) {
        auto* letter = new QTableWidgetItem(FromCp1250(letters.substr(size_t(row), 1)));
        letter->setFlags(Qt::ItemIsEnabled);
        letterClassGrid->setItem(row, 0, letter);
        letterClassGrid->setItem(row, 1, new QTableWidgetItem);
    }
    const std::string& text = gdb_.GetLetterClassText();
    // Each record is one letter byte followed by its class text up to a tab or the end, so
    // "Axy\tBz" gives A the class "xy" and B the class "z". Letters missing from the table are
    // skipped.
    for (size_t pos = 0; pos < text.size();) {
        const char letter = text[pos++];
        size_t end = text.find('\t', pos);
        if (end == std::string::npos)
            end = text.size();
        const size_t row = letters.find(letter);
        if (row != std::string::npos)
            letterClassGrid->item(int(row), 1)->setText(FromCp1250(text.substr(pos, end - pos)));
        pos = end + 1;
    }
    FitWidthToColumns(*letterClassGrid);
}

void LexiconDialog::storeLetterClassesFromGrid()
{
    std::string text;
    // Writes the format that showLetterClasses reads: letter, class, tab, for each row.
    for (int row = 0; row < letterClassGrid->rowCount(); ++row)
        text += ToCp1250(letterClassGrid->item(row, 0)->text() + letterClassGrid->item(row, 1)->text()) + "\t";
    // An empty grid never overwrites the engine's letter classes.
    if (letterClassGrid->rowCount() > 0)
        gdb_.SetLetterClassText(text);
}

} // namespace rindo

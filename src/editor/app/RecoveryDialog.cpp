/*
 * Builds the recovery offer as a three-column table, one row per left copy in the order given,
 * with a choice box in its last column, and a label naming the damaged copies below it. The
 * constructor fills everything at once. choices() reads the boxes back after exec, so it is
 * meaningful only while the dialog object lives.
 */
#include "editor/app/RecoveryDialog.h"

#include "editor/widgets/NamedWidget.h"
#include "editor/widgets/TextRows.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rindo {

namespace {

// The order of the choice boxes' items.
constexpr TRecoveryChoice ChoiceOrder[] = {TRecoveryChoice::Open, TRecoveryChoice::Keep, TRecoveryChoice::Delete};

// Turns the stored ISO time into the user's local time in the locale's short format; a string that
// does not parse is shown as stored, so the row still has a time column.
QString LocalTime(const std::string& utc)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODate);
    return time.isValid() ? QLocale().toString(time.toLocalTime(), QLocale::ShortFormat) : QString::fromStdString(utc);
}

} // namespace

RecoveryDialog::RecoveryDialog(const TLeftCopies& left, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("recoveryDialog"));
    setWindowTitle(tr("Unsaved work found"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The program did not end cleanly, and these puzzles had unsaved changes:"), this));

    copiesTable = Named<QTableWidget>(this, "copiesTable");
    copiesTable->setColumnCount(3);
    copiesTable->setHorizontalHeaderLabels({tr("Written"), tr("Puzzle"), tr("What to do")});
    copiesTable->setRowCount(int(left.Copies.size()));
    copiesTable->verticalHeader()->hide();
    // The cells are read-only; the only input in the table is each row's choice box.
    copiesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FitRowsToAccents(*copiesTable);
    for (size_t row = 0; row < left.Copies.size(); ++row)
        addRow(int(row), left.Copies[row]);
    // The puzzle column takes the spare width, and the others fit their content.
    copiesTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    copiesTable->resizeColumnsToContents();
    layout->addWidget(copiesTable);

    damagedLabel = Named<QLabel>(this, "damagedLabel");
    damagedLabel->setWordWrap(true);
    QStringList damaged;
    for (const std::string& line : left.Damaged)
        damaged << QString::fromStdString(line);
    damagedLabel->setText(tr("These copies are damaged; they were left where they are and not offered:\n%1")
                              .arg(damaged.join('\n')));
    // The label is created even with no damaged copies and is only hidden then.
    damagedLabel->setVisible(!left.Damaged.empty());
    layout->addWidget(damagedLabel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Ok is the default, so Enter applies the choices; Cancel or Escape makes exec return
    // Rejected.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 320);
}

void RecoveryDialog::addRow(int row, const TLeftCopy& copy)
{
    copiesTable->setItem(row, 0, new QTableWidgetItem(LocalTime(copy.Record.Written)));
    const QString path = copy.Record.OriginalPath.empty() ? tr("(untitled)") : FileNameText(copy.Record.OriginalPath);
    copiesTable->setItem(row, 1, new QTableWidgetItem(path));
    auto* box = new QComboBox(copiesTable);
    // Each box is named choiceN, N being its row, so it can be found by object name.
    box->setObjectName(QStringLiteral("choice%1").arg(row));
    // The items' order must match ChoiceOrder, which choices() indexes with the current index.
    box->addItems({tr("Open"), tr("Keep for later"), tr("Delete")});
    box->setCurrentIndex(row == 0 ? 0 : 1); // the newest is opened
    copiesTable->setCellWidget(row, 2, box);
    choiceBoxes.push_back(box);
}

// Maps each box's current index through ChoiceOrder, e.g. index 1 (Keep for later) gives Keep; the
// boxes are in row order, so result[i] belongs to copy i.
std::vector<TRecoveryChoice> RecoveryDialog::choices() const
{
    std::vector<TRecoveryChoice> result;
    for (const QComboBox* box : choiceBoxes)
        result.push_back(ChoiceOrder[box->currentIndex()]);
    return result;
}

} // namespace rindo

// The offer of the recovery copies that runs which did not end cleanly left:
// one row per copy, newest first, with the time it was written, the puzzle's
// file and what to do with it: open it (the newest, unless the user chooses
// otherwise), keep it for later or delete it. Copies that could not be read
// are named below the list. Cancelling keeps them all.
#pragma once

#include "files/RecoveryCopies.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

namespace rindo {

enum class TRecoveryChoice { Open, Keep, Delete };

class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    RecoveryDialog(const TLeftCopies& left, QWidget* parent);

    // One per copy, in the order of the copies.
    std::vector<TRecoveryChoice> choices() const;

    QTableWidget* copiesTable;
    std::vector<QComboBox*> choiceBoxes; // column 2 of each row
    QLabel* damagedLabel;

private:
    void addRow(int row, const TLeftCopy& copy);
};

} // namespace rindo

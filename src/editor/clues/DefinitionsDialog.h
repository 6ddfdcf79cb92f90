// The definitions list: every word of the grid with its definition in one
// table, the word under the grid cursor selected. OK writes the changed
// definitions back as one undo step; Cancel and Esc discard everything, as the
// table is built anew from the puzzle each time the window opens.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace rindo {

struct EditorState;
class DefinitionsModel;

class DefinitionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit DefinitionsDialog(EditorState& state);

    void applyCaptions(const std::vector<std::string>& captions);
    // Fills the table from the puzzle and selects the word under the cursor.
    void rebuild();
    // Writes the changed definitions back and closes.
    void writeBack();

    QTableView* table;
    DefinitionsModel* model;
    QLabel* hintLabel;
    QPushButton *okButton, *cancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditorState& st_;
};

} // namespace rindo

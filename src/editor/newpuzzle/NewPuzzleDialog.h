// The dialog that asks for the width and height of a new, empty puzzle.
#pragma once

#include <QDialog>
#include <QSpinBox>

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace rindo {

struct EditorState;

// A spin edit of at most two characters that takes any text while typing;
// the dialog normalises it when the field is left.
class SizeSpinBox : public QSpinBox {
public:
    explicit SizeSpinBox(QWidget* parent);
    // The value and the text both, also when the value stays the same.
    void setNumber(int value);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
};

class NewPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewPuzzleDialog(EditorState& state);

    void applyCaptions(const std::vector<std::string>& captions);
    // Both fields: their number, or 4 when the text is none, at most 50.
    void normaliseSizes();
    void createPuzzle();

    QGroupBox* sizeGroup;
    QLabel *widthLabel, *heightLabel;
    SizeSpinBox *widthSpinBox, *heightSpinBox;
    QPushButton *okButton, *cancelButton;

signals:
    // The new puzzle is in place: the main window fits it and shows its view.
    void puzzleCreated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Each opening starts in the width field.
    void showEvent(QShowEvent* event) override;

private:
    EditorState& st_;
};

} // namespace rindo

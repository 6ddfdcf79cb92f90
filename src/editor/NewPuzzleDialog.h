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

struct TEditorState;

// A spin edit of at most two characters that takes any text while typing;
// the dialog normalises it when the field is left.
class TSizeSpinEdit : public QSpinBox {
public:
    explicit TSizeSpinEdit(QWidget* parent);
    // The value and the text both, also when the value stays the same.
    void SetNumber(int value);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
};

class TFNew : public QDialog {
    Q_OBJECT
public:
    explicit TFNew(TEditorState& state);

    void ApplyCaptions(const std::vector<std::string>& captions);
    // Both fields: their number, or 4 when the text is none, at most 50.
    void SXExit();
    void BNewOkClick();

    QGroupBox* GUres;
    QLabel *LX, *LY;
    TSizeSpinEdit *SX, *SY;
    QPushButton *BNewOk, *BNewCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TEditorState& st_;
};

} // namespace rindo

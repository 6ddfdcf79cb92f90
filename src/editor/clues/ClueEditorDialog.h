// The clue-square editor: edits the clue square under the grid cursor in
// place, every change showing on the grid view at once, and walks from clue
// square to clue square. Leaving a square (next, previous, closing) leaves one
// undo step when its content really changed.
#pragma once

#include "editor/clues/ClueCaseCycle.h"
#include "model/ClueDraft.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace rindo {

struct EditorState;
class TRindo;

class ClueEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClueEditorDialog(EditorState& state);

    void applyCaptions(const std::vector<std::string>& captions);
    // Enters the clue square under the grid cursor, or else the next one in reading order.
    void enterCursorSquare();
    void nextClue() { step(1); }
    void previousClue() { step(-1); }
    // The square being edited; meaningful while the window is shown.
    TPoint editedSquare() const { return square_; }

    QPlainTextEdit* textMemo;
    QComboBox* fontBox;
    QSpinBox* rowsSpin;
    QGroupBox *hAlignGroup, *vAlignGroup;
    QButtonGroup *hAlignButtons, *vAlignButtons;
    // By arrow bit: up-right, right, down-right, left-down, right-down, down.
    std::array<QToolButton*, 6> arrowButtons{};
    std::array<QPlainTextEdit*, 6> neighbourMemos{};
    QLabel* preview;
    QLabel *fontLabel, *rowsLabel;
    QPushButton *okButton, *nextButton, *previousButton;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* createArrows();
    QLayout* createProperties();
    void enterSquare(TPoint square);
    void step(int direction);
    void moveCursorTo(TPoint square);
    void onTextChanged();
    void onFontChanged(const QString& face);
    void applyChange();
    void toggleArrow(size_t index);
    void refreshArrowButtons();
    void refreshPreview();
    void warnLongLine();
    void cycleCase();

    EditorState& st_;
    TRindo& rindo_;
    TClueDraft draft_;
    TPoint square_;
    bool loading_ = false;
    QString storableText_; // the memo's last text the puzzle can hold
    QString storableFont_;
    TCaseCycle caseCycle_;
};

} // namespace rindo

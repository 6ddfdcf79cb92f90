/*
 * Shows a modal dialog that asks for a new puzzle's width and height and, when confirmed, replaces
 * the editor's puzzle with an empty one of that size. While the user types, the two SizeSpinBox
 * fields accept any text of up to two characters. normaliseSizes turns that text into numbers
 * between MinSize and MaxSize when a field finishes editing, and again just before the puzzle is
 * made. createPuzzle rebuilds the puzzle held in EditorState, emits puzzleCreated and closes the
 * dialog. Return, Enter and Escape are handled by the dialog itself rather than by a default
 * button.
 */
#include "editor/newpuzzle/NewPuzzleDialog.h"

#include "editor/state/EditorState.h"
#include "model/Rindo.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rindo {

namespace {

// Lowest size for both fields, and the value that unreadable text falls back to in valueFromText
// (through minimum()) and in normaliseSizes.
constexpr int MinSize = 4;
constexpr int MaxSize = MaxPuzzleSize;

} // namespace

SizeSpinBox::SizeSpinBox(QWidget* parent) : QSpinBox(parent)
{
    // The maximum length of 2 keeps typing within what validate accepts. With keyboard tracking
    // off, typed text becomes the value only when editing ends, not on every key.
    setRange(MinSize, MaxSize);
    setValue(10);
    lineEdit()->setMaxLength(2);
    setKeyboardTracking(false);
}

// Any text of up to two characters is Acceptable, even empty or non-digit text, so no keystroke is
// refused or corrected here; range checks happen in normaliseSizes.
QValidator::State SizeSpinBox::validate(QString& input, int&) const
{
    return input.size() <= 2 ? QValidator::Acceptable : QValidator::Invalid;
}

// Unparsable text reads as the minimum, so "x" gives 4. A parsed number is returned unchecked, and
// normaliseSizes clamps it later.
int SizeSpinBox::valueFromText(const QString& text) const
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : minimum();
}

// Does nothing: text is corrected only by normaliseSizes through setNumber.
void SizeSpinBox::fixup(QString&) const {}

void SizeSpinBox::setNumber(int value)
{
    setValue(value);
    // Example: the field shows "ab" and its value is already 4. normaliseSizes passes 4, and this
    // line is what replaces "ab" with "4".
    lineEdit()->setText(QString::number(value));
}

// The dialog has no parent, stays on top, and shows only a title and a close button. Its captions
// stay empty until applyCaptions is called.
NewPuzzleDialog::NewPuzzleDialog(EditorState& state)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      st_(state)
{
    setObjectName("FNew");
    sizeGroup = new QGroupBox(this);
    widthLabel = new QLabel(sizeGroup);
    heightLabel = new QLabel(sizeGroup);
    widthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widthSpinBox = new SizeSpinBox(sizeGroup);
    heightSpinBox = new SizeSpinBox(sizeGroup);
    widthSpinBox->setObjectName("SX");
    heightSpinBox->setObjectName("SY");
    auto* fields = new QGridLayout(sizeGroup);
    fields->addWidget(widthLabel, 0, 0);
    fields->addWidget(widthSpinBox, 0, 1);
    fields->addWidget(heightLabel, 1, 0);
    fields->addWidget(heightSpinBox, 1, 1);

    okButton = new QPushButton(this);
    cancelButton = new QPushButton(this);
    okButton->setObjectName("BNewOk");
    cancelButton->setObjectName("BNewCancel");
    // With neither button auto-default, Return is not taken by a focused button and reaches
    // keyPressEvent, which creates the puzzle.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sizeGroup);
    layout->addLayout(buttons);
    // A fixed size that fits the captions of any language: no resizing, no maximising.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Finishing an edit in either field, by Return or by losing focus, rewrites the text of both
    // fields as valid numbers.
    for (QSpinBox* field : {widthSpinBox, heightSpinBox})
        connect(field, &QAbstractSpinBox::editingFinished, this, &NewPuzzleDialog::normaliseSizes);
    connect(okButton, &QPushButton::clicked, this, &NewPuzzleDialog::createPuzzle);
    // Both buttons close with the same result; nobody looks at it.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NewPuzzleDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    widthSpinBox->setFocus(Qt::OtherFocusReason);
    // Selecting all means the first keystroke replaces the previous width instead of appending to
    // it.
    widthSpinBox->selectAll();
}

void NewPuzzleDialog::applyCaptions(const std::vector<std::string>& captions)
{
    // The dialog's six texts sit at fixed indices 245 to 250 of the current language's caption
    // list.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(245));
    sizeGroup->setTitle(text(246));
    widthLabel->setText(text(247));
    heightLabel->setText(text(248));
    okButton->setText(text(249));
    cancelButton->setText(text(250));
}

void NewPuzzleDialog::normaliseSizes()
{
    for (SizeSpinBox* field : {widthSpinBox, heightSpinBox}) {
        bool ok = false;
        // Reads the text rather than value(), because the text may hold input that has not been
        // taken yet. Examples: "0" becomes 4, "99" becomes MaxSize, "" becomes 4.
        int value = field->text().toInt(&ok);
        if (!ok)
            value = MinSize;
        value = std::clamp(value, MinSize, MaxSize);
        field->setNumber(value);
    }
}

void NewPuzzleDialog::createPuzzle()
{
    // Normalising first makes value() match what was typed, even when Return arrives before the
    // field's editing has finished. The old cells are freed before NewPuzzle builds the grid, and
    // the renderer's current cell size is applied again to the new grid.
    normaliseSizes();
    TRindo& rindo = st_.rindo;
    rindo.FreeCells();
    rindo.NewPuzzle(widthSpinBox->value(), heightSpinBox->value());
    rindo.Renumber(-1, -1);
    st_.renderer.SetCellSize(st_.renderer.CellSize);
    // Emitted while the dialog is still open; the close that follows uses reject, as Cancel does.
    emit puzzleCreated();
    reject();
}

void NewPuzzleDialog::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter both create the puzzle, and Escape closes; every other key
    // gets the default dialog handling.
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        createPuzzle();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace rindo

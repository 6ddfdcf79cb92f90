/*
 * Builds the new-puzzle dialog: two size fields bounded by 4 and MaxPuzzleSize, and an OK and a
 * Cancel button. The fields accept any text of up to two characters while typing, and SXExit
 * normalises both when editing finishes or OK is pressed. OK discards the current puzzle, creates
 * an empty one of the chosen size and renumbers it. It then resizes the main window and reapplies
 * the puzzle's view mode through the palette before closing the dialog.
 */
#include "editor/NewPuzzleDialog.h"

#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "qt/QtText.h"
#include "editor/ToolPalette.h"
#include "model/Rindo.h"
#include "render/Renderer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace rindo {

namespace {

constexpr int MinSize = 4;
constexpr int MaxSize = MaxPuzzleSize;

} // namespace

TSizeSpinEdit::TSizeSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setRange(MinSize, MaxSize);
    setValue(10);
    lineEdit()->setMaxLength(2);
    // Without keyboard tracking the value is taken when editing finishes, not on each keystroke.
    setKeyboardTracking(false);
}

QValidator::State TSizeSpinEdit::validate(QString& input, int&) const
{
    // Any text of up to two characters is accepted, empty or not numeric included, so the spin box
    // never blocks typing.
    return input.size() <= 2 ? QValidator::Acceptable : QValidator::Invalid;
}

int TSizeSpinEdit::valueFromText(const QString& text) const
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // Text that is not a number counts as the minimum, 4.
    return ok ? n : minimum();
}

// Left empty so the spin box does not correct the text itself; SXExit does that.
void TSizeSpinEdit::fixup(QString&) const {}

void TSizeSpinEdit::SetNumber(int value)
{
    setValue(value);
    lineEdit()->setText(QString::number(value));
}

TFNew::TFNew(TEditorState& state)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      st_(state)
{
    setObjectName("FNew");
    GUres = new QGroupBox(this);
    LX = new QLabel(GUres);
    LY = new QLabel(GUres);
    LX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SX = new TSizeSpinEdit(GUres);
    SY = new TSizeSpinEdit(GUres);
    SX->setObjectName("SX");
    SY->setObjectName("SY");
    auto* fields = new QGridLayout(GUres);
    fields->addWidget(LX, 0, 0);
    fields->addWidget(SX, 0, 1);
    fields->addWidget(LY, 1, 0);
    fields->addWidget(SY, 1, 1);

    BNewOk = new QPushButton(this);
    BNewCancel = new QPushButton(this);
    BNewOk->setObjectName("BNewOk");
    BNewCancel->setObjectName("BNewCancel");
    // With auto-default off on both buttons, Return and Enter are not taken by a focused button
    // and reach keyPressEvent.
    BNewOk->setAutoDefault(false);
    BNewCancel->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BNewOk);
    buttons->addWidget(BNewCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GUres);
    layout->addLayout(buttons);

    for (QSpinBox* field : {SX, SY})
        connect(field, &QAbstractSpinBox::editingFinished, this, &TFNew::SXExit);
    connect(BNewOk, &QPushButton::clicked, this, &TFNew::BNewOkClick);
    // Both buttons close with the same result; nobody looks at it.
    connect(BNewCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFNew::ApplyCaptions(const std::vector<std::string>& captions)
{
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(245));
    GUres->setTitle(text(246));
    LX->setText(text(247));
    LY->setText(text(248));
    BNewOk->setText(text(249));
    BNewCancel->setText(text(250));
}

void TFNew::SXExit()
{
    for (TSizeSpinEdit* field : {SX, SY}) {
        bool ok = false;
        int value = field->text().toInt(&ok);
        if (!ok)
            value = MinSize;
        // Example: "2" becomes 4, "ab" becomes 4, and a number above MaxSize becomes MaxSize.
        value = std::clamp(value, MinSize, MaxSize);
        field->SetNumber(value);
    }
}

void TFNew::BNewOkClick()
{
    // Normalising first means the values read below are the ones the fields show.
    SXExit();
    TRindo& rindo = st_.Rindo;
    rindo.FreeCells();
    rindo.NewPuzzle(SX->value(), SY->value());
    rindo.Renumber(-1, -1);
    st_.Renderer.SetCellSize(st_.Renderer.CellSize);
    // Resizes the main window to the new puzzle at the current zoom and rebuilds the grid view.
    st_.Main->FormResize();
    TTool1& palette = *st_.Palette;
    // ViewButton 1 picks the puzzle view, 2 the solution view and any other value the full view.
    palette.BVisiClick(rindo.ViewButton == 1 ? palette.BVFeladvany
                       : rindo.ViewButton == 2 ? palette.BVMegfejtes
                                               : palette.BVAll);
    reject();
}

void TFNew::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Escape closes without change; Return and Enter act as OK.
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BNewOkClick();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace rindo

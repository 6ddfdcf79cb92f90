/*
 * A modal dialog that edits one clue square at a time through draft_. enterSquare loads the square
 * into the widgets with loading_ set, so their change signals write nothing back, and applyChange
 * then gathers the widget values into draft_.Change and redraws the preview. Every move to another
 * square, and closing, commits the draft first. Text and font names are accepted only when they
 * fit code page 1250; storableText_ and storableFont_ hold the last accepted values and are put
 * back when an edit is refused. Arrow buttons toggle bits of the clue's Arrows, and each memo
 * shows the word and definition the arrow points to.
 */
#include "editor/clues/ClueEditorDialog.h"

#include "editor/clues/StorableText.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/widgets/Glyphs.h"
#include "editor/widgets/TextRows.h"
#include "model/ClueArrows.h"
#include "model/Rindo.h"
#include "qt/QtCanvas.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace rindo {

namespace {

// The preview label is square, and the clue square is drawn to fill it.
constexpr int PreviewSize = 180;

struct TArrowControl {
    const char* Button;
    const char* Memo;
    int GlyphBase; // pressed; released is GlyphBase + 6
};
// In the order of ArrowRules.
constexpr std::array<TArrowControl, 6> ArrowControls = {{
    {"BFelJobb", "TFelJobb", 4},
    {"BJobb", "TJobb", 5},
    {"BLeJobb", "TLeJobb", 6},
    {"BBalLe", "TBalLe", 1},
    {"BJobbLe", "TJobbLe", 3},
    {"BLe", "TLe", 2},
}};

// The memo's text with "\n" between lines. The raw text keeps non-breaking
// spaces, which the plain text would turn into blanks.
QString MemoText(const QPlainTextEdit* memo)
{
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// Clue texts separate their lines with CR LF.
QString ShownText(const std::string& stored)
{
    return FromCp1250(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
std::string StoredText(QString shown) { return ToCp1250(shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))); }

// button(id) is null when no button has that id, for example -1 or a value past the last item.
void CheckItem(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // A value no item stands for: no item is checked and the value stays.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

// Buttons get the ids 0 to items - 1, which are the alignment values stored in the clue.
QGroupBox* RadioGroup(QWidget* parent, const char* name, int items, QButtonGroup*& buttons)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    buttons = new QButtonGroup(group);
    for (int i = 0; i < items; ++i) {
        auto* item = new QRadioButton(group);
        layout->addWidget(item);
        buttons->addButton(item, i);
    }
    return group;
}

// Moves one square in reading order, wrapping at row ends and from the last square to the first.
// Example: in a 5×3 grid, (4,2) + 1 gives (0,0), and (0,0) - 1 gives (4,2).
TPoint Stepped(TPoint p, int direction, int width, int height)
{
    p.x += direction;
    if (p.x >= width) {
        p.x = 0;
        if (++p.y >= height)
            p.y = 0;
    } else if (p.x < 0) {
        p.x = width - 1;
        if (--p.y < 0)
            p.y = height - 1;
    }
    return p;
}

} // namespace

ClueEditorDialog::ClueEditorDialog(EditorState& state)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      st_(state), rindo_(state.rindo), draft_(state.rindo)
{
    // No parent widget, and on top of the other windows; draft_ is made over the same puzzle that
    // rindo_ refers to.
    setObjectName("FClue");
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(createArrows());
    layout->addLayout(createProperties());
    // Key presses and releases in the text are handled in eventFilter.
    textMemo->installEventFilter(this);
}

QLayout* ClueEditorDialog::createArrows()
{
    preview = new QLabel(this);
    preview->setObjectName("IMAGEProba");
    preview->setFixedSize(PreviewSize, PreviewSize);
    for (size_t i = 0; i < ArrowControls.size(); ++i) {
        const TArrowControl& c = ArrowControls[i];
        // arrowButtons[i] and neighbourMemos[i] follow the ArrowControls order, so index i names
        // the same arrow in toggleArrow and refreshArrowButtons.
        QToolButton* button = arrowButtons[i] = new QToolButton(this);
        button->setObjectName(c.Button);
        button->setCheckable(true);
        // Each button starts with its released glyph.
        UseGlyphStrip(button, TGlyphStrip::ClueArrows, c.GlyphBase + 6);
        connect(button, &QToolButton::clicked, this, [this, i] { toggleArrow(i); });
        QPlainTextEdit* memo = neighbourMemos[i] = new QPlainTextEdit(this);
        memo->setObjectName(c.Memo);
        memo->setReadOnly(true);
        memo->setFocusPolicy(Qt::NoFocus);
        memo->setFixedSize(120, 44);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QSizePolicy policy = memo->sizePolicy();
        policy.setRetainSizeWhenHidden(true); // the layout keeps still while memos come and go
        memo->setSizePolicy(policy);
    }
    auto pair = [](QBoxLayout* box, QWidget* first, QWidget* second) {
        box->addWidget(first);
        box->addWidget(second);
        return box;
    };
    // These names follow the ArrowControls order, so they index arrowButtons and neighbourMemos.
    enum { UpRight, Right, DownRight, LeftDown, RightDown, Down };
    const auto& b = arrowButtons;
    const auto& m = neighbourMemos;
    // The buttons and memos lie around the preview on the side of their target square.
    auto* grid = new QGridLayout;
    grid->addWidget(m[UpRight], 0, 2, Qt::AlignCenter);
    grid->addWidget(b[UpRight], 1, 2, Qt::AlignCenter);
    grid->addWidget(m[LeftDown], 2, 0, Qt::AlignCenter);
    grid->addWidget(b[LeftDown], 2, 1, Qt::AlignCenter);
    grid->addWidget(preview, 2, 2);
    grid->addLayout(pair(new QVBoxLayout, b[Right], b[RightDown]), 2, 3, Qt::AlignCenter);
    grid->addLayout(pair(new QVBoxLayout, m[Right], m[RightDown]), 2, 4, Qt::AlignCenter);
    grid->addLayout(pair(new QHBoxLayout, b[DownRight], b[Down]), 3, 2, Qt::AlignCenter);
    grid->addLayout(pair(new QHBoxLayout, m[DownRight], m[Down]), 4, 2, Qt::AlignCenter);
    return grid;
}

QLayout* ClueEditorDialog::createProperties()
{
    textMemo = new QPlainTextEdit(this);
    textMemo->setObjectName("MText");
    textMemo->setFixedSize(220, 130);
    // No wrapping: each text block is one line of the clue square, which is the line warnLongLine
    // measures.
    textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(textMemo, &QPlainTextEdit::textChanged, this, &ClueEditorDialog::onTextChanged);

    fontLabel = new QLabel(this);
    fontLabel->setObjectName("Label1");
    fontBox = new QComboBox(this);
    fontBox->setObjectName("FontBox");
    fontBox->setEditable(true);
    FitRowsToAccents(*fontBox->view());
    // The font name can be typed but is never added to the list; each typed change reaches
    // onFontChanged through currentTextChanged.
    fontBox->setInsertPolicy(QComboBox::NoInsert);
    QStringList faces;
    for (const QString& face : QFontDatabase::families())
        if (!FirstNonCp1250(face)) // a puzzle can name only these
            faces << face;
    faces.sort();
    fontBox->addItems(faces);
    connect(fontBox, &QComboBox::currentTextChanged, this, &ClueEditorDialog::onFontChanged);

    rowsLabel = new QLabel(this);
    rowsLabel->setObjectName("Label2");
    rowsSpin = new QSpinBox(this);
    rowsSpin->setObjectName("SESorok");
    rowsSpin->setRange(1, 6);
    // textChanged rather than valueChanged, so that emptying the field also reaches applyChange,
    // which puts back the minimum.
    connect(rowsSpin, &QSpinBox::textChanged, this, &ClueEditorDialog::applyChange);

    hAlignGroup = RadioGroup(this, "RGVizszintes", 3, hAlignButtons);
    vAlignGroup = RadioGroup(this, "RGFuggoleges", 2, vAlignButtons);
    // idClicked comes only from clicks, not from CheckItem's setChecked, so loading a square does
    // not write the alignment back.
    for (QButtonGroup* group : {hAlignButtons, vAlignButtons})
        connect(group, &QButtonGroup::idClicked, this, &ClueEditorDialog::applyChange);

    okButton = new QPushButton(this);
    okButton->setObjectName("ButtonOK");
    nextButton = new QPushButton(this);
    nextButton->setObjectName("BNext");
    previousButton = new QPushButton(this);
    previousButton->setObjectName("BPrev");
    for (QPushButton* button : {okButton, nextButton, previousButton})
        button->setAutoDefault(false);
    // accept goes through done(), which commits the draft.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(nextButton, &QPushButton::clicked, this, &ClueEditorDialog::nextClue);
    connect(previousButton, &QPushButton::clicked, this, &ClueEditorDialog::previousClue);

    auto* fields = new QGridLayout;
    fields->addWidget(fontLabel, 0, 0);
    fields->addWidget(fontBox, 0, 1);
    fields->addWidget(rowsLabel, 1, 0);
    fields->addWidget(rowsSpin, 1, 1, Qt::AlignLeft);
    auto* alignments = new QHBoxLayout;
    alignments->addWidget(hAlignGroup);
    alignments->addWidget(vAlignGroup, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previousButton);
    buttons->addWidget(nextButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    auto* column = new QVBoxLayout;
    column->addWidget(textMemo);
    column->addLayout(fields);
    column->addLayout(alignments);
    column->addStretch();
    column->addLayout(buttons);
    return column;
}

void ClueEditorDialog::applyCaptions(const std::vector<std::string>& captions)
{
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(95));
    fontLabel->setText(text(96));
    rowsLabel->setText(text(97));
    hAlignGroup->setTitle(text(98));
    for (int i = 0; i < 3; ++i)
        hAlignButtons->button(i)->setText(text(99 + i));
    vAlignGroup->setTitle(text(102));
    for (int i = 0; i < 2; ++i)
        vAlignButtons->button(i)->setText(text(103 + i));
    okButton->setText(text(105));
    nextButton->setText(text(106));
    previousButton->setText(text(107));
}

void ClueEditorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window
    // comes back; only a show by the program reloads the cursor square.
    if (!event->spontaneous())
        enterCursorSquare();
}

// Closing never discards: leaving the square keeps what was typed.
void ClueEditorDialog::done(int result)
{
    draft_.Commit();
    QDialog::done(result);
}

void ClueEditorDialog::enterCursorSquare()
{
    // Whatever is still drafted from an earlier opening is committed before the dialog moves to
    // the cursor square.
    draft_.Commit();
    square_ = rindo_.Cursor;
    if (rindo_.Cell(square_.x, square_.y).Kind == ckClue)
        enterSquare(square_);
    else
        step(1);
    textMemo->setFocus();
}

void ClueEditorDialog::enterSquare(TPoint square)
{
    square_ = square;
    // When Enter refuses, the widgets keep the previous square's contents, although square_ has
    // already moved.
    if (!draft_.Enter(square.x, square.y))
        return;
    const TClueSquare& clue = draft_.Current();
    loading_ = true;
    // A Rows of 0 and an empty FontName stand for the puzzle's defaults, ClueRows and ClueFont.
    rowsSpin->setValue(clue.Rows ? clue.Rows : rindo_.ClueRows);
    fontBox->setCurrentText(FromCp1250(clue.FontName.empty() ? rindo_.ClueFont : clue.FontName));
    storableFont_ = fontBox->currentText();
    CheckItem(hAlignButtons, clue.HAlign);
    CheckItem(vAlignButtons, clue.VAlign);
    storableText_ = ShownText(clue.Text);
    {
        const QSignalBlocker quiet(textMemo);
        textMemo->setPlainText(storableText_);
    }
    loading_ = false;
    // Run after loading_ is cleared, so the loaded values go through the same path as an edit and
    // the preview is drawn.
    applyChange();
    refreshArrowButtons();
}

void ClueEditorDialog::step(int direction)
{
    draft_.Commit();
    const auto isClue = [this](TPoint p) { return rindo_.Cell(p.x, p.y).Kind == ckClue; };
    TPoint p = square_;
    // The loop stops at the first clue square, or when it comes back round to square_. When
    // square_ is the only clue square, the dialog enters it again; when there is no clue square at
    // all, nothing changes.
    do
        p = Stepped(p, direction, rindo_.Width, rindo_.Height);
    while (!isClue(p) && !(p == square_));
    if (!isClue(p))
        return;
    moveCursorTo(p);
    enterSquare(p);
    // The whole text is selected, so typing replaces it.
    textMemo->selectAll();
    textMemo->setFocus();
}

// The view scrolls so that it shows the square together with its lower-right neighbour.
void ClueEditorDialog::moveCursorTo(TPoint square)
{
    rindo_.Select(square, square);
    // The neighbour is clamped to the last column and row, so at the grid's edge it is the square
    // itself. The final Select leaves the cursor on the square.
    const TPoint beyond{std::min(square.x + 1, rindo_.Width - 1), std::min(square.y + 1, rindo_.Height - 1)};
    rindo_.Select(beyond, beyond);
    rindo_.Select(square, square);
}

void ClueEditorDialog::onTextChanged()
{
    if (loading_)
        return;
    const QString text = MemoText(textMemo);
    // FirstNonCp1250 gives the first character that code page 1250 lacks, or nothing when every
    // character fits.
    if (const std::optional<char32_t> lacking = FirstNonCp1250(text)) {
        // The caret goes back to where the refused text began.
        int same = 0;
        // same is the length of the common prefix. Example: storableText_ "ABC" and the new text
        // "ABxC" give 2, so the caret goes after "AB".
        while (same < text.size() && same < storableText_.size() && text[same] == storableText_[same])
            ++same;
        {
            const QSignalBlocker quiet(textMemo);
            // The signal is blocked so that putting the old text back does not call onTextChanged
            // again.
            textMemo->setPlainText(storableText_);
            QTextCursor caret = textMemo->textCursor();
            caret.setPosition(same);
            textMemo->setTextCursor(caret);
        }
        TellNotStorable(st_.dialogs, this, *lacking);
        return;
    }
    storableText_ = text;
    applyChange();
}

void ClueEditorDialog::onFontChanged(const QString& face)
{
    if (const std::optional<char32_t> lacking = FirstNonCp1250(face)) {
        {
            const QSignalBlocker quiet(fontBox);
            fontBox->setCurrentText(storableFont_);
        }
        TellNotStorable(st_.dialogs, this, *lacking);
        return;
    }
    storableFont_ = face;
    applyChange();
}

void ClueEditorDialog::applyChange()
{
    if (loading_ || !draft_.Active())
        return;
    // An emptied field becomes 1 and is selected, so the next digit typed replaces it.
    if (rowsSpin->text().isEmpty()) {
        const QSignalBlocker quiet(rowsSpin);
        rowsSpin->setValue(rowsSpin->minimum());
        rowsSpin->selectAll();
    }
    const int rows = rowsSpin->value();
    const std::string font = ToCp1250(storableFont_);
    const int hAlign = hAlignButtons->checkedId(), vAlign = vAlignButtons->checkedId();
    const std::string text = StoredText(storableText_);
    draft_.Change([&](TClueSquare& clue) {
        clue.Text = text;
        // A value equal to the puzzle's default is stored as 0 or as an empty string, which
        // enterSquare reads back as the default.
        clue.Rows = uint8_t(rows == rindo_.ClueRows ? 0 : rows);
        clue.FontName = font == rindo_.ClueFont ? std::string() : font;
        // -1 means no button is checked, and the clue keeps its own value.
        if (hAlign >= 0)
            clue.HAlign = uint8_t(hAlign);
        if (vAlign >= 0)
            clue.VAlign = uint8_t(vAlign);
    });
    refreshPreview();
}

void ClueEditorDialog::toggleArrow(size_t index)
{
    const uint8_t bit = ArrowRules[index].Bit;
    // XOR flips only this arrow's bit and leaves the others as they are.
    draft_.Change([bit](TClueSquare& clue) { clue.Arrows ^= bit; });
    refreshPreview();
    refreshArrowButtons();
}

void ClueEditorDialog::refreshArrowButtons()
{
    if (!draft_.Active())
        return;
    const TPoint at = draft_.Square();
    const uint8_t arrows = draft_.Current().Arrows;
    for (size_t i = 0; i < ArrowRules.size(); ++i) {
        const TArrowRule& rule = ArrowRules[i];
        QToolButton* button = arrowButtons[i];
        QPlainTextEdit* memo = neighbourMemos[i];
        // When the arrow has no valid target, its button is released, blanked with glyph 0 and
        // disabled, and its memo is hidden, keeping its place in the layout.
        if (!ArrowTargetValid(rindo_, at.x, at.y, rule)) {
            SetButtonDown(button, false);
            SetButtonGlyph(button, 0);
            SetButtonEnabled(button, false);
            memo->clear();
            memo->hide();
            continue;
        }
        const int tx = at.x + rule.Dx, ty = at.y + rule.Dy;
        const TNBetu& target = *rindo_.Letter(tx, ty);
        const std::string word = rule.Across ? rindo_.ReadAcrossWord(tx, ty) : rindo_.ReadDownWord(tx, ty);
        const std::string& definition = rule.Across ? target.AcrossDefinition : target.DownDefinition;
        // The first line holds the word, and the second its definition in parentheses.
        memo->setPlainText(FromCp1250(word) + QStringLiteral("\n(") + FromCp1250(definition) + QLatin1Char(')'));
        memo->show();
        const bool pressed = arrows & rule.Bit;
        SetButtonEnabled(button, true);
        SetButtonDown(button, pressed);
        // The pressed glyph is GlyphBase and the released one is GlyphBase + 6, as in
        // ArrowControls.
        SetButtonGlyph(button, ArrowControls[i].GlyphBase + (pressed ? 0 : 6));
    }
}

void ClueEditorDialog::refreshPreview()
{
    if (!draft_.Active())
        return;
    QImage image(PreviewSize, PreviewSize, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        canvas.Pen = {clBlack, 1};
        canvas.Brush = {rindo_.ViewColor(draft_.Current().Color, clWhite), false};
        canvas.Rectangle({0, 0, PreviewSize, PreviewSize});
        // The preview has a square of its own: the grid view's offsets do not apply.
        TRenderer& renderer = st_.renderer;
        // The renderer is shared through st_, so its offsets are saved and zeroed for this drawing
        // and put back afterwards.
        const int offsetX = std::exchange(renderer.OffsetX, 0), offsetY = std::exchange(renderer.OffsetY, 0);
        renderer.DrawClueSquare(canvas, square_.x, square_.y, 0, 0, PreviewSize - 1, PreviewSize - 1);
        renderer.OffsetX = offsetX;
        renderer.OffsetY = offsetY;
    }
    preview->setPixmap(QPixmap::fromImage(image));
}

bool ClueEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textMemo) {
        // key is read only after the type check shows a key event.
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Only characters from code 32 up count as typed text; Backspace, Return and the like have
        // control codes or no text.
        if (event->type() == QEvent::KeyPress && !key->text().isEmpty() && key->text()[0].unicode() >= 32)
            warnLongLine();
        else if (event->type() == QEvent::KeyRelease && key->key() == Qt::Key_F3)
            cycleCase();
    }
    return QDialog::eventFilter(watched, event);
}

// Six characters fill a line of a clue square, seven when one is a narrow "i":
// the key is taken all the same.
void ClueEditorDialog::warnLongLine()
{
    // The filter runs before the memo inserts the character, so line does not yet hold it.
    // Example: a line of seven characters without an "i" beeps when the eighth is typed.
    const QString line = textMemo->textCursor().block().text();
    const int limit = line.contains(QLatin1Char('i')) ? 7 : 6;
    if (line.size() > limit)
        st_.dialogs.Beep();
}

void ClueEditorDialog::cycleCase()
{
    QTextCursor selection = textMemo->textCursor();
    const int start = selection.selectionStart(), end = selection.selectionEnd();
    QString selected = selection.selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Next runs before the empty-selection check, so a press with nothing selected still moves the
    // cycle on.
    const QString converted = FromCp1250(caseCycle_.Next(ToCp1250(selected)));
    if (start == end)
        return;
    selection.insertText(converted);
    // The same range is selected again, so the next press cycles the same text.
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    textMemo->setTextCursor(selection);
}

} // namespace rindo

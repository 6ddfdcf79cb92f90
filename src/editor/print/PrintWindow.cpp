/*
 * Builds the print dialog: a side panel with the object list, page buttons and boxes for position,
 * size, font and text, and a preview image of the printer's page drawn at a scale that fits the
 * window. Showing the window sets the scale from the printer, rebuilds the list for the current
 * page and redraws; redrawPage paints every object and then refills the boxes from the active
 * object. The active object is read back from the number at the end of its list row, and updating_
 * keeps the refill from being stored again.
 */
#include "editor/print/PrintWindow.h"

#include "base/LanguageTexts.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/NamedWidget.h"
#include "editor/widgets/TextRows.h"
#include "export/PrintLayout.h"
#include "model/Rindo.h"
#include "qt/QtCanvas.h"
#include "qt/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace rindo {

namespace {

// The list shows the objects in this order.
constexpr int ListOrder[] = {9, 10, 1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

PrintWindow::PrintWindow(EditorState& state)
    : QDialog(nullptr), printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), st_(state),
      rindo_(state.rindo)
{
    setObjectName("FNyomtatas");
    // Asking for the printer opens the print dialog by default; the function can be replaced.
    choosePrinter = [this](QPrinter& p) { return QPrintDialog(&p, this).exec() == QDialog::Accepted; };
    createControls();
    // Registered here and removed in the destructor, so layout changes reach PartsChanged while
    // the window exists.
    rindo_.AddListener(*this);
}

PrintWindow::~PrintWindow() { rindo_.RemoveListener(*this); }

void PrintWindow::PartsChanged(uint8_t parts)
{
    // Only page-layout or settings changes matter, and only while shown; showEvent rebuilds
    // everything when the window opens.
    if (!isVisible() || !(parts & (ppPageLayout | ppSettings)))
        return;
    SplitTitles(rindo_);
    switchPage(currentPage);
}

void PrintWindow::createControls()
{
    auto* side = new QWidget(this);
    sidePanel_ = side;
    // The side panel keeps a width of 190 pixels; adaptToPrinter puts the preview at x 200.
    side->setGeometry(0, 0, 190, 900);
    auto* layout = new QVBoxLayout(side);
    objectsLabel = Named<QLabel>(side, "Label1");
    objectList = Named<QListWidget>(side, "LBLista");
    FitRowsToAccents(*objectList);
    auto* pages = new QHBoxLayout;
    page1Button = Named<QPushButton>(side, "BO1");
    page2Button = Named<QPushButton>(side, "BO2");
    page3Button = Named<QPushButton>(side, "BO3");
    int page = 1;
    // Each button captures its own page number, 1 to 3.
    for (QPushButton* button : {page1Button, page2Button, page3Button}) {
        button->setToolTip(QString::number(page));
        button->setAutoDefault(false);
        pages->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, page] { switchPage(page); });
        ++page;
    }
    positionLabel = Named<QLabel>(side, "Label2");
    leftEdit = Named<QLineEdit>(side, "EX");
    topEdit = Named<QLineEdit>(side, "EY");
    sizeLabel = Named<QLabel>(side, "Label3");
    sizeEdit = Named<QLineEdit>(side, "EDx");
    auto* position = new QHBoxLayout;
    position->addWidget(leftEdit);
    position->addWidget(topEdit);
    fontPanel = Named<QWidget>(side, "Panel1");
    auto* font = new QVBoxLayout(fontPanel);
    font->setContentsMargins(0, 0, 0, 0);
    fontLabel = Named<QLabel>(fontPanel, "Label5");
    fontCombo = Named<QFontComboBox>(fontPanel, "CBFontNev");
    fontSizeSpin = Named<QSpinBox>(fontPanel, "SEFontMeret");
    fontSizeSpin->setRange(8, 200);
    textEdit = Named<QPlainTextEdit>(fontPanel, "MSzoveg");
    textEdit->setMaximumHeight(60);
    auto* alignmentBox = Named<QGroupBox>(fontPanel, "RGIgazitas");
    alignmentGroup = alignmentBox;
    alignment = new QButtonGroup(alignmentBox);
    auto* alignments = new QVBoxLayout(alignmentBox);
    // Alignment button ids 0..2 are the values stored in the item's Alignment.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(alignmentBox);
        alignment->addButton(button, i);
        alignments->addWidget(button);
    }
    boldCheck = Named<QCheckBox>(fontPanel, "CBBold");
    newLineCheck = Named<QCheckBox>(fontPanel, "CBUjSor");
    for (QWidget* w : std::initializer_list<QWidget*>{fontLabel, fontCombo, fontSizeSpin, textEdit, alignmentBox,
                                                      boldCheck, newLineCheck})
        font->addWidget(w);
    printPageButton = Named<QPushButton>(side, "BNyomtatasAktivLap");
    printAllButton = Named<QPushButton>(side, "BNyomtatasAll");
    loadStyleButton = Named<QPushButton>(side, "BSToltes");
    saveStyleButton = Named<QPushButton>(side, "BSMentes");
    layout->addWidget(objectsLabel);
    layout->addWidget(objectList, 1);
    layout->addLayout(pages);
    layout->addWidget(positionLabel);
    layout->addLayout(position);
    layout->addWidget(sizeLabel);
    layout->addWidget(sizeEdit);
    layout->addWidget(fontPanel);
    for (QPushButton* button : {printPageButton, printAllButton, loadStyleButton, saveStyleButton}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    preview = new PrintPreview(*this);
    preview->setObjectName("INyomtatasiKep");

    // A new row makes a new active object, and redrawing refills the boxes for it.
    connect(objectList, &QListWidget::currentRowChanged, this, [this] { redrawPage(); });
    for (QLineEdit* edit : {leftEdit, topEdit, sizeEdit})
        connect(edit, &QLineEdit::returnPressed, this, &PrintWindow::storeEdits);
    // The text box's Enter and focus loss are handled in eventFilter.
    textEdit->installEventFilter(this);
    connect(alignment, &QButtonGroup::idClicked, this, &PrintWindow::storeEdits);
    for (QCheckBox* box : {boldCheck, newLineCheck})
        connect(box, &QCheckBox::clicked, this, &PrintWindow::storeEdits);
    connect(fontCombo, &QFontComboBox::currentFontChanged, this, &PrintWindow::storeEdits);
    connect(fontSizeSpin, &QSpinBox::editingFinished, this, &PrintWindow::storeEdits);
    connect(printPageButton, &QPushButton::clicked, this, &PrintWindow::printCurrentPage);
    connect(printAllButton, &QPushButton::clicked, this, &PrintWindow::printAllPages);
    connect(loadStyleButton, &QPushButton::clicked, this, &PrintWindow::loadPrinterStyle);
    connect(saveStyleButton, &QPushButton::clicked, this, &PrintWindow::savePrinterStyle);
}

void PrintWindow::applyCaptions(const std::vector<std::string>& captions)
{
    // Captions 251 to 271 are taken in order from the language's caption list.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(251));
    objectsLabel->setText(text(252));
    positionLabel->setText(text(253));
    printPageButton->setToolTip(text(254));
    printPageButton->setText(text(255));
    printAllButton->setToolTip(text(256));
    printAllButton->setText(text(257));
    page1Button->setText(text(258));
    page2Button->setText(text(259));
    page3Button->setText(text(260));
    fontLabel->setText(text(261));
    // alignmentGroup was created as a QGroupBox, so the cast holds.
    static_cast<QGroupBox*>(alignmentGroup)->setTitle(text(262));
    for (int i = 0; i < 3; ++i)
        alignment->button(i)->setText(text(263 + i));
    boldCheck->setText(text(266));
    newLineCheck->setText(text(267));
    loadStyleButton->setToolTip(text(268));
    loadStyleButton->setText(text(269));
    saveStyleButton->setToolTip(text(270));
    saveStyleButton->setText(text(271));
}

// Returns the puzzle's own item, so writes through it change the layout directly without a TEdit.
TPageItem& PrintWindow::item(int n) { return PageItem(rindo_, n); }

void PrintWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    adaptToPrinter();
    // The clue lists are rebuilt each time the window opens, before the objects are listed and
    // drawn.
    rindo_.BuildClueLists();
    SplitTitles(rindo_);
    switchPage(currentPage);
}

void PrintWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    sidePanel_->setGeometry(0, 0, 190, height());
    if (isVisible()) {
        adaptToPrinter();
        redrawPage();
    }
}

void PrintWindow::adaptToPrinter()
{
    const QRect paper = printer->pageLayout().paintRectPixels(printer->resolution());
    // At least 1, so an empty paint area cannot divide by zero.
    const double pageWidth = std::max(1, paper.width());
    const double pageHeight = std::max(1, paper.height());
    // Page pixels per preview pixel: the larger ratio fits the page into the window's height less
    // 20 and width less 220. Paper 4800 x 6800 in a 1000 x 720 window gives 9.71, so the preview
    // is 494 x 700.
    scale = std::max(pageHeight / std::max(1, height() - 20), pageWidth / std::max(1, width() - 220));
    preview->setGeometry(200, 10, Rnd(pageWidth / scale), Rnd(pageHeight / scale));
    dpi = printer->resolution();
    // The printable area's offset, which redrawPage shows as a grey margin.
    paperOffset = paper.topLeft();
}

void PrintWindow::switchPage(int page)
{
    currentPage = page;
    // The button of the page on show is disabled.
    page1Button->setEnabled(page != 1);
    page2Button->setEnabled(page != 2);
    page3Button->setEnabled(page != 3);
    const int active = activeObject();
    {
        // Blocking the list keeps each cleared or added row from redrawing; one redraw follows at
        // the end.
        const QSignalBlocker quiet(objectList);
        objectList->clear();
        // A scratch painter, since the listing pass draws nothing but drawObject takes a painter.
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        for (int n : ListOrder)
            drawObject(painter, n, true);
        // Selects again the object that was active, found by the number at the end of each row.
        for (int row = 0; row < objectList->count(); ++row)
            if (objectList->item(row)->text().right(2).trimmed().toInt() == active)
                objectList->setCurrentRow(row);
    }
    redrawPage();
}

int PrintWindow::activeObject() const
{
    const QListWidgetItem* current = objectList->currentItem();
    // Rows end in "| " and the number: "| 9" gives " 9", trimmed to 9, and "| 10" gives 10.
    return current ? current->text().right(2).trimmed().toInt() : -1;
}

void PrintWindow::setActiveObject(int n)
{
    for (int row = 0; row < objectList->count(); ++row)
        if (objectList->item(row)->text().right(2).trimmed().toInt() == n)
            objectList->setCurrentRow(row);
}

QRect PrintWindow::previewRect(int n) const
{
    const TPageItem& i = PageItem(rindo_, n);
    return QRect(QPoint(Rnd(i.Left / scale), Rnd(i.Top / scale)),
                 QPoint(Rnd((i.Left + i.Width) / scale), Rnd((i.Top + i.Height) / scale)));
}

void PrintWindow::redrawPage()
{
    const QRect paper = printer->pageLayout().paintRectPixels(printer->resolution());
    // Scales the layout to the printable area in printer pixels before anything is drawn.
    ScaleToPage(rindo_, paper.width(), paper.height());
    updating_ = true;
    pageImage = QImage(preview->size(), QImage::Format_RGB32);
    pageImage.fill(QColor(221, 221, 221));
    QPainter painter(&pageImage);
    // The printable area is white, inset by the scaled paper offset; the rest stays grey.
    const QPoint margin(int(paperOffset.x() / scale), int(paperOffset.y() / scale));
    painter.fillRect(QRect(margin, QPoint(pageImage.width() - margin.x() - 1, pageImage.height() - margin.y() - 1)),
                     Qt::white);
    for (int n = 1; n <= PrintItemCount; ++n)
        drawObject(painter, n, false);
    // The active object is drawn a second time so its outline and handles lie over the others.
    if (activeObject() > 0)
        drawObject(painter, activeObject(), false);
    painter.end();
    fillControls();
    updating_ = false;
    preview->update();
}

void PrintWindow::drawObject(QPainter& painter, int n, bool addToList)
{
    TPageItem& i = item(n);
    if (IsGridItem(n))
        SnapGrid(rindo_, i);
    // An object that is not offered is taken off its page and neither listed nor drawn.
    if (!ItemOffered(rindo_, n)) {
        i.Page = 0;
        return;
    }
    // The list holds unplaced objects ("-") and those on this page ("+"), each ending in the
    // number activeObject reads.
    if (addToList && (i.Page == 0 || i.Page == currentPage))
        objectList->addItem((i.Page == 0 ? "-" : "+") + FromCp1250(ItemName(n)) + "| " + QString::number(n));
    if (i.Page != currentPage || addToList)
        return;
    const QRect r = previewRect(n);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    if (IsGridItem(n)) {
        painter.drawRect(r);
        const int rows = GridRows(rindo_), columns = GridColumns(rindo_);
        // Rows plus one horizontal lines and columns plus one vertical lines, evenly spread over
        // the scaled height and width.
        for (int c = 0; c <= rows; ++c) {
            const int y = r.top() + Rnd(double(i.Height) / rows * c / scale);
            painter.drawLine(r.left(), y, r.right(), y);
        }
        for (int c = 0; c <= columns; ++c) {
            const int x = r.left() + Rnd(double(i.Width) / columns * c / scale);
            painter.drawLine(x, r.top(), x, r.bottom());
        }
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(10);
        painter.setFont(arial);
        painter.drawText(r, Qt::AlignCenter,
                         FromCp1250(LanguageText(n == PuzzleGridItem ? Text::PuzzleGridPlaceholder
                                                                     : Text::SolutionGridPlaceholder)));
    } else {
        QImage measureImage(1, 1, QImage::Format_RGB32);
        QPainter measurePainter(&measureImage);
        TQtCanvas measure(measurePainter);
        TQtCanvas canvas(painter);
        // Text is measured on a scratch canvas and drawn on the page; the height becomes the
        // returned value minus Top, which is why its size box gives only the width.
        i.Height = LayoutText(TextObject(rindo_, n, dpi), measure, nullptr, &canvas, scale) - i.Top;
    }
    // Taken again, since a text object's height was just recomputed.
    const QRect outline = previewRect(n);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(n == activeObject() ? QColor(255, 0, 255) : QColor(Qt::black));
    painter.drawRect(outline);
    if (n == activeObject()) {
        painter.setBrush(QColor(255, 0, 255));
        // Handles in the same order as hitTest: corners, then for text objects the edge midpoints,
        // each a 5-pixel square.
        std::vector<QPoint> handles = {outline.topLeft(), outline.bottomLeft(), outline.topRight(),
                                       outline.bottomRight()};
        if (!IsGridItem(n))
            for (QPoint p : {QPoint(outline.center().x(), outline.top()), QPoint(outline.center().x(), outline.bottom()),
                             QPoint(outline.left(), outline.center().y()), QPoint(outline.right(), outline.center().y())})
                handles.push_back(p);
        for (QPoint p : handles)
            painter.drawRect(QRect(p - QPoint(2, 2), p + QPoint(2, 2)));
    }
}

void PrintWindow::fillControls()
{
    const int n = activeObject();
    // The boxes show only for an active object placed on a page, and the font panel only for a
    // text object.
    const bool placed = n > 0 && item(n).Page != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{leftEdit, topEdit, sizeEdit, sizeLabel, positionLabel})
        w->setVisible(placed);
    fontPanel->setVisible(placed && !IsGridItem(n));
    if (!placed)
        return;
    const TPageItem& i = item(n);
    leftEdit->setText(QString::number(i.Left));
    topEdit->setText(QString::number(i.Top));
    if (IsGridItem(n)) {
        sizeLabel->setText(FromCp1250(LanguageText(Text::SquareSizeLabel)));
        // The width divided by the columns shows the square size, the inverse of itemFromControls.
        sizeEdit->setText(QString::number(i.Width / std::max(1, GridColumns(rindo_))));
        return;
    }
    sizeLabel->setText(FromCp1250(LanguageText(Text::WidthLabel)));
    sizeEdit->setText(QString::number(i.Width));
    // The blockers keep setting the font, size and text from sending storeEdits; the buttons and
    // checks signal only on clicks, not on setChecked.
    const QSignalBlocker a(fontCombo), b(textEdit), c(fontSizeSpin);
    fontCombo->setEditText(FromCp1250(i.FontName));
    fontSizeSpin->setValue(i.FontSize);
    textEdit->setPlainText(FromCp1250(i.Text));
    // Values outside 0..2 are clamped to a button that exists.
    if (QAbstractButton* button = alignment->button(std::clamp(i.Alignment, 0, 2)))
        button->setChecked(true);
    boldCheck->setChecked(i.Bold);
    newLineCheck->setChecked(i.NewLine);
}

// Enter in the text box stores the boxes instead of breaking the line;
// leaving the box stores its text.
bool PrintWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            storeEdits();
            // Enter is consumed so it does not break the line.
            return true;
        }
    }
    // Focus loss is not consumed and still reaches the text box.
    if (watched == textEdit && event->type() == QEvent::FocusOut)
        storeText();
    return QDialog::eventFilter(watched, event);
}

void PrintWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        accept();
        break;
    case Qt::Key_Delete:
        // Delete takes the object off its page only while the list has focus and no modifier is
        // held.
        if (objectList->hasFocus() && event->modifiers() == Qt::NoModifier)
            removeActiveObject();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        storeEdits();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace rindo

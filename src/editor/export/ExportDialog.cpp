/*
 * Builds the export window: a tab widget of four pages (picture, RTF, HTML, text) above a shared
 * panel with the square-size box and a print-size calculator. Each button is connected here to its
 * export slot, and the calculator's line edits run theirs on Enter. applyCaptions sets the labels
 * from the captions list by fixed index, showEvent rebuilds the puzzle's clue lists before each
 * show, and pageChanged shows the square size only on the pages whose output uses it.
 */
#include "editor/export/ExportDialog.h"

#include "editor/state/EditorState.h"
#include "editor/widgets/NamedWidget.h"
#include "model/Rindo.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rindo {

namespace {

// Also the spin box's lower bound, and the value an emptied box falls back to.
constexpr int DefaultSquareSize = 32;

// Enter belongs to the calculator's boxes: no button of the dialog is pressed by it.
QPushButton* Button(QWidget* parent, const char* name)
{
    auto* button = Named<QPushButton>(parent, name);
    button->setAutoDefault(false);
    return button;
}

// Each box made here starts ticked, so a fresh dialog exports all parts.
QCheckBox* TickedBox(QWidget* parent, const char* name)
{
    auto* box = Named<QCheckBox>(parent, name);
    box->setChecked(true);
    return box;
}

// maxLength caps how many characters can be typed into the box.
QLineEdit* NumberEdit(QWidget* parent, const char* name, const char* text, int maxLength)
{
    auto* edit = Named<QLineEdit>(parent, name);
    edit->setText(text);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

SquareSizeSpinBox::SquareSizeSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(32, 512);
    setValue(DefaultSquareSize);
}

void SquareSizeSpinBox::refillWhenEmpty()
{
    // Both the value and the shown text are set, so the box reads 32 whatever value it held.
    if (text().trimmed().isEmpty()) {
        setValue(DefaultSquareSize);
        lineEdit()->setText(QString::number(DefaultSquareSize));
    }
}

void SquareSizeSpinBox::focusOutEvent(QFocusEvent* event)
{
    // An empty box left by a focus change is refilled before the base class handles the focus
    // loss.
    refillWhenEmpty();
    QSpinBox::focusOutEvent(event);
}

void SquareSizeSpinBox::keyPressEvent(QKeyEvent* event)
{
    // The base class handles the key first, so a key that empties the box is undone at once: with
    // 32 shown, two Backspaces leave an empty text and the box reads 32 again.
    QSpinBox::keyPressEvent(event);
    refillWhenEmpty();
}

void SquareSizeSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    QSpinBox::keyReleaseEvent(event);
    refillWhenEmpty();
}

ExportDialog::ExportDialog(EditorState& state)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      st_(state)
{
    setObjectName("FOutput");
    // The pages are made without a parent; addTab below reparents each into the tab widget.
    pages = Named<QTabWidget>(this, "PC1");
    imagePage = createImagePage();
    rtfPage = createRtfPage();
    htmlPage = createHtmlPage();
    textPage = createTextPage();
    // Tab indexes 0 to 3; the square size belongs to the picture and HTML pages.
    for (QWidget* page : {imagePage, rtfPage, htmlPage, textPage})
        pages->addTab(page, QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(createSizeControls());
    // Connected after the tabs are added, so adding them does not call pageChanged; the size
    // controls start visible, matching the picture page shown first.
    connect(pages, &QTabWidget::currentChanged, this, &ExportDialog::pageChanged);
}

QWidget* ExportDialog::createImagePage()
{
    auto* page = Named<QWidget>(nullptr, "TSImage");
    contentGroup = Named<QGroupBox>(page, "RGExport");
    // Radio buttons are exclusive among siblings with the same parent: the content pair lives in
    // contentGroup and the formats in their own widget, which makes two independent choices.
    puzzleRadio = new QRadioButton(contentGroup);
    solutionRadio = new QRadioButton(contentGroup);
    puzzleRadio->setChecked(true);
    auto* content = new QVBoxLayout(contentGroup);
    content->addWidget(puzzleRadio);
    content->addWidget(solutionRadio);

    auto* formats = new QWidget(page);
    gifRadio = Named<QRadioButton>(formats, "RGif");
    bitmap4Radio = Named<QRadioButton>(formats, "RBitmap4b");
    bitmap8Radio = Named<QRadioButton>(formats, "RBitmap8b");
    bitmap24Radio = Named<QRadioButton>(formats, "RBitmap24b");
    jpegRadio = Named<QRadioButton>(formats, "RJpeg");
    metafileRadio = Named<QRadioButton>(formats, "RMetafile");
    gifRadio->setChecked(true);
    // Column 0 lists the bitmaps by bit depth, 24 down to 4; column 1 holds the other formats.
    auto* formatLayout = new QGridLayout(formats);
    formatLayout->addWidget(bitmap24Radio, 0, 0);
    formatLayout->addWidget(bitmap8Radio, 1, 0);
    formatLayout->addWidget(bitmap4Radio, 2, 0);
    formatLayout->addWidget(gifRadio, 0, 1);
    formatLayout->addWidget(jpegRadio, 1, 1);
    formatLayout->addWidget(metafileRadio, 2, 1);

    clipboardButton = Button(page, "BKepClipboard");
    fileButton = Button(page, "BKepFile");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(clipboardButton);
    buttons->addWidget(fileButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(contentGroup);
    layout->addWidget(formats);
    layout->addLayout(buttons);
    connect(clipboardButton, &QPushButton::clicked, this, &ExportDialog::copyPicture);
    connect(fileButton, &QPushButton::clicked, this, &ExportDialog::savePicture);
    return page;
}

QWidget* ExportDialog::createRtfPage()
{
    auto* page = Named<QWidget>(nullptr, "TSRTF");
    rtfPicturesCheck = TickedBox(page, "TSRTFCBMetaFile");
    rtfTableCheck = TickedBox(page, "TSRTFCBTablazat");
    rtfTextsCheck = TickedBox(page, "TSRTFCBText");
    rtfButton = Button(page, "TSRTFBRTF");
    auto* boxes = new QVBoxLayout;
    for (QCheckBox* box : {rtfPicturesCheck, rtfTableCheck, rtfTextsCheck})
        boxes->addWidget(box);
    boxes->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(boxes);
    // Top alignment keeps the button at the top while the stretch under the boxes takes the spare
    // height.
    layout->addWidget(rtfButton, 0, Qt::AlignTop);
    connect(rtfButton, &QPushButton::clicked, this, &ExportDialog::saveRtf);
    return page;
}

QWidget* ExportDialog::createHtmlPage()
{
    auto* page = Named<QWidget>(nullptr, "TSHTML");
    htmlNote = Named<QLabel>(page, "Label3");
    htmlNote->setWordWrap(true);
    htmlContentGroup = Named<QGroupBox>(page, "TSHtmlGB2");
    htmlPuzzleCheck = TickedBox(htmlContentGroup, "TSHTMLCBKeresztrejtveny");
    htmlSolutionCheck = TickedBox(htmlContentGroup, "TSHTMLCBMegfejtes");
    auto* content = new QVBoxLayout(htmlContentGroup);
    content->addWidget(htmlPuzzleCheck);
    content->addWidget(htmlSolutionCheck);
    htmlButton = Button(page, "TSHtmlBHtml");
    auto* left = new QVBoxLayout;
    left->addWidget(htmlNote);
    left->addWidget(htmlContentGroup);
    left->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(htmlButton, 0, Qt::AlignTop);
    connect(htmlButton, &QPushButton::clicked, this, &ExportDialog::saveHtml);
    return page;
}

QWidget* ExportDialog::createTextPage()
{
    auto* page = Named<QWidget>(nullptr, "TSText");
    textButton = Button(page, "TSTextBText");
    styleButton = Button(page, "TSTextBStyle");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(textButton);
    layout->addWidget(styleButton);
    layout->addStretch();
    connect(textButton, &QPushButton::clicked, this, &ExportDialog::saveText);
    connect(styleButton, &QPushButton::clicked, this, &ExportDialog::saveStyle);
    return page;
}

QWidget* ExportDialog::createSizeControls()
{
    auto* panel = new QWidget(this);
    squareSizeLabel = Named<QLabel>(panel, "Label2");
    squareSizeBox = new SquareSizeSpinBox(panel);
    squareSizeBox->setObjectName("SEN");
    calculatorLabel = Named<QLabel>(panel, "Label6");
    resolutionLabel = Named<QLabel>(panel, "Label4");
    pixelsLabel = Named<QLabel>(panel, "Label5");
    widthLabel = Named<QLabel>(panel, "Label7");
    heightLabel = Named<QLabel>(panel, "Label8");
    // Starting values of the calculator: 300 for the resolution and 15 in each of the other boxes.
    resolutionEdit = NumberEdit(panel, "EDPI", "300", 32767);
    pixelsEdit = NumberEdit(panel, "ENegyzet", "15", 8);
    widthEdit = NumberEdit(panel, "EcmX", "15", 8);
    heightEdit = NumberEdit(panel, "EcmY", "15", 8);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(squareSizeLabel, 0, 0);
    layout->addWidget(squareSizeBox, 0, 1);
    // The calculator heading spans all four columns of its row.
    layout->addWidget(calculatorLabel, 1, 0, 1, 4);
    layout->addWidget(resolutionLabel, 2, 0);
    layout->addWidget(resolutionEdit, 2, 1);
    layout->addWidget(pixelsLabel, 2, 2);
    layout->addWidget(pixelsEdit, 2, 3);
    layout->addWidget(widthLabel, 3, 0);
    layout->addWidget(widthEdit, 3, 1);
    layout->addWidget(heightLabel, 3, 2);
    layout->addWidget(heightEdit, 3, 3);
    // Enter in the resolution or the pixel box recomputes the centimetres; Enter in a centimetre
    // box works out the pixels per square for that size.
    connect(resolutionEdit, &QLineEdit::returnPressed, this, &ExportDialog::resolutionEntered);
    connect(pixelsEdit, &QLineEdit::returnPressed, this, &ExportDialog::resolutionEntered);
    connect(widthEdit, &QLineEdit::returnPressed, this, &ExportDialog::widthEntered);
    connect(heightEdit, &QLineEdit::returnPressed, this, &ExportDialog::heightEntered);
    return panel;
}

void ExportDialog::applyCaptions(const std::vector<std::string>& captions)
{
    // The tab indexes passed to setTabText follow the constructor's page order: 0 picture, 1 RTF,
    // 2 HTML, 3 text.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(272));
    resolutionLabel->setText(text(273));
    pixelsLabel->setText(text(274));
    widthLabel->setText(text(275));
    heightLabel->setText(text(276));
    calculatorLabel->setText(text(277));
    pages->setTabText(0, text(278));
    squareSizeLabel->setText(text(279));
    clipboardButton->setText(text(280));
    fileButton->setText(text(281));
    contentGroup->setTitle(text(282));
    puzzleRadio->setText(text(283));
    solutionRadio->setText(text(284));
    bitmap24Radio->setText(text(285));
    metafileRadio->setText(text(286));
    bitmap4Radio->setText(text(287));
    bitmap8Radio->setText(text(288));
    jpegRadio->setText(text(289));
    gifRadio->setText(text(290));
    pages->setTabText(2, text(291));
    htmlNote->setText(text(292));
    htmlButton->setText(text(293));
    htmlContentGroup->setTitle(text(294));
    htmlPuzzleCheck->setText(text(295));
    htmlSolutionCheck->setText(text(296));
    pages->setTabText(3, text(297));
    textButton->setText(text(298));
    styleButton->setText(text(299));
    squareSizeBox->setToolTip(text(300));
    pages->setTabText(1, text(301));
    rtfButton->setText(text(302));
    rtfTableCheck->setText(text(303));
    rtfPicturesCheck->setText(text(304));
    rtfTextsCheck->setText(text(305));
}

// Runs on every show, including the ones the window system sends, and builds the lists before the
// base class shows the window.
void ExportDialog::showEvent(QShowEvent* event)
{
    // The document pages read the lists as the grid holds them now.
    st_.rindo.BuildClueLists();
    QDialog::showEvent(event);
}

void ExportDialog::pageChanged(int index)
{
    // Indexes 0 and 2 are the picture and HTML pages: choosing the RTF tab (1) hides the square
    // size, and going on to HTML (2) shows it again.
    const bool pictures = index == 0 || index == 2;
    squareSizeLabel->setVisible(pictures);
    squareSizeBox->setVisible(pictures);
}

} // namespace rindo

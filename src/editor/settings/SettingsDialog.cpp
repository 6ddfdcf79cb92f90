/*
 * Builds the settings dialog: five tabbed pages of named widgets, each wired to a store or action
 * handler, plus captions looked up by number and handling for the Enter and Escape keys. The pages
 * are added in tab order, and applyCaptions's tab indices follow it. Several member lists keep a
 * fixed order that other methods rely on. colourPanels matches colourSetting and the panel caption
 * numbers, and bulkButtons holds an on and an off button for each of seven rows. Sizes, colours
 * and the solution view are stored as they change, while types, titles and lines are also stored
 * when the dialog hides.
 */
#include "editor/settings/SettingsDialog.h"

#include "editor/state/EditorState.h"
#include "editor/widgets/NamedWidget.h"
#include "editor/widgets/TextRows.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"
#include "qt/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace rindo {

namespace {

// A radio group of three (or two) items, numbered from 0.
QButtonGroup* RadioItems(QGroupBox* box, int count)
{
    // Button ids run from 0 to count - 1 and are the values kept in the puzzle's mode and label
    // fields. Button texts are set later.
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < count; ++i) {
        auto* item = new QRadioButton(box);
        group->addButton(item, i);
        layout->addWidget(item);
    }
    return group;
}

// Creates a spin box through Named, with its range and single step.
QSpinBox* Spin(QWidget* parent, const char* name, int minimum, int maximum, int step)
{
    auto* spin = Named<QSpinBox>(parent, name);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

} // namespace

// The dialog has no parent. styleFolder is read once, at construction, from the lexicons.
SettingsDialog::SettingsDialog(EditorState& state)
    : QDialog(nullptr), styleFolder(state.lexicons->StyleFolder()), st_(state), rindo_(state.rindo)
{
    setObjectName("FExtra");
    pages = new QTabWidget(this);
    pages->addTab(createTypePage(), QString());
    pages->addTab(createTitlePage(), QString());
    pages->addTab(createAppearancePage(), QString());
    pages->addTab(createSolutionPage(), QString());
    pages->addTab(createBulkPage(), QString());
    closeButton = Named<QPushButton>(this, "BExit");
    // Not an auto-default button, so Enter does not close the dialog through it; keyPressEvent
    // handles Enter instead.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
}

QWidget* SettingsDialog::createTypePage()
{
    // The page is made without a parent; addTab reparents it into the tab widget.
    auto* page = Named<QWidget>(nullptr, "TabSheet3");
    typeGroup = Named<QGroupBox>(page, "GroupBox1");
    generalCheck = Named<QCheckBox>(typeGroup, "CBAltalanos");
    italianCheck = Named<QCheckBox>(typeGroup, "CBOlasz");
    wordListCheck = Named<QCheckBox>(typeGroup, "CBPEV");
    capitalInitialCheck = Named<QCheckBox>(typeGroup, "CBNagyKezdoBetu");
    allCapitalsCheck = Named<QCheckBox>(typeGroup, "CBNagyBetuk");
    fullStopCheck = Named<QCheckBox>(typeGroup, "CBPontAVegen");
    auto* types = new QVBoxLayout(typeGroup);
    for (QCheckBox* box : {generalCheck, italianCheck, wordListCheck, capitalInitialCheck, allCapitalsCheck,
                           fullStopCheck})
        types->addWidget(box);

    italianGroup = Named<QGroupBox>(page, "GBOlasz");
    italianCombinedCheck = Named<QCheckBox>(italianGroup, "CBOlaszMod");
    acrossModeGroup = Named<QGroupBox>(italianGroup, "RGVizszintes");
    downModeGroup = Named<QGroupBox>(italianGroup, "RGFuggoleges");
    rowLabelGroup = Named<QGroupBox>(italianGroup, "RGOVJeloles");
    columnLabelGroup = Named<QGroupBox>(italianGroup, "RGOFJeloles");
    acrossMode = RadioItems(acrossModeGroup, 3);
    downMode = RadioItems(downModeGroup, 3);
    rowLabels = RadioItems(rowLabelGroup, 2);
    columnLabels = RadioItems(columnLabelGroup, 2);
    // The label choices are fixed letters or numbers; applyCaptions does not replace them.
    for (QButtonGroup* labels : {rowLabels, columnLabels}) {
        labels->button(0)->setText(QStringLiteral("A, B, C, D, E, ..."));
        labels->button(1)->setText(QStringLiteral("1, 2, 3, 4, 5, ..."));
    }
    auto* italian = new QGridLayout(italianGroup);
    italian->addWidget(italianCombinedCheck, 0, 0, 1, 2);
    italian->addWidget(acrossModeGroup, 1, 0);
    italian->addWidget(downModeGroup, 1, 1);
    italian->addWidget(rowLabelGroup, 2, 0);
    italian->addWidget(columnLabelGroup, 2, 1);

    wordListGroup = Named<QGroupBox>(page, "GBPluszEgyVicc");
    wordListSortedCheck = Named<QCheckBox>(wordListGroup, "CBPEVRendezes");
    wordListCapitalsCheck = Named<QCheckBox>(wordListGroup, "CBPEVNagybetu");
    wordListExtraLabel = Named<QLabel>(wordListGroup, "Label16");
    wordListExtraEdit = Named<QLineEdit>(wordListGroup, "EditPEV");
    auto* wordList = new QGridLayout(wordListGroup);
    wordList->addWidget(wordListSortedCheck, 0, 0, 1, 2);
    wordList->addWidget(wordListCapitalsCheck, 1, 0, 1, 2);
    wordList->addWidget(wordListExtraLabel, 2, 0);
    wordList->addWidget(wordListExtraEdit, 2, 1);

    auto* layout = new QGridLayout(page);
    layout->addWidget(typeGroup, 0, 0);
    layout->addWidget(wordListGroup, 1, 0);
    layout->addWidget(italianGroup, 0, 1, 2, 1);
    // Only the enabled state follows these controls. Their values reach the puzzle in storeTypes.
    for (QCheckBox* box : {generalCheck, italianCheck, wordListCheck, italianCombinedCheck})
        connect(box, &QCheckBox::toggled, this, &SettingsDialog::enableTypeControls);
    // idClicked is emitted for user clicks, so a mode change updates the label groups at once.
    for (QButtonGroup* group : {acrossMode, downMode})
        connect(group, &QButtonGroup::idClicked, this, &SettingsDialog::enableTypeControls);
    return page;
}

QWidget* SettingsDialog::createTitlePage()
{
    auto* page = Named<QWidget>(nullptr, "TSCimSzoveg");
    titleLabel = Named<QLabel>(page, "TSCimSzovegLCim");
    introLabel = Named<QLabel>(page, "TSCimSzovegLBevezeto");
    titleEdit = Named<QLineEdit>(page, "TSCimSzovegMCim");
    introEdit = Named<QLineEdit>(page, "TSCimSzovegMBevezeto");
    loadTitleButton = Named<QPushButton>(page, "TSCimSzovegMBevezetoBToltes");
    saveTitleButton = Named<QPushButton>(page, "TSCimSzovegMBevezetoBMentes");
    auto* layout = new QGridLayout(page);
    layout->addWidget(titleLabel, 0, 0);
    layout->addWidget(titleEdit, 0, 1, 1, 2);
    layout->addWidget(introLabel, 1, 0);
    layout->addWidget(introEdit, 1, 1, 1, 2);
    layout->addWidget(loadTitleButton, 2, 1);
    layout->addWidget(saveTitleButton, 2, 2);
    layout->setRowStretch(3, 1);
    for (QLineEdit* edit : {titleEdit, introEdit})
        connect(edit, &QLineEdit::editingFinished, this, &SettingsDialog::storeTitles);
    connect(loadTitleButton, &QPushButton::clicked, this, &SettingsDialog::loadTitleFile);
    connect(saveTitleButton, &QPushButton::clicked, this, &SettingsDialog::saveTitleFile);
    return page;
}

QWidget* SettingsDialog::createAppearancePage()
{
    auto* page = Named<QWidget>(nullptr, "TabSheet1");
    auto* layout = new QGridLayout(page);
    letterFontLabel = Named<QLabel>(page, "Label8");
    clueFontLabel = Named<QLabel>(page, "Label9");
    numberFontLabel = Named<QLabel>(page, "Label10");
    markFontLabel = Named<QLabel>(page, "Label11");
    sizeLabel = Named<QLabel>(page, "Label13");
    letterFontCombo = Named<QFontComboBox>(page, "CBBetuNegyzet");
    clueFontCombo = Named<QFontComboBox>(page, "CBSkandiNegyzet");
    numberFontCombo = Named<QFontComboBox>(page, "CBSzamozasBetu");
    markFontCombo = Named<QFontComboBox>(page, "CBJeloloSzam");
    // Letter size steps by 10 and the other sizes by 1. Clue rows are limited to 1 to 6.
    letterSizeSpin = Spin(page, "SEBetuNegyzetBetuMeret", 0, 1000, 10);
    numberSizeSpin = Spin(page, "SEBetuNegyzetSzamozasBetuMeret", 0, 1000, 1);
    markSizeSpin = Spin(page, "SEBetuNegyzetSzamJeloloBetuMeret", 0, 1000, 1);
    clueRowsSpin = Spin(page, "SESkandinavNegyzetSorokSzama", 1, 6, 1);
    rowsLabel = Named<QLabel>(page, "Label12");
    layout->addWidget(sizeLabel, 0, 2);
    QLabel* labels[] = {letterFontLabel, clueFontLabel, numberFontLabel, markFontLabel};
    QFontComboBox* fonts[] = {letterFontCombo, clueFontCombo, numberFontCombo, markFontCombo};
    // Sizes sit beside the fonts row by row, so clue rows share the clue font's row. rowsLabel
    // then goes in column 3 of that row.
    QWidget* sizes[] = {letterSizeSpin, clueRowsSpin, numberSizeSpin, markSizeSpin};
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(labels[i], i + 1, 0);
        layout->addWidget(fonts[i], i + 1, 1);
        layout->addWidget(sizes[i], i + 1, 2);
        // The filter lets Enter in a font box store fonts and lines; see eventFilter.
        fonts[i]->installEventFilter(this);
    }
    layout->addWidget(rowsLabel, 2, 3);
    // Every value change stores the sizes. loading_ blocks this while fillFromPuzzle sets the
    // values.
    for (QSpinBox* spin : {letterSizeSpin, numberSizeSpin, markSizeSpin, clueRowsSpin})
        connect(spin, &QSpinBox::valueChanged, this, &SettingsDialog::storeSizes);

    thinLabel = Named<QLabel>(page, "Label17");
    thickLabel = Named<QLabel>(page, "Label18");
    dashLabel = Named<QLabel>(page, "Label19");
    thinLineEdit = Named<QLineEdit>(page, "EVekonyVonal");
    thickLineEdit = Named<QLineEdit>(page, "EVastagVonal");
    dashEdit = Named<QLineEdit>(page, "ESzaggatott");
    auto* lines = new QHBoxLayout;
    for (auto [label, edit] : {std::pair{thinLabel, thinLineEdit}, {thickLabel, thickLineEdit}, {dashLabel, dashEdit}}) {
        lines->addWidget(label);
        lines->addWidget(edit);
        // Line widths are stored on Enter here, from keyPressEvent and when the dialog hides.
        connect(edit, &QLineEdit::returnPressed, this, &SettingsDialog::storeFontsAndLines);
    }
    layout->addLayout(lines, 5, 0, 1, 4);

    coloursLabel = Named<QLabel>(page, "Label15");
    layout->addWidget(coloursLabel, 6, 0);
    auto* colours = new QHBoxLayout;
    // Eight panels in the order letter, clue, number, marker, black, line, circle, arrow, which
    // colourSetting and applyCaptions index by position.
    const char* panelNames[] = {"PBetuBetuSzin", "PSkandinavBetuSzin", "PSzamozasBetuSzin", "PJelolBetuSzin",
                                "PFeketeSzin",   "PVonalSzin",         "PJelolKorSzin",     "PNyilSzin"};
    for (int i = 0; i < 8; ++i) {
        auto* panel = Named<QToolButton>(page, panelNames[i]);
        panel->setAutoFillBackground(true);
        // Never narrower than its caption: the dialog grows instead.
        panel->setSizePolicy(QSizePolicy::Minimum, panel->sizePolicy().verticalPolicy());
        colours->addWidget(panel);
        colourPanels.push_back(panel);
        // The index is captured by value, so each panel opens the chooser for its own colour.
        connect(panel, &QToolButton::clicked, this, [this, i] { chooseColour(i); });
    }
    layout->addLayout(colours, 6, 1, 1, 3);

    styleLabel = Named<QLabel>(page, "Label14");
    styleCombo = Named<QComboBox>(page, "CBNyilStyle");
    styleCombo->setEditable(true);
    FitRowsToAccents(*styleCombo->view());
    // Typed names are never added to the list.
    styleCombo->setInsertPolicy(QComboBox::NoInsert);
    styleEditButton = Named<QPushButton>(page, "BNyilEdit");
    styleDeleteButton = Named<QPushButton>(page, "BNyilDel");
    // Neither button becomes the default, so Enter does not trigger them.
    for (QPushButton* button : {styleEditButton, styleDeleteButton})
        button->setAutoDefault(false);
    directionPreview = Named<QLabel>(page, "Im1");
    arrowPreview = Named<QLabel>(page, "Im2");
    markerPreview = Named<QLabel>(page, "Im3");
    auto* style = new QHBoxLayout;
    style->addWidget(styleCombo, 1);
    style->addWidget(styleEditButton);
    style->addWidget(styleDeleteButton);
    for (QLabel* preview : {directionPreview, arrowPreview, markerPreview}) {
        preview->setFixedSize(80, 80);
        style->addWidget(preview);
    }
    layout->addWidget(styleLabel, 7, 0);
    layout->addLayout(style, 7, 1, 1, 3);
    layout->setRowStretch(8, 1);
    // Typing a name only says whether it is new; a style is taken when chosen
    // from the list, so "Alap2" typed never passes through the style "Alap".
    connect(styleCombo, &QComboBox::currentTextChanged, this, &SettingsDialog::showStyleButtons);
    // activated is emitted only for a choice made in the list, unlike currentTextChanged, which
    // follows every keystroke.
    connect(styleCombo, &QComboBox::activated, this, &SettingsDialog::chooseStyle);
    connect(styleEditButton, &QPushButton::clicked, this, &SettingsDialog::editOrSaveStyle);
    connect(styleDeleteButton, &QPushButton::clicked, this, &SettingsDialog::deleteStyle);
    return page;
}

QWidget* SettingsDialog::createSolutionPage()
{
    auto* page = Named<QWidget>(nullptr, "TabSheet4");
    auto* layout = new QVBoxLayout(page);
    colorsCheck = Named<QCheckBox>(page, "CBSzines");
    lineStylesCheck = Named<QCheckBox>(page, "CBVonal");
    numbersCheck = Named<QCheckBox>(page, "CBBetuSorszam");
    markersCheck = Named<QCheckBox>(page, "CBBetuJeloles");
    arrowsCheck = Named<QCheckBox>(page, "CBNyil");
    cluesCheck = Named<QCheckBox>(page, "CBSkandi");
    // clicked, unlike toggled, is not emitted by setChecked, so filling these boxes from the
    // puzzle stores nothing.
    for (QCheckBox* box : {colorsCheck, lineStylesCheck, numbersCheck, markersCheck, arrowsCheck, cluesCheck}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &SettingsDialog::storeSolutionView);
    }
    layout->addStretch();
    return page;
}

QWidget* SettingsDialog::createBulkPage()
{
    auto* page = Named<QWidget>(nullptr, "TabSheet2");
    auto* layout = new QGridLayout(page);
    scopeGroup = Named<QGroupBox>(page, "RGHato");
    acrossScope = Named<QRadioButton>(scopeGroup, "RBVizszintes");
    bothScope = Named<QRadioButton>(scopeGroup, "RBMind");
    downScope = Named<QRadioButton>(scopeGroup, "RBFuggoleges");
    auto* scopes = new QVBoxLayout(scopeGroup);
    for (QRadioButton* button : {acrossScope, bothScope, downScope})
        scopes->addWidget(button);
    // Both directions is the scope until the user picks another.
    bothScope->setChecked(true);

    struct Row {
        const char *label, *on, *off;
    };
    // Each row has a label, an on button and an off button. bulkButtons gets them as on at 2i and
    // off at 2i + 1, so its 14 entries follow row order.
    const Row rows[] = {{"Label1", "BSzKB", "BSzKT"},         {"Label2", "BVL", "BVNL"},
                        {"Label3", "BSzamL", "BSzamNL"},      {"Label7", "BSzamBe", "BSzamKi"},
                        {"Label4", "BBetuL", "BBetuNL"},      {"Label5", "BFeketeL", "BFeketeNL"},
                        {"Label6", "BZartBetuL", "BZartBetuNL"}};
    for (int i = 0; i < 7; ++i) {
        bulkLabels.push_back(Named<QLabel>(page, rows[i].label));
        bulkButtons.push_back(Named<QPushButton>(page, rows[i].on));
        bulkButtons.push_back(Named<QPushButton>(page, rows[i].off));
        layout->addWidget(bulkLabels.back(), i, 0);
        layout->addWidget(bulkButtons[size_t(2 * i)], i, 1);
        layout->addWidget(bulkButtons[size_t(2 * i + 1)], i, 2);
    }
    layout->addWidget(scopeGroup, 0, 3, 4, 1);
    layout->setRowStretch(7, 1);
    using Scoped = void (*)(TRindo&, TScope, bool);
    using Whole = void (*)(TRindo&, bool);
    // Rows 0 to 3 call a scoped operation, and rows 4 to 6 call the whole-grid operation at i - 4.
    // Row 5 passes !on, so its first button calls HideBlackSquares with false and its second with
    // true.
    const Scoped scoped[] = {SetWordStarts, ShowThickLines, ShowNumbers, IncludeInNumbering};
    const Whole whole[] = {GiveLetters, HideBlackSquares, GiveEnclosedLetters};
    for (int i = 0; i < 7; ++i)
        for (bool on : {true, false}) {
            QPushButton* button = bulkButtons[size_t(2 * i + (on ? 0 : 1))];
            // No bulk button is auto-default, so Enter never runs an operation.
            button->setAutoDefault(false);
            if (i < 4)
                connect(button, &QPushButton::clicked, this, [this, op = scoped[i], on] { runBulk(op, on); });
            else if (i == 5) // the black squares' "shown" button hides nothing
                connect(button, &QPushButton::clicked, this, [this, op = whole[1], on] { runBulkAll(op, !on); });
            else
                connect(button, &QPushButton::clicked, this, [this, op = whole[i - 4], on] { runBulkAll(op, on); });
        }
    return page;
}

// Caption numbers are looked up through CaptionText. Each colour panel takes its number for the
// text and the next number for the tooltip, so 164 gives text 164 and tooltip 165.
void SettingsDialog::applyCaptions(const std::vector<std::string>& captions)
{
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(138));
    closeButton->setText(text(139));
    pages->setTabText(0, text(210));
    pages->setTabText(1, text(180));
    pages->setTabText(2, text(140));
    pages->setTabText(3, text(234));
    pages->setTabText(4, text(179));
    typeGroup->setTitle(text(223));
    generalCheck->setText(text(224));
    italianCheck->setText(text(225));
    wordListCheck->setText(text(226));
    capitalInitialCheck->setText(text(231));
    fullStopCheck->setText(text(232));
    allCapitalsCheck->setText(text(233));
    italianGroup->setTitle(text(211));
    acrossModeGroup->setTitle(text(212));
    downModeGroup->setTitle(text(216));
    for (int i = 0; i < 3; ++i) {
        acrossMode->button(i)->setText(text(213 + i));
        downMode->button(i)->setText(text(217 + i));
    }
    italianCombinedCheck->setText(text(220));
    rowLabelGroup->setTitle(text(221));
    columnLabelGroup->setTitle(text(222));
    wordListGroup->setTitle(text(227));
    wordListExtraLabel->setText(text(228));
    wordListSortedCheck->setText(text(229));
    wordListCapitalsCheck->setText(text(230));
    loadTitleButton->setText(text(181));
    saveTitleButton->setText(text(182));
    titleLabel->setText(text(183));
    introLabel->setText(text(184));
    letterFontLabel->setText(text(141));
    clueFontLabel->setText(text(142));
    numberFontLabel->setText(text(143));
    markFontLabel->setText(text(144));
    sizeLabel->setText(text(145));
    thinLabel->setText(text(146));
    thickLabel->setText(text(147));
    dashLabel->setText(text(148));
    rowsLabel->setText(text(149));
    styleLabel->setText(text(150));
    coloursLabel->setText(text(151));
    letterFontCombo->setToolTip(text(152));
    clueFontCombo->setToolTip(text(153));
    numberFontCombo->setToolTip(text(154));
    markFontCombo->setToolTip(text(155));
    clueRowsSpin->setToolTip(text(156));
    numberSizeSpin->setToolTip(text(161));
    markSizeSpin->setToolTip(text(162));
    letterSizeSpin->setToolTip(text(163));
    // Panels in the order letter, clue, number, marker, black, line, circle, arrow.
    const int panelTexts[] = {164, 166, 168, 159, 170, 172, 157, 174};
    for (size_t i = 0; i < colourPanels.size(); ++i) {
        colourPanels[i]->setText(text(panelTexts[i]));
        colourPanels[i]->setToolTip(text(panelTexts[i] + 1));
    }
    thinLineEdit->setToolTip(text(176));
    thickLineEdit->setToolTip(text(177));
    dashEdit->setToolTip(text(178));
    // Bulk labels 0 to 3 take 185 to 188, and labels 4 to 6 take 201 to 203. Buttons 0 to 7 take
    // 193 to 200, and buttons 8 to 13 take 204 to 209.
    for (size_t i = 0; i < 4; ++i)
        bulkLabels[i]->setText(text(185 + int(i)));
    for (size_t i = 4; i < 7; ++i)
        bulkLabels[i]->setText(text(201 + int(i) - 4));
    for (size_t i = 0; i < 8; ++i)
        bulkButtons[i]->setText(text(193 + int(i)));
    for (size_t i = 8; i < 14; ++i)
        bulkButtons[i]->setText(text(204 + int(i) - 8));
    scopeGroup->setTitle(text(189));
    acrossScope->setText(text(190));
    bothScope->setText(text(191));
    downScope->setText(text(192));
    colorsCheck->setText(text(235));
    lineStylesCheck->setText(text(236));
    numbersCheck->setText(text(237));
    markersCheck->setText(text(238));
    arrowsCheck->setText(text(239));
    cluesCheck->setText(text(240));
}

// Escape accepts rather than rejects, and either way hideEvent still stores the pages' values.
// Enter stores fonts and lines and is not passed on to QDialog.
void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        accept();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        storeFontsAndLines(); // Enter never closes the dialog
    else
        QDialog::keyPressEvent(event);
}

// Installed on the four font boxes. Returning true consumes Enter, so the box does not act on it
// as well. Every other event goes to QDialog's own filter.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a font box stores the fonts and lines.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            storeFontsAndLines();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace rindo

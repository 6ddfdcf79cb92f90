/*
 * Builds the floating tool palette: five group boxes stacked in a fixed-size column, each filled
 * by its own create step with glyph, icon and colour buttons wired to palette slots. The
 * constructor registers the palette as a listener on the puzzle, and the destructor removes it.
 * applyCaptions later fills titles, hints and menu texts from a caption list by fixed index.
 * setPanelColour paints colour panels with a caption colour picked for contrast. Closing the
 * palette closes the main window instead, and a right click opens the palette menu whose shortcuts
 * also work while the palette is active.
 */
#include "editor/palette/ToolPalette.h"

#include "base/LetterTables.h"
#include "editor/grid/MainWindow.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Glyphs.h"
#include "editor/widgets/TextRows.h"
#include "model/Rindo.h"
#include "qt/QtColor.h"
#include "qt/QtText.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace rindo {

namespace {

// Every palette button starts as a flat auto-raise tool button with an object name.
QToolButton* Button(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    return button;
}

// Shows glyph number glyph of the given strip; toggles pass checkable true.
QToolButton* GlyphButton(QWidget* parent, const char* name, TGlyphStrip strip, int glyph, bool checkable = false)
{
    QToolButton* button = Button(parent, name);
    button->setCheckable(checkable);
    UseGlyphStrip(button, strip, glyph);
    return button;
}

// Buttons with a named icon instead of a glyph, drawn at 16 by 16.
QToolButton* IconButton(QWidget* parent, const char* name, const char* icon)
{
    QToolButton* button = Button(parent, name);
    button->setIcon(NamedIcon(icon));
    button->setIconSize(QSize(16, 16));
    return button;
}

// A tight row (spacing 1) already appended to into, ready to be filled.
QHBoxLayout* Row(QBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    into->addLayout(row);
    return row;
}

void AddAll(QHBoxLayout* row, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        row->addWidget(w);
}

// The group gets its parent when the layout adds it.
QGroupBox* Group(QBoxLayout* into, const char* name)
{
    auto* group = new QGroupBox;
    group->setObjectName(name);
    into->addWidget(group);
    return group;
}

QLabel* CounterIcon(QWidget* parent, const char* icon)
{
    auto* label = new QLabel(parent);
    label->setPixmap(NamedIcon(icon).pixmap(16, 16));
    return label;
}

// A coloured panel carrying one button.
QFrame* Panel(QToolButton* button, const char* name)
{
    // Auto-filled background lets the Window colour set by setPanelColour paint the frame; the
    // 2-pixel margin leaves a coloured rim round the button.
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(button);
    return panel;
}

} // namespace

// A tool window that stays on top and shows only a title bar; it keeps references to the shared
// editor state and the puzzle.
ToolPalette::ToolPalette(EditorState& state)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      st_(state), rindo_(state.rindo)
{
    setObjectName("Tool1");
    // The icon resources are loaded before any glyph or icon button is made.
    LoadIconResources();
    auto* root = new QVBoxLayout(this);
    // The window takes its layout's size and cannot be resized by hand.
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->setContentsMargins(3, 3, 3, 3);
    root->setSpacing(3);
    // The groups must exist before the create steps, because each one lays out widgets inside its
    // group.
    countersGroup = Group(root, "PTabla");
    editingGroup = Group(root, "PSzerkeszt");
    visibilityGroup = Group(root, "PLathatas");
    coloursGroup = Group(root, "PSzin");
    letterSquareGroup = Group(root, "PBetu");
    createCounters();
    createEditing();
    createVisibility();
    createColours();
    createLetterSquare();
    createMenu();
    // Registered only once every widget exists; the destructor removes this registration.
    rindo_.AddListener(*this);
}

ToolPalette::~ToolPalette() { rindo_.RemoveListener(*this); }

// Lays out a 2 by 2 grid of icon and label pairs; each label shows 0000 until refreshCounters
// writes the real count.
void ToolPalette::createCounters()
{
    auto* grid = new QGridLayout(countersGroup);
    auto counter = [this, grid](QLabel*& icon, QLabel*& label, const char* iconName, const char* name, int row,
                                int column) {
        icon = CounterIcon(countersGroup, iconName);
        label = new QLabel(QStringLiteral("0000"), countersGroup);
        label->setObjectName(name);
        grid->addWidget(icon, row, column);
        grid->addWidget(label, row, column + 1);
    };
    // Row and column place black and letter counts on top, thick lines and clues below; each label
    // sits one column right of its icon.
    counter(blackCountIcon, blackCountLabel, "count-black", "LTablaFekete", 0, 0);
    counter(letterCountIcon, letterCountLabel, "count-letters", "LTablaBetu", 0, 2);
    counter(thickLineCountIcon, thickLineCountLabel, "count-thick-lines", "LTablaVonal", 1, 0);
    counter(clueCountIcon, clueCountLabel, "count-clues", "LTablaSkandi", 1, 2);
}

// Builds four rows: file and undo commands, view modes and zoom, symmetry choices, and tool
// windows.
void ToolPalette::createEditing()
{
    QWidget* p = editingGroup;
    auto* rows = new QVBoxLayout(p);
    rows->setSpacing(1);
    constexpr auto B = TGlyphStrip::Buttons;

    newButton = GlyphButton(p, "BNew", B, 25);
    loadButton = GlyphButton(p, "BLoad", B, 26);
    saveButton = GlyphButton(p, "BSave", B, 27);
    saveAsButton = GlyphButton(p, "BSaveAs", B, 28);
    // Save starts disabled; refresh enables it once the puzzle has a file name.
    saveButton->setEnabled(false);
    undoButton = GlyphButton(p, "BUndo", B, 23);
    redoButton = GlyphButton(p, "BRedo", B, 24);
    QHBoxLayout* row = Row(rows);
    AddAll(row, {newButton, loadButton, saveButton, saveAsButton});
    row->addSpacing(8);
    AddAll(row, {undoButton, redoButton});
    row->addStretch();

    fullViewButton = GlyphButton(p, "BVAll", B, 29, true);
    puzzleViewButton = GlyphButton(p, "BVFeladvany", B, 30, true);
    solutionViewButton = GlyphButton(p, "BVMegfejtes", B, 31, true);
    zoomOutButton = GlyphButton(p, "BKicsinyit", B, 19);
    zoomInButton = GlyphButton(p, "BNagyit", B, 20);
    row = Row(rows);
    AddAll(row, {fullViewButton, puzzleViewButton, solutionViewButton});
    row->addSpacing(8);
    AddAll(row, {zoomOutButton, zoomInButton});
    row->addStretch();
    // A button group is exclusive by default, so only one view mode stays checked.
    auto* views = new QButtonGroup(this);
    for (QToolButton* b : {fullViewButton, puzzleViewButton, solutionViewButton}) {
        views->addButton(b);
        // Each lambda passes its own button, so one slot serves all three view modes.
        connect(b, &QToolButton::clicked, this, [this, b] { onViewModeClicked(b); });
    }
    fullViewButton->setChecked(true);

    // Glyphs 13 to 18 of the button strip, one per symmetry choice.
    noSymmetryButton = GlyphButton(p, "BSzNincs", B, 13, true);
    halfTurnButton = GlyphButton(p, "BSz180", B, 14, true);
    quarterTurnButton = GlyphButton(p, "BSz90", B, 15, true);
    mirrorTopBottomButton = GlyphButton(p, "BSzF", B, 16, true);
    mirrorLeftRightButton = GlyphButton(p, "BSzV", B, 17, true);
    bothMirrorsButton = GlyphButton(p, "BSzVF", B, 18, true);
    row = Row(rows);
    // Exclusive like the view group; no symmetry is checked at start.
    auto* symmetry = new QButtonGroup(this);
    for (QToolButton* b : {noSymmetryButton, halfTurnButton, quarterTurnButton, mirrorTopBottomButton,
                           mirrorLeftRightButton, bothMirrorsButton}) {
        row->addWidget(b);
        symmetry->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, b] { onSymmetryClicked(b); });
    }
    row->addStretch();
    noSymmetryButton->setChecked(true);

    exportButton = IconButton(p, "BOut", "export");
    settingsButton = IconButton(p, "BExtra", "settings");
    printButton = IconButton(p, "BPrinter", "print");
    autoFillButton = IconButton(p, "BCheck", "auto-fill");
    lexiconsButton = IconButton(p, "BSearch", "lexicons");
    clueEditorButton = IconButton(p, "BSkandinav", "clue-editor");
    definitionsButton = IconButton(p, "BMeghatarozas", "definitions");
    aboutButton = IconButton(p, "BNevjegy", "about");
    row = Row(rows);
    AddAll(row, {exportButton, settingsButton, printButton, autoFillButton, lexiconsButton, clueEditorButton,
                 definitionsButton, aboutButton});
    row->addStretch();
    connect(settingsButton, &QToolButton::clicked, this, &ToolPalette::showSettings);
    connect(printButton, &QToolButton::clicked, this, &ToolPalette::showPrintWindow);
    connect(lexiconsButton, &QToolButton::clicked, this, &ToolPalette::openLexicons);

    connect(newButton, &QToolButton::clicked, this, [this] { runFileCommand(TFileCommand::New); });
    connect(loadButton, &QToolButton::clicked, this, [this] { runFileCommand(TFileCommand::Load); });
    connect(saveButton, &QToolButton::clicked, this, [this] { runFileCommand(TFileCommand::SaveFile); });
    connect(saveAsButton, &QToolButton::clicked, this, [this] { runFileCommand(TFileCommand::SaveAs); });
    connect(undoButton, &QToolButton::clicked, this, &ToolPalette::undo);
    connect(redoButton, &QToolButton::clicked, this, &ToolPalette::redo);
    // Both zoom buttons share one slot, which is told which button was clicked.
    connect(zoomOutButton, &QToolButton::clicked, this, [this] { onZoomClicked(zoomOutButton); });
    connect(zoomInButton, &QToolButton::clicked, this, [this] { onZoomClicked(zoomInButton); });
    connect(aboutButton, &QToolButton::clicked, this, &ToolPalette::showAboutBox);
    connect(autoFillButton, &QToolButton::clicked, this, &ToolPalette::onAutoFillClicked);
    connect(clueEditorButton, &QToolButton::clicked, this, &ToolPalette::openClueEditor);
    connect(definitionsButton, &QToolButton::clicked, this, &ToolPalette::openDefinitions);
    connect(exportButton, &QToolButton::clicked, this, &ToolPalette::showExportDialog);
}

// One row of six checkable toggles on the visibility strip. Their base glyphs 1, 3, 5, 7, 9 and 11
// are the off glyphs that refreshLetterSquare raises by 1 when the flag is on.
void ToolPalette::createVisibility()
{
    auto* rows = new QVBoxLayout(visibilityGroup);
    QHBoxLayout* row = Row(rows);
    constexpr auto V = TGlyphStrip::Visibility;
    shownInPuzzleButton = GlyphButton(visibilityGroup, "BLBetuFekete", V, 1, true);
    numberShownButton = GlyphButton(visibilityGroup, "BLszam", V, 3, true);
    leftEdgeShownButton = GlyphButton(visibilityGroup, "BLbal", V, 5, true);
    rightEdgeShownButton = GlyphButton(visibilityGroup, "BLJobb", V, 7, true);
    topEdgeShownButton = GlyphButton(visibilityGroup, "BLFent", V, 9, true);
    bottomEdgeShownButton = GlyphButton(visibilityGroup, "BLLent", V, 11, true);
    for (QToolButton* b : {shownInPuzzleButton, numberShownButton, leftEdgeShownButton, rightEdgeShownButton,
                           topEdgeShownButton, bottomEdgeShownButton}) {
        row->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, b] { onVisibilityClicked(b); });
    }
    row->addStretch();
}

// Builds the base and square colour panels, then a row of six numbered colour slots with fixed
// starting colours.
void ToolPalette::createColours()
{
    auto* rows = new QVBoxLayout(coloursGroup);
    baseColourButton = Button(coloursGroup, "BAlapSzin");
    squareColourButton = Button(coloursGroup, "BHatterSzin");
    baseColourPanel = Panel(baseColourButton, "PAlapszin");
    squareColourPanel = Panel(squareColourButton, "PHatterSzin");
    QHBoxLayout* row = Row(rows);
    AddAll(row, {baseColourPanel, squareColourPanel});
    connect(baseColourButton, &QToolButton::clicked, this, &ToolPalette::onBaseColourClicked);
    connect(squareColourButton, &QToolButton::clicked, this, &ToolPalette::onSquareColourClicked);

    // Holds references to the member pointers, so the loop below assigns the real members.
    struct TSlot {
        QToolButton*& Button;
        QFrame*& Panel;
        const char* ButtonName;
        const char* PanelName;
        TColor Color;
    };
    const TSlot colourSlots[6] = {
        {colourButton1, colourPanel1, "SBAlapszin", "PSZAlap", RGBColor(128, 0, 0)},
        {colourButton2, colourPanel2, "SB2", "PSZ2", RGBColor(255, 0, 0)},
        {colourButton3, colourPanel3, "SB3", "PSZ3", RGBColor(0, 255, 0)},
        {colourButton4, colourPanel4, "SB4", "PSZ4", RGBColor(255, 255, 0)},
        {colourButton5, colourPanel5, "SB5", "PSZ5", RGBColor(0, 0, 255)},
        {colourButton6, colourPanel6, "SB6", "PSZ6", RGBColor(255, 0, 255)},
    };
    row = Row(rows);
    for (int i = 0; i < 6; ++i) {
        const TSlot& s = colourSlots[i];
        s.Button = Button(coloursGroup, s.ButtonName);
        s.Button->setText(QStringLiteral("%1.").arg(i + 1));
        s.Button->setToolTip(QString::number(i + 1)); // the hint's digit tells the buttons apart
        s.Panel = Panel(s.Button, s.PanelName);
        setPanelColour(s.Panel, s.Color);
        // Slot 1 is left out of panelColors, so slots 2 to 6 fill indexes 0 to 4: the third slot
        // (i 2, green) goes to index 1.
        if (i > 0)
            panelColors[size_t(i - 1)] = s.Color;
        row->addWidget(s.Panel);
        // colourButtons_ keeps all six buttons, slot 1 included.
        colourButtons_[size_t(i)] = s.Button;
        QToolButton* button = s.Button;
        connect(button, &QToolButton::clicked, this, [this, button] { onColourButtonClicked(button); });
    }
}

// Builds the letter-square editor: word start, numbering, letters and markers in one row, the two
// definition edits, then the bend toggle and font choice.
void ToolPalette::createLetterSquare()
{
    QWidget* p = letterSquareGroup;
    auto* rows = new QVBoxLayout(p);
    rows->setSpacing(2);
    constexpr auto B = TGlyphStrip::Buttons;
    acrossStartButton = GlyphButton(p, "BJobbra", B, 3, true);
    downStartButton = GlyphButton(p, "BLefele", B, 1, true);
    numberedButton = GlyphButton(p, "BVanSzam", B, 5, true);
    lettersEdit = new QLineEdit(p);
    lettersEdit->setObjectName("Betuk");
    // At most three characters can be typed into the letter box.
    lettersEdit->setMaxLength(3);
    lettersEdit->setFixedWidth(40);
    circleButton = GlyphButton(p, "BJKor", B, 8, true);
    markNumberButton = GlyphButton(p, "BJSzam", B, 10, true);
    circleNumberButton = GlyphButton(p, "BJSzamKor", B, 12, true);
    QHBoxLayout* row = Row(rows);
    AddAll(row, {acrossStartButton, downStartButton, numberedButton, lettersEdit, circleButton, markNumberButton,
                 circleNumberButton});
    row->addStretch();

    acrossDefinitionEdit = new QLineEdit(p);
    acrossDefinitionEdit->setObjectName("EVMeghatarozas");
    downDefinitionEdit = new QLineEdit(p);
    downDefinitionEdit->setObjectName("EFMeghatarozas");
    rows->addWidget(acrossDefinitionEdit);
    rows->addWidget(downDefinitionEdit);

    bendButton = GlyphButton(p, "BFolytatas", B, 21, true);
    fontCombo = new QComboBox(p);
    fontCombo->setObjectName("BFontName");
    fontCombo->setEditable(true);
    FitRowsToAccents(*fontCombo->view());
    // A width of its own, so that the palette keeps its width whatever the face.
    fontCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fontCombo->setMinimumContentsLength(14);
    // All installed font families, sorted alphabetically.
    QStringList faces = QFontDatabase::families();
    faces.sort();
    fontCombo->addItems(faces);
    row = Row(rows);
    row->addWidget(bendButton);
    // Stretch factor 1 gives the font box the rest of the row beside the bend button.
    row->addWidget(fontCombo, 1);

    connect(acrossStartButton, &QToolButton::clicked, this, [this] { onWordStartClicked(acrossStartButton); });
    connect(downStartButton, &QToolButton::clicked, this, [this] { onWordStartClicked(downStartButton); });
    connect(numberedButton, &QToolButton::clicked, this, &ToolPalette::onNumberingClicked);
    for (QToolButton* b : {circleButton, markNumberButton, circleNumberButton})
        connect(b, &QToolButton::clicked, this, [this, b] { onMarkerClicked(b); });
    connect(bendButton, &QToolButton::clicked, this, &ToolPalette::onBendClicked);
    // The letters are kept in upper case as the language writes it.
    connect(lettersEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its place is saved and put back; the text goes
        // through Cp1250 to be upper-cased.
        const int at = lettersEdit->cursorPosition();
        lettersEdit->setText(FromCp1250(ToUpperLetters(ToCp1250(text))));
        lettersEdit->setCursorPosition(at);
    });
    connect(lettersEdit, &QLineEdit::returnPressed, this, &ToolPalette::onLettersEntered);
    connect(acrossDefinitionEdit, &QLineEdit::returnPressed, this,
            [this] { onDefinitionEntered(acrossDefinitionEdit); });
    connect(downDefinitionEdit, &QLineEdit::returnPressed, this, [this] { onDefinitionEntered(downDefinitionEdit); });
    connect(fontCombo, &QComboBox::textActivated, this, &ToolPalette::onFontChosen);
}

// Builds the right-click menu; each item carries a shortcut and an integer tag stored as its data.
void ToolPalette::createMenu()
{
    paletteMenu = new QMenu(this);
    paletteMenu->setObjectName("PopupMenu1");
    auto add = [this](QAction*& action, const char* name, QKeySequence shortcut, int tag) {
        action = paletteMenu->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(tag);
        // Window shortcut context makes an action fire only while its window is active.
        addAction(action); // the shortcuts work while the palette is the active window
    };
    auto item = [this, &add](QAction*& action, const char* name, QKeySequence shortcut, int tag, auto&& handler) {
        add(action, name, shortcut, tag);
        connect(action, &QAction::triggered, this, handler);
    };
    // Tool-window items carry tag 0, and the file items tags 10 to 12.
    item(settingsItem, "PExtraTools", QKeySequence(Qt::Key_F9), 0, [this] { showSettings(); });
    item(clueEditorItem, "PClueEditor", QKeySequence(Qt::Key_F8), 0, [this] { openClueEditor(); });
    item(lexiconsItem, "PAdatBazis", QKeySequence(Qt::Key_F7), 0, [this] { openLexicons(); });
    item(printItem, "PNyomtatas", QKeySequence(Qt::CTRL | Qt::Key_P), 0, [this] { showPrintWindow(); });
    // The separators are kept in members.
    windowsSeparator = paletteMenu->addSeparator();
    item(newItem, "PUj", QKeySequence(Qt::CTRL | Qt::Key_N), 10, [this] { runFileCommand(TFileCommand::New); });
    item(loadItem, "PBetoltes", QKeySequence(Qt::CTRL | Qt::Key_O), 11, [this] { runFileCommand(TFileCommand::Load); });
    item(saveItem, "PMentes", QKeySequence(Qt::CTRL | Qt::Key_S), 12, [this] { runFileCommand(TFileCommand::Save); });
    aboutSeparator = paletteMenu->addSeparator();
    item(aboutItem, "PAbout", QKeySequence(Qt::Key_F12), 0, [this] { showAboutBox(); });
}

// Sets every caption by fixed index: 2 is the window title, 3 and 4 group titles, 5 to 37 the
// hints in the order of the list below, 38 to 43 visibility, 44 to 48 colours, 49 to 58 the letter
// square and 59 to 66 the menu items. The list orders must match the caption numbering.
void ToolPalette::applyCaptions(const std::vector<std::string>& captions)
{
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(2));
    editingGroup->setTitle(text(3));
    countersGroup->setTitle(text(4));
    const std::vector<QWidget*> hinted = {
        blackCountLabel, blackCountIcon, clueCountLabel, clueCountIcon, thickLineCountLabel, thickLineCountIcon,
        letterCountLabel, letterCountIcon, autoFillButton, exportButton, lexiconsButton, aboutButton, printButton,
        settingsButton, clueEditorButton, definitionsButton, noSymmetryButton, halfTurnButton, quarterTurnButton,
        mirrorTopBottomButton, mirrorLeftRightButton, bothMirrorsButton, zoomOutButton, zoomInButton, undoButton,
        redoButton, newButton, loadButton, saveButton, saveAsButton, fullViewButton, puzzleViewButton,
        solutionViewButton};
    for (size_t i = 0; i < hinted.size(); ++i)
        hinted[i]->setToolTip(text(5 + int(i)));
    visibilityGroup->setTitle(text(38));
    // Five hints, 39 to 43; the shown-in-puzzle hint is set by refresh, since it depends on the
    // square kind.
    const std::vector<QWidget*> lines = {numberShownButton, leftEdgeShownButton, rightEdgeShownButton,
                                         topEdgeShownButton, bottomEdgeShownButton};
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->setToolTip(text(39 + int(i)));
    coloursGroup->setTitle(text(44));
    squareColourButton->setToolTip(text(45));
    squareColourButton->setText(text(46));
    baseColourButton->setToolTip(text(47));
    baseColourButton->setText(text(48));
    letterSquareGroup->setTitle(text(49));
    // Nine hints, 50 to 58.
    const std::vector<QWidget*> letter = {acrossStartButton,  downStartButton,      numberedButton,
                                          lettersEdit,        circleButton,         markNumberButton,
                                          circleNumberButton, acrossDefinitionEdit, downDefinitionEdit};
    for (size_t i = 0; i < letter.size(); ++i)
        letter[i]->setToolTip(text(50 + int(i)));
    // Eight menu texts, 59 to 66.
    const std::vector<QAction*> items = {settingsItem, clueEditorItem, lexiconsItem, printItem,
                                         newItem, loadItem, saveItem, aboutItem};
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setText(text(59 + int(i)));
    // The size it will show with, so that it can be placed before it is shown.
    ensurePolished();
    adjustSize();
}

// Paints a panel and its buttons with one colour and picks a caption colour readable on it.
void ToolPalette::setPanelColour(QFrame* panel, TColor color)
{
    QPalette palette = panel->palette();
    const QColor background = QtColor(color);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    // Captions stay readable on dark and light panels alike.
    const int luminance = (299 * background.red() + 587 * background.green() + 114 * background.blue()) / 1000;
    const QColor caption = luminance < 140 ? Qt::white : Qt::black;
    palette.setColor(QPalette::ButtonText, caption);
    palette.setColor(QPalette::WindowText, caption);
    panel->setPalette(palette);
    // The buttons inside the panel take the same palette, so they match their panel.
    for (QToolButton* button : panel->findChildren<QToolButton*>())
        button->setPalette(palette);
    // The colour is also kept as a property on the panel.
    panel->setProperty("color", color);
}

void ToolPalette::closeEvent(QCloseEvent* event)
{
    // The palette never closes by itself; closing it closes the main window.
    event->ignore();
    // The main window's own close handling decides whether the program ends.
    st_.mainWindow->close();
}

// The menu opens where the right click happened, in screen coordinates.
void ToolPalette::contextMenuEvent(QContextMenuEvent* event) { paletteMenu->popup(event->globalPos()); }

} // namespace rindo

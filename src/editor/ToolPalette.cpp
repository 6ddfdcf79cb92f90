/*
 * Builds the tool palette, a tool window of five group boxes that the Create helpers fill in
 * order: counters, editing commands, visibility toggles, colours and the square's letter
 * properties, plus a popup menu with shortcuts. Every button and field is connected to a TTool1
 * handler, often through a lambda that passes the sender, so one handler serves a group of
 * buttons. The constructor registers the palette as a puzzle listener only after all widgets
 * exist, and the destructor unregisters it. Texts and tooltips come later from ApplyCaptions by
 * caption number. SetPanelColor paints the colour panels, and closing the palette closes the main
 * window instead.
 */
#include "editor/ToolPalette.h"

#include "editor/EditorState.h"
#include "editor/Glyphs.h"
#include "editor/MainWindow.h"
#include "qt/QtColor.h"
#include "qt/QtText.h"
#include "base/LetterTables.h"
#include "model/Rindo.h"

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

// An auto-raised button draws flat until hovered. The object name matches the member name, so each
// widget can be looked up by name.
QToolButton* Button(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    return button;
}

// The glyph index picks one image from the strip, and checkable defaults to false for plain
// command buttons.
QToolButton* GlyphButton(QWidget* parent, const char* name, TGlyphStrip strip, int glyph, bool checkable = false)
{
    QToolButton* button = Button(parent, name);
    button->setCheckable(checkable);
    UseGlyphStrip(button, strip, glyph);
    return button;
}

QToolButton* IconButton(QWidget* parent, const char* name, const char* icon)
{
    QToolButton* button = Button(parent, name);
    button->setIcon(NamedIcon(icon));
    button->setIconSize(QSize(16, 16));
    return button;
}

// The new row belongs to the given layout and keeps one pixel between its widgets.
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

// The group box has no parent until it is added here. It then becomes a child of the layout's
// widget, and a Create helper installs its inner layout later.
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
    // Without autoFillBackground the frame would not paint the Window colour that SetPanelColor
    // sets.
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

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the default window
// buttons, and the window stays above the main window.
TTool1::TTool1(TEditorState& state)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      st_(state), rindo_(state.Rindo)
{
    LoadIconResources();
    auto* root = new QVBoxLayout(this);
    // The window always takes its layout's size hint, so it cannot be resized and shrinks or grows
    // with its contents.
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->setContentsMargins(3, 3, 3, 3);
    root->setSpacing(3);
    // The groups must exist before the Create helpers, which install layouts into them. Their
    // order here is their order on screen.
    PTabla = Group(root, "PTabla");
    PSzerkeszt = Group(root, "PSzerkeszt");
    PLathatas = Group(root, "PLathatas");
    PSzin = Group(root, "PSzin");
    PBetu = Group(root, "PBetu");
    CreateCounters();
    CreateEditing();
    CreateVisibility();
    CreateColours();
    CreateLetterSquare();
    CreateMenu();
    // Registering comes last, because SquaresChanged and CursorMoved call RefreshPalette, which
    // reads the widgets built above.
    rindo_.AddListener(*this);
}

// Unregistering keeps the puzzle from calling a destroyed palette.
TTool1::~TTool1() { rindo_.RemoveListener(*this); }

void TTool1::CreateCounters()
{
    // The counters form a 2×2 grid of icon and label pairs in columns 0-1 and 2-3. The "0000" text
    // gives each label its starting width.
    auto* grid = new QGridLayout(PTabla);
    auto counter = [this, grid](QLabel*& icon, QLabel*& label, const char* iconName, const char* name, int row,
                                int column) {
        icon = CounterIcon(PTabla, iconName);
        label = new QLabel(QStringLiteral("0000"), PTabla);
        label->setObjectName(name);
        grid->addWidget(icon, row, column);
        grid->addWidget(label, row, column + 1);
    };
    counter(IFSzam, LTablaFekete, "count-black", "LTablaFekete", 0, 0);
    counter(IBSzam, LTablaBetu, "count-letters", "LTablaBetu", 0, 2);
    counter(IVSzam, LTablaVonal, "count-thick-lines", "LTablaVonal", 1, 0);
    counter(ISSzam, LTablaSkandi, "count-clues", "LTablaSkandi", 1, 2);
}

void TTool1::CreateEditing()
{
    QWidget* p = PSzerkeszt;
    auto* rows = new QVBoxLayout(p);
    rows->setSpacing(1);
    constexpr auto B = TGlyphStrip::Buttons;

    BNew = GlyphButton(p, "BNew", B, 25);
    BLoad = GlyphButton(p, "BLoad", B, 26);
    BSave = GlyphButton(p, "BSave", B, 27);
    BSaveAs = GlyphButton(p, "BSaveAs", B, 28);
    // Save starts disabled.
    BSave->setEnabled(false);
    BUndo = GlyphButton(p, "BUndo", B, 23);
    BRedo = GlyphButton(p, "BRedo", B, 24);
    QHBoxLayout* row = Row(rows);
    AddAll(row, {BNew, BLoad, BSave, BSaveAs});
    row->addSpacing(8);
    AddAll(row, {BUndo, BRedo});
    row->addStretch();

    BVAll = GlyphButton(p, "BVAll", B, 29, true);
    BVFeladvany = GlyphButton(p, "BVFeladvany", B, 30, true);
    BVMegfejtes = GlyphButton(p, "BVMegfejtes", B, 31, true);
    BKicsinyit = GlyphButton(p, "BKicsinyit", B, 19);
    BNagyit = GlyphButton(p, "BNagyit", B, 20);
    row = Row(rows);
    AddAll(row, {BVAll, BVFeladvany, BVMegfejtes});
    row->addSpacing(8);
    AddAll(row, {BKicsinyit, BNagyit});
    row->addStretch();
    // A QButtonGroup is exclusive, so exactly one view button stays checked, and BVAll is the
    // starting one.
    auto* views = new QButtonGroup(this);
    for (QToolButton* b : {BVAll, BVFeladvany, BVMegfejtes}) {
        views->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, b] { BVisiClick(b); });
    }
    BVAll->setChecked(true);

    BSzNincs = GlyphButton(p, "BSzNincs", B, 13, true);
    BSz180 = GlyphButton(p, "BSz180", B, 14, true);
    BSz90 = GlyphButton(p, "BSz90", B, 15, true);
    BSzF = GlyphButton(p, "BSzF", B, 16, true);
    BSzV = GlyphButton(p, "BSzV", B, 17, true);
    BSzVF = GlyphButton(p, "BSzVF", B, 18, true);
    row = Row(rows);
    // The six symmetry buttons are exclusive too, and BSzNincs starts checked.
    auto* symmetry = new QButtonGroup(this);
    for (QToolButton* b : {BSzNincs, BSz180, BSz90, BSzF, BSzV, BSzVF}) {
        row->addWidget(b);
        symmetry->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, b] { BSzClick(b); });
    }
    row->addStretch();
    BSzNincs->setChecked(true);

    BOut = IconButton(p, "BOut", "export");
    BExtra = IconButton(p, "BExtra", "settings");
    BPrinter = IconButton(p, "BPrinter", "print");
    BCheck = IconButton(p, "BCheck", "auto-fill");
    BSearch = IconButton(p, "BSearch", "lexicons");
    BSkandinav = IconButton(p, "BSkandinav", "clue-editor");
    BMeghatarozas = IconButton(p, "BMeghatarozas", "definitions");
    BNevjegy = IconButton(p, "BNevjegy", "about");
    row = Row(rows);
    AddAll(row, {BOut, BExtra, BPrinter, BCheck, BSearch, BSkandinav, BMeghatarozas, BNevjegy});
    row->addStretch();
    // Export, settings, printing, automatic fill, lexicons, the clue editor and
    // the definitions list open windows this program does not have yet.
    for (QToolButton* b : {BOut, BExtra, BPrinter, BCheck, BSearch, BSkandinav, BMeghatarozas})
        b->setEnabled(false);

    connect(BNew, &QToolButton::clicked, this, [this] { FileCommand(TFileCommand::New); });
    connect(BLoad, &QToolButton::clicked, this, [this] { FileCommand(TFileCommand::Load); });
    // The Save button sends SaveFile, while the menu's save item sends Save.
    connect(BSave, &QToolButton::clicked, this, [this] { FileCommand(TFileCommand::SaveFile); });
    connect(BSaveAs, &QToolButton::clicked, this, [this] { FileCommand(TFileCommand::SaveAs); });
    connect(BUndo, &QToolButton::clicked, this, &TTool1::BUndoClick);
    connect(BRedo, &QToolButton::clicked, this, &TTool1::BRedoClick);
    connect(BKicsinyit, &QToolButton::clicked, this, [this] { BNClick(BKicsinyit); });
    connect(BNagyit, &QToolButton::clicked, this, [this] { BNClick(BNagyit); });
    connect(BNevjegy, &QToolButton::clicked, this, &TTool1::PAboutClick);
}

void TTool1::CreateVisibility()
{
    auto* rows = new QVBoxLayout(PLathatas);
    QHBoxLayout* row = Row(rows);
    constexpr auto V = TGlyphStrip::Visibility;
    BLBetuFekete = GlyphButton(PLathatas, "BLBetuFekete", V, 1, true);
    BLszam = GlyphButton(PLathatas, "BLszam", V, 3, true);
    BLbal = GlyphButton(PLathatas, "BLbal", V, 5, true);
    BLJobb = GlyphButton(PLathatas, "BLJobb", V, 7, true);
    BLFent = GlyphButton(PLathatas, "BLFent", V, 9, true);
    BLLent = GlyphButton(PLathatas, "BLLent", V, 11, true);
    for (QToolButton* b : {BLBetuFekete, BLszam, BLbal, BLJobb, BLFent, BLLent}) {
        row->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, b] { BLClick(b); });
    }
    row->addStretch();
}

void TTool1::CreateColours()
{
    auto* rows = new QVBoxLayout(PSzin);
    BAlapSzin = Button(PSzin, "BAlapSzin");
    BHatterSzin = Button(PSzin, "BHatterSzin");
    PAlapszin = Panel(BAlapSzin, "PAlapszin");
    PHatterSzin = Panel(BHatterSzin, "PHatterSzin");
    QHBoxLayout* row = Row(rows);
    AddAll(row, {PAlapszin, PHatterSzin});
    connect(BAlapSzin, &QToolButton::clicked, this, &TTool1::BAlapszinClick);
    connect(BHatterSzin, &QToolButton::clicked, this, &TTool1::BHatterSzinClick);

    // The slot holds references to the member pointers, so assigning through s.Button and s.Panel
    // fills the members themselves.
    struct TSlot {
        QToolButton*& Button;
        QFrame*& Panel;
        const char* ButtonName;
        const char* PanelName;
        TColor Color;
    };
    const TSlot colourSlots[6] = {
        {SBAlapszin, PSZAlap, "SBAlapszin", "PSZAlap", RGBColor(128, 0, 0)},
        {SB2, PSZ2, "SB2", "PSZ2", RGBColor(255, 0, 0)},
        {SB3, PSZ3, "SB3", "PSZ3", RGBColor(0, 255, 0)},
        {SB4, PSZ4, "SB4", "PSZ4", RGBColor(255, 255, 0)},
        {SB5, PSZ5, "SB5", "PSZ5", RGBColor(0, 0, 255)},
        {SB6, PSZ6, "SB6", "PSZ6", RGBColor(255, 0, 255)},
    };
    row = Row(rows);
    for (int i = 0; i < 6; ++i) {
        const TSlot& s = colourSlots[i];
        s.Button = Button(PSzin, s.ButtonName);
        s.Button->setText(QStringLiteral("%1.").arg(i + 1));
        s.Button->setToolTip(QString::number(i + 1)); // the hint's digit tells the buttons apart
        s.Panel = Panel(s.Button, s.PanelName);
        SetPanelColor(s.Panel, s.Color);
        // PanelColors holds only slots 2..6. For example, i = 3 stores RGBColor(255, 255, 0) in
        // PanelColors[2], and slot 0's colour is kept only on its panel.
        if (i > 0)
            PanelColors[size_t(i - 1)] = s.Color;
        row->addWidget(s.Panel);
        // ColourButton(i) reads this array, so index 0..5 matches the button captions "1." to
        // "6.".
        colourButtons_[size_t(i)] = s.Button;
        // The pointer is copied out because s refers to the local array, which is gone by the time
        // a click arrives.
        QToolButton* button = s.Button;
        connect(button, &QToolButton::clicked, this, [this, button] { SzinClick(button); });
    }
}

void TTool1::CreateLetterSquare()
{
    QWidget* p = PBetu;
    auto* rows = new QVBoxLayout(p);
    rows->setSpacing(2);
    constexpr auto B = TGlyphStrip::Buttons;
    BJobbra = GlyphButton(p, "BJobbra", B, 3, true);
    BLefele = GlyphButton(p, "BLefele", B, 1, true);
    BVanSzam = GlyphButton(p, "BVanSzam", B, 5, true);
    Betuk = new QLineEdit(p);
    Betuk->setObjectName("Betuk");
    // At most three characters go into the letter field.
    Betuk->setMaxLength(3);
    Betuk->setFixedWidth(40);
    BJKor = GlyphButton(p, "BJKor", B, 8, true);
    BJSzam = GlyphButton(p, "BJSzam", B, 10, true);
    BJSzamKor = GlyphButton(p, "BJSzamKor", B, 12, true);
    QHBoxLayout* row = Row(rows);
    AddAll(row, {BJobbra, BLefele, BVanSzam, Betuk, BJKor, BJSzam, BJSzamKor});
    row->addStretch();

    EVMeghatarozas = new QLineEdit(p);
    EVMeghatarozas->setObjectName("EVMeghatarozas");
    EFMeghatarozas = new QLineEdit(p);
    EFMeghatarozas->setObjectName("EFMeghatarozas");
    rows->addWidget(EVMeghatarozas);
    rows->addWidget(EFMeghatarozas);

    BFolytatas = GlyphButton(p, "BFolytatas", B, 21, true);
    BFontName = new QComboBox(p);
    BFontName->setObjectName("BFontName");
    BFontName->setEditable(true);
    // A width of its own, so that the palette keeps its width whatever the face.
    BFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo is at least fourteen characters wide, and stretch factor 1 below gives it the rest
    // of the row.
    BFontName->setMinimumContentsLength(14);
    // Font families are listed alphabetically.
    QStringList faces = QFontDatabase::families();
    faces.sort();
    BFontName->addItems(faces);
    row = Row(rows);
    row->addWidget(BFolytatas);
    row->addWidget(BFontName, 1);

    connect(BJobbra, &QToolButton::clicked, this, [this] { BClick(BJobbra); });
    connect(BLefele, &QToolButton::clicked, this, [this] { BClick(BLefele); });
    connect(BVanSzam, &QToolButton::clicked, this, &TTool1::BVanSzamClick);
    for (QToolButton* b : {BJKor, BJSzam, BJSzamKor})
        connect(b, &QToolButton::clicked, this, [this, b] { BJClick(b); });
    connect(BFolytatas, &QToolButton::clicked, this, &TTool1::BFolytatasClick);
    // The letters are kept in upper case as the language writes it.
    connect(Betuk, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its place is saved and restored. textEdited
        // fires only for user edits, so this setText does not call the handler again.
        const int at = Betuk->cursorPosition();
        Betuk->setText(FromCp1250(ToUpperLetters(ToCp1250(text))));
        Betuk->setCursorPosition(at);
    });
    connect(Betuk, &QLineEdit::returnPressed, this, &TTool1::BetukKeyPress);
    // Both definition fields share one handler, which tells them apart by the sender.
    connect(EVMeghatarozas, &QLineEdit::returnPressed, this, [this] { EVMeghatarozasKeyPress(EVMeghatarozas); });
    connect(EFMeghatarozas, &QLineEdit::returnPressed, this, [this] { EVMeghatarozasKeyPress(EFMeghatarozas); });
    connect(BFontName, &QComboBox::textActivated, this, &TTool1::BFontNameChange);
}

void TTool1::CreateMenu()
{
    PopupMenu1 = new QMenu(this);
    // Each action sits in the popup and is also added to the palette, so its shortcut is live
    // whenever the palette is the active window. The tag is stored as the action's data: 10 to 12
    // for the file items, 0 for the others.
    auto add = [this](QAction*& action, const char* name, QKeySequence shortcut, int tag) {
        action = PopupMenu1->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(tag);
        addAction(action); // the shortcuts work while the palette is the active window
    };
    auto item = [this, &add](QAction*& action, const char* name, QKeySequence shortcut, int tag, auto&& handler) {
        add(action, name, shortcut, tag);
        connect(action, &QAction::triggered, this, handler);
    };
    // Settings, the clue editor, lexicons and printing open windows this program
    // does not have yet: their items are there, disabled.
    auto later = [&add](QAction*& action, const char* name, QKeySequence shortcut) {
        add(action, name, shortcut, 0);
        action->setEnabled(false);
    };
    later(PExtraTools, "PExtraTools", QKeySequence(Qt::Key_F9));
    later(PClueEditor, "PClueEditor", QKeySequence(Qt::Key_F8));
    later(PAdatBazis, "PAdatBazis", QKeySequence(Qt::Key_F7));
    later(PNyomtatas, "PNyomtatas", QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = PopupMenu1->addSeparator();
    item(PUj, "PUj", QKeySequence(Qt::CTRL | Qt::Key_N), 10, [this] { FileCommand(TFileCommand::New); });
    item(PBetoltes, "PBetoltes", QKeySequence(Qt::CTRL | Qt::Key_O), 11, [this] { FileCommand(TFileCommand::Load); });
    // The menu's save sends Save, which asks for a name when there is none, while BSave sends
    // SaveFile.
    item(PMentes, "PMentes", QKeySequence(Qt::CTRL | Qt::Key_S), 12, [this] { FileCommand(TFileCommand::Save); });
    N3 = PopupMenu1->addSeparator();
    item(PAbout, "PAbout", QKeySequence(Qt::Key_F12), 0, [this] { PAboutClick(); });
}

void TTool1::ApplyCaptions(const std::vector<std::string>& captions)
{
    // Caption numbers follow the vectors' order: 2 is the title, 5..37 are the 33 hinted widgets,
    // 39..43 are the line toggles, 50..58 are the letter fields and 59..66 are the menu items.
    // Reordering or inserting an entry shifts every later text.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(2));
    PSzerkeszt->setTitle(text(3));
    PTabla->setTitle(text(4));
    const std::vector<QWidget*> hinted = {
        LTablaFekete, IFSzam, LTablaSkandi, ISSzam, LTablaVonal, IVSzam, LTablaBetu, IBSzam, BCheck, BOut, BSearch,
        BNevjegy, BPrinter, BExtra, BSkandinav, BMeghatarozas, BSzNincs, BSz180, BSz90, BSzF, BSzV, BSzVF,
        BKicsinyit, BNagyit, BUndo, BRedo, BNew, BLoad, BSave, BSaveAs, BVAll, BVFeladvany, BVMegfejtes};
    for (size_t i = 0; i < hinted.size(); ++i)
        hinted[i]->setToolTip(text(5 + int(i)));
    PLathatas->setTitle(text(38));
    const std::vector<QWidget*> lines = {BLszam, BLbal, BLJobb, BLFent, BLLent};
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->setToolTip(text(39 + int(i)));
    PSzin->setTitle(text(44));
    BHatterSzin->setToolTip(text(45));
    BHatterSzin->setText(text(46));
    BAlapSzin->setToolTip(text(47));
    BAlapSzin->setText(text(48));
    PBetu->setTitle(text(49));
    const std::vector<QWidget*> letter = {BJobbra, BLefele, BVanSzam, Betuk, BJKor, BJSzam, BJSzamKor,
                                          EVMeghatarozas, EFMeghatarozas};
    for (size_t i = 0; i < letter.size(); ++i)
        letter[i]->setToolTip(text(50 + int(i)));
    const std::vector<QAction*> items = {PExtraTools, PClueEditor, PAdatBazis, PNyomtatas,
                                         PUj, PBetoltes, PMentes, PAbout};
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setText(text(59 + int(i)));
    // The size it will show with, so that it can be placed before it is shown.
    ensurePolished();
    // This settles the size before the first show, so the window can be placed correctly.
    adjustSize();
}

void TTool1::SetPanelColor(QFrame* panel, TColor color)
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
    // A tool button paints with its own palette, so the panel's button also receives the colours,
    // and its text follows the chosen caption colour.
    for (QToolButton* button : panel->findChildren<QToolButton*>())
        button->setPalette(palette);
    panel->setProperty("color", color);
}

void TTool1::closeEvent(QCloseEvent* event)
{
    // The palette never closes by itself; closing it closes the main window.
    event->ignore();
    // Ignoring the event keeps the palette open. Closing the main window ends the program through
    // its closed signal.
    st_.Main->close();
}

// The menu opens at the click's screen position.
void TTool1::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

} // namespace rindo

// Every window action that changes what the puzzle file stores is one undo
// step that makes the puzzle unsaved, undo brings back the stored content and
// the clean state, redo the change, and the change survives saving and
// loading. Actions that store nothing leave no step and no unsaved state.
#include "LexiconEditorFixture.h"
#include "PlainContent.h"

#include "BuildPaths.h"
#include "editor/clues/ClueEditorDialog.h"
#include "editor/clues/DefinitionsDialog.h"
#include "editor/clues/DefinitionsModel.h"
#include "editor/export/ExportDialog.h"
#include "editor/fill/FillDialog.h"
#include "editor/lexicon/LexiconDialog.h"
#include "editor/print/PrintWindow.h"
#include "editor/settings/SettingsDialog.h"
#include "files/PuzzleFile.h"
#include "files/TitleFile.h"
#include "model/Edit.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>

namespace rindo::test {
namespace {

// The Action tables below are free functions that get a StoredChangesTest&. The using declarations
// make the base fixtures' protected helpers callable from them.
class StoredChangesTest : public LexiconEditorTest {
public:
    // The table rows below act on the running editor as the tests do.
    using EditorTest::dialogs;
    using EditorTest::editor;
    using EditorTest::palette;
    using EditorTest::PutCursor;
    using EditorTest::rindo;
    using EditorTest::TempFile;
    using EditorTest::Type;
    using LexiconEditorTest::dataFolder;
    using LexiconEditorTest::Grid;
    using LexiconEditorTest::WaitFor;

    // The word list handed to the lexicon fixture. The lexicon and fill actions below search it.
    std::vector<TTestEntry> Entries() const override
    {
        return {{"kar", "testrész", 2}, {"kos", "állat"}, {"rab", "fogoly"}, {"seb", "sérülés"}, {"alma", "gyümölcs"}};
    }

    // Words of every length, black squares, a clue square, a thick edge and a
    // letter enclosed on all sides, so that every grid operation finds work.
    void BaseGrid()
    {
        // A 4 by 4 grid where '#' marks black squares. The last test relies on this width of 4.
        Grid({"A#KO", "#SEB", "RAB#", "OK#X"});
        // TEdit changes one square into a clue square with text, so that clue operations have one
        // to work on.
        TEdit(rindo()).Change<TClueSquare>(1, 0, [](TClueSquare& clue) { clue.Text = "c"; });
        rindo().SetEdge(1, 2, 1, 2);
    }

    // Everything the puzzle file stores now; saving it marks the puzzle clean.
    std::string Stored()
    {
        // Every call overwrites the same stored.kvw. The undo test copies whatever the latest call
        // left there.
        const std::string path = TempFile("stored.kvw");
        EXPECT_TRUE(SaveToFile(rindo(), path, ftPuzzle));
        // The tests compare these plain strings to decide whether anything the file stores has
        // changed.
        return PlainContent(path);
    }

    // Opens a modal window with open() and runs inside() from its event loop.
    static void WhileOpen(QDialog& window, const std::function<void()>& open, const std::function<void()>& inside)
    {
        // A zero-delay timer fires only once an event loop runs, which here is the modal loop
        // started by open(). After inside(), a window still shown is rejected so that open()
        // returns and the test cannot hang.
        QTimer::singleShot(0, &window, [&window, inside] {
            inside();
            if (window.isVisible())
                window.reject();
        });
        open();
    }

    SettingsDialog& settings() { return *editor->settingsDialog; }
    PrintWindow& print() { return *editor->printWindow; }
    LexiconDialog& lexicons() { return *editor->lexiconDialog; }
    ExportDialog& exports() { return *editor->exportDialog; }

    // Shown, changed by change, closed: as the palette's settings button does.
    void InSettings(const std::function<void(SettingsDialog&)>& change)
    {
        settings().show();
        change(settings());
        settings().hide();
    }
    void ShowPrintWindow()
    {
        // PDF output and A4 fix the page independently of any installed printer. The preview's
        // scale is then the same on every machine.
        print().printer->setOutputFormat(QPrinter::PdfFormat);
        print().printer->setPageSize(QPageSize(QPageSize::A4));
        print().resize(1200, 900);
        print().show();
        // Waits for the window to be exposed, so the preview has its final size and scale before
        // any mouse events are sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&print()));
    }
    // Item n placed on page 1 at (300, 300), before the saved state.
    void PlaceItem(int n)
    {
        // Page items are numbered from 1, hence the n - 1 index.
        TPageItem& item = rindo().PageItems[size_t(n - 1)];
        item.Page = 1;
        item.Left = item.Top = 300;
        // The item covers page positions 300 to 1300 on both axes. The drag below starts at 800,
        // inside it.
        item.Width = item.Height = 1000;
        ShowPrintWindow();
        // Makes the item the one the print window's controls act on.
        print().setActiveObject(n);
    }
    void DragInPrintWindow(QPoint from, QPoint to)
    {
        // Events go straight to the preview, with global positions from mapToGlobal. The move
        // carries the held left button, as a real drag does.
        auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, print().preview->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(print().preview, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void ShowLexicons(int page)
    {
        lexicons().show();
        // Page 3 holds the weights grid used by the weight actions.
        lexicons().pages->setCurrentIndex(page);
    }
    QTableWidget& weights() { return *lexicons().weightsGrid; }
    void CopyFromSource(const std::string& from, const std::string& to)
    {
        // Overwrites, so a file left by an earlier test does not make the copy fail.
        std::filesystem::copy_file(buildpaths::SourceDir() + from, to, std::filesystem::copy_options::overwrite_existing);
    }
    std::string StyleFolder() const { return dataFolder + "Style/"; }
};

// The name labels the test instance. Prepare runs before the baseline is saved, so its effects are
// part of the clean state. Act is the single step under test.
struct Action {
    const char* name;
    std::function<void(StoredChangesTest&)> prepare; // before the saved state
    std::function<void(StoredChangesTest&)> act;
};

// Parameters print as their names.
void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

void NoPreparation(StoredChangesTest&) {}

// ---- actions that change what the file stores ----

class StoringAction : public StoredChangesTest, public ::testing::WithParamInterface<Action> {};

// The baseline is saved, so the puzzle is clean. The action must then add exactly one undo step,
// mark the puzzle modified and put "(*)" in the palette title. Undo must bring back the stored
// content and the clean state. Redo must give different content, and reloading that content must
// give it back unchanged.
TEST_P(StoringAction, IsOneStepThatUndoRedoSaveAndLoadKeep)
{
    BaseGrid();
    GetParam().prepare(*this);
    const std::string before = Stored();
    const int32_t steps = rindo().UndoCount;

    GetParam().act(*this);
    EXPECT_TRUE(rindo().Modified());
    EXPECT_EQ(rindo().UndoCount, steps + 1);
    EXPECT_TRUE(palette().title().endsWith("(*)"));

    palette().undoButton->click();
    EXPECT_FALSE(rindo().Modified());
    EXPECT_FALSE(palette().title().endsWith("(*)"));
    // Stored() saves, so this is checked only after the clean state above.
    EXPECT_EQ(Stored(), before) << "undo leaves something changed";

    palette().redoButton->click();
    EXPECT_TRUE(rindo().Modified());
    const std::string after = Stored();
    EXPECT_NE(after, before) << "the change is not stored";

    const std::string saved = TempFile("changed.kvw");
    // Stored() just wrote the redone state to stored.kvw. A copy is loaded because later Stored()
    // calls overwrite that file.
    std::filesystem::copy_file(TempFile("stored.kvw"), saved);
    const size_t messages = dialogs.Messages.size();
    // The stub file dialog hands out the queued name, so the load button opens the copy with no
    // user input.
    dialogs.FileNames.push_back(saved);
    palette().loadButton->click();
    // A failed load adds a message, so an unchanged count means the load worked.
    EXPECT_EQ(dialogs.Messages.size(), messages) << "the load failed";
    EXPECT_EQ(Stored(), after) << "loading does not give the change back";
}

void ClickBulkButton(StoredChangesTest& t, size_t button)
{
    t.InSettings([button](SettingsDialog& d) { d.bulkButtons[button]->click(); });
}

std::vector<Action> GridOperations()
{
    std::vector<Action> actions;
    // The buttons come in on/off pairs, in the order of these names: 0 and 1, 2 and 3, and so on.
    static const char* const names[14] = {
        "WordStartsOn",    "WordStartsOff",    "ThickLinesShown",  "ThickLinesHidden",  "NumbersShown",
        "NumbersHidden",   "NumberedOn",       "NumberedOff",      "LettersGiven",      "LettersNotGiven",
        "BlacksShown",     "BlacksHidden",     "EnclosedGiven",    "EnclosedNotGiven"};
    // button ^ 1 flips the lowest bit to find the partner. For NumbersShown (4), the preparation
    // clicks NumbersHidden (5) first.
    for (size_t button = 0; button < 14; ++button)
        // The opposite button first, so that this one has something to do.
        actions.push_back({names[button], [button](StoredChangesTest& t) { ClickBulkButton(t, button ^ 1); },
                           [button](StoredChangesTest& t) { ClickBulkButton(t, button); }});
    return actions;
}

const Action SettingsActions[] = {
    {"SettingsPuzzleType", NoPreparation,
     [](StoredChangesTest& t) { t.InSettings([](SettingsDialog& d) { d.italianCheck->setChecked(true); }); }},
    {"SettingsTitleTyped", NoPreparation,
     [](StoredChangesTest& t) { t.InSettings([](SettingsDialog& d) { d.titleEdit->setText("Őszi rejtvény"); }); }},
    {"SettingsTitleFileLoaded", NoPreparation,
     [](StoredChangesTest& t) {
         // The stub dialog returns this file when the title-load button asks for a name.
         const std::string file = t.TempFile("titles.txt");
         ASSERT_TRUE(WriteTitleFile(file, {Cp("Nyári rejtvény"), Cp("Fejtsd meg!")}));
         t.dialogs.FileNames.push_back(file);
         t.InSettings([](SettingsDialog& d) { d.loadTitleButton->click(); });
     }},
    {"SettingsFontByEnter", NoPreparation,
     [](StoredChangesTest& t) {
         t.InSettings([](SettingsDialog& d) {
             d.clueFontCombo->setEditText("Arial");
             // Return alone, without leaving the field, must store the new font.
             QTest::keyClick(d.clueFontCombo, Qt::Key_Return);
         });
     }},
    {"SettingsSize", NoPreparation,
     [](StoredChangesTest& t) { t.InSettings([](SettingsDialog& d) { d.letterSizeSpin->setValue(640); }); }},
    {"SettingsLineWidthByEnter", NoPreparation,
     [](StoredChangesTest& t) {
         t.InSettings([](SettingsDialog& d) {
             d.thickLineEdit->setText("44");
             QTest::keyClick(d.thickLineEdit, Qt::Key_Return);
         });
     }},
    {"SettingsColour", NoPreparation,
     [](StoredChangesTest& t) {
         // Queued for the stub colour dialog that the panel opens.
         t.dialogs.Colors.push_back(0x3366CC);
         t.InSettings([](SettingsDialog& d) { d.colourPanels[4]->click(); });
     }},
    {"SettingsArrowStyle",
     [](StoredChangesTest& t) {
         // The style file is put in place before the baseline, so the combo can list it. Only
         // choosing it is the step under test.
         std::filesystem::create_directories(t.StyleFolder());
         t.CopyFromSource("/styles/Vastag.KST", t.StyleFolder() + "Vastag.KST");
     },
     [](StoredChangesTest& t) {
         t.InSettings([](SettingsDialog& d) { ChooseFromList(*d.styleCombo, "Vastag"); });
     }},
    {"SettingsSolutionView", NoPreparation,
     [](StoredChangesTest& t) { t.InSettings([](SettingsDialog& d) { d.colorsCheck->click(); }); }},
    {"PaletteBaseColour", NoPreparation,
     [](StoredChangesTest& t) {
         t.dialogs.Colors.push_back(0xCCFFFF);
         t.palette().baseColourButton->click();
     }},
};

const Action PrintActions[] = {
    {"PrintObjectDragged", [](StoredChangesTest& t) { t.PlaceItem(1); },
     [](StoredChangesTest& t) {
         // Dividing page position 800 by the preview's scale gives the pixel point of 800, inside
         // the item placed at 300 to 1300. With a scale of 4 this is pixel 200.
         const double s = t.print().scale;
         const QPoint inside(int(800 / s), int(800 / s));
         t.DragInPrintWindow(inside, inside + QPoint(30, 12));
         t.print().hide();
     }},
    {"PrintFontSizeAndTextByEnter", [](StoredChangesTest& t) { t.PlaceItem(TitleItem); },
     [](StoredChangesTest& t) {
         PrintWindow& w = t.print();
         w.fontSizeSpin->setValue(20);
         w.textEdit->setPlainText("Nyári rejtvény");
         // Return commits the text. The check after it requires that it adds no line break.
         QTest::keyClick(w.textEdit, Qt::Key_Return);
         EXPECT_EQ(t.rindo().PageItems[TitleItem - 1].Text, Cp("Nyári rejtvény")) << "Enter breaks no line";
         w.hide();
     }},
    {"PrintObjectRemoved", [](StoredChangesTest& t) { t.PlaceItem(TitleItem); },
     [](StoredChangesTest& t) {
         t.print().objectList->setFocus();
         // Delete in the object list removes the active item, which is the title placed in
         // preparation.
         QTest::keyClick(t.print().objectList, Qt::Key_Delete);
         t.print().hide();
     }},
    {"PrinterStyleLoaded", [](StoredChangesTest& t) { t.ShowPrintWindow(); },
     [](StoredChangesTest& t) {
         // The style is saved from a new 4 by 4 puzzle with its second item moved to page 2 at
         // left 500, so loading it changes the layout.
         TRindo layout;
         layout.NewPuzzle(4, 4);
         layout.PageItems[1].Page = 2;
         layout.PageItems[1].Left = 500;
         const std::string file = t.TempFile("layout.kvp");
         ASSERT_TRUE(SaveToFile(layout, file, ftPrinterStyle));
         t.dialogs.FileNames.push_back(file);
         t.print().loadStyleButton->click();
         t.print().hide();
     }},
};

const Action LexiconActions[] = {
    {"WeightTyped", [](StoredChangesTest& t) { t.ShowLexicons(3); },
     [](StoredChangesTest& t) {
         // Editing the weights grid changes nothing until accept().
         t.weights().item(0, 2)->setText("40");
         t.lexicons().accept();
     }},
    {"WeightPresetLoaded",
     [](StoredChangesTest& t) {
         t.CopyFromSource("/presets/4.kvb", t.StyleFolder() + "4.kvb");
         t.ShowLexicons(3);
     },
     [](StoredChangesTest& t) {
         // The preset file was copied before the baseline, so only pressing the button and
         // accepting is the step under test.
         t.lexicons().presetButtons[3]->click();
         t.lexicons().accept();
     }},
};

const Action GridActions[] = {
    {"SquareTyped", NoPreparation,
     [](StoredChangesTest& t) {
         t.PutCursor(2, 2);
         t.Type("z");
     }},
    {"ClueEditor", [](StoredChangesTest& t) { t.PutCursor(1, 0); },
     [](StoredChangesTest& t) {
         ClueEditorDialog& editor = *t.editor->clueEditor;
         StoredChangesTest::WhileOpen(editor, [&] { t.palette().clueEditorButton->click(); }, [&] {
             editor.textMemo->moveCursor(QTextCursor::End);
             // The key code is 0 and only the text is set, so the memo receives just the character
             // "x".
             QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "x");
             QApplication::sendEvent(editor.textMemo, &key);
             editor.okButton->click();
         });
     }},
    {"DefinitionsList", NoPreparation,
     [](StoredChangesTest& t) {
         DefinitionsDialog& list = *t.editor->definitionsDialog;
         StoredChangesTest::WhileOpen(list, [&] { t.palette().definitionsButton->click(); }, [&] {
             // setData returns true only if the model took the new text.
             EXPECT_TRUE(list.model->setData(list.model->index(1, 1), "Fogoly", Qt::EditRole));
             list.okButton->click();
         });
     }},
    {"AutomaticFill",
     [](StoredChangesTest& t) {
         // A 3 by 3 grid with a black centre replaces the base grid before the baseline, so the
         // fill has open slots to fill.
         t.Grid({"...", ".#.", "..."});
         t.PutCursor(1, 0);
     },
     [](StoredChangesTest& t) {
         FillDialog& fill = *t.editor->fillDialog;
         StoredChangesTest::WhileOpen(fill, [&] { t.palette().autoFillButton->click(); }, [&] {
             // The button is found by its object name.
             fill.findChild<QPushButton*>("BAuto")->click();
             EXPECT_TRUE(StoredChangesTest::WaitFor([&fill] { return !fill.isVisible(); })); // the run closes it
         });
     }},
};

std::string ActionName(const ::testing::TestParamInfo<Action>& info) { return info.param.name; }

// Each suite runs the same test once per action. ActionName turns each action's name into the test
// name.
INSTANTIATE_TEST_SUITE_P(Settings, StoringAction, ::testing::ValuesIn(SettingsActions), ActionName);
INSTANTIATE_TEST_SUITE_P(GridOperations, StoringAction, ::testing::ValuesIn(GridOperations()), ActionName);
INSTANTIATE_TEST_SUITE_P(Print, StoringAction, ::testing::ValuesIn(PrintActions), ActionName);
INSTANTIATE_TEST_SUITE_P(Lexicons, StoringAction, ::testing::ValuesIn(LexiconActions), ActionName);
INSTANTIATE_TEST_SUITE_P(Grid, StoringAction, ::testing::ValuesIn(GridActions), ActionName);

// ---- actions that store nothing ----

class HarmlessAction : public StoredChangesTest, public ::testing::WithParamInterface<Action> {};

// A typed and undone letter leaves one redo step before the baseline. A harmless action must keep
// both counters unchanged and the puzzle clean.
TEST_P(HarmlessAction, LeavesNoStepAndNothingUnsaved)
{
    BaseGrid();
    PutCursor(2, 2);
    Type("z");
    palette().undoButton->click(); // a step to redo, which must stay
    GetParam().prepare(*this);
    // The result is discarded; the call saves, which marks the puzzle clean.
    Stored();
    const int32_t steps = rindo().UndoCount, redoable = rindo().RedoCount;
    GetParam().act(*this);
    EXPECT_FALSE(rindo().Modified());
    EXPECT_EQ(rindo().UndoCount, steps);
    EXPECT_EQ(rindo().RedoCount, redoable);
}

const Action HarmlessActions[] = {
    {"SettingsShownAndClosed",
     [](StoredChangesTest& t) {
         // The style file is there so the settings window can list it. Showing and closing the
         // window must not pick it.
         std::filesystem::create_directories(t.StyleFolder());
         t.CopyFromSource("/styles/Vastag.KST", t.StyleFolder() + "Vastag.KST");
     },
     [](StoredChangesTest& t) { t.InSettings([](SettingsDialog&) {}); }},
    {"PrintWindowShownAndClosed", NoPreparation,
     [](StoredChangesTest& t) {
         t.ShowPrintWindow();
         t.print().hide();
     }},
    {"PrinterStyleSaved", NoPreparation,
     [](StoredChangesTest& t) {
         t.ShowPrintWindow();
         // Saving the printer style writes a file but must not touch the puzzle.
         t.dialogs.FileNames.push_back(t.TempFile("saved.kvp"));
         t.print().saveStyleButton->click();
         t.print().hide();
         EXPECT_TRUE(std::filesystem::exists(t.TempFile("saved.kvp")));
     }},
    {"LexiconsShownOnEveryPageAndClosed", NoPreparation,
     [](StoredChangesTest& t) {
         // Shows each of the four pages in turn before closing.
         for (int page = 0; page < 4; ++page)
             t.ShowLexicons(page);
         t.lexicons().accept();
     }},
    {"HeadwordSearch", NoPreparation,
     [](StoredChangesTest& t) {
         t.ShowLexicons(1);
         // The pattern field is found by its object name.
         auto* pattern = t.lexicons().findChild<QLineEdit*>("TSCimszoEKSzo");
         pattern->setText("k??");
         QTest::keyClick(pattern, Qt::Key_Return);
         // The search must be finished before the window is closed.
         EXPECT_TRUE(StoredChangesTest::WaitFor([&t] { return !t.lexicons().busy(); }));
         t.lexicons().accept();
     }},
    {"ClueEditorOpenedAndClosed", [](StoredChangesTest& t) { t.PutCursor(1, 0); },
     [](StoredChangesTest& t) {
         ClueEditorDialog& editor = *t.editor->clueEditor;
         StoredChangesTest::WhileOpen(editor, [&] { t.palette().clueEditorButton->click(); },
                                      [&] { editor.okButton->click(); });
     }},
    {"DefinitionsOkWithoutChange", NoPreparation,
     [](StoredChangesTest& t) {
         DefinitionsDialog& list = *t.editor->definitionsDialog;
         StoredChangesTest::WhileOpen(list, [&] { t.palette().definitionsButton->click(); },
                                      [&] { list.okButton->click(); });
     }},
    {"FillWindowClosedWithoutARun", NoPreparation,
     [](StoredChangesTest& t) {
         FillDialog& fill = *t.editor->fillDialog;
         t.PutCursor(2, 1);
         StoredChangesTest::WhileOpen(fill, [&] { t.palette().autoFillButton->click(); },
                                      [&] { fill.findChild<QPushButton*>("BKilep")->click(); });
     }},
    {"StyleFileAndDocumentsExported", NoPreparation,
     [](StoredChangesTest& t) {
         ExportDialog& d = t.exports();
         d.show();
         // GIF is selected so that the file button writes the picture format named in the last
         // pair.
         d.gifRadio->setChecked(true);
         for (auto [name, button] : {std::pair{"look.kvs", d.styleButton}, {"text.txt", d.textButton},
                                     {"doc.rtf", d.rtfButton}, {"page.htm", d.htmlButton}, {"pic.gif", d.fileButton}}) {
             // Each name is queued just before its button, which takes it from the stub dialog.
             t.dialogs.FileNames.push_back(t.TempFile(name));
             button->click();
             EXPECT_TRUE(std::filesystem::exists(t.TempFile(name))) << name;
         }
         d.hide();
     }},
    {"ZoomAndViews", NoPreparation,
     [](StoredChangesTest& t) {
         // Zooming and switching views change only the display, so none of them may leave a step.
         t.palette().zoomInButton->click();
         t.palette().solutionViewButton->click();
         t.palette().zoomOutButton->click();
         t.palette().fullViewButton->click();
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, HarmlessAction, ::testing::ValuesIn(HarmlessActions), ActionName);

// A puzzle file chosen by mistake as a printer style changes nothing, even
// with the printer style's extension.
TEST_F(StoredChangesTest, APuzzleFileIsRefusedAsAPrinterStyle)
{
    // The puzzle is saved with the printer style's extension, so only the file's content can
    // reveal that it is not a style.
    BaseGrid();
    const std::string other = TempFile("other.kvp");
    {
        TRindo puzzle;
        puzzle.NewPuzzle(6, 6);
        puzzle.PageItems[0].Page = 3;
        ASSERT_TRUE(SaveToFile(puzzle, other, ftPuzzle));
    }
    PutCursor(0, 0);
    // The typed letter makes the puzzle modified before the load. This shows the refusal leaves
    // that state as it was, and the letter is expected in upper case.
    Type("q");
    ShowPrintWindow();
    const auto items = rindo().PageItems;
    const int32_t steps = rindo().UndoCount;
    dialogs.FileNames.push_back(other);
    print().loadStyleButton->click();
    print().hide();

    // One beep and one message, and the grid width, the letter, the page items, the undo count,
    // the modified flag and the empty file name all stay as before.
    EXPECT_EQ(dialogs.Beeps, 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0],
              ToCp1250(QCoreApplication::translate(
                  "PrintWindow", "This file is not a printer style. The page layout was left as it was.")));
    EXPECT_EQ(rindo().Width, 4);
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'Q');
    EXPECT_EQ(rindo().PageItems, items);
    EXPECT_EQ(rindo().UndoCount, steps);
    EXPECT_TRUE(rindo().Modified());
    EXPECT_TRUE(rindo().FileName.empty());
}

} // namespace
} // namespace rindo::test

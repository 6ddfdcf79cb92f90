// The settings dialog on a running editor: operations on the whole grid,
// line widths, colours, the arrow-style list with its safety copy and the
// names it refuses.
#include "EditorFixture.h"

#include "editor/settings/SettingsDialog.h"
#include "model/Edit.h"
#include "qt/QtText.h"
#include "BuildPaths.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace rindo::test {
namespace {

namespace fs = std::filesystem;

class SettingsDialogTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
        // The trailing slash is needed because file names are appended straight to this path.
        styles = TempFile("Style") + "/";
        fs::create_directories(styles);
        for (const char* name : {"Alap.KST", "Vastag.KST", "Vekony.KST"})
            fs::copy_file(buildpaths::SourceDir() + "/styles/" + name, styles + name);
        // The dialog works in this temporary folder of copies, so saving and deleting never touch
        // the shipped styles.
        dialog().styleFolder = styles;
        rindo().StyleName = "Alap";
    }
    void TearDown() override
    {
        dialog().hide();
        EditorTest::TearDown();
    }
    SettingsDialog& dialog() { return *editor->settingsDialog; }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        // Sorting makes the comparison independent of the order the directory is listed in.
        for (const auto& entry : fs::directory_iterator(styles))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string FileText(const std::string& name) const
    {
        // The file is read as raw bytes, so CR and LF and code-page bytes are compared exactly.
        std::ifstream in(styles + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    QImage GridPicture() { return grid().grab().toImage(); }

    std::string styles;
};

TEST_F(SettingsDialogTest, AGridOperationIsOneUndoStep)
{
    // Four letters given one by one, then all taken back by one button.
    for (int x = 0; x < 4; ++x)
        TEdit(rindo()).Change<TNBetu>(x, 0, [](TNBetu& s) { s.Given = 1; });
    const int steps = rindo().UndoCount;
    dialog().show();
    // The button named BBetuNL clears Given on all four squares in a single undo step.
    dialog().findChild<QPushButton*>("BBetuNL")->click();
    EXPECT_EQ(rindo().UndoCount, steps + 1);
    for (int x = 0; x < 4; ++x)
        EXPECT_FALSE(LetterAt(x, 0)->Given);
    // One undo brings all four back.
    palette().undoButton->click();
    EXPECT_EQ(rindo().UndoCount, steps);
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(LetterAt(x, 0)->Given);
}

TEST_F(SettingsDialogTest, LineWidthsAreStoredOnEnterAndShownAgain)
{
    dialog().show();
    // Each case gives the edit, the typed text, the field it sets, the value stored and the text
    // shown after reopening. For ESzaggatott, a typed 2 is stored as 5 yet shown as 2 again.
    const struct {
        const char* edit;
        const char* typed;
        int32_t TRindo::*field;
        int32_t stored;
        const char* shown;
    } cases[] = {
        {"ESzaggatott", "2", &TRindo::DashCount, 5, "2"},
        {"EVekonyVonal", "12", &TRindo::ThinLine, 12, "12"},
        {"EVastagVonal", "wide", &TRindo::ThickLine, 30, "30"}, // not a number: the old width stays
    };
    for (const auto& c : cases) {
        auto* edit = dialog().findChild<QLineEdit*>(c.edit);
        edit->setText(c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // The member pointer picks the model field each case checks.
        EXPECT_EQ(rindo().*c.field, c.stored) << c.edit;
    }
    // Hiding and showing again makes the edits reload their text from the model.
    dialog().hide();
    dialog().show();
    for (const auto& c : cases)
        EXPECT_EQ(dialog().findChild<QLineEdit*>(c.edit)->text(), c.shown) << c.edit;
}

TEST_F(SettingsDialogTest, ChoosingAStyleChangesTheGridAtOnce)
{
    PutCursor(2, 2);
    Type("/"); // a clue square, with the arrow it gets
    // The arrows give the style something to draw, so a change of style changes the grid's
    // picture.
    TEdit(rindo()).Change<TClueSquare>(2, 2, [](TClueSquare& c) { c.Arrows = arRight | arDown; });
    dialog().show();
    QComboBox* list = dialog().styleCombo;
    // On opening, the list shows the puzzle's own style as a safety copy named after StyleName.
    EXPECT_EQ(list->currentText(), "_safety_(Alap)");
    const QImage before = GridPicture();
    ChooseFromList(*list, "Vastag");
    EXPECT_EQ(rindo().StyleName, "Vastag");
    // Choosing a style copies the file's full text into the puzzle.
    EXPECT_EQ(rindo().ArrowStyle, FileText("Vastag.KST"));
    EXPECT_NE(GridPicture(), before);
    // The safety copy brings back the style the puzzle had.
    ChooseFromList(*list, "_safety_(Alap)");
    EXPECT_EQ(rindo().StyleName, "Alap");
    dialog().hide();
    // Hiding the dialog removes the safety copy's file, so only the three copied styles are left.
    EXPECT_EQ(Files(), (std::vector<std::string>{"Alap.KST", "Vastag.KST", "Vekony.KST"}));
}

TEST_F(SettingsDialogTest, ANewNameSavesTheStyleAndAPathIsRefused)
{
    dialog().show();
    QComboBox* list = dialog().styleCombo;
    ChooseFromList(*list, "Vekony");
    const std::string thin = rindo().ArrowStyle;
    // A name with no file turns the edit button into a save-as-new button and disables delete.
    list->setEditText("Sajat");
    EXPECT_EQ(dialog().styleEditButton->text(), FromCp1250(LanguageText(Text::SaveAsNewStyle)));
    EXPECT_FALSE(dialog().styleDeleteButton->isEnabled());
    dialog().styleEditButton->click();
    // The new file holds the style now in force, the text of Vekony.
    EXPECT_EQ(FileText("Sajat.KST"), thin);
    EXPECT_EQ(list->currentText(), "Sajat");
    EXPECT_EQ(dialog().styleEditButton->text(), FromCp1250(LanguageText(Text::EditStyle)));

    // Each name that is a path, or is empty, is refused with its own message: four messages, and
    // no file outside the folder or in a subfolder.
    for (const char* hostile : {"../kint", "..", "a/b", ""}) {
        list->setEditText(hostile);
        dialog().styleEditButton->click();
    }
    EXPECT_EQ(dialogs.Messages.size(), 4u);
    EXPECT_FALSE(fs::exists(styles + "../kint.KST"));
    EXPECT_FALSE(fs::exists(styles + "a"));
}

// Typing "Vastag2" passes through "Vastag": the puzzle keeps its own style,
// and the new name saves that style, not the one spelled on the way.
TEST_F(SettingsDialogTest, TypingANameChoosesNoStyleOnTheWay)
{
    dialog().show();
    const std::string own = rindo().ArrowStyle;
    const int steps = rindo().UndoCount;
    QComboBox* list = dialog().styleCombo;
    list->lineEdit()->clear();
    // keyClicks types one character at a time, so the text is "Vastag" on the way, the name of an
    // existing style.
    QTest::keyClicks(list->lineEdit(), "Vastag2");
    EXPECT_EQ(rindo().StyleName, "Alap");
    EXPECT_EQ(rindo().ArrowStyle, own);
    // Typing records no undo step.
    EXPECT_EQ(rindo().UndoCount, steps);
    EXPECT_EQ(dialog().styleEditButton->text(), FromCp1250(LanguageText(Text::SaveAsNewStyle)));
    dialog().styleEditButton->click();
    EXPECT_EQ(FileText("Vastag2.KST"), own);
}

TEST_F(SettingsDialogTest, DeletingAStyleAsksAndKeepsTheSafetyCopy)
{
    dialog().show();
    ChooseFromList(*dialog().styleCombo, "Vekony");
    // The first answer, No, keeps the file; the second, Yes, lets the delete go ahead.
    dialogs.Answers = {TAnswer::No, TAnswer::Yes};
    dialog().styleDeleteButton->click();
    EXPECT_TRUE(fs::exists(styles + "Vekony.KST"));
    dialog().styleDeleteButton->click();
    EXPECT_FALSE(fs::exists(styles + "Vekony.KST"));
    // The list comes back on the safety copy of the style now in force.
    EXPECT_EQ(dialog().styleCombo->currentText(), "_safety_(Vekony)");
    EXPECT_EQ(rindo().StyleName, "Vekony");
}

TEST_F(SettingsDialogTest, AColourTakesEffectAndItsPanelShowsIt)
{
    dialog().show();
    // The queued colour answers the colour dialog that the panel click opens.
    dialogs.Colors = {RGBColor(200, 0, 0)};
    QToolButton* arrow = dialog().findChild<QToolButton*>("PNyilSzin");
    arrow->click();
    EXPECT_EQ(rindo().ArrowColor, RGBColor(200, 0, 0));
    EXPECT_EQ(arrow->property("color").toInt(), RGBColor(200, 0, 0));
}

TEST_F(SettingsDialogTest, TitleFilesLoadAndSaveTheTitleAndIntroduction)
{
    dialog().show();
    const std::string good = TempFile("title.txt");
    // A title file in code-page bytes with CRLF lines: the first line is the title and goes to
    // PageItems[8], the second is the introduction and goes to PageItems[9].
    std::ofstream(good, std::ios::binary) << Cp("Őszi rejtvény\r\nKezdőknek\r\n");
    const std::string short_ = TempFile("short.txt");
    std::ofstream(short_, std::ios::binary) << "only one line";
    // The second file has only one line and the third does not exist; both loads must fail.
    dialogs.FileNames = {good, short_, TempFile("missing.txt")};
    dialog().loadTitleButton->click();
    EXPECT_EQ(rindo().PageItems[8].Text, Cp("Őszi rejtvény"));
    EXPECT_EQ(rindo().PageItems[9].Text, Cp("Kezdőknek"));
    EXPECT_EQ(dialog().titleEdit->text(), QStringLiteral("Őszi rejtvény"));
    for (int failed = 0; failed < 2; ++failed)
        dialog().loadTitleButton->click();
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>(2, LanguageText(Text::TitleNotLoaded)));
    // The failed loads leave the loaded introduction in place.
    EXPECT_EQ(rindo().PageItems[9].Text, Cp("Kezdőknek"));

    const std::string saved = TempFile("saved.txt");
    dialogs.FileNames = {saved};
    dialog().saveTitleButton->click();
    // The styles folder lies inside the temporary folder, so "../saved.txt" reaches the saved
    // file, written in code-page bytes with CRLF after each line.
    EXPECT_EQ(FileText("../saved.txt"), Cp("Őszi rejtvény\r\nKezdőknek\r\n"));
}

} // namespace
} // namespace rindo::test

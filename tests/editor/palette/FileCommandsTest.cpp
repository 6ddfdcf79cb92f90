// The file commands of the palette and the keyboard, the new-puzzle dialog and
// the question on closing.
#include "EditorFixture.h"

#include "base/LanguageTexts.h"
#include "editor/newpuzzle/NewPuzzleDialog.h"
#include "files/PuzzleFile.h"
#include "qt/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace rindo::test {
namespace {

class FileCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }
    // A 12 × 8 puzzle with a black square at (3, 2), saved outside the editor.
    std::string SavedPuzzle()
    {
        // A separate model keeps the editor's own puzzle unnamed and unmodified, and SaveToFile
        // writes the file without any dialog.
        TRindo other;
        other.NewPuzzle(12, 8);
        other.SetKindSymmetric(3, 2, ckBlack);
        const std::string name = TempFile("other.kvw");
        // EXPECT_TRUE only records a failure here, so the name is returned even if the write
        // failed.
        EXPECT_TRUE(SaveToFile(other, name, ftPuzzle));
        return name;
    }
};

TEST_F(FileCommandsTest, SaveAsAsksForANameAndSaveUsesIt)
{
    Type("ab");
    const std::string name = TempFile("puzzle.kvw");
    dialogs.FileNames.push_back(name);
    // Ctrl+S on a puzzle with no name opens the save-as dialog, which takes the queued name.
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(dialogs.FileDialogs.back().DefaultExtension, "kvw");
    // The save filter lists the native .kvw first, then the two exchange formats. It offers no
    // style files.
    EXPECT_EQ(dialogs.FileDialogs.back().Filter,
              LanguageText(Text::PuzzleFilter) + "|*.kvw|ipuz crossword|*.ipuz|Across Lite puzzle|*.puz");
    EXPECT_FALSE(rindo().Modified());
    EXPECT_EQ(rindo().FileName, name);
    EXPECT_TRUE(palette().saveButton->isEnabled());
    // The title joins the program name to the full path of the saved file.
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Pelko\u00B4s Rindo - ") + QString::fromStdString(name));

    // With a name, F2 saves without asking.
    Type("c");
    // Removing the file first shows that F2 really wrote it again and did not leave the old copy.
    std::filesystem::remove(name);
    Key(Qt::Key_F2);
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_FALSE(rindo().Modified());
}

TEST_F(FileCommandsTest, ANameWithAnotherExtensionIsRefused)
{
    Type("a");
    // The .txt extension matches no entry of the save filter.
    const std::string name = TempFile("puzzle.txt");
    dialogs.FileNames.push_back(name);
    palette().saveAsButton->click();
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(dialogs.Beeps, 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0], LanguageText(Text::WrongExtension));
    // The refused name is not kept, so the next save asks for a name again.
    EXPECT_TRUE(rindo().FileName.empty());
    EXPECT_TRUE(rindo().Modified());
}

TEST_F(FileCommandsTest, AFailedSaveForgetsTheFileName)
{
    Type("a");
    // A folder that does not exist makes the write fail.
    dialogs.FileNames.push_back(TempFile("missing-folder/puzzle.kvw"));
    palette().saveAsButton->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0], LanguageText(Text::FileNotSaved));
    // Clearing the name means the next save asks again and does not retry the bad path.
    EXPECT_TRUE(rindo().FileName.empty());
    EXPECT_TRUE(rindo().Modified());
}

TEST_F(FileCommandsTest, LoadingOpensThePuzzleAndLaysOutTheWindowForIt)
{
    const std::string name = SavedPuzzle();
    dialogs.FileNames.push_back(name);
    Key(Qt::Key_O, Qt::ControlModifier);
    // The open filter adds the .kvs style files, first in a combined entry with puzzles and then
    // on their own.
    EXPECT_EQ(dialogs.FileDialogs.back().Filter, LanguageText(Text::PuzzleAndStyleFilter) + "|*.kvw;*.kvs|" +
                                                     LanguageText(Text::PuzzleFilter) + "|*.kvw|" +
                                                     LanguageText(Text::StyleFilter) +
                                                     "|*.kvs|ipuz crossword|*.ipuz|Across Lite puzzle|*.puz");
    ASSERT_EQ(rindo().Width, 12);
    EXPECT_EQ(KindAt(3, 2), ckBlack);
    // The grid view is laid out for the loaded 12 × 8 puzzle: squares plus the closing line in
    // each direction.
    EXPECT_EQ(grid().width(), 12 * CellSize() + 1);
    EXPECT_EQ(grid().height(), 8 * CellSize() + 1);
    EXPECT_EQ(palette().blackCountLabel->text(), "1");
    EXPECT_TRUE(grid().cursorShown());

    // A file that is no puzzle: a message and a new empty 10 × 10 puzzle.
    const std::string broken = TempFile("broken.kvw");
    std::ofstream(broken) << "not a puzzle";
    dialogs.FileNames.push_back(broken);
    // F3 is a second open command and takes the next queued name.
    Key(Qt::Key_F3);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0], LanguageText(Text::FileNotLoaded));
    EXPECT_EQ(rindo().Width, 10);
    EXPECT_EQ(rindo().Height, 10);
    EXPECT_EQ(grid().width(), 10 * CellSize() + 1);
}

TEST_F(FileCommandsTest, LoadingAModifiedPuzzleAsksFirst)
{
    const std::string name = SavedPuzzle();
    Type("x");
    // Yes, then the save is cancelled: the old puzzle stays.
    dialogs.Answers = {TAnswer::Yes};
    dialogs.FileNames.push_back(std::nullopt);
    palette().loadButton->click();
    EXPECT_EQ(dialogs.Questions.back(), LanguageText(Text::SaveBeforeOpening));
    EXPECT_EQ(rindo().Width, 10);
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'X');
    // Cancel: nothing happens.
    dialogs.Answers = {TAnswer::Cancel};
    // Cancel opens no file dialog, so no name needs to be queued.
    palette().loadButton->click();
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'X');
    // No: loaded without saving.
    dialogs.Answers = {TAnswer::No};
    // After No, the queued name goes to the open dialog, not to a save.
    dialogs.FileNames.push_back(name);
    palette().loadButton->click();
    EXPECT_EQ(rindo().Width, 12);
}

TEST_F(FileCommandsTest, ClosingAModifiedPuzzleAsksWhetherToSave)
{
    // The spy counts how often the window's closed signal fires.
    QSignalSpy closed(&main(), &MainWindow::closed);
    main().close(); // not modified: closes without a question
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(dialogs.Questions.empty());
    // Closing hid the window, so it is shown again for the next part.
    main().show();

    Type("a");
    struct Case {
        TAnswer Answer;
        std::optional<std::string> SaveName;
        bool Closes;
    };
    // Each case pairs the answer with the name the save dialog returns. Yes with nullopt cancels
    // that dialog, so the window stays open.
    const Case cases[] = {
        {TAnswer::Cancel, std::nullopt, false},
        {TAnswer::Yes, std::nullopt, false}, // the save dialog cancelled
        {TAnswer::No, std::nullopt, true},
        {TAnswer::Yes, TempFile("closing.kvw"), true},
    };
    for (const Case& c : cases) {
        closed.clear();
        // Typing again keeps the puzzle modified in every round, so every close asks.
        Type("a");
        dialogs.Answers.push_back(c.Answer);
        // Only Yes opens a save dialog. A name queued for any other answer would be left over for
        // a later dialog.
        if (c.Answer == TAnswer::Yes)
            dialogs.FileNames.push_back(c.SaveName);
        main().close();
        EXPECT_EQ(dialogs.Questions.back(), LanguageText(Text::SaveBeforeClosing));
        EXPECT_EQ(closed.count(), c.Closes ? 1 : 0);
        EXPECT_EQ(main().isVisible(), !c.Closes);
        main().show();
        // Clearing the name makes the next Yes ask for a file again and not save to closing.kvw
        // without asking.
        rindo().FileName.clear();
    }
    // Only the last case saves, so this file comes from it.
    EXPECT_TRUE(std::filesystem::exists(TempFile("closing.kvw")));
}

TEST_F(FileCommandsTest, TheNewPuzzleDialogNormalisesItsSizes)
{
    NewPuzzleDialog& dialog = *editor->newPuzzleDialog;
    struct Case {
        const char* Width;
        const char* Height;
        int ExpectedWidth, ExpectedHeight;
    };
    // Width 3 rises to 4 and 99 falls to 50. A height typed as "ab" ends as 4, and 15 × 7 is kept
    // as typed.
    const Case cases[] = {{"3", "12", 4, 12}, {"99", "ab", 50, 4}, {"15", "7", 15, 7}};
    for (const Case& c : cases) {
        for (auto [field, text] :
             {std::pair{dialog.widthSpinBox, c.Width}, std::pair{dialog.heightSpinBox, c.Height}}) {
            // selectAll makes the typed text replace the value left by the previous case.
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        // Return in the height field accepts the dialog and makes the new puzzle.
        QTest::keyClick(dialog.heightSpinBox, Qt::Key_Return);
        EXPECT_EQ(rindo().Width, c.ExpectedWidth) << c.Width;
        EXPECT_EQ(rindo().Height, c.ExpectedHeight) << c.Height;
    }
    // At most two characters.
    dialog.widthSpinBox->selectAll();
    QTest::keyClicks(dialog.widthSpinBox, "123");
    EXPECT_EQ(dialog.widthSpinBox->text(), "12");
}

TEST_F(FileCommandsTest, NewPuzzleKeepsZoomSymmetryAndViewAndEscapeKeepsThePuzzle)
{
    // Zoom, half-turn symmetry and puzzle view are set before the new puzzle, to check that they
    // survive it.
    palette().zoomInButton->click();
    palette().halfTurnButton->click();
    palette().puzzleViewButton->click();
    Type("q");
    // The typed "q" makes the puzzle modified, so Ctrl+N first asks about saving; No skips the
    // save.
    dialogs.Answers = {TAnswer::No};
    // The dialog is modal: fill it in once it is open.
    QTimer::singleShot(0, [this] {
        NewPuzzleDialog& dialog = *editor->newPuzzleDialog;
        dialog.widthSpinBox->setNumber(6);
        dialog.heightSpinBox->setNumber(5);
        dialog.okButton->click();
    });
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Questions.back(), LanguageText(Text::SaveBeforeNew));
    EXPECT_EQ(rindo().Width, 6);
    EXPECT_EQ(rindo().Height, 5);
    // Level 3 is one step above the starting level 2 that PaletteTest checks.
    EXPECT_EQ(editor->state.zoomLevel, 3);
    // Half-turn symmetry is stored as 2; quarter-turn, in PaletteTest, is 1.
    EXPECT_EQ(rindo().Symmetry, 2);
    EXPECT_EQ(rindo().View, PuzzleView);
    EXPECT_EQ(grid().width(), 6 * CellSize() + 1);

    Type("w");
    // Escape closes the dialog without making a new puzzle.
    QTimer::singleShot(0, [this] { QTest::keyClick(editor->newPuzzleDialog.get(), Qt::Key_Escape); });
    dialogs.Answers = {TAnswer::No};
    palette().newButton->click();
    // The 6 × 5 puzzle stays, holding the "w" typed before the dialog opened.
    EXPECT_EQ(rindo().Width, 6);
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'W');
}

} // namespace
} // namespace rindo::test

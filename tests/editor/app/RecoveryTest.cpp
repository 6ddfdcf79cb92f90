// The recovery copy of the open puzzle: written after changes, gone once the
// puzzle is saved or back at its saved state or the program ends cleanly; and
// the copies of ended runs offered on start and opened, kept or deleted as
// chosen.
#include "EditorFixture.h"

#include "editor/app/RecoveryDialog.h"
#include "editor/app/RecoveryKeeper.h"
#include "editor/app/RecoveryOffer.h"
#include "files/PuzzleFile.h"
#include "files/RecoveryCopies.h"
#include "model/PuzzleCopy.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

namespace rindo::test {
namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;

// Each test starts on a blank puzzle and makes its own keeper over one recovery folder in the
// test's temporary files.
class RecoveryTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }

    // The trailing separator lets each path be built by appending an id and an extension.
    std::string Folder() const { return TempFile("recovery") + "/"; }
    std::unique_ptr<RecoveryKeeper> Keeper()
    {
        // Each call makes a new keeper for the editor's puzzle over the same folder. The short
        // timings keep the writes within the tests' waits.
        return std::make_unique<RecoveryKeeper>(rindo(), Folder(), RecoveryKeeper::TTiming{50ms, 1000ms, 10ms});
    }
    // Waits for the keeper's next write; true when it was written.
    static bool NextWrite(RecoveryKeeper& keeper)
    {
        // The spy must exist before the write happens. It waits up to 5 seconds and reads the
        // signal's first argument. On a timeout the result is false.
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        return written.wait(5000) && written.first().first().toBool();
    }
    // The letter of square (0, 0) in the keeper's copy on disk.
    char CopiedLetter(const RecoveryKeeper& keeper) const
    {
        TPuzzleCopy copy;
        EXPECT_TRUE(ReadPuzzleCopy(copy.Puzzle(), Folder() + keeper.id() + ".kvw", ""));
        const TNBetu* square = copy.Puzzle().Letter(0, 0);
        // The test reports '\0' when the copy has no square at (0, 0).
        return square ? square->Letter : '\0';
    }
    // Presence is judged by the record file (.txt), not by the puzzle copy (.kvw).
    bool OnDisk(const std::string& id) const { return fs::exists(Folder() + id + ".txt"); }
    bool ClaimOf(const std::string& id) const
    {
        // A copy counts as claimed when ClaimLeftCopies lists its id among the copies left in the
        // folder.
        for (const TLeftCopy& copy : ClaimLeftCopies(Folder()).Copies)
            if (copy.Id == id)
                return true;
        return false;
    }

    std::vector<std::string> openedElsewhere;

    // A copy of a puzzle with letter on its first square, written at that
    // time by a run that ended.
    std::string LeftCopy(char letter, const std::string& path, const std::string& written)
    {
        // The left copy's puzzle is 7 by 6 and titled after its letter, so the tests can check
        // that the size, the first square and the title all come back when it opens.
        TRindo puzzle;
        puzzle.NewPuzzle(7, 6);
        puzzle.Letter(0, 0)->Letter = letter;
        puzzle.PageItems[TitleItem - 1].Text = std::string("Title ") + letter;
        puzzle.FileName = path;
        TRecoveryRun run(Folder());
        EXPECT_TRUE(run.Write(TPuzzleCopy(puzzle)));
        // The record holds the puzzle's path, the time it was written and a program version. The
        // returned id names both files.
        std::ofstream(Folder() + run.Id() + ".txt", std::ios::binary) << RecordText({path, written, "3.0.0"});
        return run.Id();
    }
    // Offers the copies and, once the dialog shows, lets answer act on it.
    void Offer(RecoveryKeeper& keeper, const std::function<void(RecoveryDialog&)>& answer)
    {
        // The dialog is modal, so the zero timer fires inside OfferRecoveryCopies once its event
        // loop runs. It finds the visible RecoveryDialog among the top-level widgets and hands it
        // to answer. If no dialog ever shows, shown stays false and the test fails.
        bool shown = false;
        QTimer timer; // gone with this call, so it never fires into a later test
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<RecoveryDialog*>(window); dialog && dialog->isVisible()) {
                    shown = true;
                    answer(*dialog);
                }
        });
        timer.start(0);
        // Copies chosen for opening beyond the first go to this callback. The callback checks that
        // each one is still claimed and records its id.
        OfferRecoveryCopies(*editor, keeper, Folder(), [this](const std::string& id) {
            EXPECT_TRUE(ClaimOf(id)) << "still claimed when another editor is to open it";
            openedElsewhere.push_back(id);
        });
        EXPECT_TRUE(shown) << "no offer";
    }
};

TEST_F(RecoveryTest, AChangeIsCopiedAndTheCopyGoesWhenThePuzzleIsSaved)
{
    const auto keeper = Keeper();
    Type("Q");
    ASSERT_TRUE(NextWrite(*keeper));
    EXPECT_EQ(CopiedLetter(*keeper), 'Q');

    // Typing Q moved the cursor on, so Left brings it back to square (0, 0), and Z replaces Q
    // there.
    Key(Qt::Key_Left);
    Type("Z");
    ASSERT_TRUE(NextWrite(*keeper));
    EXPECT_EQ(CopiedLetter(*keeper), 'Z') << "the copy follows the puzzle";

    // With a file name set, the save command writes without asking for one. The keeper removes its
    // copy after the save, so the test waits for the record to vanish.
    rindo().FileName = TempFile("saved.kvw");
    palette().saveCommand();
    ASSERT_FALSE(rindo().Modified());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !OnDisk(keeper->id()); }, 5000));
    EXPECT_FALSE(fs::exists(Folder() + keeper->id() + ".kvw"));
}

TEST_F(RecoveryTest, UndoingBackToTheSavedStateRemovesTheCopyAndAnExitRemovesIt)
{
    auto keeper = Keeper();
    Type("Q");
    ASSERT_TRUE(NextWrite(*keeper));
    // The single undo returns the puzzle to its saved state, and that also removes the copy.
    palette().undo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !OnDisk(keeper->id()); }, 5000)) << "the changes were undone";

    Type("W");
    ASSERT_TRUE(NextWrite(*keeper));
    const std::string id = keeper->id();
    // Destroying the keeper stands for the program ending cleanly: the record goes and nothing is
    // left for a later run to claim.
    keeper.reset(); // the clean exit
    EXPECT_FALSE(OnDisk(id));
    EXPECT_TRUE(ClaimLeftCopies(Folder()).Copies.empty());
}

TEST_F(RecoveryTest, NoCopyWhileNothingChangedOrTheFillOwnsThePuzzle)
{
    const auto keeper = Keeper();
    // 200 ms with no change must produce no copy.
    QTest::qWait(200);
    EXPECT_FALSE(OnDisk(keeper->id())) << "a clean puzzle has no copy";

    Type("Q");
    // While DrawEnabled is 0 the change is not copied. Turning it back on must let the pending
    // change be written.
    rindo().DrawEnabled = 0; // as while the fill's worker writes the grid
    QTest::qWait(200);
    EXPECT_FALSE(OnDisk(keeper->id()));
    rindo().DrawEnabled = 1;
    ASSERT_TRUE(NextWrite(*keeper));
}

TEST_F(RecoveryTest, TheOfferedCopyOpensUnsavedUnderItsOwnNameAndMakesWayForThisRunsCopy)
{
    // The two copies differ only in their written times. The table lists the newer one first, and
    // by default the first copy is to open and the rest are kept.
    const std::string older = LeftCopy('A', "/puzzles/older.kvw", "2020-01-01T00:00:00Z");
    const std::string newer = LeftCopy('B', "/puzzles/newer.kvw", "2026-01-01T00:00:00Z");
    const auto keeper = Keeper();
    Offer(*keeper, [](RecoveryDialog& dialog) {
        ASSERT_EQ(dialog.copiesTable->rowCount(), 2);
        EXPECT_TRUE(dialog.copiesTable->item(0, 1)->text().endsWith("newer.kvw"));
        EXPECT_EQ(dialog.choices(), (std::vector{TRecoveryChoice::Open, TRecoveryChoice::Keep}));
        EXPECT_FALSE(dialog.damagedLabel->isVisibleTo(&dialog));
        dialog.accept();
    });
    // Width 7 and letter B show that the newer copy is the one now in the editor.
    EXPECT_EQ(rindo().Width, 7);
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'B');
    EXPECT_EQ(rindo().PageItems[TitleItem - 1].Text, "Title B");
    EXPECT_EQ(rindo().FileName, "/puzzles/newer.kvw");
    // The opened copy counts as unsaved, which the window title shows with (*).
    EXPECT_TRUE(rindo().Modified());
    EXPECT_TRUE(main().windowTitle().contains("(*)")) << main().windowTitle().toStdString();
    EXPECT_TRUE(openedElsewhere.empty());

    ASSERT_TRUE(NextWrite(*keeper)) << "written at once: it is the only copy there is";
    EXPECT_EQ(CopiedLetter(*keeper), 'B');
    EXPECT_FALSE(OnDisk(newer)) << "the opened copy gives way to this run's";
    EXPECT_TRUE(OnDisk(older)) << "kept for later";
}

// Copies listed newest first: a, then b (no path), then c. Choice index 2 sets Delete and index 0
// sets Open, as the choices() check confirms.
TEST_F(RecoveryTest, EachCopyIsOpenedKeptOrDeletedAsChosen)
{
    LeftCopy('A', "/puzzles/a.kvw", "2026-01-03T00:00:00Z");
    const std::string b = LeftCopy('B', "", "2026-01-02T00:00:00Z");
    const std::string c = LeftCopy('C', "/puzzles/c.kvw", "2026-01-01T00:00:00Z");
    const auto keeper = Keeper();
    Offer(*keeper, [](RecoveryDialog& dialog) {
        ASSERT_EQ(dialog.choiceBoxes.size(), 3u);
        dialog.choiceBoxes[1]->setCurrentIndex(2);
        dialog.choiceBoxes[2]->setCurrentIndex(0);
        EXPECT_EQ(dialog.choices(),
                  (std::vector{TRecoveryChoice::Open, TRecoveryChoice::Delete, TRecoveryChoice::Open}));
        dialog.accept();
    });
    // Only the first copy chosen to open loads into this editor. Later ones go to the callback.
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'A') << "the first one chosen opens here";
    EXPECT_EQ(openedElsewhere, std::vector<std::string>{c}) << "the next in an editor of its own";
    EXPECT_FALSE(OnDisk(b));

    // A fresh copy is offered through the same keeper, and cancelling must leave it on disk and
    // the puzzle untouched.
    const std::string kept = LeftCopy('D', "/puzzles/d.kvw", "2026-01-04T00:00:00Z");
    Offer(*keeper, [](RecoveryDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(OnDisk(kept)) << "cancelling keeps every copy";
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'A');
}

TEST_F(RecoveryTest, ACopyNamedOnTheCommandLineOpensWithoutAsking)
{
    const std::string id = LeftCopy('E', "/puzzles/e.kvw", "2026-01-01T00:00:00Z");
    const auto keeper = Keeper();
    // Naming a copy opens it directly, with no dialog and no message.
    OpenRecoveryCopy(*editor, *keeper, Folder(), id);
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'E');
    EXPECT_TRUE(rindo().Modified());
    EXPECT_TRUE(dialogs.UnicodeTexts.empty());

    // A second call on the same id finds the copy already claimed by this run, and one message
    // naming the id appears.
    OpenRecoveryCopy(*editor, *keeper, Folder(), id); // claimed by this run now
    ASSERT_EQ(dialogs.UnicodeTexts.size(), 1u);
    EXPECT_TRUE(dialogs.UnicodeTexts[0].contains(QString::fromStdString(id)));
}

TEST_F(RecoveryTest, ADamagedCopyIsNamedAndNotOffered)
{
    const std::string damaged = LeftCopy('A', "/puzzles/a.kvw", "2026-01-01T00:00:00Z");
    // Cutting the puzzle copy to 40 bytes damages it. It must then be left out of the table, named
    // in the damaged label, and kept on disk, with the editor's puzzle unchanged.
    fs::resize_file(Folder() + damaged + ".kvw", 40);
    const auto keeper = Keeper();
    Offer(*keeper, [&](RecoveryDialog& dialog) {
        EXPECT_EQ(dialog.copiesTable->rowCount(), 0);
        EXPECT_TRUE(dialog.damagedLabel->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.damagedLabel->text().contains(QString::fromStdString(damaged)));
        dialog.accept();
    });
    EXPECT_FALSE(rindo().Modified());
    EXPECT_TRUE(OnDisk(damaged));
}

} // namespace
} // namespace rindo::test

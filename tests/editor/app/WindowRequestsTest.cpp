// What one window asks of another it does not know: each window's signal
// reaches, through the editor, the window that acts on it.
#include "EditorFixture.h"

#include "editor/export/ExportDialog.h"
#include "editor/fill/FillDialog.h"
#include "editor/settings/SettingsDialog.h"
#include "editor/wordsearch/WordSearchWindow.h"
#include "model/Rindo.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace rindo::test {
namespace {

using WindowRequestsTest = EditorTest;

// The cases share one editor, started once, and run in order, so each sees what the earlier ones
// left: the 5 by 4 puzzle made first is the grid whose cursor the next two cases hide and check.
TEST_F(WindowRequestsTest, EachRequestReachesTheWindowThatActs)
{
    StartWith({});
    struct TCase {
        const char* request;
        std::function<void()> prepare; // a state the request must change
        std::function<void()> send;
        std::function<bool()> done; // may become true only once events are processed
    };
    const TCase cases[] = {
        {"new puzzle created: the main window fits it",
         [] {},
         [this] { NewPuzzle(5, 4); },
         [this] { return grid().size() == QSize(5 * CellSize() + 1, 4 * CellSize() + 1); }},
        {"export drew the puzzle: the grid is shown again with its cursor",
         [this] { grid().hideCursor(); },
         [this] { emit editor->exportDialog->puzzleDrawn(); },
         [this] { return grid().cursorShown(); }},
        {"fill result written: the grid is drawn again with its cursor",
         [this] { grid().hideCursor(); },
         [this] { emit editor->fillDialog->resultWritten(); },
         [this] { return grid().cursorShown(); }},
        {"fill closed after a run: the word search forgets its pattern",
         [this] { editor->wordSearch->patternEdit->setText("A?"); },
         [this] { emit editor->fillDialog->closedAfterRun(); },
         [this] { return editor->wordSearch->patternEdit->text().isEmpty(); }},
        {"word search entry done: the main window takes the keyboard back",
         [this] {
             // The keyboard must first be away from the main window, or this case's done check
             // would already hold; waiting for activation keeps the window manager from finishing
             // it later, after the signal.
             palette().activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&palette()));
         },
         [this] { emit editor->wordSearch->entryDone(); },
         [this] { return QApplication::activeWindow() == &main(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.request);
        c.prepare();
        // Checking that done is false before sending proves that the signal, not an earlier state,
        // makes it true.
        ASSERT_FALSE(c.done()) << "the request would have nothing to do";
        c.send();
        // qWaitFor keeps processing events until done returns true or its timeout passes, because
        // some requests take effect only once events are handled.
        EXPECT_TRUE(QTest::qWaitFor(c.done));
    }
}

} // namespace
} // namespace rindo::test

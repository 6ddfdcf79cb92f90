// Start-up: window positions kept between runs, the file on the command line,
// the first view, the about box.
#include "EditorFixture.h"

#include "base/LanguageTexts.h"
#include "editor/app/AboutBox.h"
#include "editor/app/WindowPositions.h"
#include "editor/app/WindowsOnScreen.h"
#include "editor/newpuzzle/NewPuzzleDialog.h"
#include "files/PuzzleFile.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace rindo::test {
namespace {

using StartupTest = EditorTest;

TEST_F(StartupTest, TheFirstViewIsANewPuzzleAtZoomLevelTwoWithoutSymmetryInFullView)
{
    // Set to 3 before start-up, so the expected 0 proves that start-up clears the symmetry instead
    // of keeping a leftover value.
    rindo().Symmetry = 3;
    StartWith({});
    EXPECT_EQ(rindo().Width, 10);
    EXPECT_EQ(rindo().Height, 10);
    EXPECT_EQ(rindo().Direction, 0);
    EXPECT_EQ(editor->state.zoomLevel, 2);
    // The cell size must equal the entry for zoom level 2 in zoomSizes.
    EXPECT_EQ(CellSize(), editor->state.zoomSizes[2]);
    EXPECT_EQ(rindo().Symmetry, 0);
    EXPECT_EQ(rindo().View, FullView);
    EXPECT_TRUE(grid().cursorShown());
    EXPECT_FALSE(rindo().Modified());
    // The new puzzle numbers its top-left square first.
    EXPECT_EQ(LetterAt(0, 0)->Number, 1);
    // The about box is a dialog now, with the build and the two free texts.
    EXPECT_EQ(editor->aboutBox->statusLabel->text(), QStringLiteral("Build 3.0.0"));
    EXPECT_EQ(editor->aboutBox->height(), 260);
    // The caption is stored in code page 1250 and converted for the label.
    EXPECT_EQ(editor->aboutBox->freeTextLabel1->text(), FromCp1250(Hungarian().Captions[311]));
    // The credits canvas stays hidden until the credits are started.
    EXPECT_FALSE(editor->aboutBox->canvasLabel->isVisibleTo(editor->aboutBox.get()));
}

// With no saved settings, the palette's frame, not its client area, is put against the top-right
// corner. QRect::topRight uses right(), which is left + width - 1, so the expected x is
// screen.width() - 1.
TEST_F(StartupTest, WithoutSavedPositionsThePaletteOpensAtTheTopRightCorner)
{
    StartWith({});
    const QSize screen = main().screenSize();
    // Its frame, unknown when it was placed, is on the screen once shown.
    EXPECT_EQ(palette().frameGeometry().topRight(), QPoint(screen.width() - 1, 0));
    EXPECT_EQ(main().pos(), QPoint(0, 0));
}

// Each window meets a different rule. The main window keeps its saved 40, 30. The palette's left,
// 700 past the screen, falls back to 0. The new-puzzle dialog's top, equal to the screen height,
// falls back to 0.
TEST_F(StartupTest, SavedPositionsAreRestoredAndThoseOffTheScreenPulledBack)
{
    const QSize screen = main().screenSize();
    store->beginGroup("Settings");
    store->setValue("FFormLeft", 40);
    store->setValue("FFormTop", 30);
    store->setValue("FToolLeft", screen.width() + 700); // saved on a larger screen
    store->setValue("FToolTop", 20);
    store->setValue("FNewLeft", 15);
    store->setValue("FNewTop", screen.height());
    store->endGroup();
    StartWith({});
    EXPECT_EQ(main().pos(), QPoint(40, 30));
    EXPECT_EQ(palette().pos(), QPoint(0, 20));
    EXPECT_EQ(editor->newPuzzleDialog->pos(), QPoint(15, 0));

    // The palette is moved only after its placement has finished, so that the value written below
    // comes from this move.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !StillPlacing(palette()); }));
    palette().move(123, 45);
    // Only the palette was moved. FFormLeft still reads the restored 40, which shows that every
    // placed window's current position is written.
    WriteWindowPositions(*store, editor->placedWindows());
    store->beginGroup("Settings");
    EXPECT_EQ(store->value("FToolLeft").toInt(), 123);
    EXPECT_EQ(store->value("FToolTop").toInt(), 45);
    EXPECT_EQ(store->value("FFormLeft").toInt(), 40);
    store->endGroup();
}

TEST_F(StartupTest, ASaveAndRestoreCycleBringsEveryWindowBackToItsPlace)
{
    StartWith({});
    // Both windows must be placed before they are moved by hand.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !StillPlacing(main()) && !StillPlacing(palette()); }));
    main().move(70, 50);
    palette().move(300, 120);
    editor->newPuzzleDialog->move(20, 40);
    // Lets the moves be processed before the positions are read back as the expected values.
    QApplication::processEvents();
    const QPoint placed[] = {main().pos(), palette().pos(), editor->newPuzzleDialog->pos()};
    WriteWindowPositions(*store, editor->placedWindows());

    // Three rounds of restart, restore and write would expose any offset that grows a little with
    // each cycle.
    for (int run = 0; run < 3; ++run) {
        RestartEditor();
        StartWith({});
        EXPECT_EQ(main().pos(), placed[0]) << "run " << run;
        EXPECT_EQ(palette().pos(), placed[1]) << "run " << run;
        EXPECT_EQ(editor->newPuzzleDialog->pos(), placed[2]) << "run " << run;
        WriteWindowPositions(*store, editor->placedWindows());
    }
}

// Two rules apply. A window that starts off the screen (past the right or bottom edge, above the
// top or left of the left edge) gets that coordinate set to 0. A window that only hangs past the
// right or bottom edge is pulled back so its frame ends at that edge.
TEST_F(StartupTest, ARestoredWindowLiesWholeOnTheScreen)
{
    const QSize screen = main().screenSize();
    struct Case {
        QPoint saved;
        QPoint restored;
        // For example, with a frame 200 wide, a window saved at screen.width() - 10 is expected at
        // screen.width() - 200.
        QSize framesBack; // restored less this many widths and heights of the frame, known once shown
    };
    const Case cases[] = {
        {{25, 30}, {25, 30}, {0, 0}},                                 // on the screen: kept
        {{screen.width() + 500, 30}, {0, 30}, {0, 0}},                // saved on a larger screen
        {{40, -300}, {40, 0}, {0, 0}},                                // title bar above the screen
        {{-120, 10}, {0, 10}, {0, 0}},                                // hanging out on the left
        {{screen.width() - 10, 10}, {screen.width(), 10}, {1, 0}},  // hanging out on the right
        {{10, screen.height() - 5}, {10, screen.height()}, {0, 1}}, // hanging out at the bottom
    };
    for (const Case& c : cases) {
        // The "Settings/" key path reaches the same group that beginGroup opens above.
        store->setValue("Settings/FToolLeft", c.saved.x());
        store->setValue("Settings/FToolTop", c.saved.y());
        // The new values are read only on start-up, so each row restarts the editor.
        RestartEditor();
        StartWith({});
        // The frame size is known only once the window is shown, so the expected position is
        // computed here and not in the table.
        const QSize size = palette().frameGeometry().size();
        const QPoint restored =
            c.restored - QPoint(c.framesBack.width() * size.width(), c.framesBack.height() * size.height());
        EXPECT_EQ(palette().pos(), restored) << c.saved.x() << "," << c.saved.y();
    }
}

TEST_F(StartupTest, EscapeStopsTheCreditsAndBringsTheAboutBoxBack)
{
    StartWith({});
    AboutBox& about = *editor->aboutBox;
    // The checks in this timer can pass only while the credits are running. The timer can fire
    // only while sendEvent below has not yet returned. So the credits run their own event loop,
    // and Escape ends it.
    QTimer::singleShot(50, [&about] {
        EXPECT_TRUE(about.creditsRunning());
        EXPECT_TRUE(about.canvasLabel->isVisibleTo(&about));
        EXPECT_FALSE(about.okButton->isVisibleTo(&about));
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    // A double click of the right button on the logo with Shift and Ctrl held.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(20, 20), about.logoLabel->mapToGlobal(QPointF(20, 20)),
                      Qt::RightButton, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    // sendEvent delivers the double click at once. Everything checked after it reflects the state
    // after Escape.
    QApplication::sendEvent(about.logoLabel, &click);
    EXPECT_FALSE(about.creditsRunning());
    EXPECT_TRUE(about.okButton->isVisibleTo(&about));
    EXPECT_TRUE(about.logoLabel->isVisibleTo(&about));
    EXPECT_FALSE(about.canvasLabel->isVisibleTo(&about));
    EXPECT_FALSE(about.statusLabel->isVisibleTo(&about));
    EXPECT_EQ(about.result(), 0); // the box did not close
}

// The name is "F", then the window's name, then "Left", or "Top" when the second argument is true.
// These are the keys used in the store above.
TEST_F(StartupTest, PositionValueNames)
{
    EXPECT_EQ(PositionValueName(pwTool, false), "FToolLeft");
    EXPECT_EQ(PositionValueName(pwMeghatarozasok, true), "FMeghatarozasokTop");
    EXPECT_EQ(PositionValueName(pwDataBase, true), "FDataBaseTop");
}

// The file name is kept as given, including the upper-case extension. The grid is 14 cells wide
// plus one pixel.
TEST_F(StartupTest, APuzzleOrStyleFileOnTheCommandLineIsOpened)
{
    TRindo other;
    other.NewPuzzle(14, 9);
    other.BackgroundColor = 0x123456;
    const std::string puzzle = TempFile("Rejtveny.KvW");
    ASSERT_TRUE(SaveToFile(other, puzzle, ftPuzzle));
    StartWith({puzzle});
    EXPECT_EQ(rindo().Width, 14);
    EXPECT_EQ(rindo().FileName, puzzle); // the name as given
    // Checks that the grid widget was resized to the loaded width.
    EXPECT_EQ(grid().width(), 14 * CellSize() + 1);
    EXPECT_TRUE(dialogs.Messages.empty());
}

// A .kvs style file opens through the same command-line path. The background colour stored with it
// shows that it was loaded.
TEST_F(StartupTest, AStyleFileOnTheCommandLineIsLoadedLikeAPuzzle)
{
    TRindo other;
    other.NewPuzzle(10, 10);
    other.BackgroundColor = 0x123456;
    const std::string style = TempFile("colours.kvs");
    ASSERT_TRUE(SaveToFile(other, style, ftStyle));
    StartWith({style});
    EXPECT_EQ(rindo().BackgroundColor, 0x123456);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(StartupTest, OtherArgumentsAreIgnoredAndAFailedLoadGivesAnEmptyPuzzle)
{
    // A name with neither extension is passed over: no message, and the puzzle keeps no file name.
    editor->openCommandLineFile({TempFile("notes.txt")});
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(rindo().FileName.empty());

    // The test looks for the extension anywhere in the name, folders included.
    StartWith({TempFile("old.kvw.d/missing")});
    // The missing file fails to load. This gives exactly one message and one beep, and leaves the
    // default 10 by 10 puzzle.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0], LanguageText(Text::FileNotLoaded));
    EXPECT_EQ(dialogs.Beeps, 1);
    EXPECT_EQ(rindo().Width, 10);
    EXPECT_EQ(rindo().Height, 10);
}

} // namespace
} // namespace rindo::test

// The windows that show their changes on the grid open beside it the first
// time, where the user left them afterwards, and always on the screen.
#include "EditorFixture.h"

#include "editor/app/WindowsOnScreen.h"
#include "editor/clues/ClueEditorDialog.h"
#include "editor/clues/DefinitionsDialog.h"
#include "editor/export/ExportDialog.h"
#include "editor/fill/FillDialog.h"
#include "editor/lexicon/LexiconDialog.h"
#include "editor/wordsearch/WordSearchWindow.h"

#include <QApplication>

namespace rindo::test {
namespace {

TEST(PlaceBesideTest, TheSideOnTheScreenThatCoversLeastOfTheMainWindowThenOfTheOthers)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize frame(200, 150);
    struct Case {
        const char* what;
        QRect main;
        QList<QRect> others;
        QPoint placed;
    };
    const Case cases[] = {
        {"room on the right", {0, 0, 400, 300}, {}, {400, 0}},
        {"main window at the right edge", {600, 0, 400, 300}, {}, {400, 0}},
        {"main window as wide as the screen", {0, 0, 1000, 300}, {}, {0, 300}},
        {"the palette on the right", {0, 0, 400, 300}, {{400, 0, 200, 400}}, {0, 300}},
        {"room only above", {0, 650, 1000, 150}, {}, {0, 500}},
        {"no room anywhere: at the right, on the screen", {0, 0, 1000, 800}, {}, {800, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBeside(frame, c.main, c.others, screen), c.placed) << c.what;
}

using WindowsOnScreenTest = EditorTest;

// The grid's windows, shown as their commands show them (modally or not does
// not matter for where they open).
std::vector<QWidget*> GridWindows(Editor& editor)
{
    return {editor.clueEditor.get(), editor.fillDialog.get(), editor.lexiconDialog.get(),
            editor.definitionsDialog.get(), editor.exportDialog.get()};
}

TEST_F(WindowsOnScreenTest, GridWindowsOpenBesideTheMainWindowThenWhereTheyWereLeft)
{
    StartWith({});
    NewPuzzle(4, 4); // a main window small enough to leave room beside it
    const QRect screen = main().screen()->geometry();
    for (QWidget* window : GridWindows(*editor)) {
        window->show();
        QApplication::processEvents();
        const QRect frame = window->frameGeometry();
        EXPECT_FALSE(frame.intersects(main().frameGeometry())) << qPrintable(window->objectName());
        if (frame.width() <= screen.width()) { // the clue editor is wider than the test's screen
            EXPECT_TRUE(screen.contains(frame)) << qPrintable(window->objectName());
        }
        window->hide();

        window->move(frame.topLeft() + QPoint(0, 5)); // the user moves it
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(window->pos(), frame.topLeft() + QPoint(0, 5)) << qPrintable(window->objectName());
        window->hide();
    }
}

TEST_F(WindowsOnScreenTest, ASavedPlaceIsKeptAndAPlaceOffTheScreenPulledBackWhenShown)
{
    store->setValue("Settings/FAutomataLeft", 33);
    store->setValue("Settings/FAutomataTop", 44);
    store->setValue("Settings/FOutPutLeft", -500);
    store->setValue("Settings/FOutPutTop", 60);
    StartWith({});
    const QRect screen = main().screen()->geometry();
    const auto shown = [](QWidget& window) {
        window.show();
        QApplication::processEvents();
        const QPoint at = window.pos();
        window.hide();
        return at;
    };
    FillDialog& fill = *editor->fillDialog;
    EXPECT_EQ(shown(fill), QPoint(33, 44)) << "over the grid, as the user left it";
    EXPECT_EQ(shown(*editor->exportDialog), QPoint(0, 60));

    // Moved off the screen while hidden (by a change of screens): back when shown.
    fill.move(screen.right() - 10, screen.bottom() - 10);
    const QPoint back = shown(fill);
    EXPECT_TRUE(screen.contains(QRect(back, fill.frameGeometry().size()))) << back.x() << "," << back.y();
}

TEST_F(WindowsOnScreenTest, WithoutSavedPlacesTheWordSearchWindowLiesWholeInTheBottomRightCorner)
{
    StartWith({});
    WordSearchWindow& search = *editor->wordSearch;
    search.show();
    QApplication::processEvents();
    const QRect screen = main().screen()->geometry();
    EXPECT_EQ(search.frameGeometry().bottomRight(), screen.bottomRight());
}

} // namespace
} // namespace rindo::test

// The editor's command line and the splash screen that a click or key ends.
#include "EditorFixture.h"

#include "editor/app/AboutBox.h"
#include "editor/app/StartupOptions.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace rindo::test {
namespace {

// Each row is a full argument list and the result it must parse to. The leading "rindo" never
// shows up in files, so the first element is dropped as the program name. The rows cover
// --no-splash before and after the file, an unknown option, both help spellings and a recover
// value.
TEST(StartupOptionsTest, TheFileIsTheFirstParameterAndNoSplashSkipsTheSplash)
{
    struct Case {
        QStringList arguments;
        bool splash;
        bool help;
        std::vector<std::string> files;
        // Defaults to empty so that only the row that passes --recover has to spell it out.
        std::string recover = {};
    };
    // The expected name is written as byte escapes, so the row checks exactly which bytes the
    // non-ASCII argument becomes in the std::string list. An unknown option is skipped, not
    // refused, and the names after it are still files.
    const Case cases[] = {
        {{"rindo"}, true, false, {}},
        {{"rindo", "a.kvw"}, true, false, {"a.kvw"}},
        {{"rindo", "--no-splash", "Rejtvény.kvw"}, false, false, {"Rejtv\xC3\xA9ny.kvw"}},
        {{"rindo", "a.kvw", "--no-splash"}, false, false, {"a.kvw"}},
        {{"rindo", "--unknown", "a.kvw", "b.kvw"}, true, false, {"a.kvw", "b.kvw"}}, // ignored, not refused
        {{"rindo", "-h"}, true, true, {}},
        {{"rindo", "--help"}, true, true, {}},
        {{"rindo", "--no-splash", "--recover", "20261216-140321-77-1"}, false, false, {}, "20261216-140321-77-1"},
    };
    for (const Case& c : cases) {
        const TStartupOptions options = ParseStartupOptions(c.arguments);
        // The joined arguments go into each failure message so that a failing row can be told
        // apart from the others.
        EXPECT_EQ(options.splash, c.splash) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(options.help, c.help) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(options.arguments, c.files) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(options.recover, c.recover) << qPrintable(c.arguments.join(' '));
    }
}

// The pauses are long; the user's click or key press must end them at once.
class SplashTest : public EditorTest {};

TEST_F(SplashTest, AKeyOrClickEndsTheSplashWaitAndEveryLaterOne)
{
    for (const bool byKey : {true, false}) {
        AboutBox about;
        about.showSplash("Indul...");
        // The timer can only fire if waitSplash processes events while it waits, because nothing
        // else runs the event loop here. The 20 ms delay lands inside the first wait.
        QTimer::singleShot(20, &about, [&about, byKey] {
            if (byKey)
                QTest::keyClick(&about, Qt::Key_Space);
            else
                QTest::mouseClick(about.logoLabel, Qt::LeftButton);
        });
        QElapsedTimer clock;
        clock.start();
        // Each call asks for 60 s, and the bound below is 30 s. The single dismissal must
        // therefore end this wait and also carry over to the next call.
        about.waitSplash(60000);
        about.waitSplash(60000); // the second pause of start-up is skipped too
        EXPECT_LT(clock.elapsed(), 30000) << (byKey ? "key" : "click");
    }
}

// With no input the wait lasts at least the 150 ms it was given. This shows it is the dismissal in
// the test above, not a short wait, that ends the pause.
TEST_F(SplashTest, WithoutADismissalTheSplashWaitsItsTime)
{
    AboutBox about;
    about.showSplash("Indul...");
    QElapsedTimer clock;
    clock.start();
    about.waitSplash(150);
    EXPECT_GE(clock.elapsed(), 150);
}

// Space and a logo click end the splash, but they must leave the same box open when it is shown as
// the about dialog.
TEST_F(SplashTest, TheAboutDialogStillClosesOnlyWithEscapeOrItsButton)
{
    StartWith({});
    AboutBox& about = *editor->aboutBox;
    about.show();
    QTest::keyClick(&about, Qt::Key_Space);
    QTest::mouseClick(about.logoLabel, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
} // namespace rindo::test

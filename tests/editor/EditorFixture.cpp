/*
 * Sets up the shared GUI test harness. A global gtest environment creates one QApplication,
 * silences the offscreen platform's unsupported-call warnings and applies the Hungarian language,
 * which is parsed once from the source tree. TScriptedDialogs records each request and answers it
 * from the front of its queue of answers, file names, file lists or colours; an empty queue fails
 * the test. EditorTest builds a fresh Editor on a temporary folder and settings file for each test
 * and starts it on demand. It drives the editor by sending synthetic key and mouse events to the
 * main window and the grid view. TearDown fails the test if scripted answers, file names or file
 * lists were left unused.
 */
#include "EditorFixture.h"

#include "base/Cp1250.h"
#include "base/LanguageSource.h"
#include "base/LanguageTexts.h"
#include "editor/newpuzzle/NewPuzzleDialog.h"
#include "qt/QtText.h"
#include "BuildPaths.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace rindo::test {

namespace {

// The offscreen platform reports every window call it cannot do; those say nothing here.
QtMessageHandler standardHandler = nullptr;

// Messages that begin with the offscreen plugin's unsupported-feature prefix are dropped. Every
// other message goes to the handler that was installed before this one, or, when there was none,
// to stderr formatted as Qt formats it.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// One QApplication for the whole test program.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // argc and argv are static because QApplication keeps references to them for its whole
        // life, which outlasts this call.
        static int argc = 1;
        static char name[] = "test_editor";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        // The handler is installed once the application exists, and the previous handler it
        // returns is kept so that the messages not dropped still reach it.
        standardHandler = qInstallMessageHandler(QuietOffscreenWarnings);
        // The Hungarian language is applied once for the whole program; RestartEditor also passes
        // its captions to each new editor by default.
        ApplyLanguage(Hungarian());
    }
    // The application is destroyed only after all tests, when gtest tears down its global
    // environments.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// gtest takes ownership of the environment registered here during static initialisation; the
// returned pointer is not used.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

const TLanguage& Hungarian()
{
    // A function-local static parses the file on the first call only. A parse error fails the test
    // that is running, but the partly parsed language is still returned and kept for later calls.
    static const TLanguage language = [] {
        std::ifstream in(buildpaths::SourceDir() + "/lang/hu.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        TLanguage parsed;
        std::string error;
        if (!ParseLanguageSource(text.str(), parsed, error))
            ADD_FAILURE() << "lang/hu.txt: " << error;
        return parsed;
    }();
    return language;
}

std::string Cp(const char* utf8) { return Utf8ToCp1250(utf8); }

void ChooseFromList(QComboBox& box, const QString& text)
{
    // The item text must match exactly, case included.
    const int target = box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ASSERT_GE(target, 0) << text.toStdString() << " is not in the list";
    // Each step is one arrow key towards the target: from index 0 to target 3, three Down presses.
    // The bound of count()+1 steps stops the loop if the box never reaches the target, and the
    // assertion below then reports it.
    for (int step = 0; step <= box.count() && box.currentIndex() != target; ++step)
        QTest::keyClick(&box, box.currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(box.currentIndex(), target) << text.toStdString();
}

// The question text is recorded, then the next scripted answer is handed out. With no answers
// left, the test fails and the question gets Cancel when it offers one, otherwise No.
TAnswer TScriptedDialogs::Question(QWidget*, const std::string& text, const std::string&, bool withCancel)
{
    Questions.push_back(text);
    if (Answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << Cp1250ToUtf8(text);
        return withCancel ? TAnswer::Cancel : TAnswer::No;
    }
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::optional<std::string> TScriptedDialogs::OpenFileName(QWidget*, const TFileDialogRequest& request)
{
    FileDialogs.push_back(request);
    if (FileNames.empty()) {
        ADD_FAILURE() << "unexpected open dialog";
        return std::nullopt;
    }
    auto name = FileNames.front();
    FileNames.pop_front();
    return name;
}

std::vector<std::string> TScriptedDialogs::OpenFileNames(QWidget*, const TFileDialogRequest& request)
{
    FileDialogs.push_back(request);
    if (FileLists.empty()) {
        ADD_FAILURE() << "unexpected open dialog for several files";
        return {};
    }
    auto names = FileLists.front();
    FileLists.pop_front();
    return names;
}

// Saving draws from the same FileNames queue and records in FileDialogs just as opening does, so a
// test scripts both kinds of choice in one sequence.
std::optional<std::string> TScriptedDialogs::SaveFileName(QWidget* parent, const TFileDialogRequest& request)
{
    return OpenFileName(parent, request);
}

std::optional<TColor> TScriptedDialogs::ChooseColor(QWidget*, TColor)
{
    if (Colors.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    auto color = Colors.front();
    Colors.pop_front();
    return color;
}

// Settings go to an INI file in the test's own temporary folder, so no test sees another test's
// settings.
void EditorTest::SetUp()
{
    ASSERT_TRUE(temp.isValid());
    store = std::make_unique<QSettings>(temp.filePath("settings.ini"), QSettings::IniFormat);
    RestartEditor();
}

void EditorTest::RestartEditor(const std::string& dataFolder, const TLanguage& language)
{
    // The old main window is hidden before its editor is destroyed. The new editor is left
    // unstarted, so the next StartWith or NewPuzzle starts it.
    if (editor)
        editor->mainWindow->hide();
    editor.reset();
    // The lexicons, indexes and styles of each test live in its own folder.
    editor = std::make_unique<Editor>(dialogs, dataFolder.empty() ? temp.path().toStdString() : dataFolder);
    editor->applyCaptions(language.Captions);
    started = false;
}

void EditorTest::TearDown()
{
    if (editor)
        editor->mainWindow->hide();
    editor.reset();
    EXPECT_TRUE(dialogs.Answers.empty()) << "unused scripted answers";
    EXPECT_TRUE(dialogs.FileNames.empty()) << "unused scripted file names";
    EXPECT_TRUE(dialogs.FileLists.empty()) << "unused scripted file lists";
}

void EditorTest::StartWith(const std::vector<std::string>& arguments)
{
    // The main window's own screen size is passed to start. The palette is shown before the main
    // window, and the call waits until the window is exposed so that later events reach a mapped
    // widget.
    editor->start(arguments, *store, main().screenSize());
    editor->palette->show();
    editor->mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->mainWindow.get()));
    started = true;
}

void EditorTest::NewPuzzle(int width, int height)
{
    // The editor is started without arguments on the first call, so a test may call NewPuzzle
    // without calling StartWith first.
    if (!started)
        StartWith({});
    NewPuzzleDialog& dialog = *editor->newPuzzleDialog;
    dialog.widthSpinBox->setNumber(width);
    dialog.heightSpinBox->setNumber(height);
    // The spin boxes are set and the dialog's create command is run directly, without showing the
    // dialog.
    dialog.createPuzzle();
}

std::string EditorTest::TempFile(const std::string& name) const
{
    return temp.filePath(QString::fromStdString(name)).toStdString();
}

void EditorTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&main(), key, modifiers); }

// Each character as the keyboard delivers it: the key of its upper-case form
// with the character as the event's text (QTest's own helper knows only Latin-1).
void EditorTest::Type(const QString& text)
{
    for (const QChar c : text) {
        // For 'é' the key code is that of 'É', while the event text stays 'é'.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&main(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&main(), &release);
    }
}

QPoint EditorTest::SquareCentre(int x, int y) const
{
    // The pixel centre is taken relative to the scrolled view: with CellSize 20 and ScrollX 0,
    // column 2 gives 2 * 20 + 10 = 50.
    const int S = editor->renderer.CellSize;
    return {(x - editor->rindo.ScrollX) * S + S / 2, (y - editor->rindo.ScrollY) * S + S / 2};
}

void EditorTest::Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The global position is mapped from the grid, so a handler that reads either the local or the
    // global coordinate gets the same point.
    QMouseEvent event(type, at, grid().mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&grid(), &event);
}

void EditorTest::MoveTo(QPoint at, Qt::MouseButtons held) { Mouse(QEvent::MouseMove, at, Qt::NoButton, held); }

void EditorTest::Click(QPoint at, Qt::MouseButton button)
{
    MoveTo(at);
    // A move comes first, then a press with the button held, then a release with no buttons held.
    Mouse(QEvent::MouseButtonPress, at, button, button);
    Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void EditorTest::DoubleClick(QPoint at)
{
    Click(at);
    // Together with Click this gives press, release, double-click event, release.
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QList<QAction*> EditorTest::RightClick(QPoint at)
{
    Click(at, Qt::RightButton);
    // The context menu's actions are read after the right click, and the menu is then hidden.
    QList<QAction*> items = main().contextMenu->actions();
    main().contextMenu->hide();
    return items;
}

QAction* EditorTest::MenuItem(const QList<QAction*>& items, Text caption) const
{
    // The caption comes from the current language in code page 1250 and is converted before it is
    // compared with the action text. The result is nullptr when no item matches.
    const QString text = FromCp1250(LanguageText(caption));
    for (QAction* item : items)
        if (item->text() == text)
            return item;
    return nullptr;
}

void EditorTest::PutCursor(int x, int y) { rindo().Select({x, y}, {x, y}); }

void EditorTest::WhileOpen(QDialog& window, const std::function<void()>& open, const std::function<void()>& inside)
{
    bool ran = false;
    QTimer timer; // gone with this call, so it never fires into a later test
    timer.setSingleShot(true);
    // A single shot with zero delay fires once the window's modal loop runs inside open(). ran
    // records whether the window was actually visible at that moment.
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        ran = window.isVisible();
        inside();
        // If inside left the window open, reject ends its modal loop so that open() can return.
        if (window.isVisible())
            window.reject();
    });
    timer.start(0);
    open();
    // If open() ran no event loop, the timer never fired before it was destroyed, and ran is still
    // false.
    EXPECT_TRUE(ran) << "the window did not open";
}

} // namespace rindo::test

// A running editor for the GUI tests: every window of the program on the
// offscreen platform, the Hungarian language in force, and modal boxes
// answered from scripts the tests fill in.
#pragma once

#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "editor/app/Editor.h"
#include "editor/grid/GridView.h"
#include "editor/grid/MainWindow.h"
#include "editor/palette/ToolPalette.h"
#include "editor/widgets/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rindo::test {

// The Hungarian language file's texts, read from the source once per run.
const TLanguage& Hungarian();

// Every question, file choice and colour choice takes the next scripted
// answer; running out of answers fails the test.
class TScriptedDialogs : public Dialogs {
public:
    std::deque<TAnswer> Answers;
    std::deque<std::optional<std::string>> FileNames;
    std::deque<std::vector<std::string>> FileLists; // for choices of several files
    std::deque<std::optional<TColor>> Colors;
    std::vector<std::string> Messages; // texts of the message boxes shown
    std::vector<std::string> Captions; // their captions, in step
    std::vector<QString> UnicodeTexts; // the texts shown as Unicode, whole
    std::vector<std::string> Questions;
    std::vector<TFileDialogRequest> FileDialogs;
    int Beeps = 0;

    void Beep() override { ++Beeps; }
    void Message(QWidget*, const std::string& text, const std::string& caption) override
    {
        Messages.push_back(text);
        Captions.push_back(caption);
    }
    void UnicodeMessage(QWidget* parent, const QString& text, const std::string& caption) override
    {
        UnicodeTexts.push_back(text);
        Dialogs::UnicodeMessage(parent, text, caption);
    }
    TAnswer Question(QWidget*, const std::string& text, const std::string&, bool withCancel) override;
    std::optional<std::string> OpenFileName(QWidget*, const TFileDialogRequest& request) override;
    std::vector<std::string> OpenFileNames(QWidget*, const TFileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(QWidget*, const TFileDialogRequest& request) override;
    std::optional<TColor> ChooseColor(QWidget*, TColor) override;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the editor with these command-line arguments (the fixture starts it
    // without any unless a test calls this first).
    void StartWith(const std::vector<std::string>& arguments);
    // A new editor in place of the running one, on the test's own data folder
    // unless given another, with the captions of language; it still has to start.
    void RestartEditor(const std::string& dataFolder = {}, const TLanguage& language = Hungarian());
    // A new empty puzzle of the given size through the new-puzzle dialog's command.
    void NewPuzzle(int width, int height);

    // Keys and characters as the user types them into the main window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    // The mouse over the centre of square (x, y) of the view, or at a pixel.
    QPoint SquareCentre(int x, int y) const;
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);
    void MoveTo(QPoint at, Qt::MouseButtons held = Qt::NoButton);
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void ClickSquare(int x, int y) { Click(SquareCentre(x, y)); }
    void DoubleClick(QPoint at);
    // Right click; returns the enabled and disabled items of the context menu.
    QList<QAction*> RightClick(QPoint at);
    QAction* MenuItem(const QList<QAction*>& items, Text caption) const;
    // Puts the cursor and the anchor on (x, y), as a click there would.
    void PutCursor(int x, int y);
    // Runs inside while open() holds window open modally, then closes it with
    // the cancel result unless inside closed it.
    void WhileOpen(QDialog& window, const std::function<void()>& open, const std::function<void()>& inside);

    int CellSize() const { return editor->renderer.CellSize; }
    TNBetu* LetterAt(int x, int y) { return rindo().Letter(x, y); }
    TCellKind KindAt(int x, int y) { return rindo().Cell(x, y).Kind; }
    TRindo& rindo() { return editor->rindo; }
    MainWindow& main() { return *editor->mainWindow; }
    ToolPalette& palette() { return *editor->palette; }
    GridView& grid() { return *editor->mainWindow->gridView; }
    std::string TempFile(const std::string& name) const;

    TScriptedDialogs dialogs;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<QSettings> store;
    QTemporaryDir temp;
    bool started = false;
};

// Picks the item with this text as the user does, with the arrow keys, so
// that the box reports it as chosen (typing a text is not choosing).
void ChooseFromList(QComboBox& box, const QString& text);

// Code page 1250 text from UTF-8 source text.
std::string Cp(const char* utf8);

} // namespace rindo::test

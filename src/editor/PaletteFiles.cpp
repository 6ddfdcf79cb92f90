// The palette's file commands: new, load, save and save as.
#include "editor/ToolPalette.h"

#include "editor/Dialogs.h"
#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "editor/NewPuzzleDialog.h"
#include "editor/PelkoImage.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "render/Renderer.h"
#include "base/LanguageTexts.h"

#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace rindo {

namespace {

// Compares the extension without its leading dot, ignoring case, so "a.KVW" matches "kvw"; a name
// without an extension matches only an empty extension, since std::equal with four iterators also
// compares lengths.
bool HasExtension(const std::string& fileName, const std::string& extension)
{
    std::string actual = std::filesystem::path(fileName).extension().string();
    if (!actual.empty())
        actual.erase(0, 1);
    return std::equal(actual.begin(), actual.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

} // namespace

void TTool1::FileCommand(TFileCommand command)
{
    switch (command) {
    case TFileCommand::Save:
    case TFileCommand::SaveFile:
    case TFileCommand::SaveAs:
        // SaveAs always asks for a name, Save asks only while the puzzle has no file name, and
        // SaveFile never asks.
        SaveTo(command == TFileCommand::SaveAs || (command == TFileCommand::Save && rindo_.FileName.empty()));
        break;
    case TFileCommand::Load:
        LoadCommand();
        break;
    case TFileCommand::New:
        NewCommand();
        break;
    }
}

void TTool1::SaveCommand() { FileCommand(TFileCommand::Save); }

void TTool1::SaveTo(bool askForName)
{
    bool write = true;
    if (askForName) {
        const TFileDialogRequest request{LanguageText(71) + "|*.kvw", "kvw"};
        const auto name = st_.Dialogs.SaveFileName(this, request);
        write = name.has_value();
        // Cancelling the dialog leaves write false through has_value; a name without the .kvw
        // extension is refused with a message, and FileName keeps its old value in both cases.
        if (name && !HasExtension(*name, request.DefaultExtension)) {
            st_.Dialogs.Beep();
            st_.Dialogs.Message(this, LanguageText(164), LanguageText(146));
            write = false;
        } else if (name) {
            rindo_.FileName = *name;
        }
    }
    // When writing fails, the name is cleared and the puzzle is marked modified, so a later Save
    // goes back to asking for a name.
    if (write && !SaveToFile(rindo_, rindo_.FileName, ftPuzzle)) {
        st_.Dialogs.Beep();
        st_.Dialogs.Message(this, LanguageText(165), LanguageText(166));
        rindo_.FileName.clear();
        rindo_.Modified = 1;
    }
    // Runs whether or not anything was written, so the title and buttons follow any change to
    // FileName and Modified.
    RefreshPalette(); // the title and the save button
    st_.Main->BringToFront();
}

void TTool1::LoadCommand()
{
    auto giveUp = [this] { st_.Main->BringToFront(); };
    // With unsaved changes, Cancel stops, No goes on without saving, and Yes saves first and stops
    // if Modified is still set afterwards, for example when the save dialog was cancelled.
    if (rindo_.Modified) {
        const TAnswer answer = st_.Dialogs.Question(this, LanguageText(167), LanguageText(146), true);
        if (answer == TAnswer::Cancel)
            return giveUp();
        if (answer == TAnswer::Yes) {
            SaveCommand();
            if (rindo_.Modified)
                return giveUp();
        }
    }
    // Three filter entries: both extensions together, .kvw only and .kvs only; the empty default
    // extension adds none.
    const TFileDialogRequest request{LanguageText(70) + "|*.kvw;*.kvs|" + LanguageText(71) + "|*.kvw|" + LanguageText(72) +
                                   "|*.kvs",
                               ""};
    const auto name = st_.Dialogs.OpenFileName(this, request);
    if (!name)
        return giveUp();
    // The name is stored before LoadFromFile, which is given only the puzzle; when loading fails,
    // a 10 by 10 puzzle takes its place and is renumbered.
    rindo_.FreeCells();
    rindo_.FileName = *name;
    if (!LoadFromFile(rindo_)) {
        st_.Dialogs.Beep();
        st_.Dialogs.Message(this, LanguageText(153), LanguageText(154));
        rindo_.NewPuzzle(10, 10);
        rindo_.Renumber(-1, -1);
    }
    // After loading or the fallback, the cell size is taken from the zoom table and the window
    // resized; ViewButton 1 picks BVFeladvany, 2 picks BVMegfejtes, and any other value BVAll.
    st_.Renderer.SetCellSize(st_.ZoomSizes[size_t(st_.ZoomLevel)]);
    st_.Main->FormResize();
    BVisiClick(rindo_.ViewButton == 1 ? BVFeladvany : rindo_.ViewButton == 2 ? BVMegfejtes : BVAll);
}

void TTool1::NewCommand()
{
    bool open = true;
    if (rindo_.Modified) {
        // Same choice as before loading: Yes saves and opens the dialog only if Modified was
        // cleared by that save, No opens it without saving, Cancel never opens it.
        switch (st_.Dialogs.Question(this, LanguageText(168), LanguageText(146), true)) {
        case TAnswer::Yes:
            SaveCommand();
            open = !rindo_.Modified;
            break;
        case TAnswer::No:
            break;
        case TAnswer::Cancel:
            open = false;
            break;
        }
    }
    if (open)
        st_.NewDialog->exec();
    st_.Main->BringToFront();
}

} // namespace rindo

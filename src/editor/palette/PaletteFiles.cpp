// The palette's file commands: new, load, save and save as.
#include "editor/palette/ToolPalette.h"

#include "base/LanguageTexts.h"
#include "editor/grid/GridView.h"
#include "editor/grid/MainWindow.h"
#include "editor/newpuzzle/NewPuzzleDialog.h"
#include "editor/palette/ExchangeFileCommands.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "files/ExchangeFile.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "render/Renderer.h"

#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace rindo {

namespace {

bool HasExtension(const std::string& fileName, const std::string& extension)
{
    // Compares without the dot and ignoring case, so "a.KVW" matches "kvw". A name with no
    // extension matches only an empty extension, because the four-iterator std::equal also
    // compares lengths.
    std::string actual = std::filesystem::path(fileName).extension().string();
    if (!actual.empty())
        actual.erase(0, 1);
    return std::equal(actual.begin(), actual.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

} // namespace

void ToolPalette::runFileCommand(TFileCommand command)
{
    switch (command) {
    case TFileCommand::Save:
    case TFileCommand::SaveFile:
    case TFileCommand::SaveAs:
        // SaveAs always asks for a name, and Save asks only when no file name is set. SaveFile
        // writes to the current name without asking.
        saveTo(command == TFileCommand::SaveAs || (command == TFileCommand::Save && rindo_.FileName.empty()));
        break;
    case TFileCommand::Load:
        loadCommand();
        break;
    case TFileCommand::New:
        newCommand();
        break;
    }
}

void ToolPalette::saveCommand() { runFileCommand(TFileCommand::Save); }

void ToolPalette::saveTo(bool askForName)
{
    bool write = true;
    if (askForName) {
        const TFileDialogRequest request{
            LanguageText(Text::PuzzleFilter) + "|*.kvw|" + ExchangeFileCommands::Filters(), "kvw"};
        const auto name = st_.dialogs.SaveFileName(this, request);
        write = name.has_value();
        // An exchange format is exported without touching FileName. An own-format name without the
        // .kvw extension only gets a warning. A cancelled dialog writes nothing.
        if (name && ExchangeFormatOf(*name) != TExchangeFormat::Own) {
            ExchangeFileCommands::Export(st_.dialogs, this, rindo_, *name);
            write = false;
        } else if (name && !HasExtension(*name, request.DefaultExtension)) {
            st_.dialogs.Beep();
            st_.dialogs.Message(this, LanguageText(Text::WrongExtension), LanguageText(Text::Warning));
            write = false;
        } else if (name) {
            rindo_.FileName = *name;
        }
    }
    if (write && !SaveToFile(rindo_, rindo_.FileName, ftPuzzle)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::FileNotSaved), LanguageText(Text::SaveError));
        // A failed write clears FileName, so the next Save asks for a name again.
        rindo_.FileName.clear();
    }
    refresh(); // the title and the save button
    st_.mainWindow->bringToFront();
}

void ToolPalette::loadCommand()
{
    auto giveUp = [this] { st_.mainWindow->bringToFront(); };
    if (rindo_.Modified()) {
        const TAnswer answer =
            st_.dialogs.Question(this, LanguageText(Text::SaveBeforeOpening), LanguageText(Text::Warning), true);
        if (answer == TAnswer::Cancel)
            return giveUp();
        if (answer == TAnswer::Yes) {
            saveCommand();
            // Still modified after Yes means the save failed or was cancelled, so loading is
            // abandoned.
            if (rindo_.Modified())
                return giveUp();
        }
    }
    const TFileDialogRequest request{LanguageText(Text::PuzzleAndStyleFilter) + "|*.kvw;*.kvs|" +
                                         LanguageText(Text::PuzzleFilter) + "|*.kvw|" +
                                         LanguageText(Text::StyleFilter) + "|*.kvs|" +
                                         ExchangeFileCommands::Filters(),
                                     ""};
    const auto name = st_.dialogs.OpenFileName(this, request);
    if (!name)
        return giveUp();
    if (ExchangeFormatOf(*name) != TExchangeFormat::Own) {
        if (!ExchangeFileCommands::Import(st_.dialogs, this, rindo_, *name))
            return giveUp();
    } else {
        // LoadFromFile reads the file named by rindo_.FileName, so the name is set before the
        // call. On failure, an empty 10 by 10 puzzle takes the place of the freed cells.
        rindo_.FreeCells();
        rindo_.FileName = *name;
        if (!LoadFromFile(rindo_)) {
            st_.dialogs.Beep();
            st_.dialogs.Message(this, LanguageText(Text::FileNotLoaded), LanguageText(Text::LoadError));
            rindo_.NewPuzzle(10, 10);
            rindo_.Renumber(-1, -1);
        }
    }
    // Every successful load, from either branch, resets the cell size to the current zoom level,
    // fits the window and reapplies the view mode.
    st_.renderer.SetCellSize(st_.zoomSizes[size_t(st_.zoomLevel)]);
    st_.mainWindow->fitToPuzzle();
    showCurrentView();
}

void ToolPalette::newCommand()
{
    bool open = true;
    if (rindo_.Modified()) {
        switch (st_.dialogs.Question(this, LanguageText(Text::SaveBeforeNew), LanguageText(Text::Warning), true)) {
        case TAnswer::Yes:
            saveCommand();
            // Opening goes ahead after Yes only if the save cleared the modified state.
            open = !rindo_.Modified();
            break;
        case TAnswer::No:
            break;
        case TAnswer::Cancel:
            open = false;
            break;
        }
    }
    if (open)
        st_.newPuzzleDialog->exec();
    st_.mainWindow->bringToFront();
}

} // namespace rindo

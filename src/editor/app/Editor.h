// The editor as one object: the puzzle, the renderer and every window of the
// program, created in start-up order, and the start-up steps that need them.
#pragma once

#include "base/Folders.h"
#include "editor/app/WindowPositions.h"
#include "editor/state/EditorState.h"
#include "model/Rindo.h"
#include "qt/QtPictureLoader.h"
#include "render/Renderer.h"

#include <QSize>

#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace rindo {

class Dialogs;
class MainWindow;
class ToolPalette;
class NewPuzzleDialog;
class AboutBox;
class TGDB;
class WordSearchWindow;
class FillDialog;
class ClueEditorDialog;
class DefinitionsDialog;
class ExportDialog;
class SettingsDialog;
class ArrowStyleEditor;
class PrintWindow;
class LexiconDialog;
class TPuzzleCopy;

class Editor {
public:
    // The language must be in force: the windows take texts from it.
    // dataFolder holds the lexicons, their indexes and the styles.
    explicit Editor(Dialogs& dialogs, const std::string& dataFolder = DefaultDataFolder());
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void applyCaptions(const std::vector<std::string>& captions);
    // From a new 10 × 10 puzzle to the first view: window positions, the file
    // named on the command line (arguments without the program's name), zoom
    // level 2, no symmetry, the full view. The windows are not shown yet.
    void start(const std::vector<std::string>& arguments, QSettings& store, QSize screen);
    void openCommandLineFile(const std::vector<std::string>& arguments);
    // Makes the puzzle of a recovery copy the open one: unsaved, under the
    // file name it had.
    void openRecoveredPuzzle(const TPuzzleCopy& copy);
    TPlacedWindows placedWindows() const;

    TRindo rindo;
    TQtPictureLoader pictures;
    TRenderer renderer;
    EditorState state;
    std::unique_ptr<TGDB> lexicons; // before the windows that search it
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<AboutBox> aboutBox;
    std::unique_ptr<NewPuzzleDialog> newPuzzleDialog;
    std::unique_ptr<WordSearchWindow> wordSearch;
    std::unique_ptr<FillDialog> fillDialog;
    std::unique_ptr<ClueEditorDialog> clueEditor;
    std::unique_ptr<DefinitionsDialog> definitionsDialog;
    std::unique_ptr<ExportDialog> exportDialog;
    std::unique_ptr<ToolPalette> palette;
    std::unique_ptr<ArrowStyleEditor> arrowStyleEditor;
    std::unique_ptr<SettingsDialog> settingsDialog;
    std::unique_ptr<PrintWindow> printWindow;
    std::unique_ptr<LexiconDialog> lexiconDialog;

private:
    // What one window asks of another it does not know: the signals of the
    // windows, connected to the windows that act on them.
    void connectWindows();
};

} // namespace rindo

// The editor as one object: the puzzle, the renderer and every window of the
// program, created in start-up order, and the start-up steps that need them.
#pragma once

#include "editor/EditorState.h"
#include "model/Rindo.h"
#include "render/Renderer.h"
#include "qt/QtPictureLoader.h"
#include "editor/WindowPositions.h"

#include <QSize>

#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace rindo {

class TDialogs;
class TForm1;
class TTool1;
class TFNew;
class TFAbout;

class TEditor {
public:
    // The language must be in force: the windows take texts from it.
    explicit TEditor(TDialogs& dialogs);
    ~TEditor();
    TEditor(const TEditor&) = delete;
    TEditor& operator=(const TEditor&) = delete;

    void ApplyCaptions(const std::vector<std::string>& captions);
    // From a new 10 × 10 puzzle to the first view: window positions, the file
    // named on the command line (arguments without the program's name), zoom
    // level 2, no symmetry, the full view. The windows are not shown yet.
    void Start(const std::vector<std::string>& arguments, QSettings& store, QSize screen);
    void OpenCommandLineFile(const std::vector<std::string>& arguments);
    TPlacedWindows PlacedWindows() const;

    TRindo Rindo;
    TQtPictureLoader Pictures;
    TRenderer Renderer;
    TEditorState State;
    std::unique_ptr<TForm1> Main;
    std::unique_ptr<TFAbout> About;
    std::unique_ptr<TFNew> NewDialog;
    std::unique_ptr<TTool1> Palette;
};

} // namespace rindo

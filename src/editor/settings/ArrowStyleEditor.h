// The arrow-style editor: the text of one style file with a live preview of
// four of its sections. A section that fails, or draws nothing, says so in its
// panel with the line where it stopped.
#pragma once

#include "render/ArrowStyle.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace rindo {

struct EditorState;

class ArrowStyleEditor : public QDialog {
    Q_OBJECT
public:
    explicit ArrowStyleEditor(EditorState& state);

    void applyCaptions(const std::vector<std::string>& captions);
    // Loads the file and shows the editor modally.
    void editFile(const std::string& path);
    // Loads the file into the text; false when it cannot be read.
    bool openFile(const std::string& path);
    void preview();
    void loadFile();
    bool saveFile();
    void saveFileAs();

    std::string fileName;
    // Which file the text comes from and where saving puts it.
    QLabel* fileLabel;
    QMenuBar* menuBar;
    QMenu* fileMenu;
    QAction *loadItem, *saveItem, *saveAsItem, *exitItem;
    QPlainTextEdit* text;
    QComboBox *section1, *section2, *section3;
    QLabel* image;
    // What each panel's run did, left to right.
    std::array<TArrowRun, 4> runs;

private:
    void showFileName();
    std::string styleFolder() const;

    EditorState& st_;
};

// What a panel says about its run; empty when the section drew normally.
QString DescribeArrowRun(const TArrowRun& run);

} // namespace rindo

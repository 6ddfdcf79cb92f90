// The main window: holds the grid view, takes all keyboard editing, sizes
// itself to the zoomed puzzle and the screen, and asks about saving on closing.
#pragma once

#include "editor/grid/WinKeys.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QMenu;

namespace rindo {

struct EditorState;
class TRindo;
class GridView;

// The picture dialog's filter until the grid view sets its own.
inline constexpr const char* DesignPictureFilter =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(EditorState& state);

    void applyCaptions(const std::vector<std::string>& captions);
    void fitToPuzzle();
    // The size the screen leaves for the window; the whole screen by default.
    QSize screenSize() const;
    void recreateGridView();
    // True when the key was one of the window's own.
    bool keyDown(int key, TShiftState shift);
    void keyPress(char c);
    void toggleDirection();
    void toggleBlackSquare();
    void deleteCursorSquare();
    void bringToFront();

    GridView* gridView = nullptr;
    QMenu* contextMenu = nullptr; // the grid view's, refilled on every right click
    std::string pictureFilter = DesignPictureFilter;
    int viewWidth = 0;
    int viewHeight = 0;
    std::array<std::string, 10> menuToggleCaptions; // the texts ShowLetter .. HideNumber

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initialise();
    void moveCursor(int dx, int dy, bool keepAnchor);
    void repeatMove(int times, int dx, int dy);
    void typeCharacter(char c);
    void AdvanceAfterTyping(int x, int y);
    void makeClueSquare();

    EditorState& st_;
    TRindo& rindo_;
};

} // namespace rindo

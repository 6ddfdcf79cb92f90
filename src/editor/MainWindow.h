// The main window: holds the grid view, takes all keyboard editing, sizes
// itself to the zoomed puzzle and the screen, and asks about saving on closing.
#pragma once

#include "editor/WinKeys.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QMenu;

namespace rindo {

struct TEditorState;
class TRindo;
class TPelkoImage;

// The picture dialog's filter until the grid view sets its own.
inline constexpr const char* DesignPictureFilter =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(TEditorState& state);

    void ApplyCaptions(const std::vector<std::string>& captions);
    void FormResize();
    // The size the screen leaves for the window; the whole screen by default.
    QSize ScreenSize() const;
    void RecreateGridView();
    // True when the key was one of the window's own.
    bool FormKeyDown(int key, TShiftState shift);
    void FormKeyPress(char c);
    void Edit1Exit();
    void EnterAction();
    void DeleteAction();
    void BringToFront();

    TPelkoImage* Grid = nullptr;
    QMenu* KVPopupMenu = nullptr;
    std::string PictureFilter = DesignPictureFilter;
    int ViewWidth = 0;
    int ViewHeight = 0;
    std::array<std::string, 10> MenuToggleCaptions; // language texts 97..106

signals:
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void MoveCursor(int dx, int dy, bool keepAnchor);
    void Repeat(int times, int dx, int dy);
    void TypeCharacter(char c);
    void AdvanceAfterTyping(int x, int y);
    void MakeClueSquare();

    TEditorState& st_;
    TRindo& rindo_;
};

} // namespace rindo

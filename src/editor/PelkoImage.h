// The grid view: shows the visible part of the puzzle and turns mouse actions
// into edits. Squares are drawn by the renderer into a back buffer and drawn
// again when the puzzle reports them changed; the cursor, the selection and the scroll
// triangles lie over the buffer, so hiding and showing the cursor never touch
// the squares.
#pragma once

#include "model/Rindo.h"
#include "model/RindoListener.h"
#include "editor/WinKeys.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QMenu;

namespace rindo {

struct TEditorState;

class TPelkoImage : public QWidget, public TRindoListener {
    Q_OBJECT
public:
    TPelkoImage(TEditorState& state, QMenu& popupMenu, QWidget* parent);
    ~TPelkoImage() override;

    // A fresh view of the given size: every square drawn, the cursor shown.
    void RecreateGridView(int width, int height);
    // Draws every visible square; the cursor is gone afterwards, as on a new view.
    void RedrawView();
    bool CursorShown() const { return cursorShown_; }
    // What the view shows: the squares with the cursor over them.
    QImage Frame() const;

    // The changed squares that are in view are drawn again from the puzzle.
    void SquaresChanged(const TSquareRegion& squares) override;
    void CursorMoved() override { ShowCursor(); }

    // The squares alone until the cursor is shown again.
    void HideCursor();
    // Scrolls the cursor square into view first.
    void ShowCursor();

    void ScrollUp();
    void ScrollDown();
    void ScrollLeft();
    void ScrollRight();

    void OMouseMove(TShiftState shift, int X, int Y);
    void OMouseDown(Qt::MouseButton button, TShiftState shift, int X, int Y);
    void OMouseUp(Qt::MouseButton button, TShiftState shift, int X, int Y);
    void ODblClick();
    // Puts a picture over the selection, replacing pictures it touches.
    void OKepBetolt();

    int LastX = 0;
    int LastY = 0;
    // Where the mouse is, in grid terms.
    TPoint HotCell;
    TPoint LineCell;
    int LineOffsetX = 0;
    int LineOffsetY = 0;
    bool NearVerticalLine = false;
    bool NearHorizontalLine = false;
    bool InsideSelection = false;
    bool LeftButtonDown = false;
    bool RightButtonDown = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What a context-menu item does, bound to the item when the menu is built.
    struct TLineAction {
        int Column, Row;
        uint8_t Style;
        int Side;
    };
    struct TLetterAction {
        uint8_t Action;
        int Column, Row;
        int32_t Color;
        uint8_t Given;
        int32_t Number;
        uint8_t NumberShown, AcrossStart, DownStart, Turn;
    };
    struct TClueAction {
        int Column, Row;
        uint8_t HAlign, VAlign;
    };
    struct TPictureAction {
        uint8_t Action;
        int Column, Row;
    };

    int CellSize() const;
    void RedrawSquare(int x, int y);
    bool SquareVisible(int x, int y) const;
    TCellKind KindAt(int x, int y) const;
    bool InGrid(int x, int y) const;
    void ScrollIntoView();
    void ShiftPixels(int dx, int dy);
    void DragSelection(int X, int Y);
    void ToggleLine();
    void ShowContextMenu();

    void AddLineMenuItems();
    void AddKindMenuItems(int x, int y);
    void AddLetterMenuItems(const TNBetu& square, int x, int y);
    void AddClueMenuItems(const TClueSquare& clue, int x, int y);
    void AddPictureMenuItems(int x, int y);
    void AddItem(const std::string& caption, std::function<void()> handler);
    void CopyPaletteMenuItems();

    void OVonalModosit(const TLineAction& action);
    void OUresHatterSzin(int x, int y);
    void OFeketeLathatosag(int x, int y, uint8_t hidden);
    void OBetu(const TLetterAction& action);
    void OSkandi(const TClueAction& action);
    void OKep(const TPictureAction& action);

    TEditorState& st_;
    TRindo& rindo_;
    QMenu& popup_;
    QImage buffer_;
    bool cursorShown_ = false;
};

} // namespace rindo

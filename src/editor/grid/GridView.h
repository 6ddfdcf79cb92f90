// The grid view: shows the visible part of the puzzle and turns mouse actions
// into edits. Squares are drawn by the renderer into a back buffer and drawn
// again when the puzzle reports them changed; the cursor, the selection and the scroll
// triangles lie over the buffer, so hiding and showing the cursor never touch
// the squares.
#pragma once

#include "editor/grid/WinKeys.h"
#include "model/Rindo.h"
#include "model/RindoListener.h"

#include <QImage>
#include <QWidget>

class QPainter;

#include <cstdint>
#include <functional>
#include <string>

class QMenu;

namespace rindo {

struct EditorState;

// A square a picture stands on: its own square or one it covers. Typing and
// new pictures leave such squares alone.
inline bool IsPicture(TCellKind kind) { return kind == ckPicture || kind == ckPicturePart; }

class GridView : public QWidget, public TRindoListener {
    Q_OBJECT
public:
    GridView(EditorState& state, QMenu& popupMenu, QWidget* parent);
    ~GridView() override;

    // A fresh view of the given size: every square drawn, the cursor shown.
    void recreateGridView(int width, int height);
    // Draws every visible square; the cursor is gone afterwards, as on a new view.
    void RedrawView();
    bool cursorShown() const { return cursorShown_; }
    // What the view shows: the squares with the cursor over them.
    QImage frame() const;

    // The changed squares that are in view are drawn again from the puzzle.
    void SquaresChanged(const TSquareRegion& squares) override;
    // Settings change how every square looks: all drawn again.
    void PartsChanged(uint8_t parts) override;
    void CursorMoved() override { showCursor(); }

    // The squares alone until the cursor is shown again.
    void hideCursor();
    // Scrolls the cursor square into view first.
    void showCursor();

    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();

    void onMouseMove(TShiftState shift, int X, int Y);
    void onMouseDown(Qt::MouseButton button, TShiftState shift, int X, int Y);
    void onMouseUp(Qt::MouseButton button, TShiftState shift, int X, int Y);
    void onDoubleClick();
    // Puts a picture over the selection, replacing pictures it touches.
    void placePicture();

    int lastX = 0;
    int lastY = 0;
    // Where the mouse is, in grid terms.
    TPoint hotCell;
    TPoint lineCell;
    int lineOffsetX = 0;
    int lineOffsetY = 0;
    bool nearVerticalLine = false;
    bool nearHorizontalLine = false;
    bool insideSelection = false;
    bool leftButtonDown = false;
    bool rightButtonDown = false;

protected:
    // Only the region to be painted: a typed letter repaints a square or two.
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Ctrl with the wheel zooms, one level a notch.
    void wheelEvent(QWheelEvent* event) override;

private:
    // The feasibility marks and the cursor, over the squares drawn in the buffer.
    void drawOverlays(QPainter& painter) const;
    // What a context-menu item does, bound to the item when the menu is built.
    struct LineAction {
        int Column, Row;
        uint8_t Style;
        int Side;
    };
    struct LetterAction {
        uint8_t Action;
        int Column, Row;
        int32_t Color;
        uint8_t Given;
        int32_t Number;
        uint8_t NumberShown, AcrossStart, DownStart, Turn;
    };
    struct ClueAction {
        int Column, Row;
        uint8_t HAlign, VAlign;
    };
    struct PictureAction {
        uint8_t Action;
        int Column, Row;
    };

    int cellSize() const;
    void RedrawSquare(int x, int y);
    bool SquareVisible(int x, int y) const;
    TCellKind kindAt(int x, int y) const;
    bool inGrid(int x, int y) const;
    void scrollToCursor();
    void shiftPixels(int dx, int dy);
    void dragSelection(int X, int Y);
    void toggleLine();
    void showContextMenu();

    void addLineMenuItems();
    void addKindMenuItems(int x, int y);
    void addLetterMenuItems(const TNBetu& square, int x, int y);
    void addClueMenuItems(const TClueSquare& clue, int x, int y);
    void addPictureMenuItems(int x, int y);
    void addItem(const std::string& caption, std::function<void()> handler);
    void copyPaletteMenuItems();

    void setLineStyle(const LineAction& action);
    void chooseMarginColour(int x, int y);
    void setBlackSquareHidden(int x, int y, uint8_t hidden);
    void applyLetterAction(const LetterAction& action);
    void applyClueAction(const ClueAction& action);
    void applyPictureAction(const PictureAction& action);

    EditorState& st_;
    TRindo& rindo_;
    QMenu& popup_;
    QImage buffer_;
    bool cursorShown_ = false;
};

} // namespace rindo

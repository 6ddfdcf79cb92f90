// The print window: the ten print objects laid out on up to three pages over a
// scaled preview of the printer's page, moved and sized with the mouse, given
// fonts and texts, printed page by page and kept as printer styles.
#pragma once

#include "model/Rindo.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QWidget;

namespace rindo {

// Preview coordinates are page coordinates over the scale, to the nearest pixel.
inline int Rnd(double v)
{
    return int(std::nearbyint(v));
}

struct EditorState;
class PrintPreview;

class PrintWindow : public QDialog, public TRindoListener {
    Q_OBJECT
public:
    explicit PrintWindow(EditorState& state);
    ~PrintWindow() override;

    // The layout changed (an edit here, undo, a printer style): shown again.
    void SquaresChanged(const TSquareRegion&) override {}
    void CursorMoved() override {}
    void PartsChanged(uint8_t parts) override;

    void applyCaptions(const std::vector<std::string>& captions);
    EditorState& st() { return st_; }

    // The printer the layout is made for; the print dialog may change it.
    std::unique_ptr<QPrinter> printer;
    // Asks for the printer before printing; false cancels. Tests answer it.
    std::function<bool(QPrinter&)> choosePrinter;

    // ---- operations of the window, called by its controls and by tests ----
    void adaptToPrinter();
    void switchPage(int page);
    void redrawPage();
    int activeObject() const; // 1..10, or -1
    void setActiveObject(int n);
    void storeEdits(); // Enter in an edit box or the text box: everything the boxes show
    void storeText();  // leaving the text box
    void removeActiveObject();
    void printCurrentPage();
    void printAllPages();
    void loadPrinterStyle();
    void savePrinterStyle();

    // Mouse handling of the preview, in preview pixels.
    void mouseDown(Qt::MouseButton button, QPoint at);
    void mouseMove(Qt::MouseButtons held, QPoint at);
    void mouseUp(Qt::MouseButton button);
    // Hit test: the object and grab type (0..7 handles, 8 inside, 9 nothing).
    std::pair<int, int> hitTest(QPoint at) const;

    int currentPage = 1;
    double scale = 1.0;
    int dpi = 300;
    QPoint paperOffset;
    QImage pageImage;

    QListWidget* objectList;
    QPushButton *page1Button, *page2Button, *page3Button;
    PrintPreview* preview;
    QLabel *objectsLabel, *positionLabel, *sizeLabel, *fontLabel;
    QLineEdit *leftEdit, *topEdit, *sizeEdit;
    QWidget* fontPanel;
    QFontComboBox* fontCombo;
    QSpinBox* fontSizeSpin;
    QPlainTextEdit* textEdit;
    QWidget* alignmentGroup;
    QButtonGroup* alignment;
    QCheckBox *boldCheck, *newLineCheck;
    QPushButton *printPageButton, *printAllButton, *loadStyleButton, *saveStyleButton;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void drawObject(QPainter& painter, int n, bool addToList);
    void fillControls();
    bool printPages(const std::vector<int>& pages);
    TPageItem& item(int n);
    TPageItem itemFromControls(int n);
    QRect previewRect(int n) const;
    void commitDrag();

    EditorState& st_;
    TRindo& rindo_;
    QWidget* sidePanel_ = nullptr;
    bool updating_ = false;
    bool leftDown_ = false;
    int grab_ = 9;
    QPoint dragOrigin_;
    // The items as they were when the mouse went down: a drag changes the
    // items as it goes and becomes one edit when the mouse is let go.
    std::array<TPageItem, 10> dragStart_;
};

// The preview picture: shows the page and hands the mouse to the window.
class PrintPreview : public QWidget {
    Q_OBJECT
public:
    explicit PrintPreview(PrintWindow& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PrintWindow& window_;
};

} // namespace rindo

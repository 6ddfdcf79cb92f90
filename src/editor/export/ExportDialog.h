// The export dialog: the puzzle or its solution as a picture on the clipboard
// or in a file, with a print-size calculator; the RTF document, the HTML page
// and the text file of the puzzle; and its style file.
#pragma once

#include <QDialog>
#include <QSpinBox>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rindo {

struct EditorState;
struct TFileDialogRequest;
enum class TImageFormat;
enum class Text;

// The pixels per square of every exported picture; a box left empty shows 32 again.
class SquareSizeSpinBox : public QSpinBox {
public:
    explicit SquareSizeSpinBox(QWidget* parent);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void refillWhenEmpty();
};

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(EditorState& state);

    void applyCaptions(const std::vector<std::string>& captions);

    // The picture page: to the clipboard or, after the file dialog, to a file.
    void copyPicture();
    void savePicture();
    // The calculator, run by Enter in its boxes.
    void resolutionEntered();
    void widthEntered();
    void heightEntered();
    // The document pages, each after its file dialog.
    void saveRtf();
    void saveHtml();
    void saveText();
    void saveStyle();

    QTabWidget* pages;
    QWidget *imagePage, *rtfPage, *htmlPage, *textPage;
    QGroupBox* contentGroup;
    QRadioButton *puzzleRadio, *solutionRadio;
    QRadioButton *gifRadio, *bitmap4Radio, *bitmap8Radio, *bitmap24Radio, *jpegRadio, *metafileRadio;
    QPushButton *clipboardButton, *fileButton;
    QCheckBox *rtfPicturesCheck, *rtfTableCheck, *rtfTextsCheck;
    QPushButton* rtfButton;
    QLabel* htmlNote;
    QGroupBox* htmlContentGroup;
    QCheckBox *htmlPuzzleCheck, *htmlSolutionCheck;
    QPushButton* htmlButton;
    QPushButton *textButton, *styleButton;
    QLabel* squareSizeLabel;
    SquareSizeSpinBox* squareSizeBox;
    QLabel *calculatorLabel, *resolutionLabel, *pixelsLabel, *widthLabel, *heightLabel;
    QLineEdit *resolutionEdit, *pixelsEdit, *widthEdit, *heightEdit;

signals:
    // An export drew the puzzle in its own view and square size: the grid is
    // shown again in the view and zoom the export frame restored.
    void puzzleDrawn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createImagePage();
    QWidget* createRtfPage();
    QWidget* createHtmlPage();
    QWidget* createTextPage();
    QWidget* createSizeControls();
    void pageChanged(int index);
    // Whether the picture page's bitmap choices give a format and bit depth.
    TImageFormat chosenFormat(int& bitsPerPixel) const;
    int chosenView() const;
    // The file dialog of the export pages: a name, or nothing after cancel or
    // (with checkExtension) a name with another extension, which is refused
    // with a beep and a message.
    std::optional<std::string> askFileName(const TFileDialogRequest& request, bool checkExtension);
    void showCentimetres(int dpi, int pixelsPerSquare);
    void squareForSize(QLineEdit* edit, Text message, bool width);
    void reportNotWritten();

    EditorState& st_;
};

} // namespace rindo

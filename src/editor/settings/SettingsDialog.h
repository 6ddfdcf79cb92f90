// The puzzle settings dialog: puzzle types, title and introduction, fonts,
// colours, lines and the arrow style, the solution view, and operations on
// the whole grid. Most settings take effect at once; the type settings when
// the dialog closes.
#pragma once

#include "model/BulkOperations.h"
#include "render/Canvas.h"

#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace rindo {

struct EditorState;
class TRindo;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(EditorState& state);

    void applyCaptions(const std::vector<std::string>& captions);

    // Where the arrow-style files are; the data folder's style folder.
    std::string styleFolder;

    // ---- handlers, called by the controls and by tests ----
    void enableTypeControls();
    void storeFontsAndLines();       // Enter in a font box or line edit
    void storeSizes();               // a spin edit changed
    void chooseColour(int index);    // 0..7 in the order of colourPanels
    void storeSolutionView();
    void chooseStyle();              // the style chosen in the style box
    bool showStyleButtons();         // false when the box's text names no style
    void editOrSaveStyle();          // BNyilEdit
    void deleteStyle();              // BNyilDel
    void listStyles(const std::string& selected);
    void loadTitleFile();
    void saveTitleFile();
    void runBulk(void (*operation)(TRindo&, TScope, bool), bool on);
    void runBulkAll(void (*operation)(TRindo&, bool), bool on);

    QTabWidget* pages;
    // Puzzle type.
    QGroupBox *typeGroup, *italianGroup, *wordListGroup;
    QCheckBox *generalCheck, *italianCheck, *italianCombinedCheck, *wordListCheck, *wordListSortedCheck,
        *wordListCapitalsCheck, *capitalInitialCheck, *allCapitalsCheck, *fullStopCheck;
    QGroupBox *acrossModeGroup, *downModeGroup, *rowLabelGroup, *columnLabelGroup;
    QButtonGroup *acrossMode, *downMode, *rowLabels, *columnLabels;
    QLineEdit* wordListExtraEdit;
    QLabel* wordListExtraLabel;
    // Title and introduction.
    QLabel *titleLabel, *introLabel;
    QLineEdit *titleEdit, *introEdit;
    QPushButton *loadTitleButton, *saveTitleButton;
    // Appearance.
    QLabel *letterFontLabel, *clueFontLabel, *numberFontLabel, *markFontLabel, *sizeLabel, *rowsLabel;
    QLabel *thinLabel, *thickLabel, *dashLabel, *styleLabel, *coloursLabel;
    QFontComboBox *letterFontCombo, *clueFontCombo, *numberFontCombo, *markFontCombo;
    QSpinBox *letterSizeSpin, *numberSizeSpin, *markSizeSpin, *clueRowsSpin;
    QLineEdit *thinLineEdit, *thickLineEdit, *dashEdit;
    std::vector<QToolButton*> colourPanels; // letter, clue, number, marker, black, line, circle, arrow
    QComboBox* styleCombo;
    QPushButton *styleEditButton, *styleDeleteButton;
    QLabel *directionPreview, *arrowPreview, *markerPreview;
    // Solution view.
    QCheckBox *colorsCheck, *lineStylesCheck, *numbersCheck, *markersCheck, *arrowsCheck, *cluesCheck;
    // Operations.
    QGroupBox* scopeGroup;
    QRadioButton *acrossScope, *bothScope, *downScope;
    std::vector<QLabel*> bulkLabels;
    std::vector<QPushButton*> bulkButtons; // in pairs: on, off
    QPushButton* closeButton;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createTypePage();
    QWidget* createTitlePage();
    QWidget* createAppearancePage();
    QWidget* createSolutionPage();
    QWidget* createBulkPage();
    void fillFromPuzzle();
    void storeTypes();
    void storeTitles(); // Enter in a title box, or leaving it
    void showColours();
    void drawStylePreviews();
    TScope scope() const;
    static TColor TRindo::*colourSetting(int index);

    EditorState& st_;
    TRindo& rindo_;
    bool loading_ = false;
    std::string safetyName_;
    std::string newStyleCaption_, editStyleCaption_;
};

} // namespace rindo

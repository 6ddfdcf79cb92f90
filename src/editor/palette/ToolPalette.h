// The tool palette: file commands, view modes, symmetry, zoom, undo and redo,
// the buttons that open the other windows, and the properties of the square
// under the cursor, kept in step with it by refresh, which runs whenever
// the puzzle reports a change or a cursor move.
#pragma once

#include "model/RindoListener.h"
#include "render/Canvas.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace rindo {

struct EditorState;
class TEdit;
class TRindo;

// The file commands of runFileCommand, by sender: Save is the menu's save (save
// under the file name when there is one, else ask for one).
enum class TFileCommand { New, Load, Save, SaveFile, SaveAs };

class ToolPalette : public QWidget, public TRindoListener {
    Q_OBJECT
public:
    explicit ToolPalette(EditorState& state);
    ~ToolPalette() override;

    void applyCaptions(const std::vector<std::string>& captions);
    void refresh();
    void SquaresChanged(const TSquareRegion&) override { refresh(); }
    void PartsChanged(uint8_t) override { refresh(); }
    void CursorMoved() override { refresh(); }
    // "Pelko´s Rindo - " and the file name, " (*)" when modified.
    QString title() const;

    void onZoomClicked(QToolButton* sender);
    void onSymmetryClicked(QToolButton* sender);
    void onViewModeClicked(QToolButton* sender);
    // The view-mode command on the puzzle's own view mode, after the puzzle or
    // the renderer changed behind the palette's back.
    void showCurrentView();
    void undo();
    void redo();
    void runFileCommand(TFileCommand command);
    // Saves as the menu's save does; the puzzle stays modified when that fails.
    void saveCommand();
    void onVisibilityClicked(QToolButton* sender);
    void onWordStartClicked(QToolButton* sender);
    void onNumberingClicked();
    void onMarkerClicked(QToolButton* sender);
    void onBendClicked();
    void onLettersEntered();
    void onDefinitionEntered(QLineEdit* sender);
    void onFontChosen(const QString& face);
    void onColourButtonClicked(QToolButton* sender);
    void onSquareColourClicked();
    void onBaseColourClicked();
    void showAboutBox();
    // Moves the cursor to the first square of its word and opens the fill window.
    void onAutoFillClicked();
    // The clue-square editor, or a message when the grid holds no clue square.
    void openClueEditor();
    void openDefinitions();
    // The lexicon window, with the word search stopped first.
    void openLexicons();
    void showExportDialog();
    void showSettings();
    void showPrintWindow();

    // Colour buttons 1..6 by index 0..5.
    QToolButton* colourButton(int index) const { return colourButtons_[size_t(index)]; }
    // The colours of the panels colourPanel2..colourPanel6.
    std::array<TColor, 5> panelColors{};
    int nextColourSlot = 0;

    QGroupBox *countersGroup, *editingGroup, *visibilityGroup, *coloursGroup, *letterSquareGroup;
    QLabel *blackCountIcon, *letterCountIcon, *thickLineCountIcon, *clueCountIcon;
    QLabel *blackCountLabel, *letterCountLabel, *thickLineCountLabel, *clueCountLabel;
    QToolButton *newButton, *loadButton, *saveButton, *saveAsButton;
    QToolButton *fullViewButton, *puzzleViewButton, *solutionViewButton;
    QToolButton *undoButton, *redoButton, *zoomOutButton, *zoomInButton;
    QToolButton *noSymmetryButton, *halfTurnButton, *quarterTurnButton;
    QToolButton *mirrorTopBottomButton, *mirrorLeftRightButton, *bothMirrorsButton;
    // The buttons that open the other windows.
    QToolButton *exportButton, *settingsButton, *printButton, *autoFillButton, *lexiconsButton;
    QToolButton *clueEditorButton, *definitionsButton, *aboutButton;
    // What of the cursor square the printed puzzle shows: the letter (or, on a
    // black square, the square itself), the number, each thick edge.
    QToolButton *shownInPuzzleButton, *numberShownButton;
    QToolButton *leftEdgeShownButton, *rightEdgeShownButton, *topEdgeShownButton, *bottomEdgeShownButton;
    // The puzzle's base colour and the cursor square's colour, each a button on
    // a panel of that colour; colour button 1 gives the base colour, 2..6 the
    // colour of their panels.
    QFrame *baseColourPanel, *squareColourPanel;
    QFrame *colourPanel1, *colourPanel2, *colourPanel3, *colourPanel4, *colourPanel5, *colourPanel6;
    QToolButton *baseColourButton, *squareColourButton;
    QToolButton *colourButton1, *colourButton2, *colourButton3, *colourButton4, *colourButton5, *colourButton6;
    // The letter square's word starts, whether its number counts in numbering,
    // its markers, and whether its word bends there.
    QToolButton *acrossStartButton, *downStartButton, *numberedButton;
    QToolButton *circleButton, *markNumberButton, *circleNumberButton, *bendButton;
    QLineEdit *lettersEdit, *acrossDefinitionEdit, *downDefinitionEdit;
    QComboBox* fontCombo;
    QMenu* paletteMenu;
    QAction *settingsItem, *clueEditorItem, *lexiconsItem, *printItem, *windowsSeparator;
    QAction *newItem, *loadItem, *saveItem, *aboutSeparator, *aboutItem;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createCounters();
    void createEditing();
    void createVisibility();
    void createColours();
    void createLetterSquare();
    void createMenu();
    void refreshCounters();
    void refreshLetterSquare(int x, int y);
    void refreshOtherSquare(int x, int y);
    void setPanelColour(QFrame* panel, TColor color);
    void saveTo(bool askForName);
    void loadCommand();
    void newCommand();
    // The property commands: one edit on the cursor square, change(edit, x, y),
    // then the keyboard goes back to the grid.
    template <class Change> void onCursorSquare(Change&& change, bool bringMainForward = true);
    void ToggleEdgeShown(TEdit& edit, int x, int y, int side);

    EditorState& st_;
    TRindo& rindo_;
    std::array<QToolButton*, 6> colourButtons_{};
};

} // namespace rindo

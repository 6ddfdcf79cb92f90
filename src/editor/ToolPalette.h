// The tool palette: file commands, view modes, symmetry, zoom, undo and redo,
// the buttons that open the other windows, and the properties of the square
// under the cursor, kept in step with it by RefreshPalette, which runs whenever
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

struct TEditorState;
class TEdit;
class TRindo;

// The file commands of BFileClick, by sender: Save is the menu's save (save
// under the file name when there is one, else ask for one).
enum class TFileCommand { New, Load, Save, SaveFile, SaveAs };

class TTool1 : public QWidget, public TRindoListener {
    Q_OBJECT
public:
    explicit TTool1(TEditorState& state);
    ~TTool1() override;

    void ApplyCaptions(const std::vector<std::string>& captions);
    void RefreshPalette();
    void SquaresChanged(const TSquareRegion&) override { RefreshPalette(); }
    void CursorMoved() override { RefreshPalette(); }
    // "Pelko´s Rindo - " and the file name, " (*)" when modified.
    QString Title() const;

    void BNClick(QToolButton* sender);
    void BSzClick(QToolButton* sender);
    void BVisiClick(QToolButton* sender);
    void BUndoClick();
    void BRedoClick();
    void FileCommand(TFileCommand command);
    // Saves as the menu's save does; the puzzle stays modified when that fails.
    void SaveCommand();
    void BLClick(QToolButton* sender);
    void BClick(QToolButton* sender);
    void BVanSzamClick();
    void BJClick(QToolButton* sender);
    void BFolytatasClick();
    void BetukKeyPress();
    void EVMeghatarozasKeyPress(QLineEdit* sender);
    void BFontNameChange(const QString& face);
    void SzinClick(QToolButton* sender);
    void BHatterSzinClick();
    void BAlapszinClick();
    void PAboutClick();

    // Colour buttons 1..6 by index 0..5.
    QToolButton* ColourButton(int index) const { return colourButtons_[size_t(index)]; }
    // The colours of the panels PSZ2..PSZ6.
    std::array<TColor, 5> PanelColors{};
    int NextColourSlot = 0;

    QGroupBox *PTabla, *PSzerkeszt, *PLathatas, *PSzin, *PBetu;
    QLabel *IFSzam, *IBSzam, *IVSzam, *ISSzam;
    QLabel *LTablaFekete, *LTablaBetu, *LTablaVonal, *LTablaSkandi;
    QToolButton *BNew, *BLoad, *BSave, *BSaveAs;
    QToolButton *BVAll, *BVFeladvany, *BVMegfejtes;
    QToolButton *BUndo, *BRedo, *BKicsinyit, *BNagyit;
    QToolButton *BSzNincs, *BSz180, *BSz90, *BSzF, *BSzV, *BSzVF;
    QToolButton *BOut, *BExtra, *BPrinter, *BCheck, *BSearch, *BSkandinav, *BMeghatarozas, *BNevjegy;
    QToolButton *BLBetuFekete, *BLszam, *BLbal, *BLJobb, *BLFent, *BLLent;
    QFrame *PAlapszin, *PHatterSzin, *PSZAlap, *PSZ2, *PSZ3, *PSZ4, *PSZ5, *PSZ6;
    QToolButton *BAlapSzin, *BHatterSzin, *SBAlapszin, *SB2, *SB3, *SB4, *SB5, *SB6;
    QToolButton *BJobbra, *BLefele, *BVanSzam, *BJKor, *BJSzam, *BJSzamKor, *BFolytatas;
    QLineEdit *Betuk, *EVMeghatarozas, *EFMeghatarozas;
    QComboBox* BFontName;
    QMenu* PopupMenu1;
    QAction *PExtraTools, *PClueEditor, *PAdatBazis, *PNyomtatas, *N1, *PUj, *PBetoltes, *PMentes, *N3, *PAbout;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateCounters();
    void CreateEditing();
    void CreateVisibility();
    void CreateColours();
    void CreateLetterSquare();
    void CreateMenu();
    void RefreshCounters();
    void RefreshLetterSquare(int x, int y);
    void RefreshOtherSquare(int x, int y);
    void SetPanelColor(QFrame* panel, TColor color);
    void SaveTo(bool askForName);
    void LoadCommand();
    void NewCommand();
    // The property commands: one edit on the cursor square, change(edit, x, y),
    // then the keyboard goes back to the grid.
    template <class Change> void OnCursorSquare(Change&& change, bool bringMainForward = true);
    void ToggleEdgeShown(TEdit& edit, int x, int y, int side);

    TEditorState& st_;
    TRindo& rindo_;
    std::array<QToolButton*, 6> colourButtons_{};
};

} // namespace rindo

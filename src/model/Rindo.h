// The puzzle object: grid, settings, view state, undo and redo logs,
// definition lists and print layout of the one open puzzle.
#pragma once

#include "model/CellRecords.h"
#include "model/GridCoordinates.h"
#include "model/LexiconWeightsStore.h"
#include "model/RindoListener.h"
#include "model/SquareRegion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rindo {

struct TPicture; // a decoded picture, defined by the renderer

// Eight switches that decide what is drawn.
struct TViewOptions {
    uint8_t ShowColors = 0;
    uint8_t LineMode = 0;
    uint8_t GivenOnly = 0;
    uint8_t NumberMode = 0;
    uint8_t HideMarkers = 0;
    uint8_t ConcealBlacks = 0;
    uint8_t HideArrows = 0;
    uint8_t HideClues = 0;
    bool operator==(const TViewOptions&) const = default;
};

inline constexpr TViewOptions FullView{1, 0, 0, 1, 0, 0, 0, 0};
inline constexpr TViewOptions PuzzleView{1, 2, 1, 0, 0, 1, 0, 0};
inline constexpr TViewOptions DefaultSolutionView{0, 1, 0, 2, 1, 0, 1, 1};

// One object of the print page layout.
struct TPageItem {
    int32_t Page = 0;
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    std::string Text;
    std::string FontName = "Times New Roman CE";
    int32_t FontSize = 10;
    int32_t Alignment = 0;
    uint8_t Bold = 1;
    uint8_t NewLine = 0;
    bool operator==(const TPageItem&) const = default;
};

// The default of print page item n (1..10), its text from the language texts.
TPageItem DefaultPageItem(int n);
// Page items 9 and 10 hold the puzzle's title and its introduction.
inline constexpr int TitleItem = 9;
inline constexpr int IntroItem = 10;

struct TPictureCacheEntry {
    std::string FileName;
    std::shared_ptr<const TPicture> Picture;
};

class TRindo;

// A stored value beyond the squares as it was before a change. Swap exchanges
// it with the puzzle's value: the first swap undoes the change, the next one
// redoes it.
struct TValueChange {
    TPuzzlePart Part;
    std::function<void(TRindo&)> Swap;
};

// One entry of the undo or redo log, one changed square or one changed value;
// the last entry of a step carries the selection at the end of the action.
// The entry owns the record it took out of the grid (OldRecord). The record of
// the other state is the one the grid slot holds while the entry is the newest
// one for its square, so only its kind is kept here.
struct TChangeEntry {
    int32_t Step = 0;
    int32_t X = 0;
    int32_t Y = 0;
    TCellKind OldKind = ckEmpty;
    TCellData OldRecord;
    TCellKind NewKind = ckEmpty;
    std::optional<TValueChange> Value; // set for a change of no square
    bool HasSelection = false;
    TPoint SelAnchor;
    TPoint SelCursor;
};

enum TFileType : int { ftPuzzle = 0, ftStyle = 1, ftPrinterStyle = 2 };

inline constexpr int MaxPuzzleSize = 50;

class TRindo {
public:
    TRindo();
    ~TRindo();
    TRindo(const TRindo&) = delete;
    TRindo& operator=(const TRindo&) = delete;

    // ---- fields, in declared order ----
    std::array<TPictureCacheEntry, 10> PictureCache;
    std::vector<std::string> ItalianAcross, ItalianDown, ItalianAll, AcrossList, DownList, WordList, TitleLines,
        IntroLines;
    bool WordListKeepSorted = true; // WordList inserts in sorted position (duplicates kept)
    uint8_t DrawEnabled = 1; // while off the listeners hear nothing: long operations redraw once at their end
    TPoint Anchor;
    TPoint Cursor;
    int32_t UndoCount = 0;
    int32_t RedoCount = 0;
    std::vector<TChangeEntry> UndoList;
    std::vector<TChangeEntry> RedoList;
    uint8_t Direction = 0;
    uint8_t Symmetry = 0;
    int32_t ScrollX = 0;
    int32_t ScrollY = 0;
    std::string FileName;
    int32_t ViewButton = 0; // 0 full, 1 puzzle, 2 solution
    TViewOptions View;
    int32_t NextMarkNumber = 1;
    int32_t NextCircleNumber = 1;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BackgroundColor = 16777215;
    std::string StyleName;
    std::string ArrowStyle;
    int32_t ThinLine = 10;
    int32_t ThickLine = 30;
    int32_t DashCount = 3;
    int32_t BlackColor = 0;
    int32_t LineColor = 0;
    std::string LetterFont;
    int32_t LetterSize = 850;
    int32_t LetterColor = 0;
    std::string NumberFont;
    int32_t NumberSize = 250;
    int32_t NumberColor = 0;
    std::string MarkFont;
    int32_t MarkSize = 250;
    int32_t ArrowColor = 0;
    int32_t MarkColor = 0;
    int32_t CircleColor = 0;
    std::string ClueFont;
    int32_t ClueColor = 0;
    uint8_t ClueRows = 5;
    uint8_t TypeGeneral = 1;
    uint8_t TypeItalian = 0;
    uint8_t ItalianCombined = 0;
    int32_t ItalianAcrossMode = 0;
    int32_t ItalianDownMode = 0;
    int32_t RowLabelStyle = 0;
    int32_t ColumnLabelStyle = 0;
    uint8_t TypeWordList = 0;
    uint8_t WordListSorted = 0;
    uint8_t WordListCapitals = 0;
    std::string WordListExtra;
    uint8_t CapitalInitial = 1;
    uint8_t AllCapitals = 0;
    uint8_t FullStop = 1;
    TViewOptions SolutionView = DefaultSolutionView;
    int32_t PageWidth = -1;
    int32_t PageHeight = -1;
    std::array<TPageItem, 10> PageItems; // items 1..10 at indices 0..9

    // The grid, indexed -2..52 in both directions.
    TCellSlot& Cell(int x, int y) { return Cells[x - MinGridIndex][y - MinGridIndex]; }
    const TCellSlot& Cell(int x, int y) const { return Cells[x - MinGridIndex][y - MinGridIndex]; }
    TNBetu* Letter(int x, int y) { return Cell(x, y).As<TNBetu>(); }
    const TNBetu* Letter(int x, int y) const { return Cell(x, y).As<TNBetu>(); }
    bool IsLetter(int x, int y) const { return Cell(x, y).Kind == ckLetter; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }

    // The lexicon engine; null when running without lexicons.
    TLexiconWeightsStore* Lexicon = nullptr;

    // ---- listeners (the views) ----
    void AddListener(TRindoListener& listener);
    void RemoveListener(TRindoListener& listener);
    // Moves the selection and tells the listeners, at the end of the edit when
    // one is open; they hear of it even when nothing moved.
    void Select(TPoint anchor, TPoint cursor);
    void SetDirection(uint8_t direction);
    // Tells the listeners that (x, y) and its neighbours look different though
    // nothing is logged yet: a clue square edited in place (model/ClueDraft.h)
    // shows every change before its one undo step.
    void ShowDraft(int x, int y);

    // ---- cell grid ----
    // Gives (x, y) a fresh record of kind without logging anything, for
    // building a puzzle; edits go through TEdit (model/Edit.h).
    bool SetCellKind(int x, int y, TCellKind kind);
    static void FreeCellData(TCellKind& kind, TCellData& data);
    void FreeCells();

    // ---- puzzle object ----
    void NewPuzzle(int width, int height);
    int32_t ViewColor(int32_t color, int32_t fallback) const;
    bool HasRowLabels() const;
    bool HasColumnLabels() const;
    void ApplyViewButton(int button); // 0 full, 1 puzzle, 2 solution

    // ---- words, bends, numbering ----
    bool StartsAcross(int x, int y) const;
    bool StartsDown(int x, int y) const;
    bool EndsAcross(int x, int y) const;
    bool EndsDown(int x, int y) const;
    bool IsBendCorner(int x, int y) const;
    std::string ReadWord(int x, int y, int dx, int dy) const;
    std::string ReadAcrossWord(int x, int y) const { return ReadWord(x, y, 1, 0); }
    std::string ReadDownWord(int x, int y) const { return ReadWord(x, y, 0, 1); }
    std::string WordPattern(int direction, int x, int y, bool withContext) const;
    void UpdateWordStarts(int x, int y);
    // The word-start flags (x, y) would get from its neighbours; false for a
    // square that keeps its own (not a letter square, or a bend corner).
    bool WordStartsFromShape(int x, int y, bool& across, bool& down) const;
    void Renumber(int x, int y);

    // ---- editing (each one edit, joining the caller's) ----
    void ResetMargin(); // not logged
    std::vector<TPoint> SymmetryPartners(int x, int y) const;
    void SetKindSymmetric(int x, int y, TCellKind kind);
    void SetEdge(int x, int y, int side, uint8_t style);
    void SetEdgeAt(int x, int y, int side, uint8_t style, bool alsoNeighbour);
    void SetSquareColor(int x, int y, int32_t color);
    void SetCircle(int x, int y);
    void ClearCircle(int x, int y);
    void SetMarkNumber(int x, int y);
    void ClearMarkNumber(int x, int y);
    void SetCircleNumber(int x, int y);
    void ClearCircleNumber(int x, int y);
    void AdjustMarkNumbers(int x, int y, TCellKind oldKind, const TCellRecord* oldRecord, TCellKind newKind,
                           const TCellRecord* newRecord);
    void WriteWord(int x, int y, const std::string& letters, int stepX, int stepY);

    // ---- undo and redo (never inside an open edit) ----
    void Undo();
    void Redo();
    void ClearUndo();
    void ClearRedo();
    // The puzzle is unsaved unless the undo history stands where it stood
    // when MarkClean was last called (by a load or a save of the puzzle).
    bool Modified() const { return UndoCount != CleanStep; }
    void MarkClean() { CleanStep = UndoCount; }
    // No state of the undo history is saved: a puzzle brought back from
    // elsewhere than its file.
    void MarkUnsaved() { CleanStep = NoCleanStep; }
    void CheckClueArrows(int x, int y);
    void CheckBend(int x, int y);

    // ---- definition lists ----
    void BuildClueLists();
    std::string FormatAcrossDefinition(int x, int y) const;
    std::string FormatDownDefinition(int x, int y) const;
    static std::string LabelText(bool useNumbers, int n);


private:
    friend class TEdit;

    // What the open edit has done so far.
    struct TOpenEdit {
        int Depth = 0;            // edits open inside each other
        bool Recorded = false;    // an entry went into the undo log
        bool CursorMoved = false; // to be told at the end
        bool Replaying = false;   // undo or redo: the log already holds every word start
        uint8_t Parts = 0;        // TPuzzlePart bits of the values changed
        // Squares whose kind or edges changed: the word starts around them
        // are worked out again at the end, and logged.
        std::vector<TPoint> Reshaped;
        TSquareRegion Changed; // squares to draw again
    };
    struct TPartner {
        int x, y, side;
    };
    bool InGrid(int x, int y) const { return InSlotRange(x, y); }
    TCellKind KindAt(int x, int y) const { return InGrid(x, y) ? Cell(x, y).Kind : ckEmpty; }
    bool ReplaceCell(int x, int y, TCellKind kind, TCellBefore& before);
    void CopySharedEdges(int x, int y, TNBetu& square) const;
    // The slot's kind and record are handed back (for RecordChange) and the
    // slot gets a fresh record of kind, a private copy of the old one when the
    // kind stays the same.
    TCellBefore BeginChange(int x, int y, TCellKind kind);
    // Logs the change of (x, y) from before to the slot's current state, takes
    // ownership of the old record, and keeps marker numbers, neighbouring clue
    // arrows and bends consistent.
    void RecordChange(int x, int y, TCellBefore before);
    // Logs the change of a value beyond the squares (see TValueChange).
    void RecordValue(TValueChange change);
    std::vector<TPartner> PartnersWithSides(int x, int y, int side) const;
    TChangeEntry ApplyChange(TChangeEntry entry);
    void AdjustMarker(int x, int y, int32_t TNBetu::*field, int32_t& counter, const TNBetu* oldSquare,
                      const TNBetu* newSquare);
    void UpdateWordStartsAround(int x, int y);
    // Squares drawn differently now, noted while an edit is open: one square,
    // one with its four neighbours, and one whose record changed (with its
    // neighbours and, for a picture, the whole block and the squares around it).
    void Touch(int x, int y);
    void TouchAround(int x, int y);
    void TouchChanged(int x, int y, const TCellRecord* before, const TCellRecord* after);
    void CursorChanged();
    void Announce(const TSquareRegion& squares, uint8_t parts, bool cursorMoved);

    // No undo step: the saved state was dropped from the history.
    static constexpr int32_t NoCleanStep = -1;
    int32_t CleanStep = 0; // the UndoCount of the saved state

    TOpenEdit OpenEdit;
    std::vector<TRindoListener*> Listeners;
    TCellSlot Cells[MaxGridIndex - MinGridIndex + 1][MaxGridIndex - MinGridIndex + 1];
};

// The built-in arrow style "Alap" (lines separated by CR LF).
extern const char* const BuiltInArrowStyle;

} // namespace rindo

// Draws the puzzle square by square onto any canvas: the grid view, pictures,
// metafiles, the printer and previews all go through DrawSquare. Each square is
// drawn inside its own clip rectangle, so any subset of squares can be drawn
// again in any order with the same result.
#pragma once

#include "render/ArrowStyle.h"
#include "render/Canvas.h"
#include "render/FigureRecording.h"
#include "render/Picture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace rindo {

class TRindo;
struct TNBetu;
struct TClueSquare;

class TRenderer {
public:
    // The loader reads picture files; without one every picture shows as an outline.
    explicit TRenderer(TRindo& rindo, TPictureLoader* loader = nullptr);

    TRindo& Rindo;
    int CellSize = 64;
    int OffsetX = 0;
    int OffsetY = 0;
    int ThinPx = 1;
    int ThickPx = 3;

    void SetCellSize(int px);

    // ---- squares ----
    void DrawSquare(TCanvas& canvas, int screenColumn, int screenRow, int x, int y);
    // DrawSquare at the square's place in a view scrolled to ScrollX, ScrollY,
    // when redrawing is enabled.
    void RedrawSquare(TCanvas& canvas, int x, int y);
    // Every square of a view of the given pixel size.
    void RedrawView(TCanvas& canvas, int viewWidth, int viewHeight);
    void DrawClueSquare(TCanvas& canvas, int x, int y, int left, int top, int right, int bottom);
    void DrawPicture(TCanvas& canvas, int x, int y, int left, int top);
    std::shared_ptr<const TPicture> CachedPicture(const std::string& fileName, int& width, int& height);
    void RunArrowStyle(TFigureCanvas& canvas, int x, int y, const std::string& section, bool swap, bool mirror);

    // ---- the whole puzzle ----
    // A picture has a border of margin squares a quarter square wide (none on a
    // side that carries labels); a metafile ends at the closing grid line.
    TSize ImageSize() const;
    TSize MetafileSize() const;
    void RenderToBitmap(TCanvas& canvas);   // canvas of ImageSize(); offsets back to 0 afterwards
    void RenderToMetafile(TCanvas& canvas); // canvas of MetafileSize(), at the current offsets
    void RenderToPrinter(TCanvas& canvas);  // at the caller's CellSize and offsets
    void DrawLabels(TCanvas& canvas);

private:
    void DrawAllSquares(TCanvas& canvas);
    void DrawLetterSquare(TCanvas& canvas, const TNBetu& square, int x, int y, int left, int top);
    void DrawMarkers(TCanvas& canvas, const TNBetu& square, int left, int top);
    // rim: the colour of a thin outline around the letter's strokes, if any.
    // arrowInk: boxes of what the arrows reaching in have drawn, which the letter keeps clear of.
    void DrawLetter(TCanvas& canvas, const TNBetu& square, int left, int top, const std::vector<TRect>& arrowInk);
    void DrawNumber(TCanvas& canvas, const TNBetu& square, int left, int top);
    void DrawBendMarks(TCanvas& canvas, int x, int y, int left, int top);
    // The neighbours' arrows inside the square at left, top, adding the boxes of their ink to ink.
    void DrawNeighbourArrows(TCanvas& canvas, int x, int y, int left, int top, std::vector<TRect>& ink);
    void DrawClueText(TCanvas& canvas, const TClueSquare& clue, int left, int top, int right, int bottom);
    void DrawClueArrows(TFigureCanvas& canvas, const TClueSquare& clue, int left, int top, int right, int bottom);
    size_t ClueRowsOf(const TClueSquare& clue) const;
    // The arrows of a clue square whose top left corner lies at place (offsets included).
    struct TClueArrows {
        TPixelPoint Place; // where they were recorded
        TFigureRecording Figures;
    };
    const TClueArrows& ClueArrows(const TClueSquare& clue, TPixelPoint place);
    // Drops the kept arrow programs and arrows when the style text has changed.
    void FollowArrowStyle();
    void DrawTextBlock(TCanvas& canvas, int vAlign, int hAlign, const std::vector<std::string>& lines,
                       int bandHeight, int width, int bandTop, int left);
    void DrawSquareEdges(TCanvas& canvas, int x, int y, int left, int top);
    void DrawEdge(TCanvas& canvas, int x, int y, int side, int left, int top);
    void DrawEdgeLine(TCanvas& canvas, uint8_t style, uint8_t shown, bool vertical, int at, int from, int to);
    void Bar(TCanvas& canvas, bool vertical, int at, int from, int to, int width, TColor colour);
    bool IsBendA(int x, int y) const;
    bool IsBendB(int x, int y) const;
    int PerMille(int size) const; // size × CellSize div 1000
    int FontHeight(int size) const;
    int LetterBaseline() const; // from the top of a letter square
    void SetFont(TCanvas& canvas, const std::string& name, const std::string& fallback, int height, TColor colour);
    TColor View(TColor colour, TColor fallback) const;
    int LabelColumns() const;
    int LabelRows() const;
    TArrowStyleFrame StyleFrame() const;

    TPictureLoader* loader_;
    // The normalised arrow style and the programs of its sections, kept while the
    // style text stays the same.
    std::string styleSource_;
    std::string styleNormalised_;
    std::map<std::string, std::string, std::less<>> stylePrograms_;
    // The arrows of clue squares by text, rows and arrow bits, recorded once for
    // all the squares they reach into, and what else shapes them: cell size,
    // thin pen, thin and thick line, colour. A drawing of the whole view starts
    // them afresh, so edited clues leave nothing behind for long.
    using TClueArrowKey = std::tuple<std::string, size_t, uint8_t>;
    // Looked up without copying the text.
    struct TClueArrowKeyLess {
        using is_transparent = void;
        using TView = std::tuple<std::string_view, size_t, uint8_t>;
        template <class K> static TView View(const K& key)
        {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
        }
        template <class A, class B> bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
    };
    using TArrowLook = std::tuple<int, int, int, int, TColor>;
    std::map<TClueArrowKey, TClueArrows, TClueArrowKeyLess> clueArrows_;
    TArrowLook clueArrowLook_;
};

} // namespace rindo

// The print page layout: which of the ten print objects a puzzle offers, the
// text objects laid out word by word, grids snapped to whole squares, and
// whole pages drawn onto a printer canvas. Coordinates are printer pixels.
#pragma once

#include "model/Rindo.h"

#include <string>
#include <vector>

namespace rindo {

class TCanvas;
class TRenderer;

inline constexpr int PrintItemCount = 10;
inline constexpr int PrintPageCount = 3;
inline constexpr int PuzzleGridItem = 1;
inline constexpr int SolutionGridItem = 2;

inline bool IsGridItem(int n) { return n == PuzzleGridItem || n == SolutionGridItem; }
inline TPageItem& PageItem(TRindo& r, int n) { return r.PageItems[size_t(n - 1)]; }
inline const TPageItem& PageItem(const TRindo& r, int n) { return r.PageItems[size_t(n - 1)]; }

// Whether the puzzle's types and lists offer object n (1..10).
bool ItemOffered(const TRindo& r, int n);
// The object's name in the list of the print window.
std::string ItemName(int n);
// The entries the object prints ("label|text" or plain text).
const std::vector<std::string>& ItemEntries(const TRindo& r, int n);
// What follows each label: "." for the definition lists.
std::string LabelSuffix(int n);
// The lines of a title or introduction: "#" marks the label of what follows.
std::vector<std::string> SplitTitleLines(const std::string& text);
// TitleLines and IntroLines from the texts of objects 9 and 10.
void SplitTitles(TRindo& r);

// Squares across and down a grid object covers, the label column and row included.
int GridColumns(const TRindo& r);
int GridRows(const TRindo& r);
// A grid object sized to whole squares: the larger square its box allows.
void SnapGrid(const TRindo& r, TPageItem& item);
// Objects laid out for another page size are scaled to this one.
void ScaleToPage(TRindo& r, int width, int height);
// The pixel height of a font of size points at dpi pixels per inch.
int PrintFontHeight(int points, int dpi);

struct TTextObject {
    std::string Heading;
    std::string Suffix;
    bool NewLine = false;
    bool Bold = true;
    int Alignment = 0; // 0 left, 1 justified, 2 centred
    int FontHeight = 0;
    std::string FontName;
    const std::vector<std::string>* Entries = nullptr;
    int Left = 0;
    int Top = 0;
    int Width = 0;
};

// Lays the object out word by word, measured on measure in printer pixels;
// draws on printer (printer pixels) and preview (pixels ÷ scale) when given.
// Returns the bottom of the last line.
int LayoutText(const TTextObject& object, TCanvas& measure, TCanvas* printer, TCanvas* preview, double scale);
// The text object n as placed on the page.
TTextObject TextObject(const TRindo& r, int n, int dpi);

bool PageHasItems(const TRindo& r, int page);
// The pages 1..3 that hold an object, in order.
std::vector<int> UsedPages(const TRindo& r);
// Draws every object of the page; the view and square size come back as they were.
void PrintPage(TRenderer& renderer, TCanvas& canvas, int page, int dpi);

} // namespace rindo

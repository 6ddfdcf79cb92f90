// Clue squares: the framed text, split into clue blocks by "-" lines, and the
// arrows that leave the square (drawn by the squares they reach into).
#include "model/Rindo.h"
#include "render/FittedText.h"
#include "render/Renderer.h"

#include <cmath>

namespace rindo {

namespace {

// Lines separated by CR LF; an empty text has no lines and a final line break
// does not start another one.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// A clue block: its lines, and its band's top (from the square's top) and height.
struct TClueBlock {
    std::vector<std::string> Lines;
    int Top = 0;
    int Height = 0;
};

// The first `rows` lines grouped into blocks, a "-" line closing a block; the
// square's height is shared out by the blocks' numbers of lines.
std::vector<TClueBlock> ClueBlocks(const std::string& text, size_t rows, int height)
{
    const std::vector<std::string> lines = SplitLines(text);
    std::vector<TClueBlock> blocks;
    TClueBlock current;
    size_t n = 0;
    for (size_t i = 0; i < std::min(lines.size(), rows); ++i) {
        if (lines[i] != "-") {
            current.Lines.push_back(lines[i]);
            ++n;
        } else if (!current.Lines.empty()) {
            blocks.push_back(std::move(current));
            current = {};
        }
    }
    if (!current.Lines.empty())
        blocks.push_back(std::move(current));
    int top = 0;
    for (TClueBlock& block : blocks) {
        block.Top = top;
        block.Height = int(std::nearbyint(double(block.Lines.size()) / double(n) * height));
        top += block.Height;
    }
    return blocks;
}

} // namespace

size_t TRenderer::ClueRowsOf(const TClueSquare& clue) const
{
    return size_t(std::max(1, int(clue.Rows ? clue.Rows : Rindo.ClueRows)));
}

void TRenderer::DrawClueSquare(TCanvas& canvas, int x, int y, int left, int top, int right, int bottom)
{
    const TClueSquare* clue = Rindo.Cell(x, y).As<TClueSquare>();
    if (!clue)
        return;
    SetFont(canvas, clue->FontName, Rindo.ClueFont, std::max(1, (bottom - top) / int(ClueRowsOf(*clue))),
            View(Rindo.ClueColor, clBlack));
    canvas.Pen = {View(Rindo.LineColor, clBlack), 1};
    canvas.Brush = {View(clue->Color, clWhite), false};
    canvas.Rectangle({left + OffsetX, top + OffsetY, right + 1 + OffsetX, bottom + 1 + OffsetY});
    DrawClueText(canvas, *clue, left, top, right, bottom);
}

// All of them, the right arrow beside the block it belongs to; the squares
// they reach into draw them.
void TRenderer::DrawClueArrows(TFigureCanvas& canvas, const TClueSquare& clue, int left, int top, int right,
                               int bottom)
{
    const int S = CellSize;
    struct Arrow {
        uint8_t bit;
        const char* section;
        int x;
        int y;
        bool swap;
        bool mirror;
    };
    const Arrow arrows[] = {
        {arDownRight, "[RightDown]", left + S / 10, bottom, true, false},
        {arUpRight, "[RightDown]", left + S / 10, top, true, true},
        {arRightDown, "[RightDown]", right, top + S / 10, false, false},
        {arLeftDown, "[RightDown]", left, top + S / 10, false, true},
        {arDown, "[Right]", (left + right) / 2, bottom, true, false},
    };
    const TColor colour = View(Rindo.ArrowColor, clBlack);
    for (const Arrow& a : arrows) {
        if (!(clue.Arrows & a.bit))
            continue;
        canvas.Pen = {colour, ThinPx};
        RunArrowStyle(canvas, a.x, a.y, a.section, a.swap, a.mirror);
    }
    if (!(clue.Arrows & arRight))
        return;
    const auto blocks = ClueBlocks(clue.Text, ClueRowsOf(clue), bottom - top);
    if (blocks.empty())
        return;
    // An arrow leaving near the top defines the first clue, so the right arrow
    // belongs to the second.
    const bool topArrow = clue.Arrows & (arUpRight | arLeftDown | arRightDown | 64 | 128);
    const TClueBlock& block = blocks[std::min(blocks.size(), size_t(topArrow ? 2 : 1)) - 1];
    canvas.Pen = {colour, ThinPx};
    RunArrowStyle(canvas, right, top + block.Top + block.Height / 2, "[Right]", false, false);
}

// The text blocks with a bar between each two.
void TRenderer::DrawClueText(TCanvas& canvas, const TClueSquare& clue, int left, int top, int right, int bottom)
{
    const auto blocks = ClueBlocks(clue.Text, ClueRowsOf(clue), bottom - top);
    for (size_t q = 0; q < blocks.size(); ++q) {
        const TClueBlock& block = blocks[q];
        const int y = top + block.Top;
        if (q + 1 != blocks.size())
            Bar(canvas, false, y + block.Height + OffsetY, left + OffsetX, right + OffsetX, ThinPx,
                View(Rindo.LineColor, clBlack));
        DrawTextBlock(canvas, clue.VAlign, clue.HAlign, block.Lines, block.Height, right - left, y + OffsetY,
                      left + OffsetX);
    }
}

void TRenderer::DrawTextBlock(TCanvas& canvas, int vAlign, int hAlign, const std::vector<std::string>& lines,
                              int bandHeight, int width, int bandTop, int left)
{
    canvas.Brush.Clear = true;
    canvas.VertAlign = TVertAlign::Baseline;
    int x = left + width / 2;
    canvas.HorzAlign = THorzAlign::Center;
    if (hAlign == 0) {
        x = left + width / 10;
        canvas.HorzAlign = THorzAlign::Left;
    } else if (hAlign == 2) {
        x = left + width - width / 10;
        canvas.HorzAlign = THorzAlign::Right;
    }
    const TTextMetrics metrics = canvas.TextMetrics();
    const int total = int(lines.size()) * metrics.Height;
    int baseline = bandTop + metrics.Ascent;
    if (vAlign == 1)
        baseline = bandTop + (bandHeight - total) / 2 + metrics.Ascent;
    else if (total < bandHeight - bandHeight / 10)
        baseline = bandTop + bandHeight / 10 + metrics.Ascent;
    const int margin = width - TextRoom(width);
    const int room = hAlign == 1 ? TextRoom(width) : width - width / 10 - margin / 2;
    for (const std::string& line : lines) {
        TextOutWithin(canvas, x, baseline, line, room);
        baseline += metrics.Height + metrics.ExternalLeading;
    }
}

} // namespace rindo

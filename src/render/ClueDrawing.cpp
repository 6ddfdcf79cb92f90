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

// The first `rows` lines grouped into blocks; a "-" line closes a block.
std::vector<std::vector<std::string>> ClueBlocks(const std::vector<std::string>& lines, size_t rows)
{
    std::vector<std::vector<std::string>> blocks;
    std::vector<std::string> current;
    for (size_t i = 0; i < std::min(lines.size(), rows); ++i) {
        if (lines[i] != "-") {
            current.push_back(lines[i]);
        } else if (!current.empty()) {
            blocks.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty())
        blocks.push_back(std::move(current));
    return blocks;
}

} // namespace

void TRenderer::DrawClueSquare(TCanvas& canvas, int x, int y, int left, int top, int right, int bottom, bool full)
{
    const TClueSquare* clue = Rindo.Cell(x, y).As<TClueSquare>();
    if (!clue)
        return;
    if (full) {
        const int rows = std::max(1, int(clue->Rows ? clue->Rows : Rindo.ClueRows));
        SetFont(canvas, clue->FontName, Rindo.ClueFont, std::max(1, (bottom - top) / rows),
                View(Rindo.ClueColor, clBlack));
        canvas.Pen = {View(Rindo.LineColor, clBlack), 1};
        canvas.Brush = {View(clue->Color, clWhite), false};
        canvas.Rectangle({left + OffsetX, top + OffsetY, right + 1 + OffsetX, bottom + 1 + OffsetY});
    } else {
        DrawClueArrows(canvas, *clue, left, top, right, bottom);
    }
    DrawClueText(canvas, *clue, left, top, right, bottom, full);
}

void TRenderer::DrawClueArrows(TCanvas& canvas, const TClueSquare& clue, int left, int top, int right, int bottom)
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
    for (const Arrow& a : arrows) {
        if (!(clue.Arrows & a.bit))
            continue;
        canvas.Pen = {View(Rindo.ArrowColor, clBlack), ThinPx};
        RunArrowStyle(canvas, a.x, a.y, a.section, a.swap, a.mirror);
    }
}

// The text blocks and, when not full, the right arrow beside the block it belongs to.
void TRenderer::DrawClueText(TCanvas& canvas, const TClueSquare& clue, int left, int top, int right, int bottom,
                             bool full)
{
    const int H = bottom - top;
    const size_t rows = size_t(std::max(1, int(clue.Rows ? clue.Rows : Rindo.ClueRows)));
    const auto blocks = ClueBlocks(SplitLines(clue.Text), rows);
    size_t n = 0;
    for (const auto& block : blocks)
        n += block.size();
    if (n == 0)
        return;
    // An arrow leaving near the top defines the first clue, so the right arrow
    // belongs to the second.
    const bool topArrow = clue.Arrows & (arUpRight | arLeftDown | arRightDown | 64 | 128);
    const size_t arrowBlock = std::min(blocks.size(), size_t(topArrow ? 2 : 1));
    int y = top;
    for (size_t q = 1; q <= blocks.size(); ++q) {
        const auto& block = blocks[q - 1];
        const int height = int(std::nearbyint(double(block.size()) / double(n) * H));
        if (full) {
            if (q != blocks.size())
                Bar(canvas, false, y + height + OffsetY, left + OffsetX, right + OffsetX, ThinPx,
                    View(Rindo.LineColor, clBlack));
            DrawTextBlock(canvas, clue.VAlign, clue.HAlign, block, height, right - left, y + OffsetY,
                          left + OffsetX);
        } else if (!Rindo.View.HideArrows && (clue.Arrows & arRight) && q == arrowBlock) {
            canvas.Pen = {View(Rindo.ArrowColor, clBlack), ThinPx};
            RunArrowStyle(canvas, right, y + height / 2, "[Right]", false, false);
        }
        y += height;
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

#include "render/FittedText.h"

#include <algorithm>

namespace rindo {

namespace {

template <class Draw> void AtFittedHeight(TCanvas& canvas, const std::string& text, int room, Draw draw)
{
    const int full = canvas.Font.Height;
    canvas.Font.Height = canvas.FittedHeight(text, room);
    draw();
    canvas.Font.Height = full;
}

} // namespace

void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room)
{
    AtFittedHeight(canvas, text, room, [&] { canvas.TextOut(x, y, text); });
}

void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room, TColor rim, int rimWidth)
{
    AtFittedHeight(canvas, text, room, [&] { canvas.TextOutWithRim(x, y, text, rim, rimWidth); });
}

int TextRoom(int size) { return size - 2 * std::max(1, size / 20); }

} // namespace rindo

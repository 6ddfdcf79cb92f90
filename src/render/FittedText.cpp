#include "render/FittedText.h"

#include <algorithm>

namespace rindo {

void TextOutWithin(TCanvas& canvas, int x, int y, const std::string& text, int room)
{
    const int width = canvas.TextExtent(text).Width;
    if (width <= room || room <= 0) {
        canvas.TextOut(x, y, text);
        return;
    }
    const TFont font = canvas.Font;
    // Widths grow about in step with the height; hinting may need a step more.
    int height = std::max(1, font.Height * room / width);
    canvas.Font.Height = height;
    while (height > 1 && canvas.TextExtent(text).Width > room)
        canvas.Font.Height = --height;
    canvas.TextOut(x, y, text);
    canvas.Font = font;
}

int TextRoom(int size) { return size - 2 * std::max(1, size / 20); }

} // namespace rindo

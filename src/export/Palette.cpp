/*
 * Builds palettes for indexed pictures. PuzzleColors lists the colours of the puzzle's current
 * view in priority order. ReduceColors keeps those listed colours that the image really uses,
 * fills the rest of at most maxColors slots with the image's other colours, then maps each pixel
 * to its nearest entry.
 */
#include "export/Palette.h"

#include "model/Rindo.h"

#include <algorithm>
#include <unordered_map>

namespace rindo {

namespace {

// Squared RGB distance, used only for comparison; it is at most 3 × 255², which fits an int.
int Distance(TColor a, TColor b)
{
    const int dr = RedOf(a) - RedOf(b);
    const int dg = GreenOf(a) - GreenOf(b);
    const int db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

uint8_t Nearest(const std::vector<TColor>& palette, TColor colour)
{
    size_t best = 0;
    // The strict comparison keeps the earlier entry on ties, so the keep colours, placed first,
    // win.
    for (size_t i = 1; i < palette.size(); ++i)
        if (Distance(palette[i], colour) < Distance(palette[best], colour))
            best = i;
    return uint8_t(best);
}

void AddUnique(std::vector<TColor>& colours, TColor c)
{
    if (std::find(colours.begin(), colours.end(), c) == colours.end())
        colours.push_back(c);
}

} // namespace

std::vector<TColor> PuzzleColors(const TRindo& rindo)
{
    std::vector<TColor> colours;
    for (const TColor c : {clBlack, clWhite})
        AddUnique(colours, c);
    AddUnique(colours, rindo.ViewColor(-1, clWhite));
    for (const TColor c : {rindo.LineColor, rindo.BlackColor, rindo.LetterColor, rindo.NumberColor, rindo.ClueColor,
                           rindo.ArrowColor, rindo.MarkColor, rindo.CircleColor})
        AddUnique(colours, rindo.ViewColor(c, clBlack));
    // The loop also covers the row and column at -1 and at Width/Height, one beyond each edge. A
    // square of none of the four kinds passes -1 to ViewColor, as the base colour above does.
    for (int y = -1; y <= rindo.Height; ++y)
        for (int x = -1; x <= rindo.Width; ++x) {
            const TCellSlot& slot = rindo.Cell(x, y);
            TColor own = -1;
            if (const auto* letter = slot.As<TNBetu>())
                own = letter->Color;
            else if (const auto* clue = slot.As<TClueSquare>())
                own = clue->Color;
            else if (const auto* picture = slot.As<TPictureCell>())
                own = picture->Color;
            else if (const auto* margin = slot.As<TMarginCell>())
                own = margin->Color;
            AddUnique(colours, rindo.ViewColor(own, clWhite));
        }
    return colours;
}

TIndexedImage ReduceColors(const TRgbImage& image, const std::vector<TColor>& keep, int maxColors)
{
    const size_t limit = size_t(std::max(1, maxColors));
    std::unordered_map<TColor, uint32_t> counts;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            ++counts[image.At(x, y)];

    std::vector<TColor> palette;
    for (const TColor c : keep)
        if (palette.size() < limit && counts.contains(c & 0xFFFFFF))
            AddUnique(palette, c & 0xFFFFFF);
    std::vector<std::pair<uint32_t, TColor>> others;
    for (const auto& [colour, count] : counts)
        if (std::find(palette.begin(), palette.end(), colour) == palette.end())
            others.emplace_back(count, colour);
    // Sorted by frequency, most frequent first, with ties broken by colour value, so the palette
    // does not depend on the hash map's iteration order.
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // First colours that differ visibly from those taken, then the rest by frequency.
    const int unlike = limit <= 16 ? 3 * 48 * 48 : 3 * 12 * 12;
    for (const auto& [count, colour] : others) {
        if (palette.size() >= limit)
            break;
        const bool distinct = std::all_of(palette.begin(), palette.end(),
                                          [&, c = colour](TColor p) { return Distance(p, c) > unlike; });
        if (distinct)
            palette.push_back(colour);
    }
    for (const auto& [count, colour] : others)
        if (palette.size() < limit)
            AddUnique(palette, colour);
    // An empty image leaves the palette empty; a single black entry keeps Nearest's index valid.
    if (palette.empty())
        palette.push_back(clBlack);

    TIndexedImage out{image.Width, image.Height, palette, {}};
    out.Indices.reserve(size_t(image.Width) * size_t(image.Height));
    std::unordered_map<TColor, uint8_t> mapped;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const TColor c = image.At(x, y);
            // Each distinct colour is searched in the palette only once and then cached.
            auto found = mapped.find(c);
            if (found == mapped.end())
                found = mapped.emplace(c, Nearest(palette, c)).first;
            out.Indices.push_back(found->second);
        }
    return out;
}

} // namespace rindo

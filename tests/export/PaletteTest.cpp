/*
 * Checks colour reduction: ReduceColors maps an RGB image to at most a given number of palette
 * entries, keeps the given puzzle colours exact where they occur, and gives every pixel its
 * nearest entry. PuzzleColors lists the colours that the model's current view uses. MixedImage
 * supplies many gradient colours plus a few marked pixels, so that the limit forces real merging.
 */
#include "export/Palette.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rindo {
namespace {

bool Contains(const std::vector<TColor>& colours, TColor c)
{
    return std::find(colours.begin(), colours.end(), c) != colours.end();
}

// Many slightly different greys (as smoothed text leaves), a few puzzle colours
// in small areas, and one colour close to a puzzle colour.
TRgbImage MixedImage()
{
    // 40 by 40 pixels; the pixel bytes are appended row by row, three per pixel.
    TRgbImage image{40, 40, {}};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Red and green follow x and blue follows y in steps of 6, so every pixel away from
            // the marked ones has its own colour.
            TColor c = RGBColor(x * 6, x * 6, y * 6);
            if (y == 0 && x < 3)
                c = (x == 0 ? RGBColor(255, 255, 200) : x == 1 ? RGBColor(12, 34, 56) : RGBColor(200, 30, 90));
            // One step from (200, 30, 90) in each channel, so at the 16 limit it ends up on that
            // puzzle colour's entry.
            if (y == 1 && x == 0)
                c = RGBColor(201, 31, 91);
            image.Pixels.insert(image.Pixels.end(), {uint8_t(RedOf(c)), uint8_t(GreenOf(c)), uint8_t(BlueOf(c))});
        }
    return image;
}

TEST(Palette, KeepsThePuzzleColoursExactAndMapsTheRestToTheNearest)
{
    const std::vector<TColor> keep = {clBlack, clWhite, RGBColor(255, 255, 200), RGBColor(12, 34, 56),
                                      RGBColor(200, 30, 90)};
    // Checks both a tight limit and the full 256 entries.
    for (const int limit : {16, 256}) {
        const TIndexedImage reduced = ReduceColors(MixedImage(), keep, limit);
        EXPECT_LE(reduced.Palette.size(), size_t(limit));
        // White does not occur in the picture and takes no entry.
        EXPECT_FALSE(Contains(reduced.Palette, clWhite));
        for (const TColor c : {RGBColor(255, 255, 200), RGBColor(12, 34, 56), RGBColor(200, 30, 90)})
            EXPECT_TRUE(Contains(reduced.Palette, c)) << limit;
        const auto at = [&](int x, int y) { return reduced.Palette[reduced.Indices[size_t(y * 40 + x)]]; };
        EXPECT_EQ(at(0, 0), RGBColor(255, 255, 200));
        EXPECT_EQ(at(2, 0), RGBColor(200, 30, 90));
        if (limit == 16) {
            EXPECT_EQ(at(0, 1), RGBColor(200, 30, 90)); // no room for its own entry
        }
        // Every pixel takes the palette entry nearest to it.
        const TRgbImage image = MixedImage();
        // Samples every 7th row and every 3rd column; no palette entry may be closer, in squared
        // RGB distance, than the assigned one, and ties are allowed.
        for (int y = 0; y < 40; y += 7)
            for (int x = 0; x < 40; x += 3) {
                const TColor c = image.At(x, y);
                const auto distance = [c](TColor p) {
                    const int r = RedOf(p) - RedOf(c), g = GreenOf(p) - GreenOf(c), b = BlueOf(p) - BlueOf(c);
                    return r * r + g * g + b * b;
                };
                for (const TColor p : reduced.Palette)
                    ASSERT_LE(distance(at(x, y)), distance(p)) << x << "," << y;
            }
    }
}

TEST(Palette, SmallPicturesKeepEveryColour)
{
    // Three pixels, of which the first and third are equal: two entries, and both of those pixels
    // share one index.
    TRgbImage image{3, 1, {1, 2, 3, 4, 5, 6, 1, 2, 3}};
    const TIndexedImage reduced = ReduceColors(image, {}, 16);
    ASSERT_EQ(reduced.Palette.size(), 2u);
    EXPECT_EQ(reduced.Palette[reduced.Indices[0]], RGBColor(1, 2, 3));
    EXPECT_EQ(reduced.Palette[reduced.Indices[1]], RGBColor(4, 5, 6));
    EXPECT_EQ(reduced.Indices[2], reduced.Indices[0]);
}

TEST(Palette, PuzzleColoursFollowTheView)
{
    TRindo rindo;
    rindo.NewPuzzle(4, 4);
    rindo.BackgroundColor = RGBColor(255, 255, 200);
    rindo.LineColor = RGBColor(0, 0, 90);
    rindo.Letter(1, 1)->Color = RGBColor(10, 200, 10);
    rindo.ApplyViewButton(0);
    const auto full = PuzzleColors(rindo);
    // Black, white and the background come first in that order; the line colour and letter colours
    // may follow anywhere.
    EXPECT_EQ(full[0], clBlack);
    EXPECT_EQ(full[1], clWhite);
    EXPECT_EQ(full[2], RGBColor(255, 255, 200));
    EXPECT_TRUE(Contains(full, RGBColor(0, 0, 90)));
    EXPECT_TRUE(Contains(full, RGBColor(10, 200, 10)));
    // View 2 turns colours off, so the list is exactly black and white.
    rindo.ApplyViewButton(2); // colours off: black and white only
    EXPECT_EQ(PuzzleColors(rindo), (std::vector<TColor>{clBlack, clWhite}));
}

} // namespace
} // namespace rindo

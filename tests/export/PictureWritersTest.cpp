/*
 * Checks the BMP, GIF and JPEG encoders by writing their bytes to a scratch folder and reading
 * them back with a decoder independent of them: ImageMagick through DecodeImage, plus giflib for
 * the GIF structure. Pattern builds an indexed image, and ToRgb expands it to the RGB pixels a
 * decoder must return. The lossless formats must match pixel for pixel, while JPEG is checked
 * within a tolerance.
 */
#include "export/BmpWriter.h"
#include "export/GifWriter.h"
#include "export/JpegWriter.h"
#include "ImageDecoding.h"

#include <gif_lib.h>
#include <unistd.h>

#include <cstdlib>

namespace rindo {
namespace {

using test::DecodeImage;
using test::ScratchFolder;

// Pattern takes the first colours entries of this table, so it can use at most five.
const TColor Colours[] = {RGBColor(0, 0, 0), RGBColor(255, 255, 255), RGBColor(255, 255, 200),
                          RGBColor(12, 34, 56), RGBColor(200, 30, 90)};

// An odd width exercises the row padding of every format.
TIndexedImage Pattern(int width, int height, int colours)
{
    TIndexedImage image{width, height, {}, {}};
    image.Palette.assign(Colours, Colours + colours);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Indices.push_back(uint8_t((x * 3 + y) % colours));
    return image;
}

TRgbImage ToRgb(const TIndexedImage& indexed)
{
    TRgbImage rgb{indexed.Width, indexed.Height, {}};
    for (const uint8_t i : indexed.Indices) {
        // Each index selects its palette colour, giving the pixels a decoder should produce.
        const TColor c = indexed.Palette[i];
        rgb.Pixels.insert(rgb.Pixels.end(), {uint8_t(RedOf(c)), uint8_t(GreenOf(c)), uint8_t(BlueOf(c))});
    }
    return rgb;
}

TEST(PictureWriters, BitmapsDecodeToTheSamePixels)
{
    ScratchFolder folder;
    const TIndexedImage pattern = Pattern(7, 5, 5);
    struct Case {
        int bits;
        std::string bytes;
    };
    // One 24-bit bitmap is built from RGB, and 8-bit and 4-bit bitmaps from the palette; five
    // colours fit into 4 bits.
    const Case cases[] = {{24, EncodeBmp(ToRgb(pattern))}, {8, EncodeBmp(pattern, 8)}, {4, EncodeBmp(pattern, 4)}};
    for (const Case& c : cases) {
        const std::string path = folder.File(std::to_string(c.bits) + ".bmp");
        test::WriteBytes(path, c.bytes);
        // The 14-byte file header plus 14 bytes into the info header puts the low byte of the bit
        // count at offset 28.
        EXPECT_EQ(uint8_t(c.bytes[28]), c.bits); // bits per pixel in the info header
        const auto decoded = DecodeImage(path);
        ASSERT_TRUE(decoded.has_value()) << c.bits;
        EXPECT_EQ(decoded->Width, 7);
        EXPECT_EQ(decoded->Height, 5);
        EXPECT_EQ(decoded->Pixels, ToRgb(pattern).Pixels) << c.bits << " bits";
    }
}

std::string GifBytes(const TIndexedImage& image)
{
    std::string bytes;
    EXPECT_TRUE(EncodeGif(image, bytes));
    return bytes;
}

TEST(PictureWriters, GifIsGif89aWithThePaletteAndIndices)
{
    ScratchFolder folder;
    const TIndexedImage pattern = Pattern(9, 4, 5);
    const std::string path = folder.File("p.gif");
    const std::string bytes = GifBytes(pattern);
    EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
    test::WriteBytes(path, bytes);

    int error = 0;
    // giflib reads the raw file, so that the stored palette and indices are checked as well as the
    // decoded colours.
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 9);
    EXPECT_EQ(gif->SHeight, 4);
    ASSERT_EQ(gif->ImageCount, 1);
    ASSERT_NE(gif->SColorMap, nullptr);
    for (int i = 0; i < 5; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        EXPECT_EQ(RGBColor(c.Red, c.Green, c.Blue), pattern.Palette[size_t(i)]);
    }
    // 36 = 9 x 4 indices from the single image's raster.
    const std::vector<uint8_t> indices(gif->SavedImages[0].RasterBits, gif->SavedImages[0].RasterBits + 36);
    EXPECT_EQ(indices, pattern.Indices);
    DGifCloseFile(gif, &error);

    const auto decoded = DecodeImage(path);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Pixels, ToRgb(pattern).Pixels);
}

TEST(PictureWriters, JpegHasQualityNinetyAndCloseColours)
{
    ScratchFolder folder;
    // Two flat halves, so that compression keeps the colours closely.
    TIndexedImage halves{32, 16, {RGBColor(200, 30, 90), RGBColor(255, 255, 200)}, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            halves.Indices.push_back(x < 16 ? 0 : 1);
    std::string bytes;
    // The quality ImageMagick estimates (%Q) must come out as 90 for ExportJpegQuality.
    ASSERT_TRUE(EncodeJpeg(ToRgb(halves), ExportJpegQuality, bytes));
    const std::string path = folder.File("p.jpg");
    test::WriteBytes(path, bytes);
    EXPECT_EQ(test::RunCommand("identify -format '%Q' '" + path + "'"), "90");
    const auto decoded = DecodeImage(path);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->Width, 32);
    ASSERT_EQ(decoded->Height, 16);
    // Columns 4 and 28 on the middle row are far from the colour edge at column 16, where
    // compression blurs; each channel may be off by up to 6.
    for (const auto& [x, colour] : {std::pair{4, RGBColor(200, 30, 90)}, std::pair{28, RGBColor(255, 255, 200)}}) {
        const TColor got = decoded->At(x, 8);
        EXPECT_NEAR(RedOf(got), RedOf(colour), 6);
        EXPECT_NEAR(GreenOf(got), GreenOf(colour), 6);
        EXPECT_NEAR(BlueOf(got), BlueOf(colour), 6);
    }
}

TEST(PictureWriters, GifRefusesMoreThan256Colours)
{
    // 257 palette entries are more than a GIF colour table can hold, so EncodeGif returns false.
    TIndexedImage image{1, 1, std::vector<TColor>(257, clBlack), {0}};
    std::string bytes;
    EXPECT_FALSE(EncodeGif(image, bytes));
}

} // namespace
} // namespace rindo

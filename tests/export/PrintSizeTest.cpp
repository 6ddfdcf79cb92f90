/*
 * Checks the conversions between square size in pixels, resolution in dpi and printed size in
 * centimetres, and the choice of picture format from a file name. At 300 dpi a centimetre is
 * 118.11 pixels, and the grid measures squares times size plus one pixel for the closing line.
 * Label columns or rows count as one more square, and a resolution of zero or below gives zeros.
 */
#include "export/ImageFormat.h"
#include "export/PrintSize.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

namespace rindo {
namespace {

TEST(PrintSize, CalculatorMatchesTheDialogsNumbers)
{
    TRindo rindo;
    rindo.NewPuzzle(15, 15);
    const TPrintSize size = CentiMeterSzamol(rindo, 300, 15);
    EXPECT_EQ(FormatCentimetres(size.WidthCm), "1.91"); // (15 * 15 + 1) / 118.11
    EXPECT_EQ(FormatCentimetres(size.HeightCm), "1.91");
    const int square = SquareForWidth(rindo, 300, 15.0); // rnd((118.11 * 15 - 1) / 15)
    EXPECT_EQ(square, 118);
    EXPECT_EQ(SquareForHeight(rindo, 300, 15.0), 118);
    // Going back: 15 * 118 + 1 = 1771 pixels / 118.11 = 14.99 cm, slightly under 15 because the
    // size was rounded down.
    const TPrintSize back = CentiMeterSzamol(rindo, 300, square);
    EXPECT_EQ(FormatCentimetres(back.WidthCm), "14.99");
    EXPECT_EQ(FormatCentimetres(back.HeightCm), "14.99");
}

TEST(PrintSize, LabelsCountAsOneMoreColumnOrRow)
{
    TRindo rindo;
    rindo.NewPuzzle(15, 10);
    rindo.TypeItalian = 1;
    rindo.ItalianAcrossMode = 1; // a label column
    const TPrintSize size = CentiMeterSzamol(rindo, 300, 15);
    EXPECT_EQ(FormatCentimetres(size.WidthCm), "2.04");  // 16 * 15 + 1
    EXPECT_EQ(FormatCentimetres(size.HeightCm), "1.28"); // 10 * 15 + 1
    EXPECT_EQ(SquareForWidth(rindo, 300, 15.0), 111);     // (1771.65 - 1) / 16 = 110.67
    rindo.ItalianDownMode = 1;                            // and a label row
    // The label row makes 11 rows: (11 * 15 + 1) / 118.11 = 1.405, shown as "1.41".
    EXPECT_EQ(FormatCentimetres(CentiMeterSzamol(rindo, 300, 15).HeightCm), "1.41");
    EXPECT_EQ(SquareForHeight(rindo, 300, 15.0), 161); // (1771.65 - 1) / 11 = 160.97
}

TEST(PrintSize, NoResolutionGivesNothing)
{
    TRindo rindo;
    rindo.NewPuzzle(10, 10);
    // A resolution of zero gives zero instead of dividing by it; a negative resolution also gives
    // square size 0.
    EXPECT_EQ(CentiMeterSzamol(rindo, 0, 20).WidthCm, 0.0);
    EXPECT_EQ(SquareForWidth(rindo, 0, 15.0), 0);
    EXPECT_EQ(SquareForWidth(rindo, -300, 15.0), 0);
}

TEST(ImageFormat, ChosenByTheExtension)
{
    struct Case {
        const char* name;
        std::optional<TImageFormat> format;
    };
    // The extension is matched without regard to case and only in the last path part; ".jpeg", no
    // extension, a dot only in the folder name, or a further extension all give nullopt.
    const Case cases[] = {
        {"a.bmp", TImageFormat::Bmp}, {"a.GIF", TImageFormat::Gif},  {"dir.x/a.jpg", TImageFormat::Jpeg},
        {"a.png", TImageFormat::Png}, {"a.Wmf", TImageFormat::Wmf},  {"a.svg", TImageFormat::Svg},
        {"a.pdf", TImageFormat::Pdf}, {"a.jpeg", std::nullopt},      {"a.txt", std::nullopt},
        {"bmp", std::nullopt},        {"dir.bmp/a", std::nullopt},   {"a.bmp.kvw", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageFormatForFile(c.name), c.format) << c.name;
}

} // namespace
} // namespace rindo

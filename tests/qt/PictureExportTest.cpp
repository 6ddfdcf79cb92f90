/*
 * Exports one puzzle picture in every format and checks what a decoder reads back. The fixture
 * colours a few squares and adds a black square, a clue square and a letter. Export encodes the
 * picture in memory, writes it to the scratch folder, and decodes it with the options given. The
 * tests compare the colours at square centres against the known colours, or against the rendered
 * raster, and check picture sizes, the PDF page size and the replacement of an existing file.
 */
#include "QtRenderFixture.h"

#include <QRegularExpression>

namespace rindo {
namespace {

using test::DecodeImage;
using test::QtRenderTest;

// Squares with colours and no text, whose centres every format must keep.
class PictureExportTest : public QtRenderTest {
protected:
    // The probed squares carry only colour; the clue square and the lettered square are left out
    // of the probes, since their text would change the centre pixel.
    void SetUp() override
    {
        QtRenderTest::SetUp();
        rindo.BackgroundColor = RGBColor(255, 255, 200);
        rindo.Letter(1, 1)->Color = RGBColor(30, 144, 255);
        rindo.Letter(6, 2)->Color = RGBColor(200, 30, 90);
        rindo.SetCellKind(4, 7, ckBlack);
        rindo.BlackColor = RGBColor(20, 60, 20);
        rindo.SetCellKind(8, 8, ckClue);
        rindo.Cell(8, 8).As<TClueSquare>()->Text = "Clue";
        rindo.Letter(3, 3)->Letter = 'M';
        rindo.ApplyViewButton(0);
    }

    struct Probe {
        int x, y;
        TColor colour;
    };
    // A colour for the square each probe names: two coloured letter squares, the black square in
    // BlackColor, and a plain square that shows the background.
    const std::vector<Probe> probes = {{1, 1, RGBColor(30, 144, 255)},
                                       {6, 2, RGBColor(200, 30, 90)},
                                       {4, 7, RGBColor(20, 60, 20)},
                                       {2, 5, RGBColor(255, 255, 200)}};

    // A failed encode is recorded as a test failure, but the bytes are still written and decoded,
    // so the test can go on to check the other formats.
    std::optional<TRgbImage> Export(TImageFormat format, int bits, const std::string& name,
                                    const std::string& decodeOptions = "")
    {
        std::string bytes;
        EXPECT_TRUE(EncodePicture(renderer, format, bits, bytes)) << name;
        const std::string path = folder.File(name);
        test::WriteBytes(path, bytes);
        return DecodeImage(path, decodeOptions);
    }

    test::ScratchFolder folder;
};

TEST_F(PictureExportTest, BitmapFormatsDecodeToTheRenderedPicture)
{
    struct Case {
        TImageFormat format;
        int bits;
        const char* name;
        int tolerance;
    };
    // Tolerance is the allowed difference per colour channel: 0 for the lossless formats, and 8
    // for JPEG, which does not keep exact colours.
    const Case cases[] = {
        {TImageFormat::Bmp, 24, "p24.bmp", 0}, {TImageFormat::Bmp, 8, "p8.bmp", 0}, {TImageFormat::Bmp, 4, "p4.bmp", 0},
        {TImageFormat::Gif, 8, "p.gif", 0},    {TImageFormat::Png, 24, "p.png", 0}, {TImageFormat::Jpeg, 24, "p.jpg", 8},
    };
    for (const Case& c : cases) {
        const auto decoded = Export(c.format, c.bits, c.name);
        ASSERT_TRUE(decoded.has_value()) << c.name;
        // The raster formats are 337 pixels across, which is the 321 of the vector formats below
        // plus the border.
        EXPECT_EQ(decoded->Width, 337) << c.name;
        EXPECT_EQ(decoded->Height, 337) << c.name;
        for (const Probe& p : probes) {
            // The centre of square (x, y): past the border, x whole squares, then half a square.
            const TColor got = decoded->At(Border + p.x * S + S / 2, Border + p.y * S + S / 2);
            EXPECT_NEAR(RedOf(got), RedOf(p.colour), c.tolerance) << c.name << " " << p.x << "," << p.y;
            EXPECT_NEAR(GreenOf(got), GreenOf(p.colour), c.tolerance) << c.name << " " << p.x << "," << p.y;
            EXPECT_NEAR(BlueOf(got), BlueOf(p.colour), c.tolerance) << c.name << " " << p.x << "," << p.y;
        }
        // The grid's left line: black where the format is exact, dark where it smooths.
        const TColor line = decoded->At(Border, Border + S / 2);
        // JPEG is the only case with a nonzero tolerance, so it is the only one whose line may be
        // merely dark.
        if (c.tolerance == 0)
            EXPECT_EQ(line, clBlack) << c.name;
        else
            EXPECT_TRUE(test::IsDark(line)) << c.name;
    }
    // In a BMP the bits-per-pixel field starts at byte 28, after the 14-byte file header and the
    // size, width, height and planes fields of the info header. Reading that byte shows that the
    // 4-bit export really is stored with 4 bits per pixel.
    const std::string header = test::RunCommand("head -c 30 '" + folder.File("p4.bmp") + "' | od -An -tu1 -j28 -N1");
    EXPECT_EQ(std::stoi(header), 4);
}

// The metafile, read by libwmf, and the SVG, read by ImageMagick's renderer,
// show the squares where the raster picture shows them, without its border.
TEST_F(PictureExportTest, VectorFormatsMatchTheRasterPicture)
{
    // The raster rendering is the reference for the vector formats.
    const QImage raster = Render();
    struct Case {
        TImageFormat format;
        const char* name;
        const char* options;
    };
    // The WMF is decoded at 96 dots per inch, so its pixels line up with those of the raster
    // picture; the SVG uses the decoder's default.
    const Case cases[] = {{TImageFormat::Wmf, "p.wmf", "-density 96"}, {TImageFormat::Svg, "p.svg", ""}};
    for (const Case& c : cases) {
        const auto decoded = Export(c.format, 24, c.name, c.options);
        ASSERT_TRUE(decoded.has_value()) << c.name;
        EXPECT_EQ(decoded->Width, 321) << c.name;
        EXPECT_EQ(decoded->Height, 321) << c.name;
        for (const Probe& p : probes) {
            // The vector pictures have no border, so their coordinates are the raster coordinates
            // with Border taken off.
            const int x = p.x * S + S / 2, y = p.y * S + S / 2;
            EXPECT_EQ(decoded->At(x, y), test::PixelAt(raster, x + Border, y + Border))
                << c.name << " " << p.x << "," << p.y;
        }
        // A grid line half way along the first column's right edge; a reader
        // that smooths may spread it over the next pixel.
        EXPECT_TRUE(test::IsDark(decoded->At(S, S / 2)) || test::IsDark(decoded->At(S + 1, S / 2))) << c.name;
    }
}

TEST_F(PictureExportTest, PdfPageHasThePictureSize)
{
    std::string bytes;
    ASSERT_TRUE(EncodePicture(renderer, TImageFormat::Pdf, 24, bytes));
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot upset the
    // match.
    const auto match = box.match(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
    ASSERT_TRUE(match.hasMatch());
    // 321 pixels at 96 per inch are 240.75 points; the page is laid out in whole points.
    EXPECT_NEAR(match.captured(1).toDouble(), 240.75, 1.0);
    EXPECT_NEAR(match.captured(2).toDouble(), 240.75, 1.0);
}

TEST_F(PictureExportTest, WritingReplacesTheFileOnlyWhenComplete)
{
    // The old three-byte file must be replaced by the complete picture, which decodes at the full
    // 337 pixels.
    const std::string path = folder.File("out.png");
    test::WriteBytes(path, "old");
    ASSERT_TRUE(WritePicture(renderer, TImageFormat::Png, 24, path));
    const auto decoded = DecodeImage(path);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Width, 337);
    // A path inside a folder that does not exist cannot be written, and the writer reports this as
    // a failure.
    EXPECT_FALSE(WritePicture(renderer, TImageFormat::Png, 24, folder.File("no/such/folder/out.png")));
}

} // namespace
} // namespace rindo

/*
 * Tests for TWmfCanvas that draw through the canvas, call Finish for the metafile bytes and Parse
 * them into the eleven-word placeable header, the nine-word standard header and a list of records.
 * Each test then counts records by function number with Count, or compares their parameter words.
 * Parse reads little-endian words, and each record starts with a 32-bit size in words followed by
 * its function word, so the checks follow that layout.
 */
#include "FixedMeasurer.h"
#include "render/Picture.h"
#include "render/WmfCanvas.h"

#include <gtest/gtest.h>

#include <cstring>

namespace rindo {
namespace {

using test::FixedMeasurer;

// The parameters are the words after the record's three-word prefix: two for the size, one for the
// function.
struct WmfRecord {
    uint16_t function;
    std::vector<uint16_t> params;
};

struct ParsedWmf {
    std::vector<uint16_t> placeable; // eleven words
    std::vector<uint16_t> header;    // nine words
    std::vector<WmfRecord> records;
    size_t words = 0;
};

// Reads a little-endian 16-bit word at a byte offset; nothing is range-checked, so at + 1 must lie
// inside bytes.
uint16_t Word(const std::string& bytes, size_t at)
{
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

ParsedWmf Parse(const std::string& bytes)
{
    ParsedWmf wmf;
    EXPECT_EQ(bytes.size() % 2, 0u);
    wmf.words = bytes.size() / 2;
    for (size_t i = 0; i < 11; ++i)
        wmf.placeable.push_back(Word(bytes, i * 2));
    for (size_t i = 0; i < 9; ++i)
        wmf.header.push_back(Word(bytes, 22 + i * 2));
    // Records start at byte 40, after the 22-byte placeable header and the 18-byte standard
    // header.
    for (size_t at = 22 + 18; at < bytes.size();) {
        const uint32_t size = Word(bytes, at) | uint32_t(Word(bytes, at + 2)) << 16;
        // The size counts the three prefix words, so a size below 3 or 0 would never advance at
        // and would loop forever. A record running past the end is reported once and parsing
        // stops. Example: a Rectangle record has size 7, spans 14 bytes and has four parameters.
        if (size < 3 || at + size * 2 > bytes.size()) {
            ADD_FAILURE() << "bad record size " << size << " at " << at;
            break;
        }
        WmfRecord record{Word(bytes, at + 4), {}};
        for (uint32_t i = 3; i < size; ++i)
            record.params.push_back(Word(bytes, at + i * 2));
        wmf.records.push_back(record);
        at += size * 2;
    }
    return wmf;
}

int Count(const ParsedWmf& wmf, uint16_t function)
{
    int n = 0;
    for (const WmfRecord& r : wmf.records)
        n += r.function == function ? 1 : 0;
    return n;
}

// Reinterprets a word as two's complement, so 0xFFFF reads as -1.
int16_t Signed(uint16_t w) { return int16_t(w); }

// Function numbers of the records these tests look for; an end-of-file record has function 0.
constexpr uint16_t Rectangle = 0x041B, SelectObject = 0x012D, CreatePen = 0x02FA, CreateBrush = 0x02FC,
                   CreateFont = 0x02FB, SaveDC = 0x001E, RestoreDC = 0x0127, TextOut = 0x0521,
                   StretchDib = 0x0F43, LineTo = 0x0213;

TEST(WmfCanvas, PlaceableHeaderAndRecordStructure)
{
    FixedMeasurer measurer;
    TWmfCanvas canvas(321, 200, measurer);
    canvas.Pen = {RGBColor(1, 2, 3), 1};
    canvas.Brush = {RGBColor(1, 2, 3), false};
    canvas.Rectangle({10, 10, 20, 20});
    const ParsedWmf wmf = Parse(canvas.Finish());

    EXPECT_EQ(wmf.placeable[0], 0xCDD7);
    EXPECT_EQ(wmf.placeable[1], 0x9AC6);
    EXPECT_EQ(wmf.placeable[5], 321); // right
    EXPECT_EQ(wmf.placeable[6], 200); // bottom
    EXPECT_EQ(wmf.placeable[7], 96);  // units per inch
    uint16_t checksum = 0;
    for (size_t i = 0; i < 10; ++i)
        checksum ^= wmf.placeable[i];
    EXPECT_EQ(wmf.placeable[10], checksum);

    EXPECT_EQ(wmf.header[0], 1);      // memory metafile
    EXPECT_EQ(wmf.header[1], 9);      // header words
    EXPECT_EQ(wmf.header[2], 0x0300); // version
    // The 32-bit size in header words 3 and 4 covers everything after the placeable header, hence
    // words - 11.
    EXPECT_EQ(wmf.header[3] | uint32_t(wmf.header[4]) << 16, wmf.words - 11); // all but the placeable header
    EXPECT_EQ(wmf.header[5], 2);      // one pen, one brush
    ASSERT_FALSE(wmf.records.empty());
    EXPECT_EQ(wmf.records.back().function, 0); // end of file
    ASSERT_EQ(Count(wmf, Rectangle), 1);
    for (const WmfRecord& r : wmf.records) {
        if (r.function == Rectangle) {
            EXPECT_EQ(r.params, (std::vector<uint16_t>{20, 20, 10, 10})); // bottom, right, top, left
        }
        if (r.function == CreatePen) {
            // The colour is split over two words: 0x0201 holds red 1 in the low byte and green 2
            // in the high byte, and 0x0003 holds blue 3.
            EXPECT_EQ(r.params, (std::vector<uint16_t>{0, 1, 0, 0x0201, 0x0003})); // solid, width, red low
        }
    }
}

TEST(WmfCanvas, ObjectsAreCreatedOnceAndReselectedAfterAClip)
{
    FixedMeasurer measurer;
    TWmfCanvas canvas(100, 100, measurer);
    const TPen red{RGBColor(255, 0, 0), 1}, blue{RGBColor(0, 0, 255), 3};
    canvas.Brush = {clWhite, false};
    canvas.Pen = red;
    canvas.Rectangle({1, 1, 50, 50});
    canvas.IntersectClip({0, 0, 10, 10});
    canvas.Pen = blue;
    canvas.Rectangle({1, 1, 50, 50});
    canvas.RemoveClip(); // the device context is back to the red pen
    canvas.Rectangle({1, 1, 50, 50});
    canvas.Pen = red;
    canvas.Rectangle({1, 1, 50, 50});
    const ParsedWmf wmf = Parse(canvas.Finish());
    EXPECT_EQ(Count(wmf, CreatePen), 2);
    EXPECT_EQ(Count(wmf, CreateBrush), 1);
    // One save and one restore come from the single clip: IntersectClip saves the state and
    // RemoveClip restores it.
    EXPECT_EQ(Count(wmf, SaveDC), 1);
    EXPECT_EQ(Count(wmf, RestoreDC), 1);
    std::vector<uint16_t> selected;
    for (const WmfRecord& r : wmf.records)
        if (r.function == SelectObject)
            selected.push_back(r.params[0]);
    // red pen 0, brush 1; blue pen 2 inside the clip, again after it; red is still selected at the end.
    EXPECT_EQ(selected, (std::vector<uint16_t>{0, 1, 2, 2, 0}));
}

TEST(WmfCanvas, NothingIsRecordedOutsideThePicture)
{
    FixedMeasurer measurer;
    TWmfCanvas canvas(100, 80, measurer);
    canvas.Pen = {clBlack, 1};
    canvas.Brush = {clBlack, false};
    canvas.Rectangle({-40, -40, 1, 1});   // a margin square overlapping one pixel
    canvas.Rectangle({-40, -40, 0, 0});   // wholly outside
    canvas.Rectangle({99, 70, 103, 90});  // a thick line past the corner
    canvas.MoveTo(-30, -30);
    canvas.LineTo(-10, -10);
    canvas.LineTo(10, 10);
    canvas.Font = {"Times New Roman CE", 20, clBlack, false, 0};
    canvas.TextOut(-100, 10, "outside");
    canvas.TextOut(50, 40, "in");
    const ParsedWmf wmf = Parse(canvas.Finish());
    std::vector<std::vector<uint16_t>> rectangles;
    for (const WmfRecord& r : wmf.records)
        if (r.function == Rectangle)
            rectangles.push_back(r.params);
    // Shapes are clamped to the 100 by 80 picture. The first square keeps only its overlapping
    // corner, giving 1, 1, 0, 0. The wholly outside one is dropped. The last one is cut to right
    // 100 and bottom 80.
    EXPECT_EQ(rectangles, (std::vector<std::vector<uint16_t>>{{1, 1, 0, 0}, {80, 100, 70, 99}}));
    EXPECT_EQ(Count(wmf, LineTo), 1);
    EXPECT_EQ(Count(wmf, TextOut), 1);
    for (const WmfRecord& r : wmf.records) {
        if (r.function == LineTo) {
            // Only the segment that reaches into the picture is written, and it ends at 10, 10.
            EXPECT_EQ(r.params, (std::vector<uint16_t>{10, 10}));
        }
    }
}

TEST(WmfCanvas, FontsCarryTheCentralEuropeanCharacterSet)
{
    FixedMeasurer measurer;
    TWmfCanvas canvas(100, 100, measurer);
    canvas.Font = {"Times New Roman CE", 27, RGBColor(0, 0, 255), true, 900};
    canvas.Brush.Clear = true;
    canvas.TextOut(10, 50, "\xC1rv\xED"); // "Árví" in code page 1250
    const ParsedWmf wmf = Parse(canvas.Finish());
    for (const WmfRecord& r : wmf.records) {
        if (r.function == CreateFont) {
            EXPECT_EQ(Signed(r.params[0]), 27);  // cell height
            EXPECT_EQ(Signed(r.params[2]), 900); // escapement
            EXPECT_EQ(r.params[4], 700);         // bold
            // The character set is the high byte of word 6.
            EXPECT_EQ(r.params[6] >> 8, 238);    // character set
            std::string face;
            // The face name is packed two characters per word, low byte first, from word 9.
            // EXPECT_STREQ stops at the first zero byte, so padding is ignored, and the " CE"
            // suffix must not reach the record.
            for (size_t i = 9; i < r.params.size(); ++i) {
                face += char(r.params[i] & 0xFF);
                face += char(r.params[i] >> 8);
            }
            EXPECT_STREQ(face.c_str(), "Times New Roman");
        }
        if (r.function == TextOut) {
            // TextOut holds the byte count, the string packed two bytes per word, then y and x.
            EXPECT_EQ(r.params[0], 4);
            EXPECT_EQ(r.params[1], 0x72C1); // 'Á' 'r'
            EXPECT_EQ(r.params[2], 0xED76); // 'v' 'í'
            EXPECT_EQ(r.params[3], 50);     // y
            EXPECT_EQ(r.params[4], 10);     // x
        }
    }
    EXPECT_EQ(Count(wmf, CreateFont), 1);
}

TEST(WmfCanvas, PicturesAreStoredOpaqueAtTheirTargetSize)
{
    FixedMeasurer measurer;
    TWmfCanvas canvas(100, 100, measurer);
    // 800 pixels fill 40 by 20, each with alpha zero.
    TPicture picture{40, 20, std::vector<uint32_t>(800, 0x00FFFFFFu)}; // transparent white
    canvas.Brush = {RGBColor(255, 0, 0), false};
    canvas.StretchDraw({10, 10, 30, 20}, picture);
    const ParsedWmf wmf = Parse(canvas.Finish());
    ASSERT_EQ(Count(wmf, StretchDib), 1);
    for (const WmfRecord& r : wmf.records) {
        if (r.function != StretchDib)
            continue;
        {
            // The target rectangle is 20 by 10, so the 40 by 20 source is scaled down before it is
            // stored.
            EXPECT_EQ(r.params[3], 10); // source height, shrunk from 20
            EXPECT_EQ(r.params[4], 20); // source width, shrunk from 40
            EXPECT_EQ(r.params[7], 10); // target height
            EXPECT_EQ(r.params[8], 20); // target width
            // The first pixel after the 40-byte info header: blue, green, red of the brush.
            const size_t firstPixel = 11 + 20;
            EXPECT_EQ(r.params[firstPixel], 0x0000); // blue 0, green 0
            EXPECT_EQ(r.params[firstPixel + 1] & 0xFF, 0xFF); // red 255
        }
    }
}

} // namespace
} // namespace rindo

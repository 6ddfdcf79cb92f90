#include "export/BmpWriter.h"

#include <algorithm>
#include <functional>

namespace rindo {

namespace {

constexpr uint32_t PixelsPerMetre = 3780; // 96 per inch

void Put16(std::string& out, uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// File header, info header and palette, then the rows from the bottom, each
// padded to four bytes; row(y, out) fills the packed pixels of row y.
std::string Encode(int width, int height, int bitsPerPixel, const std::vector<TColor>& palette,
                   const std::function<void(int, char*)>& row)
{
    const uint32_t stride = ((uint32_t(width) * uint32_t(bitsPerPixel) + 31) / 32) * 4;
    const uint32_t paletteBytes = uint32_t(palette.size()) * 4;
    const uint32_t offset = 14 + 40 + paletteBytes;
    const uint32_t imageBytes = stride * uint32_t(height);
    std::string out;
    out.reserve(offset + imageBytes);
    out += "BM";
    Put32(out, offset + imageBytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height));
    Put16(out, 1);
    Put16(out, uint32_t(bitsPerPixel));
    Put32(out, 0); // no compression
    Put32(out, imageBytes);
    Put32(out, PixelsPerMetre);
    Put32(out, PixelsPerMetre);
    Put32(out, uint32_t(palette.size()));
    Put32(out, 0);
    for (const TColor c : palette) {
        out += char(BlueOf(c));
        out += char(GreenOf(c));
        out += char(RedOf(c));
        out += char(0);
    }
    // Row by row into the reserved room: a picture of several megabytes is not
    // first filled with zeros only to be written over.
    std::string line(stride, '\0');
    for (int y = height - 1; y >= 0; --y) {
        row(y, line.data());
        out += line;
    }
    return out;
}

} // namespace

std::string EncodeBmp(const TRgbImage& image)
{
    return Encode(image.Width, image.Height, 24, {}, [&](int y, char* out) {
        const uint8_t* p = &image.Pixels[size_t(y) * size_t(image.Width) * 3];
        for (int x = 0; x < image.Width; ++x, p += 3, out += 3) {
            out[0] = char(p[2]);
            out[1] = char(p[1]);
            out[2] = char(p[0]);
        }
    });
}

std::string EncodeBmp(const TIndexedImage& image, int bitsPerPixel)
{
    return Encode(image.Width, image.Height, bitsPerPixel, image.Palette, [&](int y, char* out) {
        const uint8_t* p = &image.Indices[size_t(y) * size_t(image.Width)];
        if (bitsPerPixel == 8) {
            std::copy_n(p, image.Width, out);
            return;
        }
        for (int x = 0; x < image.Width; x += 2) {
            const int high = p[x] & 0x0F;
            const int low = x + 1 < image.Width ? p[x + 1] & 0x0F : 0;
            *out++ = char(high << 4 | low);
        }
    });
}

} // namespace rindo

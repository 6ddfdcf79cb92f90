/*
 * Prepares pictures for canvases that store pixels themselves. ShrinkPicture reduces the size by
 * averaging blocks of source pixels, and FlattenPicture removes transparency by blending onto a
 * background colour; the metafile canvas applies them in that order.
 */
#include "render/PictureScaling.h"

#include <algorithm>

namespace rindo {

TPicture ShrinkPicture(const TPicture& picture, int width, int height)
{
    // Never enlarges: each target side is clamped to the source side, and a picture that needs no
    // reduction comes back as a copy.
    const int tw = std::min(width, picture.Width);
    const int th = std::min(height, picture.Height);
    if (tw == picture.Width && th == picture.Height)
        return picture;
    TPicture out{tw, th, std::vector<uint32_t>(size_t(tw) * size_t(th))};
    for (int ty = 0; ty < th; ++ty) {
        const int y0 = int(int64_t(ty) * picture.Height / th);
        // Target row ty covers source rows y0 up to y1, always at least one row; shrinking 10 rows
        // to 4 gives rows 0–1, 2–4, 5–6 and 7–9.
        const int y1 = std::max(y0 + 1, int(int64_t(ty + 1) * picture.Height / th));
        for (int tx = 0; tx < tw; ++tx) {
            const int x0 = int(int64_t(tx) * picture.Width / tw);
            const int x1 = std::max(x0 + 1, int(int64_t(tx + 1) * picture.Width / tw));
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint32_t p = picture.Pixels[size_t(y) * size_t(picture.Width) + size_t(x)];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (p >> (8 * c)) & 0xFF;
                }
            const uint64_t n = uint64_t(y1 - y0) * uint64_t(x1 - x0);
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |= uint32_t((sum[c] + n / 2) / n) << (8 * c);
            out.Pixels[size_t(ty) * size_t(tw) + size_t(tx)] = pixel;
        }
    }
    return out;
}

TPicture FlattenPicture(TPicture picture, TColor background)
{
    // Pixels are 0xAARRGGBB; the colour is red in the low byte.
    const uint32_t under[3] = {uint32_t(BlueOf(background)), uint32_t(GreenOf(background)),
                               uint32_t(RedOf(background))};
    for (uint32_t& p : picture.Pixels) {
        const uint32_t alpha = p >> 24;
        uint32_t pixel = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            const uint32_t over = (p >> (8 * c)) & 0xFF;
            // Blends with rounding and makes the pixel opaque; alpha 128 over an under value of 0
            // gives (32640 + 127) / 255 = 128.
            pixel |= ((over * alpha + under[c] * (255 - alpha) + 127) / 255) << (8 * c);
        }
        p = pixel;
    }
    return picture;
}

} // namespace rindo

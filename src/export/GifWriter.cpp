/*
 * Encodes an indexed image as a GIF into a string. giflib writes through a callback that appends
 * to the output string, and the callback is given one screen with a global color map and then one
 * image, row by row.
 */
#include "export/GifWriter.h"

#include <gif_lib.h>

namespace rindo {

namespace {

int Append(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size_t(length));
    return length;
}

bool WriteImage(GifFileType* gif, const TIndexedImage& image)
{
    // The color map size must be a power of two, at least 2: 3 palette entries give 4, and 17 give
    // 32. The slots beyond the palette are filled with black.
    int entries = 2;
    while (entries < int(image.Palette.size()))
        entries *= 2;
    ColorMapObject* map = GifMakeMapObject(entries, nullptr);
    if (!map)
        return false;
    for (int i = 0; i < entries; ++i) {
        const TColor c = i < int(image.Palette.size()) ? image.Palette[size_t(i)] : clBlack;
        map->Colors[i] = {GifByteType(RedOf(c)), GifByteType(GreenOf(c)), GifByteType(BlueOf(c))};
    }
    bool ok = EGifPutScreenDesc(gif, image.Width, image.Height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.Width, image.Height, false, nullptr) == GIF_OK;
    GifFreeMapObject(map);
    std::vector<GifPixelType> row(size_t(image.Width));
    for (int y = 0; ok && y < image.Height; ++y) {
        const auto start = image.Indices.begin() + ptrdiff_t(y) * image.Width;
        std::copy(start, start + image.Width, row.begin());
        ok = EGifPutLine(gif, row.data(), image.Width) == GIF_OK;
    }
    return ok;
}

} // namespace

bool EncodeGif(const TIndexedImage& image, std::string& out)
{
    if (image.Palette.empty() || image.Palette.size() > 256)
        return false;
    out.clear();
    int error = 0;
    GifFileType* gif = EGifOpen(&out, Append, &error);
    if (!gif)
        return false;
    // Asks for the GIF89a header.
    EGifSetGifVersion(gif, true);
    const bool written = WriteImage(gif, image);
    // The file is closed even when writing failed, so the handle is released; the result is true
    // only when both the writing and the closing succeeded.
    return EGifCloseFile(gif, &error) == GIF_OK && written;
}

} // namespace rindo

/*
 * Encodes a 24-bit RGB image as JPEG in memory through libjpeg. Compress turns libjpeg's error
 * exits into a false result by a long jump back to its own setjmp. EncodeJpeg owns the buffer that
 * libjpeg allocates and copies it into the output only on success.
 */
#include "export/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace rindo {

namespace {

// libjpeg reports errors by calling error_exit, which must not return.
struct TJpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

// Casting err back to TJpegErrors works because manager is its first member; the jump lands in
// Compress's setjmp branch, which destroys the compressor and returns false.
[[noreturn]] void Escape(j_common_ptr info) { std::longjmp(reinterpret_cast<TJpegErrors*>(info->err)->escape, 1); }

// Kept free of C++ objects with destructors, which a long jump would skip.
bool Compress(const TRgbImage& image, int quality, unsigned char** buffer, unsigned long* size)
{
    jpeg_compress_struct info;
    TJpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = Escape;
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(image.Width);
    info.image_height = JDIMENSION(image.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Each row starts Width × 3 bytes after the previous one, so Pixels must hold at least
        // Width × Height × 3 bytes.
        JSAMPROW row = const_cast<JSAMPROW>(&image.Pixels[size_t(info.next_scanline) * size_t(image.Width) * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool EncodeJpeg(const TRgbImage& image, int quality, std::string& out)
{
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(image, quality, &buffer, &size);
    if (ok)
        out.assign(reinterpret_cast<const char*>(buffer), size);
    // Freed on both paths, because the buffer may already have been allocated when an error ends
    // the compression.
    std::free(buffer);
    return ok;
}

} // namespace rindo

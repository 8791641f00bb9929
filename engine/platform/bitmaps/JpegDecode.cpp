// libjpeg from memory: its errors come back here (a damaged file is refused, never the
// end of the program), grey pictures are turned into RGB by the library as on the desktop.
#include "engine/platform/bitmaps/JpegDecode.h"
#include "engine/KGraphic.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

struct Failure {
    jpeg_error_mgr manager;
    jmp_buf back;
};

void Fail(j_common_ptr info)
{
    longjmp(reinterpret_cast<Failure *>(info->err)->back, 1);
}

void Quiet(j_common_ptr) {}

// A decompressor over the bytes, its header read; run(info) then does the rest. False on
// any error of the library's.
template <typename Run> bool WithHeader(const uint8_t *bytes, size_t size, Run run)
{
    if (!Jpeg_Is(bytes, size))
        return false;
    jpeg_decompress_struct info;
    Failure failure;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = Fail;
    failure.manager.output_message = Quiet;
    if (setjmp(failure.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<unsigned char *>(bytes), (unsigned long)size);
    jpeg_read_header(&info, TRUE);
    const bool ok = run(info);
    jpeg_destroy_decompress(&info);
    return ok;
}

} // namespace

bool Jpeg_Is(const uint8_t *bytes, size_t size)
{
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool Jpeg_Header(const uint8_t *bytes, size_t size, long *width, long *height)
{
    return WithHeader(bytes, size, [&](jpeg_decompress_struct &info) {
        *width = (long)info.image_width;
        *height = (long)info.image_height;
        return true;
    });
}

bool Jpeg_Decode(const uint8_t *bytes, size_t size, KBitmap *into)
{
    if (!into)
        return false;
    std::vector<uint8_t> row;
    return WithHeader(bytes, size, [&](jpeg_decompress_struct &info) {
        if ((long)info.image_width != into->width || (long)info.image_height != into->height)
            return false;
        info.out_color_space = JCS_RGB;
        info.quantize_colors = FALSE;
        jpeg_start_decompress(&info);
        row.resize((size_t)info.output_width * info.output_components);
        while (info.output_scanline < info.output_height) {
            uint8_t *dst = into->pixels + (size_t)info.output_scanline * into->width * 4;
            JSAMPROW rows[1] = {row.data()};
            jpeg_read_scanlines(&info, rows, 1);
            for (int x = 0; x < into->width; x++, dst += 4) {
                dst[0] = 255;
                dst[1] = row[(size_t)x * 3];
                dst[2] = row[(size_t)x * 3 + 1];
                dst[3] = row[(size_t)x * 3 + 2];
            }
        }
        jpeg_finish_decompress(&info);
        return true;
    });
}

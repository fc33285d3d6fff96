#include <png.h>

#include <vector>

#include "surface/BitmapHeader.h"
#include "surface/PictureDecoders.h"

namespace surface {

namespace {

// Ancillary chunks (text, colour profiles) are never needed; cap what libpng keeps of them.
constexpr png_alloc_size_t kMaxChunkBytes = 8 * 1024 * 1024;

[[noreturn]] void Abandon(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void SayNothing(png_structp, png_const_charp) {}

// Asks libpng for 8-bit blue-green-red rows whatever the file holds; alpha is dropped.
void RequestBgr(png_structp png, png_infop info) {
    const int colourType = png_get_color_type(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Runs under libpng's jump buffer; rows lives in the caller's frame so that nothing with a
// destructor is skipped when libpng gives up.
bool ReadPicture(png_structp png, png_infop info, Slot& slot, std::vector<png_bytep>& rows) {
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!FitsSlotLimits(width, height)) return false;
    RequestBgr(png, info);
    if (png_get_rowbytes(png, info) != 3 * static_cast<png_size_t>(width)) return false;
    if (!AllocateSlot24(slot, static_cast<int>(width), static_cast<int>(height))) return false;
    try {
        rows.resize(height);
    } catch (...) {
        return false;
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = slot.bits.data() + PixelOffset(slot.stride, slot.height, 0, static_cast<int>(y));
    }
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

bool DecodePngInto(std::FILE* file, Slot& slot) {
    std::vector<png_bytep> rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Abandon, SayNothing);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    volatile bool read = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_user_limits(png, kMaxDimension, kMaxDimension);
        png_set_chunk_malloc_max(png, kMaxChunkBytes);
        png_init_io(png, file);
        read = ReadPicture(png, info, slot, rows);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return read;
}

}  // namespace surface

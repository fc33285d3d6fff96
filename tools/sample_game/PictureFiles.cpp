/*
 * Saves a Canvas as BMP, JPEG or PNG, chosen by the file extension. The BMP path copies pixels
 * into a one-slot surface::Surface and lets that surface save them. The JPEG and PNG paths stream
 * the canvas rows to libjpeg or libpng through a FILE, which FileCloser closes when the function
 * returns. Results come back as true or false.
 */
#include "tools/sample_game/PictureFiles.h"

#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <png.h>

#include "surface/Surface.h"

namespace sample_game {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool writeBmp(const Canvas& canvas, const std::filesystem::path& path) {
    surface::Surface pictures;
    pictures.Init(nullptr, 1);
    pictures.Create(0, canvas.width(), canvas.height(), 0);
    surface::Slot& slot = pictures.slot(0);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const auto offset = surface::Surface::PixelOffset(slot.stride, slot.height, x, y);
            const Rgb pixel = canvas.at(x, y);
            // The surface takes blue, green, red, so the canvas channels are written in reverse
            // order.
            slot.bits[offset] = pixel.b;
            slot.bits[offset + 1] = pixel.g;
            slot.bits[offset + 2] = pixel.r;
        }
    }
    return pictures.SaveBmp(0, path.c_str());
}

bool writeJpeg(const Canvas& canvas, const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(canvas.width());
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before this call.
    jpeg_set_defaults(&info);
    // Quality 92; TRUE keeps the quantisation values within the baseline range.
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.width()) * 3;
    while (info.next_scanline < info.image_height) {
        // Canvas rows are contiguous and top first, so each scanline points straight into the
        // canvas buffer. The const_cast only satisfies libjpeg's non-const row type.
        JSAMPROW row = const_cast<JSAMPLE*>(canvas.rgb().data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Flushing reports whether the buffered bytes reached the file; fclose runs afterwards in
    // FileCloser.
    return std::fflush(file.get()) == 0;
}

bool writePng(const Canvas& canvas, const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng jumps back here on an error during writing; the structs are freed here, and the file
    // closes on return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()),
                 static_cast<png_uint_32>(canvas.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.width()) * 3;
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows go top first, which is the order of both the canvas buffer and PNG.
        png_write_row(png, canvas.rgb().data() + y * rowBytes);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0;
}

}  // namespace

bool writePicture(const Canvas& canvas, const std::filesystem::path& path) {
    const std::filesystem::path extension = path.extension();
    // Extensions are compared exactly, so names ending in .BMP or .jpeg return false without
    // writing anything.
    if (extension == ".bmp") return writeBmp(canvas, path);
    if (extension == ".jpg") return writeJpeg(canvas, path);
    if (extension == ".png") return writePng(canvas, path);
    return false;
}

}  // namespace sample_game

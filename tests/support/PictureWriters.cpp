/*
 * Writes picture files for tests through libjpeg, libpng or hand-built BMP bytes. WriteRgb picks a
 * writer by the path's extension and turns top-down red-green-blue samples into each format's
 * layout. BmpFile::Bytes assembles the headers field by field so tests can set any value, and
 * WriteBytes and ReadBytes move the raw bytes to and from disk.
 */
#include "tests/support/PictureWriters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <jpeglib.h>
#include <png.h>

namespace surface::pictures {

namespace {

// Appends the low `bytes` bytes of value, least significant first: 0x0102 with 2 bytes gives 0x02,
// then 0x01.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

bool WriteJpeg(const std::filesystem::path& path, int width, int height, int components,
               const std::vector<std::uint8_t>& samples, int quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Row n starts n * width * components bytes in: width 3 in colour puts row 1 at byte 9, so
        // samples must hold width * height * components bytes.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data()) +
                       static_cast<std::size_t>(info.next_scanline) * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

bool WritePng(const std::filesystem::path& path, const PngPicture& picture) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), picture.bitDepth, picture.colourType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Only whole triples become entries: 7 bytes give 2 entries and the last byte is ignored.
    for (std::size_t i = 0; i + 2 < picture.paletteRgb.size(); i += 3) {
        palette.push_back(
            {picture.paletteRgb[i], picture.paletteRgb[i + 1], picture.paletteRgb[i + 2]});
    }
    // PLTE is written only when a palette was given, so colour types other than 3 carry none.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    // These are pointers into picture.rows, which png_write_image reads for every row.
    for (const auto& row : picture.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

std::vector<std::uint8_t> BmpFile::Bytes() const {
    std::vector<std::uint8_t> info;
    PutLe(info, infoSize, 4);
    // The 12-byte core header holds 2-byte width and height and nothing after the bit count.
    if (infoSize == 12) {
        PutLe(info, static_cast<std::uint32_t>(width), 2);
        PutLe(info, static_cast<std::uint32_t>(height), 2);
        PutLe(info, 1, 2);
        PutLe(info, bitCount, 2);
    } else {
        PutLe(info, static_cast<std::uint32_t>(width), 4);
        PutLe(info, static_cast<std::uint32_t>(height), 4);
        PutLe(info, 1, 2);
        PutLe(info, bitCount, 2);
        PutLe(info, compression, 4);
        // The image size field is the pixel byte count with padding; the two 2835 values fill the
        // horizontal and vertical resolution fields.
        PutLe(info, static_cast<std::uint32_t>(pixels.size()), 4);
        PutLe(info, 2835, 4);
        PutLe(info, 2835, 4);
        PutLe(info, clrUsed, 4);
        PutLe(info, 0, 4);
        // Masks follow the 40 fixed bytes: a 40-byte header with masks grows past 40, while a 108-
        // or 124-byte one is then zero-filled up to its size.
        for (std::uint32_t mask : masks) PutLe(info, mask, 4);
        while (info.size() < infoSize) info.push_back(0);
    }
    info.insert(info.end(), paletteBgrx.begin(), paletteBgrx.end());
    // The gap is filled with 0xEE and counted in offBits, so a reader that follows bfOffBits skips
    // it.
    info.insert(info.end(), gapBeforePixels, 0xEE);
    // 14 is the file header: a 40-byte header and 6 four-byte entries give 14 + 40 + 24 = 78.
    const std::uint32_t offBits = 14 + static_cast<std::uint32_t>(info.size());
    std::vector<std::uint8_t> file{'B', 'M'};
    PutLe(file, offBits + static_cast<std::uint32_t>(pixels.size()), 4);
    PutLe(file, 0, 4);
    // When offBitsPointsAtPixels is false the field is 0, although the layout is unchanged.
    PutLe(file, offBitsPointsAtPixels ? offBits : 0, 4);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> PhotoLikeRgb(int width, int height) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    std::uint32_t noise = 12345;
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top 4 bits of the linear congruential state, 0 to 15, shifted to -8 to 7.
            const int grain = static_cast<int>(noise >> 28) - 8;
            const double wave = 40 * std::sin(x * 0.031) * std::cos(y * 0.023);
            auto channel = [&](double base) {
                return static_cast<std::uint8_t>(std::clamp(base + wave + grain, 0.0, 255.0));
            };
            // Red rises left to right, green top to bottom, and blue follows a diagonal wave; sums
            // are clamped so no channel wraps.
            rgb[i++] = channel(255.0 * x / width);
            rgb[i++] = channel(255.0 * y / height);
            rgb[i++] = channel(128 + 60 * std::sin((x + y) * 0.01));
        }
    }
    return rgb;
}

bool WriteRgb(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& rgb) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    const std::string extension = path.extension().string();
    if (extension == ".bmp") {
        BmpFile bmp;
        bmp.width = width;
        bmp.height = height;
        // Rows are padded to four bytes: width 3 gives 9 bytes, rounded up to 12; assign leaves
        // the padding zero.
        const std::size_t stride = (rowBytes + 3) & ~std::size_t{3};
        bmp.pixels.assign(stride * height, 0);
        for (int y = 0; y < height; ++y) {
            // A positive BMP height means bottom-up rows, so stored row 0 comes from the last
            // top-down row.
            const std::uint8_t* from = rgb.data() + (height - 1 - y) * rowBytes;
            std::uint8_t* to = bmp.pixels.data() + y * stride;
            for (int x = 0; x < width; ++x) {
                // BMP stores blue, green, red, so the first and third bytes swap.
                to[3 * x] = from[3 * x + 2];
                to[3 * x + 1] = from[3 * x + 1];
                to[3 * x + 2] = from[3 * x];
            }
        }
        return WriteBytes(path, bmp.Bytes());
    }
    if (extension == ".png") {
        PngPicture png;
        png.width = width;
        png.height = height;
        for (int y = 0; y < height; ++y) {
            const auto* row = rgb.data() + y * rowBytes;
            png.rows.emplace_back(row, row + rowBytes);
        }
        return WritePng(path, png);
    }
    // Any extension other than .bmp or .png, an empty one included, is written as JPEG at quality
    // 90.
    return WriteJpeg(path, width, height, 3, rgb);
}

bool WriteOneColour(const std::filesystem::path& path, int width, int height,
                    std::uint32_t colour) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int i = 0; i < width * height; ++i) {
        // Red is the low byte of colour, then green, then blue: 0x00FF0000 gives pure blue.
        rgb.push_back(static_cast<std::uint8_t>(colour));
        rgb.push_back(static_cast<std::uint8_t>(colour >> 8));
        rgb.push_back(static_cast<std::uint8_t>(colour >> 16));
    }
    return WriteRgb(path, width, height, rgb);
}

}  // namespace surface::pictures

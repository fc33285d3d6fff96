/*
 * Writes test pictures as BMP, PNG or JPEG files, taking each pixel's 0xRRGGBB colour from a
 * callback. BMP is filled bottom-up in BGR order, while PNG and JPEG are built from the same
 * top-down RGB buffer.
 */
#include "tests/editor/core/BrowserPictures.h"

#include <vector>

#include "tests/support/PictureWriters.h"

namespace {

// Top-down rows, three bytes R, G, B per pixel, with no row padding.
std::vector<std::uint8_t> RgbRows(int width, int height, const PixelColour& colour) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            rgb.push_back(static_cast<std::uint8_t>(c >> 16));
            rgb.push_back(static_cast<std::uint8_t>(c >> 8));
            rgb.push_back(static_cast<std::uint8_t>(c));
        }
    }
    return rgb;
}

}  // namespace

void WriteBmpPicture(const std::filesystem::path& path, int width, int height,
                     const PixelColour& colour) {
    surface::pictures::BmpFile file;
    file.width = width;
    file.height = height;
    // BMP rows are padded to a multiple of four bytes: width 5 gives 15 bytes, rounded up to 16.
    const int stride = (3 * width + 3) & ~3;
    file.pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        // Picture row y from the top is stored at file row height - 1 - y, the way a bottom-up BMP
        // keeps its rows.
        std::uint8_t* row =
            file.pixels.data() + static_cast<std::size_t>(stride) * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            // Low byte first, so 0x123456 is stored as 0x56, 0x34, 0x12.
            row[3 * x] = static_cast<std::uint8_t>(c);
            row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
        }
    }
    surface::pictures::WriteBytes(path, file.Bytes());
}

void WritePngPicture(const std::filesystem::path& path, int width, int height,
                     const PixelColour& colour) {
    const std::vector<std::uint8_t> rgb = RgbRows(width, height, colour);
    surface::pictures::PngPicture picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
        // Each PNG row is a copy of its width * 3 bytes from the shared buffer.
        const auto* row = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        picture.rows.emplace_back(row, row + static_cast<std::size_t>(width) * 3);
    }
    surface::pictures::WritePng(path, picture);
}

void WriteJpegPicture(const std::filesystem::path& path, int width, int height,
                      const PixelColour& colour) {
    surface::pictures::WriteJpeg(path, width, height, 3, RgbRows(width, height, colour), 95);
}

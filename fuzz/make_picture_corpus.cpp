// Writes tiny valid pictures of every kind the loaders take, as seeds for fuzz_picture.
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/PictureWriters.h"

namespace {

using namespace surface::pictures;

// Rows are padded to whole 4-byte words: 3 pixels at 24 bits are 9 bytes, and (72 + 31) / 32 * 4
// gives 12.
std::vector<std::uint8_t> Rows(int width, int height, int bits) {
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    std::vector<std::uint8_t> rows(rowBytes * height);
    // A fixed, varying pattern, so every run writes the same seeds and no two neighbouring bytes
    // are equal.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return rows;
}

// A negative height goes into the header unchanged, marking top-down rows, while the pixel buffer
// is sized by its absolute value.
BmpFile Bmp(int bits, int height, std::size_t paletteEntries) {
    BmpFile f;
    f.width = 3;
    f.height = height;
    f.bitCount = static_cast<std::uint16_t>(bits);
    f.pixels = Rows(3, height < 0 ? -height : height, bits);
    // Each palette entry takes four bytes.
    for (std::size_t i = 0; i < paletteEntries * 4; ++i)
        f.paletteBgrx.push_back(static_cast<std::uint8_t>(i * 53));
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 on a wrong argument count, with 1 when any file failed to write, and with 0
    // otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_corpus FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // The &= keeps going after a failure, so every file is still attempted.
    bool ok = true;
    ok &= WriteBytes(folder / "bmp1.bmp", Bmp(1, 2, 2).Bytes());
    ok &= WriteBytes(folder / "bmp4.bmp", Bmp(4, 2, 16).Bytes());
    // Only five palette entries, with clrUsed saying so, so the loader must not assume a full 256.
    BmpFile eight = Bmp(8, 2, 5);
    eight.clrUsed = 5;
    ok &= WriteBytes(folder / "bmp8.bmp", eight.Bytes());
    // Compression 3 is BI_BITFIELDS, so the masks set a 5-6-5 split of each 16-bit pixel.
    BmpFile rgb565 = Bmp(16, 2, 0);
    rgb565.compression = 3;
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    ok &= WriteBytes(folder / "bmp16.bmp", rgb565.Bytes());
    ok &= WriteBytes(folder / "bmp24.bmp", Bmp(24, 2, 0).Bytes());
    ok &= WriteBytes(folder / "bmp24_topdown.bmp", Bmp(24, -2, 0).Bytes());
    BmpFile v5 = Bmp(32, -2, 0);
    // 124 is the size of a BITMAPV5HEADER.
    v5.infoSize = 124;
    v5.compression = 3;
    v5.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    ok &= WriteBytes(folder / "bmp32_v5.bmp", v5.Bytes());

    const std::vector<std::uint8_t> rgb = PhotoLikeRgb(8, 8);
    ok &= WriteJpeg(folder / "colour.jpg", 8, 8, 3, rgb, 50);
    // The first 64 bytes of the colour buffer serve as one grey byte per pixel of the 8 x 8
    // picture.
    std::vector<std::uint8_t> grey(rgb.begin(), rgb.begin() + 64);
    ok &= WriteJpeg(folder / "grey.jpg", 8, 8, 1, grey, 50);

    PngPicture palette;
    palette.width = 4;
    palette.height = 2;
    palette.colourType = PNG_COLOR_TYPE_PALETTE;
    palette.bitDepth = 2;
    palette.paletteRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255};
    // At 2 bits a pixel, one byte holds the four pixels of each row.
    palette.rows = {{0x1B}, {0xE4}};
    ok &= WritePng(folder / "palette.png", palette);
    PngPicture greyAlpha;
    greyAlpha.width = 2;
    greyAlpha.height = 2;
    greyAlpha.colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
    // Grey and alpha take one byte each, so each 2-pixel row is four bytes.
    greyAlpha.rows = {{0, 255, 128, 0}, {255, 128, 7, 9}};
    // Interlacing exercises the loader's Adam7 path.
    greyAlpha.interlaced = true;
    ok &= WritePng(folder / "grey_alpha.png", greyAlpha);
    PngPicture deep;
    deep.width = 2;
    deep.height = 1;
    deep.bitDepth = 16;
    // Twelve bytes for two pixels: six per pixel at 16 bits a sample.
    deep.rows = {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF, 0, 0, 0x80, 0x01}};
    ok &= WritePng(folder / "rgb16.png", deep);
    return ok ? 0 : 1;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writers of small real picture files for tests, benchmarks and seed corpora.
namespace surface::pictures {

// Writes top-down samples (1 byte per pixel for grey, red-green-blue for colour) as a JPEG.
bool WriteJpeg(const std::filesystem::path& path, int width, int height, int components,
               const std::vector<std::uint8_t>& samples, int quality = 90);

// One PNG as libpng takes it: packed top-down rows in the file's own pixel format.
struct PngPicture {
    int width = 0;
    int height = 0;
    int colourType = 2;  // PNG_COLOR_TYPE_RGB
    int bitDepth = 8;
    std::vector<std::uint8_t> paletteRgb;  // 3 bytes per entry, for colour type 3
    std::vector<std::vector<std::uint8_t>> rows;
    bool interlaced = false;
};
bool WritePng(const std::filesystem::path& path, const PngPicture& picture);

// The bytes of a BMP file; every field can be set, so tests can also build malformed ones.
struct BmpFile {
    std::uint32_t infoSize = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative for top-down rows
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t clrUsed = 0;
    std::vector<std::uint32_t> masks;       // written after a 40-byte header, or inside larger ones
    std::vector<std::uint8_t> paletteBgrx;  // 4 bytes per entry (3 for the 12-byte header)
    std::vector<std::uint8_t> pixels;       // the stored rows, padding included
    std::uint32_t gapBeforePixels = 0;      // bytes between the colour table and the pixels
    bool offBitsPointsAtPixels = true;      // false writes bfOffBits 0

    std::vector<std::uint8_t> Bytes() const;
};
bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// A photo-like picture (smooth gradients with fine detail), red-green-blue, top-down.
std::vector<std::uint8_t> PhotoLikeRgb(int width, int height);

// Writes top-down red-green-blue samples as a 24-bit BMP, a PNG or a JPEG, by the path's
// extension (.bmp, .png, else JPEG).
bool WriteRgb(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& rgb);
// Writes a picture of one colour (0x00BBGGRR), in the format of the path's extension.
bool WriteOneColour(const std::filesystem::path& path, int width, int height, std::uint32_t colour);

}  // namespace surface::pictures

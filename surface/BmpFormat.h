#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace surface {

// The most header bytes a BMP we accept can have before its pixels: the largest info
// header, three masks and a full 256-entry colour table.
constexpr std::size_t kMaxBmpHeaderBlock = 124 + 12 + 4 * 256;

// What the headers of a BMP file say about its pixels, already checked for sense and
// against the slot limits.
struct BmpLayout {
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // always positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::array<std::uint32_t, 3> masks{};              // red, green, blue (16/32 bits)
    std::vector<std::array<std::uint8_t, 3>> palette;  // blue, green, red (1/4/8 bits)
    std::size_t rowBytes = 0;                          // bytes per stored row, padded to four
    std::size_t lastRowBytes = 0;                      // bytes of the last row without its padding
    std::size_t headerBytes = 0;  // info header, masks and colour table as laid out

    // The bytes the pixel rows need, without the last row's padding.
    std::size_t minimumPixelBytes() const {
        return rowBytes * static_cast<std::size_t>(height - 1) + lastRowBytes;
    }
    // Whether the rows already have the slot layout: 24-bit, bottom-up, 40-byte header.
    bool isSlotLayout() const { return infoSize == 40 && bitCount == 24 && !topDown; }
};

// Parses the header block that follows the 14-byte file header (size bytes are available).
// Empty for anything we do not show: RLE or other compression, a header or colour table
// that does not fit, a width or height of 0 or above the slot limits.
std::optional<BmpLayout> ParseBmpHeaderBlock(const std::uint8_t* block, std::size_t size);

// Turns the stored rows (layout.rowBytes * height bytes) into a 24-bit bottom-up picture with
// zero padding (Surface::StrideFor(width) * height bytes at out).
void ExpandTo24(const BmpLayout& layout, const std::uint8_t* rows, std::uint8_t* out);

}  // namespace surface

#pragma once

#include <cstdint>
#include <vector>

namespace surface {

// Pictures larger than this in either direction are refused: no real game picture comes
// near it, and it keeps every size computation far inside 32 bits.
constexpr int kMaxDimension = 16384;
// Pictures whose 24-bit pixels would need more bytes than this are refused, so that a small
// hostile file cannot make a loader allocate without bound.
constexpr std::int64_t kMaxPictureBytes = 256LL * 1024 * 1024;

// Whether a picture of this size may be held in a slot.
bool FitsSlotLimits(std::int64_t width, std::int64_t height);

// The fields of a BITMAPINFOHEADER, read from or written to its 40 little-endian bytes.
struct BitmapInfoHeader {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 24;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 4740;
    std::int32_t biYPelsPerMeter = 4740;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;

    static BitmapInfoHeader Read(const std::uint8_t* bytes);
    void Write(std::uint8_t* bytes) const;
};

// The 40-byte header of a new 24-bit bottom-up slot of the given size.
std::vector<std::uint8_t> BuildHeader24(int width, int height);

std::uint16_t ReadLe16(const std::uint8_t* p);
std::uint32_t ReadLe32(const std::uint8_t* p);
void WriteLe16(std::uint8_t* p, std::uint16_t value);
void WriteLe32(std::uint8_t* p, std::uint32_t value);

}  // namespace surface

/*
 * Reads and writes the 40-byte bitmap info header field by field in little-endian order, whatever
 * the host's byte order, and checks picture sizes against the slot limits. BuildHeader24 sets
 * width, height and image size and serializes the other fields from BitmapInfoHeader's defaults.
 */
#include "surface/BitmapHeader.h"

#include "surface/Slot.h"

namespace surface {

std::uint16_t ReadLe16(const std::uint8_t* p) {
    // Both bytes are promoted to int before the shift, so the high byte lands in bits 8 to 15.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteLe16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

void WriteLe32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

BitmapInfoHeader BitmapInfoHeader::Read(const std::uint8_t* b) {
    BitmapInfoHeader h;
    h.biSize = ReadLe32(b);
    // Signed fields go through uint32 and back, so a negative height survives a round trip through
    // Write.
    h.biWidth = static_cast<std::int32_t>(ReadLe32(b + 4));
    h.biHeight = static_cast<std::int32_t>(ReadLe32(b + 8));
    h.biPlanes = ReadLe16(b + 12);
    h.biBitCount = ReadLe16(b + 14);
    h.biCompression = ReadLe32(b + 16);
    h.biSizeImage = ReadLe32(b + 20);
    h.biXPelsPerMeter = static_cast<std::int32_t>(ReadLe32(b + 24));
    h.biYPelsPerMeter = static_cast<std::int32_t>(ReadLe32(b + 28));
    h.biClrUsed = ReadLe32(b + 32);
    h.biClrImportant = ReadLe32(b + 36);
    return h;
}

void BitmapInfoHeader::Write(std::uint8_t* b) const {
    WriteLe32(b, biSize);
    WriteLe32(b + 4, static_cast<std::uint32_t>(biWidth));
    WriteLe32(b + 8, static_cast<std::uint32_t>(biHeight));
    WriteLe16(b + 12, biPlanes);
    WriteLe16(b + 14, biBitCount);
    WriteLe32(b + 16, biCompression);
    WriteLe32(b + 20, biSizeImage);
    WriteLe32(b + 24, static_cast<std::uint32_t>(biXPelsPerMeter));
    WriteLe32(b + 28, static_cast<std::uint32_t>(biYPelsPerMeter));
    WriteLe32(b + 32, biClrUsed);
    WriteLe32(b + 36, biClrImportant);
}

bool FitsSlotLimits(std::int64_t width, std::int64_t height) {
    // Checking each dimension first keeps the int32 cast in range and keeps the 64-bit product far
    // from overflow.
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) return false;
    return static_cast<std::int64_t>(StrideFor(static_cast<std::int32_t>(width))) * height <=
           kMaxPictureBytes;
}

std::vector<std::uint8_t> BuildHeader24(int width, int height) {
    // Only width, height and image size are set here; biSize, biBitCount and the rest come from
    // the struct's defaults.
    BitmapInfoHeader h;
    h.biWidth = width;
    h.biHeight = height;
    h.biSizeImage =
        static_cast<std::uint32_t>(StrideFor(width)) * static_cast<std::uint32_t>(height);
    // Sized to exactly the 40 bytes that Write fills.
    std::vector<std::uint8_t> bytes(40);
    h.Write(bytes.data());
    return bytes;
}

}  // namespace surface

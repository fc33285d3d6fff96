/*
 * Checks the info header, bit masks and colour table of a BMP, then turns its stored rows into
 * 24-bit bottom-up pixels. ParseBmpHeaderBlock runs ReadDimensions, ReadMasks and ReadPalette in
 * that order. The last two share a position that ends where the colour table ends, and the parser
 * then fills a BmpLayout with the derived row sizes. ExpandTo24 takes that layout and hands each
 * stored row to ExpandRow. ExpandRow looks up palette entries, copies 24-bit pixels, or scales
 * masked 16- and 32-bit channels through Channel.
 */
#include "surface/BmpFormat.h"

#include <bit>
#include <cstring>

#include "surface/BitmapHeader.h"
#include "surface/Slot.h"

namespace surface {

namespace {

// These are the compression codes as stored in biCompression; 12 is the size of the core header,
// which has no compression field.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kCoreHeaderSize = 12;

// Only the core header and the 40-byte header with its longer successors are accepted; any other
// size is refused.
bool AcceptedInfoSize(std::uint32_t size) {
    return size == kCoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 ||
           size == 124;
}

bool AcceptedBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Reads the fields that differ between the 12-byte core header and the larger ones.
bool ReadDimensions(const std::uint8_t* block, BmpLayout& layout) {
    // The height is held in 64 bits so that negating the most negative 32-bit height cannot
    // overflow.
    std::int64_t height = 0;
    // The core header holds unsigned 16-bit width and height, so its pictures are never top-down,
    // and it has no compression field.
    if (layout.infoSize == kCoreHeaderSize) {
        layout.width = ReadLe16(block + 4);
        height = ReadLe16(block + 6);
        layout.bitCount = ReadLe16(block + 10);
        layout.compression = kBiRgb;
    } else {
        const BitmapInfoHeader h = BitmapInfoHeader::Read(block);
        layout.width = h.biWidth;
        height = h.biHeight;
        layout.bitCount = h.biBitCount;
        layout.compression = h.biCompression;
    }
    layout.topDown = height < 0;
    height = height < 0 ? -height : height;
    // The check comes after the sign is removed, so a top-down picture is measured by its size.
    if (!FitsSlotLimits(layout.width, height)) return false;
    layout.height = static_cast<std::int32_t>(height);
    return true;
}

bool ReadMasks(const std::uint8_t* block, std::size_t size, BmpLayout& layout,
               std::size_t& position) {
    if (layout.compression == kBiBitfields) {
        if (layout.bitCount != 16 && layout.bitCount != 32) return false;
        // The masks come at byte 40 either way: after a 40-byte header, inside larger ones.
        constexpr std::size_t kMasksAt = 40;
        // With a 40-byte header the three masks follow it and move the colour table start by 12;
        // larger headers hold them inside, so position stays at infoSize.
        if (layout.infoSize == 40) position += 12;
        // The block must reach byte 52 for the masks to be read.
        if (size < kMasksAt + 12) return false;
        for (int i = 0; i < 3; ++i) layout.masks[i] = ReadLe32(block + kMasksAt + 4 * i);
        return true;
    }
    if (layout.compression != kBiRgb) return false;  // RLE, embedded JPEG/PNG and the rest
    // Without bitfields, 16-bit pixels are 5-5-5 and 32-bit pixels are 8-8-8, so ExpandRow treats
    // every 16- and 32-bit picture through masks.
    if (layout.bitCount == 16) layout.masks = {0x7C00, 0x03E0, 0x001F};
    if (layout.bitCount == 32) layout.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    return true;
}

bool ReadPalette(const std::uint8_t* block, std::size_t size, BmpLayout& layout,
                 std::size_t& position) {
    const bool core = layout.infoSize == kCoreHeaderSize;
    const std::size_t entrySize = core ? 3 : 4;
    // biClrUsed sits at byte 32 of the larger headers; zero means a full table for paletted
    // pictures (256 entries at 8 bits) and none for others.
    std::uint32_t entries = core ? 0 : ReadLe32(block + 32);
    if (entries == 0 && layout.bitCount <= 8) entries = 1u << layout.bitCount;
    if (entries > 256) return false;
    // The caller keeps position at or below size, so this subtraction does not wrap; the limit of
    // 256 entries keeps the product small.
    if (size - position < entries * entrySize) return false;
    if (layout.bitCount <= 8) {
        // A table longer than the bit count can address keeps only the reachable entries, yet its
        // whole length is skipped.
        const std::uint32_t used = std::min(entries, 1u << layout.bitCount);
        layout.palette.resize(used);
        for (std::uint32_t i = 0; i < used; ++i) {
            // Each entry starts blue, green, red, the slot's byte order; a 4-byte entry's fourth
            // byte is left out.
            std::memcpy(layout.palette[i].data(), block + position + i * entrySize, 3);
        }
    }
    position += entries * entrySize;
    return true;
}

// Extracts one colour channel of a 16- or 32-bit pixel and scales it to 0..255.
class Channel {
public:
    // shift_ is the mask's lowest set bit and max_ the largest value its bits hold: for 0x7C00,
    // shift 10 and max 31, so 16 becomes (16 * 255 + 15) / 31 = 132 and 31 becomes 255.
    explicit Channel(std::uint32_t mask)
        : mask_(mask),
          shift_(mask ? std::countr_zero(mask) : 0),
          max_(mask ? (std::uint64_t{1} << std::bit_width(mask >> shift_)) - 1 : 0) {}

    std::uint8_t operator()(std::uint32_t pixel) const {
        // A zero mask gives a zero channel.
        if (max_ == 0) return 0;
        const std::uint64_t value = (pixel & mask_) >> shift_;
        return static_cast<std::uint8_t>((value * 255 + max_ / 2) / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t max_;
};

void ExpandRow(const BmpLayout& layout, const Channel* channels, const std::uint8_t* in,
               std::uint8_t* out) {
    const int bits = layout.bitCount;
    for (std::int32_t x = 0; x < layout.width; ++x, out += 3) {
        if (bits <= 8) {
            // Pixels of 1, 4 or 8 bits are packed from each byte's high bit: at 4 bits pixel 0
            // takes the high nibble (shift 4) and pixel 1 the low one (shift 0).
            const std::size_t bitPos = static_cast<std::size_t>(x) * bits;
            const int shift = 8 - bits - static_cast<int>(bitPos % 8);
            const std::uint32_t index = (in[bitPos / 8] >> shift) & ((1u << bits) - 1);
            static constexpr std::array<std::uint8_t, 3> kBlack{};
            // Indices past a short palette draw black.
            const auto& colour = index < layout.palette.size() ? layout.palette[index] : kBlack;
            std::memcpy(out, colour.data(), 3);
        } else if (bits == 24) {
            std::memcpy(out, in + 3 * static_cast<std::size_t>(x), 3);
        } else {
            const std::uint32_t pixel = bits == 16 ? ReadLe16(in + 2 * static_cast<std::size_t>(x))
                                                   : ReadLe32(in + 4 * static_cast<std::size_t>(x));
            // Masks run red, green, blue while slot bytes run blue, green, red, hence the reversed
            // channel order.
            out[0] = channels[2](pixel);
            out[1] = channels[1](pixel);
            out[2] = channels[0](pixel);
        }
    }
}

}  // namespace

std::optional<BmpLayout> ParseBmpHeaderBlock(const std::uint8_t* block, std::size_t size) {
    // Four bytes are needed to read the info header size before anything else.
    if (size < 4) return std::nullopt;
    BmpLayout layout;
    layout.infoSize = ReadLe32(block);
    if (!AcceptedInfoSize(layout.infoSize) || size < layout.infoSize) return std::nullopt;
    if (!ReadDimensions(block, layout) || !AcceptedBitCount(layout.bitCount)) return std::nullopt;
    // The core header allows only 1, 4, 8 or 24 bits.
    if (layout.infoSize == kCoreHeaderSize && layout.bitCount > 8 && layout.bitCount != 24) {
        return std::nullopt;
    }
    std::size_t position = layout.infoSize;
    if (!ReadMasks(block, size, layout, position)) return std::nullopt;
    if (position > size || !ReadPalette(block, size, layout, position)) return std::nullopt;
    const std::size_t rowBits = static_cast<std::size_t>(layout.width) * layout.bitCount;
    // Rows are padded to four bytes: width 10 at 24 bits gives 240 bits, so rowBytes is (240 + 31)
    // / 32 * 4 = 32 and lastRowBytes is 30.
    layout.rowBytes = (rowBits + 31) / 32 * 4;
    layout.lastRowBytes = (rowBits + 7) / 8;
    layout.headerBytes = position;
    return layout;
}

void ExpandTo24(const BmpLayout& layout, const std::uint8_t* rows, std::uint8_t* out) {
    // The channels are built once per picture rather than per row.
    const Channel channels[3] = {Channel(layout.masks[0]), Channel(layout.masks[1]),
                                 Channel(layout.masks[2])};
    const std::size_t stride = static_cast<std::size_t>(StrideFor(layout.width));
    for (std::int32_t row = 0; row < layout.height; ++row) {
        // Slot rows are bottom-up; a top-down file stores the top row first.
        const std::int32_t slotRow = layout.topDown ? layout.height - 1 - row : row;
        std::uint8_t* target = out + stride * static_cast<std::size_t>(slotRow);
        ExpandRow(layout, channels, rows + layout.rowBytes * static_cast<std::size_t>(row), target);
        // The bytes between 3 * width and the stride are zeroed, so every padded row is fully
        // defined.
        std::memset(target + 3 * static_cast<std::size_t>(layout.width), 0,
                    stride - 3 * static_cast<std::size_t>(layout.width));
    }
}

}  // namespace surface

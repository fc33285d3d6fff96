/*
 * Lays source pixels over destination pixels three bytes at a time, skipping a key colour and
 * blending with a fixed alpha. RowCompositor::Draw takes the cheapest path, giving whole blocks to
 * DrawBlocks and the remainder to DrawPixels, which DrawBlocks also calls for partly keyed blocks.
 */
#include "surface/CompositeRow.h"

#include <cstring>

#include "surface/CompositeBlocks.h"

namespace surface {

void DrawPixels(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                const CompositeMode& mode) {
    const unsigned alpha = static_cast<unsigned>(mode.alpha);
    const unsigned inverse = 255u - alpha;
    for (std::size_t j = 0; j < count; ++j, dst += 3, src += 3) {
        const std::uint32_t value = src[0] | (static_cast<std::uint32_t>(src[1]) << 8) |
                                    (static_cast<std::uint32_t>(src[2]) << 16);
        if (mode.keyed && value == mode.key) continue;
        if (mode.alpha < 0) {
            std::memcpy(dst, src, 3);
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            // Each byte becomes (dst * (255 - alpha) + src * alpha) / 255; the sum is at most
            // 65025, which fits 16 bits.
            dst[i] = static_cast<std::uint8_t>(
                DivideBy255(static_cast<std::uint16_t>(dst[i] * inverse + src[i] * alpha)));
        }
    }
}

RowCompositor::RowCompositor(const CompositeMode& mode) : mode_(mode) {
    for (int i = 0; i < 96; ++i)
        keyPattern_[i] = static_cast<std::uint8_t>(mode.key >> (8 * (i % 3)));
}

void RowCompositor::Draw(std::uint8_t* dst, const std::uint8_t* src, std::size_t count) const {
    // Alpha 0 would leave every destination byte unchanged.
    if (mode_.alpha == 0) return;
    if (!mode_.keyed && mode_.alpha < 0) {
        std::memcpy(dst, src, count * 3);
        return;
    }
    const std::size_t done = DrawBlocks(dst, src, count, *this);
    DrawPixels(dst + 3 * done, src + 3 * done, count - done, mode_);
}

}  // namespace surface

#include "surface/CompositeRow.h"
#include "surface/SlotClip.h"
#include "surface/Surface.h"

namespace surface {

namespace {

std::uint32_t PixelValue(const std::uint8_t* p) {
    return p[0] | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16);
}

}  // namespace

void Surface::Composite(int dst, int x, int y, int width, int height, int src, int srcX, int srcY,
                        std::uint32_t key, std::int32_t alpha) {
    if (!validSlot(dst) || !validSlot(src)) return;
    Slot& d = slot(dst);
    if (d.empty() || slot(src).empty()) return;
    // A slot laid over itself reads the picture as it was before the call.
    const Slot sourceCopy = dst == src ? slot(src) : Slot{};
    const Slot& s = dst == src ? sourceCopy : slot(src);

    // Clipping the rectangle once to both pictures draws exactly the pixels that pass the
    // per-pixel bounds test.
    const ClippedCopy c =
        ClipToBoth(x, y, width, height, srcX, srcY, d.width, d.height, s.width, s.height);
    if (c.empty()) return;
    CompositeMode mode;
    mode.alpha = alpha > 255 ? -1 : alpha;
    const std::uint8_t topByte = static_cast<std::uint8_t>(key >> 24);
    if (topByte == 0xFE) {
        mode.keyed = true;
        mode.key = PixelValue(s.bits.data() + PixelOffset(s.stride, s.height, 0, 0));
    } else if (topByte != 0xFF) {
        mode.keyed = true;
        mode.key = ((key >> 16) & 0xFF) | (key & 0xFF00) | ((key & 0xFF) << 16);
    }
    const RowCompositor compositor(mode);
    for (int row = 0; row < c.height; ++row) {
        compositor.Draw(d.bits.data() + PixelOffset(d.stride, d.height, c.dstX, c.dstY + row),
                        s.bits.data() + PixelOffset(s.stride, s.height, c.srcX, c.srcY + row),
                        static_cast<std::size_t>(c.width));
    }
}

}  // namespace surface

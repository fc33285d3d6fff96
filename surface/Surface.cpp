/*
 * Keeps the bank of picture slots and does the slot-level work: making, emptying and filling
 * slots, bounds checks, rectangle copies between slots, and blits to the owner window. Each entry
 * point first checks the index with validSlot and returns quietly on a bad index or an empty slot,
 * so callers get no error for either. Copies go through ClipToBoth, which leaves only the
 * rectangle inside both pictures. Rows are addressed with PixelOffset because slot rows are stored
 * bottom-up while y counts from the top. BlitToWindow draws on the WindowCanvas and then presents
 * the rectangle it was given.
 */
#include "surface/Surface.h"

#include <algorithm>
#include <cstring>

#include "surface/BitmapHeader.h"
#include "surface/SlotClip.h"
#include "surface/WindowCanvas.h"

namespace surface {

void Surface::Init(WindowCanvas* owner, int slotCount, MessageSink messages) {
    owner_ = owner;
    messages_ = std::move(messages);
    // A negative count gives no slots, and assign also empties any slots an earlier Init made.
    slots_.assign(static_cast<std::size_t>(std::max(slotCount, 0)), Slot{});
}

void Surface::FreeAll() {
    slots_.clear();
    // shrink_to_fit also hands back the vector's own storage, not just each slot's pixels.
    slots_.shrink_to_fit();
}

void Surface::release(int slot) {
    if (validSlot(slot)) slots_[static_cast<std::size_t>(slot)] = Slot{};
}

void Surface::showMessage(const std::string& text) const {
    if (messages_) messages_(text, "error");
}

void Surface::Create(int index, int width, int height, ColorRef colour) {
    if (!validSlot(index)) return;
    // The slot is emptied before the size check, so a size outside the limits leaves it empty
    // rather than holding the old picture.
    release(index);
    if (!FitsSlotLimits(width, height)) return;
    Slot& s = slots_[static_cast<std::size_t>(index)];
    s.width = width;
    s.height = height;
    s.stride = StrideFor(width);
    s.byteSize = s.stride * height;
    s.header = BuildHeader24(width, height);
    // Fresh pixel memory is zeroed: a black slot is not written, so it costs no memory
    // until something draws on it.
    s.bits = PixelBytes(static_cast<std::size_t>(s.byteSize));
    // Black needs no writes, because the fresh memory is already zero.
    if ((colour & 0x00FFFFFFu) == 0) return;
    // Slot bytes run blue, green, red, so from 0x00BBGGRR the first byte is colour >> 16; for
    // example, 0x000080FF gives {0x00, 0x80, 0xFF}.
    const std::uint8_t pixel[3] = {static_cast<std::uint8_t>(colour >> 16),
                                   static_cast<std::uint8_t>(colour >> 8),
                                   static_cast<std::uint8_t>(colour)};
    for (int row = 0; row < height; ++row) {
        // Only 3 * width bytes of each row are written, so the padding stays zero; with width 5
        // the stride is 16, and the last byte of each row is left untouched.
        std::uint8_t* p = s.bits.data() + static_cast<std::size_t>(row) * s.stride;
        for (int x = 0; x < width; ++x, p += 3) std::memcpy(p, pixel, 3);
    }
}

bool Surface::InBounds(std::int32_t x, std::int32_t y, std::int64_t offset, int index) const {
    if (!validSlot(index)) return false;
    const Slot& s = slots_[static_cast<std::size_t>(index)];
    // Both tests matter: the coordinates are checked against the picture and the byte offset
    // against the pixel memory.
    return x >= 0 && x < s.width && y >= 0 && y < s.height && offset >= 0 && offset < s.byteSize;
}

void Surface::CopySlot(int dst, int x, int y, int width, int height, int src, int srcX, int srcY,
                       std::uint32_t rop) {
    if (!validSlot(dst) || !validSlot(src)) return;
    Slot& d = slots_[static_cast<std::size_t>(dst)];
    const Slot& s = slots_[static_cast<std::size_t>(src)];
    if (d.empty() || s.empty()) return;

    // These fill the destination only, so the clip passes the destination as its own source and
    // only the destination bounds limit the rectangle.
    if (rop == BLACKNESS || rop == WHITENESS) {
        const ClippedCopy c =
            ClipToBoth(x, y, width, height, 0, 0, d.width, d.height, d.width, d.height);
        if (c.empty()) return;
        const std::uint8_t value = rop == WHITENESS ? 0xFF : 0x00;
        for (int row = c.dstY; row < c.dstY + c.height; ++row) {
            std::memset(d.bits.data() + PixelOffset(d.stride, d.height, c.dstX, row), value,
                        static_cast<std::size_t>(c.width) * 3);
        }
        return;
    }
    // Any other raster operation does nothing.
    if (rop != SRCCOPY) return;

    const ClippedCopy c =
        ClipToBoth(x, y, width, height, srcX, srcY, d.width, d.height, s.width, s.height);
    if (c.empty()) return;
    // memmove: a slot copied onto itself may overlap.
    if (dst == src && c.dstY > c.srcY) {
        // When the destination lies lower in the same slot, rows go from the last one up, so each
        // source row is read before a destination row overwrites it; when dstY <= srcY, the
        // top-down loop below is already in a safe order.
        for (int row = c.height - 1; row >= 0; --row) {
            std::memmove(d.bits.data() + PixelOffset(d.stride, d.height, c.dstX, c.dstY + row),
                         s.bits.data() + PixelOffset(s.stride, s.height, c.srcX, c.srcY + row),
                         static_cast<std::size_t>(c.width) * 3);
        }
        return;
    }
    for (int row = 0; row < c.height; ++row) {
        std::memmove(d.bits.data() + PixelOffset(d.stride, d.height, c.dstX, c.dstY + row),
                     s.bits.data() + PixelOffset(s.stride, s.height, c.srcX, c.srcY + row),
                     static_cast<std::size_t>(c.width) * 3);
    }
}

void Surface::BlitToWindow(int index, int x, int y, int width, int height, int srcX, int srcY,
                           std::uint32_t rop) {
    // Without an owner window, nothing is drawn.
    if (owner_ == nullptr || !validSlot(index)) return;
    const Slot& s = slots_[static_cast<std::size_t>(index)];
    if (s.empty()) return;
    const Rect target{x, y, width, height};
    if (rop == BLACKNESS || rop == WHITENESS) {
        // 0x00FFFFFF is white as a COLORREF, and fillRect clips to the canvas.
        owner_->fillRect(target, rop == WHITENESS ? 0x00FFFFFFu : 0u);
    } else if (rop == SRCCOPY) {
        owner_->copyFromSlot(s, x, y, width, height, srcX, srcY);
    } else {
        return;
    }
    // The unclipped target is presented even where it lies partly off the canvas; an unknown rop
    // returns earlier, so nothing is presented for it.
    owner_->present(target);
}

}  // namespace surface

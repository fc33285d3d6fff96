#pragma once

#include <cstdint>

#include "surface/Surface.h"

// Reading and setting the pixels of a picture slot by (x, y), y from the top.
namespace surface::pictures {

// The blue, green, red bytes of the pixel.
inline const std::uint8_t* PixelAt(const Slot& slot, int x, int y) {
    return slot.bits.data() + Surface::PixelOffset(slot.stride, slot.height, x, y);
}
inline std::uint8_t* PixelAt(Slot& slot, int x, int y) {
    return slot.bits.data() + Surface::PixelOffset(slot.stride, slot.height, x, y);
}

// The colour of the pixel, 0x00BBGGRR.
inline ColorRef SlotPixel(const Slot& slot, int x, int y) {
    const std::uint8_t* p = PixelAt(slot, x, y);
    return p[2] | p[1] << 8 | static_cast<ColorRef>(p[0]) << 16;
}

}  // namespace surface::pictures

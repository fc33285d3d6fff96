#include <algorithm>
#include <array>
#include <cstring>

#include "surface/Surface.h"
#include "surface/WindowCanvas.h"
#include "surface/transitions/Transitions.h"

namespace surface {

namespace {

// Whether the slot's fields describe its pixel memory, so that whole rows can be walked
// without a test per pixel.
bool RowsFit(const Slot& s) {
    return s.width > 0 && s.height > 0 && s.stride >= 3 * static_cast<std::int64_t>(s.width) &&
           static_cast<std::int64_t>(s.stride) * s.height <= s.byteSize &&
           static_cast<std::size_t>(s.byteSize) == s.bits.size();
}

using ByteMap = std::array<std::uint8_t, 256>;

// The frame byte for every source byte, for the brightness effects.
ByteMap ShiftMap(std::int64_t v) {
    ByteMap map{};
    for (int s = 0; s < 256; ++s) {
        map[s] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(s + v, 0, 255));
    }
    return map;
}

ByteMap FadeMap(std::int64_t v) {
    ByteMap map{};
    for (int s = 0; s < 256; ++s) {
        map[s] = static_cast<std::uint8_t>(v > 0 ? std::min<std::int64_t>(s, v)
                                                 : std::max<std::int64_t>(s, 255 + v));
    }
    return map;
}

// Every pixel byte of the frame from the source byte at the same offset; the row padding
// stays as it is.
void MapPixels(const Slot& source, PixelBytes& frame, const ByteMap& map) {
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(source.width);
    for (int row = 0; row < source.height; ++row) {
        const std::size_t start = static_cast<std::size_t>(row) * source.stride;
        const std::uint8_t* in = source.bits.data() + start;
        std::uint8_t* out = frame.data() + start;
        for (std::size_t i = 0; i < rowBytes; ++i) out[i] = map[in[i]];
    }
}

// Each pixel takes the colour of the top-left pixel of its block of 2^e x 2^e pixels,
// blocks counted from the picture's top-left corner.
void Mosaic(const Slot& source, PixelBytes& frame, int e) {
    for (int y = 0; y < source.height; ++y) {
        const int blockY = (y >> e) << e;
        const std::uint8_t* in =
            source.bits.data() + Surface::PixelOffset(source.stride, source.height, 0, blockY);
        std::uint8_t* out = frame.data() + Surface::PixelOffset(source.stride, source.height, 0, y);
        for (int x = 0; x < source.width; ++x) {
            std::memcpy(out + 3 * x, in + 3 * ((x >> e) << e), 3);
        }
    }
}

// The block size exponent of mosaic step i; one block larger than any picture covers it all.
int MosaicExponent(int steps, int i, int delta) {
    constexpr int kWholePicture = 30;
    return std::min(delta >= 0 ? steps - i : i, kWholePicture);
}

}  // namespace

void Surface::PixelEffect(int slot, int kind, int steps, int delta) {
    if (owner_ == nullptr || !validSlot(slot)) return;
    if (kind != kPixelShift && kind != kPixelFade && kind != kPixelMosaic) return;
    const Slot& source = slots_[static_cast<std::size_t>(slot)];
    if (source.empty() || !RowsFit(source)) return;

    // The frame is drawn through a slot of the source's shape so that it reaches the
    // window the way every picture does.
    Slot frame;
    frame.width = source.width;
    frame.height = source.height;
    frame.stride = source.stride;
    frame.byteSize = source.byteSize;
    frame.bits.assign(source.bits.size(), 0);
    const int interval = kind == kPixelMosaic ? kMosaicFrameMs : kFadeFrameMs;
    const Rect whole{0, 0, source.width, source.height};

    for (int i = 0; i < steps; ++i) {
        const std::int64_t v = static_cast<std::int64_t>(delta) * i;
        if (kind == kPixelShift) {
            MapPixels(source, frame.bits, ShiftMap(v));
        } else if (kind == kPixelFade) {
            // With no change asked for the frame stays as it was: black on the first one.
            if (v != 0) MapPixels(source, frame.bits, FadeMap(v));
        } else {
            Mosaic(source, frame.bits, MosaicExponent(steps, i, delta));
        }
        owner_->copyFromSlot(frame, 0, 0, whole.width, whole.height, 0, 0);
        owner_->present(whole);
        owner_->pause(interval);
    }
}

}  // namespace surface

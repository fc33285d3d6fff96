// Fills and glyph blending on 24-bit bottom-up slots.
#include "surface/text/TextPainterPixels.h"

#include <algorithm>
#include <array>

namespace surface::text {

namespace {

// The colour as the slot stores it: blue, green, red.
std::array<int, 3> ToBgr(ColorRef colour) {
    // Takes the byte at bits 16 to 23 first, so 0x00123456 becomes {0x12, 0x34, 0x56}, the order
    // in which a pixel's three bytes are written.
    return {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>(colour & 0xFF)};
}

// The span [start, start + length) cut to [0, limit).
struct Span {
    // Half-open like the span it clips; begin ends up at or past end when the span lies wholly
    // outside the limit, which empty() reports.
    std::int64_t begin;
    std::int64_t end;
    bool empty() const { return begin >= end; }
};

// Works in 64 bits so start + length cannot overflow. With limit 8: start -5 and length 10 give
// [0, 5), start 6 gives [6, 8), and start 10 gives [10, 8), which is empty.
Span Clip(std::int64_t start, std::int64_t length, std::int64_t limit) {
    return {std::max<std::int64_t>(start, 0), std::min<std::int64_t>(start + length, limit)};
}

// The narrowing casts keep the value because callers pass only coordinates already clipped to the
// slot; the order of rows in memory is left to PixelOffset.
std::uint8_t* PixelAt(Slot& slot, std::int64_t x, std::int64_t y) {
    return slot.bits.data() + PixelOffset(slot.stride, slot.height, static_cast<std::int32_t>(x),
                                          static_cast<std::int32_t>(y));
}

// Refuses a slot whose buffer is shorter than stride times height, so the row loops never index
// past it.
bool Drawable(const Slot& slot) {
    return !slot.empty() && slot.width > 0 && slot.height > 0 &&
           static_cast<std::int64_t>(slot.stride) * slot.height <=
               static_cast<std::int64_t>(slot.bits.size());
}

}  // namespace

void FillRectangle(Slot& slot, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height, ColorRef colour) {
    // Zero or negative sizes draw nothing.
    if (!Drawable(slot) || width <= 0 || height <= 0) return;
    const Span columns = Clip(x, width, slot.width);
    const Span rows = Clip(y, height, slot.height);
    if (columns.empty() || rows.empty()) return;
    const auto bgr = ToBgr(colour);
    for (std::int64_t row = rows.begin; row < rows.end; ++row) {
        std::uint8_t* pixel = PixelAt(slot, columns.begin, row);
        for (std::int64_t column = columns.begin; column < columns.end; ++column, pixel += 3) {
            pixel[0] = static_cast<std::uint8_t>(bgr[0]);
            pixel[1] = static_cast<std::uint8_t>(bgr[1]);
            pixel[2] = static_cast<std::uint8_t>(bgr[2]);
        }
    }
}

void BlendGlyph(Slot& slot, const Glyph& glyph, std::int64_t x, std::int64_t y, ColorRef colour) {
    if (!Drawable(slot) || glyph.coverage.empty()) return;
    const std::int64_t left = x + glyph.left;
    const std::int64_t top = y + glyph.top;
    const Span columns = Clip(left, glyph.width, slot.width);
    const Span rows = Clip(top, glyph.rows, slot.height);
    if (columns.empty() || rows.empty()) return;
    const auto bgr = ToBgr(colour);
    for (std::int64_t row = rows.begin; row < rows.end; ++row) {
        // Skips the glyph rows and columns cut away by clipping: with left -3, the first drawn
        // column is 0 and reads coverage column 3.
        const std::uint8_t* coverage =
            glyph.coverage.data() + (row - top) * glyph.width + (columns.begin - left);
        std::uint8_t* pixel = PixelAt(slot, columns.begin, row);
        for (std::int64_t column = columns.begin; column < columns.end; ++column, pixel += 3) {
            // Coverage 0 leaves the pixel and 255 sets it outright. In between, the blend
            // truncates, so a channel at 200 moving to 0 at coverage 128 becomes 200 + (-25600 /
            // 255) = 200 - 100 = 100.
            const int alpha = *coverage++;
            if (alpha == 0) continue;
            if (alpha == 255) {
                pixel[0] = static_cast<std::uint8_t>(bgr[0]);
                pixel[1] = static_cast<std::uint8_t>(bgr[1]);
                pixel[2] = static_cast<std::uint8_t>(bgr[2]);
                continue;
            }
            for (int channel = 0; channel < 3; ++channel) {
                const int dst = pixel[channel];
                pixel[channel] =
                    static_cast<std::uint8_t>(dst + (bgr[channel] - dst) * alpha / 255);
            }
        }
    }
}

}  // namespace surface::text

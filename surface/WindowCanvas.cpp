/*
 * Implements the window pixel buffer: conversion between COLORREF and 0xFFRRGGBB, clipping to the
 * canvas, fills and frames, and both straight copies and nearest-neighbour scaling from a slot's
 * bottom-up blue-green-red rows into the canvas's top-down rows. Drawing calls only write pixels,
 * and presenting is left to the caller through present. pause sleeps the thread between effect
 * frames.
 */
#include "surface/WindowCanvas.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "surface/PixelRows.h"
#include "surface/SlotClip.h"

namespace surface {

WindowCanvas::WindowCanvas(int width, int height) { resize(width, height); }

void WindowCanvas::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // The old contents are discarded, and every pixel becomes opaque black (0xFF000000).
    pixels_.assign(static_cast<std::size_t>(width_) * height_, ToPixel(0));
}

std::uint32_t WindowCanvas::ToPixel(ColorRef colour) {
    const std::uint32_t red = colour & 0xFF;
    const std::uint32_t green = (colour >> 8) & 0xFF;
    const std::uint32_t blue = (colour >> 16) & 0xFF;
    // 0x00BBGGRR becomes 0xFFRRGGBB, so pure red 0x000000FF gives 0xFFFF0000.
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

ColorRef WindowCanvas::ToColorRef(std::uint32_t pixel) {
    const std::uint32_t red = (pixel >> 16) & 0xFF;
    const std::uint32_t green = (pixel >> 8) & 0xFF;
    const std::uint32_t blue = pixel & 0xFF;
    // The top byte is dropped, so ToColorRef(ToPixel(c)) returns c with its top byte cleared.
    return red | (green << 8) | (blue << 16);
}

ColorRef WindowCanvas::pixelColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return ToColorRef(row(y)[x]);
}

Rect WindowCanvas::clip(const Rect& rect) const {
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    const long right = std::min<long>(static_cast<long>(rect.x) + rect.width, width_);
    const long bottom = std::min<long>(static_cast<long>(rect.y) + rect.height, height_);
    // When nothing lies inside, an empty Rect is returned, and the callers' row loops then run
    // zero times.
    if (right <= left || bottom <= top) return Rect{};
    return Rect{left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

void WindowCanvas::fillRect(const Rect& rect, ColorRef colour) {
    const Rect c = clip(rect);
    const std::uint32_t pixel = ToPixel(colour);
    for (int y = c.y; y < c.y + c.height; ++y) std::fill_n(row(y) + c.x, c.width, pixel);
}

void WindowCanvas::frameRect(const Rect& rect, ColorRef colour) {
    if (rect.empty()) return;
    // Each edge is clipped on its own, so a rectangle partly off the canvas still shows its
    // visible edges; a width or height of 1 draws the same line twice.
    fillRect({rect.x, rect.y, rect.width, 1}, colour);
    fillRect({rect.x, rect.y + rect.height - 1, rect.width, 1}, colour);
    fillRect({rect.x, rect.y, 1, rect.height}, colour);
    fillRect({rect.x + rect.width - 1, rect.y, 1, rect.height}, colour);
}

void WindowCanvas::copyFromSlot(const Slot& slot, int x, int y, int width, int height, int srcX,
                                int srcY) {
    if (slot.empty()) return;
    const ClippedCopy c =
        ClipToBoth(x, y, width, height, srcX, srcY, width_, height_, slot.width, slot.height);
    if (c.empty()) return;
    x = c.dstX, y = c.dstY, srcX = c.srcX, srcY = c.srcY, width = c.width, height = c.height;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* src =
            slot.bits.data() + PixelOffset(slot.stride, slot.height, srcX, srcY + r);
        ConvertRowToWindowPixels(src, row(y + r) + x, width);
    }
}

void WindowCanvas::stretchFromSlot(const Slot& slot, const Rect& dst, const Rect& src) {
    if (slot.empty() || dst.empty() || src.empty()) return;
    const Rect c = clip(dst);
    for (int y = c.y; y < c.y + c.height; ++y) {
        // Nearest neighbour by integer division: with dst.height 200 and src.height 100, canvas
        // row dst.y + 150 reads source row src.y + 75.
        const long sy = src.y + (static_cast<long>(y) - dst.y) * src.height / dst.height;
        // Source pixels outside the slot are skipped, leaving the canvas pixel as it was.
        if (sy < 0 || sy >= slot.height) continue;
        std::uint32_t* out = row(y);
        for (int x = c.x; x < c.x + c.width; ++x) {
            const long sx = src.x + (static_cast<long>(x) - dst.x) * src.width / dst.width;
            if (sx < 0 || sx >= slot.width) continue;
            const std::uint8_t* p =
                slot.bits.data() +
                PixelOffset(slot.stride, slot.height, static_cast<int>(sx), static_cast<int>(sy));
            // Slot bytes run blue, green, red, so p[2] is red and goes to bits 16 to 23.
            out[x] = 0xFF000000u | (static_cast<std::uint32_t>(p[2]) << 16) |
                     (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
        }
    }
}

void WindowCanvas::pause(int milliseconds) {
    // A zero or negative wait returns at once.
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace surface

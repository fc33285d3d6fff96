#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "surface/Surface.h"
#include "surface/text/TextPainter.h"
#include "tests/support/SlotPixels.h"

namespace surface::testing {

constexpr int kScreen = 0;
constexpr int kPage = 2;
constexpr ColorRef kGrey = 0x808080;
constexpr ColorRef kWhite = 0xFFFFFF;

// A screen slot and a page slot of one size, both grey unless asked otherwise.
struct TextCanvas {
    Surface pictures;
    TextPainter painter;

    explicit TextCanvas(int width = 320, int height = 160, ColorRef screen = kGrey,
                        ColorRef page = kGrey) {
        pictures.Init(nullptr, 3);
        pictures.Create(kScreen, width, height, screen);
        pictures.Create(kPage, width, height, page);
    }

    ColorRef Pixel(int x, int y, int slot = kScreen) const {
        return surface::pictures::SlotPixel(pictures.slot(slot), x, y);
    }
    void SetPixel(int x, int y, ColorRef colour) {
        std::uint8_t* p = surface::pictures::PixelAt(pictures.slot(kScreen), x, y);
        p[0] = static_cast<std::uint8_t>(colour >> 16);
        p[1] = static_cast<std::uint8_t>(colour >> 8);
        p[2] = static_cast<std::uint8_t>(colour);
    }
    int width() const { return pictures.slot(kScreen).width; }
    int height() const { return pictures.slot(kScreen).height; }

    // Text ink: pixels clearly brighter than the grey ground (white text on grey).
    bool IsInk(int x, int y) const { return (Pixel(x, y) & 0xFF) > 0x90; }
    // Shadow: pixels clearly darker than the grey ground.
    bool IsShadow(int x, int y) const { return (Pixel(x, y) & 0xFF) < 0x70; }

    int InkCount(int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, height()); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width()); ++x) count += IsInk(x, y);
        return count;
    }
    int InkCount() const { return InkCount(0, 0, width(), height()); }
    bool SameAs(const TextCanvas& other) const {
        return pictures.slot(kScreen).bits == other.pictures.slot(kScreen).bits;
    }
};

// White text, no fill, keep set, the whole slot as screen.
inline TextBoxParams PlainBox(int x, int y, int width, int height, int size, int fontKind = 1) {
    TextBoxParams box;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    box.size = size;
    box.textColour = kWhite;
    box.background = 0xFFFFFFFFu;
    box.fontKind = fontKind;
    box.keep = 1;
    box.screenWidth = 640;
    return box;
}

}  // namespace surface::testing

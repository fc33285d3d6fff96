/*
 * Tests CopySlot, which copies or fills a rectangle of a destination slot according to a raster
 * operation, and BlitToWindow, which draws a slot onto the owner window's canvas and presents the
 * changed rectangle. BLACKNESS and WHITENESS fill only the clipped destination area, SRCCOPY clips
 * to both slots, and an unknown operation or an empty source slot changes nothing. A MemoryCanvas
 * stands in as the window, recording pixels as 0x00BBGGRR and each presented rectangle.
 */
#include <gtest/gtest.h>

#include "surface/WindowCanvas.h"
#include "tests/surface/core/SurfaceFixture.h"

namespace surface::testing {
namespace {

class CopySlot : public SurfaceFixture {};

TEST_F(CopySlot, BlacknessAndWhitenessFillTheClippedRectangleOnly) {
    struct Case {
        std::uint32_t rop;
        int x, y, width, height;
        Bgr fill;
        int changed;
    };
    // On a 4 x 4 slot: a rectangle at (2, 1) clips to 2 x 3 = 6 pixels, one at (-3, -3) of 4 x 4
    // clips to 1 pixel, and one at x = 4 lies outside, giving 0. The grey fill keeps any changed
    // pixel apart from both fill colours.
    const Case cases[] = {
        {BLACKNESS, 0, 0, 640, 480, {0, 0, 0}, 16},
        {WHITENESS, 2, 1, 100, 100, {255, 255, 255}, 6},
        {BLACKNESS, -3, -3, 4, 4, {0, 0, 0}, 1},
        {WHITENESS, 4, 0, 5, 5, {255, 255, 255}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rop);
        bank.Create(0, 4, 4, 0x00808080);
        bank.Create(1, 1, 1, 0);
        // Slot 1 is filled only because the fills still require a source picture.
        bank.CopySlot(0, c.x, c.y, c.width, c.height, 1, 0, 0, c.rop);
        int changed = 0;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) changed += Pixel(0, x, y) == c.fill;
        }
        EXPECT_EQ(changed, c.changed);
    }
}

TEST_F(CopySlot, SourceCopyClipsToBothSlotsAndNeedsBothFilled) {
    bank.Create(0, 4, 4, 0x00000000);
    bank.Create(1, 3, 3, 0x00FFFFFF);
    SetPixel(1, 2, 2, {1, 2, 3});
    // Source (1, 1) to (2, 2) of the 3 x 3 slot lands on destination (2, 2) to (3, 3), so the
    // source pixel at (2, 2) appears at (3, 3).
    bank.CopySlot(0, 2, 2, 10, 10, 1, 1, 1, SRCCOPY);
    EXPECT_EQ(Pixel(0, 2, 2), (Bgr{255, 255, 255}));
    EXPECT_EQ(Pixel(0, 3, 3), (Bgr{1, 2, 3}));
    EXPECT_EQ(Pixel(0, 1, 1), (Bgr{0, 0, 0}));

    const PixelBytes before = bank.slot(0).bits;
    bank.CopySlot(0, 0, 0, 4, 4, 2, 0, 0, BLACKNESS);  // the source slot must hold a picture
    // An operation code outside the handled set leaves the slot untouched.
    bank.CopySlot(0, 0, 0, 4, 4, 1, 0, 0, 0x12345678);
    EXPECT_EQ(bank.slot(0).bits, before);
}

TEST_F(CopySlot, OverlappingCopyWithinOneSlotMovesThePictureIntact) {
    bank.Create(0, 3, 5, 0);
    for (int y = 0; y < 5; ++y) SetPixel(0, 1, y, {static_cast<std::uint8_t>(y), 0, 0});
    // Rows move down by one, so row y must end with row y - 1's old value; copying from the top
    // down in place would repeat row 0 all the way down.
    bank.CopySlot(0, 0, 1, 3, 4, 0, 0, 0, SRCCOPY);
    for (int y = 1; y < 5; ++y) EXPECT_EQ(Pixel(0, 1, y)[0], y - 1) << y;
}

TEST_F(CopySlot, BlitToWindowShowsTheSlotOnTheCanvasAndPresentsIt) {
    MemoryCanvas canvas(8, 6);
    bank.setOwnerWindow(&canvas);
    bank.Create(0, 4, 4, 0x000000FF);
    SetPixel(0, 0, 0, {0x30, 0x20, 0x10});
    // The top-left of slot 0 lands at canvas (2, 1), and its red fill reaches (5, 4), the last
    // pixel of the 4 x 4 area.
    bank.BlitToWindow(0, 2, 1, 4, 4, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.pixelColor(2, 1), 0x00302010u);
    EXPECT_EQ(canvas.pixelColor(5, 4), 0x000000FFu);
    EXPECT_EQ(canvas.pixelColor(1, 1), 0u);
    EXPECT_EQ(canvas.pixelColor(6, 1), 0u);
    ASSERT_EQ(canvas.presented.size(), 1u);
    // The presented rectangle is x, y, width and height on the canvas.
    EXPECT_EQ(canvas.presented[0], (Rect{2, 1, 4, 4}));

    // At (6, 4) only a 2 x 2 part fits on the 8 x 6 canvas.
    bank.BlitToWindow(0, 6, 4, 4, 4, 0, 0, SRCCOPY);  // cut at the canvas edge
    EXPECT_EQ(canvas.pixelColor(6, 4), 0x00302010u);
    EXPECT_EQ(canvas.pixelColor(7, 5), 0x000000FFu);
    bank.BlitToWindow(0, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0,
                      SRCCOPY);  // clips, no overflow
    bank.BlitToWindow(0, 0, 0, 8, 6, 0, 0, BLACKNESS);
    EXPECT_EQ(canvas.pixelColor(7, 5), 0u);
    bank.BlitToWindow(3, 0, 0, 8, 6, 0, 0, SRCCOPY);  // empty slot: nothing presented
    // The total counts presents from all the calls above.
    EXPECT_EQ(canvas.presented.size(), 4u);
}

}  // namespace
}  // namespace surface::testing

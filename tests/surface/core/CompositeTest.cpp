/*
 * Tests Composite, which lays a rectangle of a source slot over a destination slot with optional
 * alpha and colour key, and the row drawer RowCompositor that does the per-row blending. The blend
 * is checked against the integer formula (destination * (255 - alpha) + source * alpha) / 255 for
 * every byte pair and alpha. The tests also cover clipping against both pictures, including
 * extreme int32 rectangles, keying from the source's top-left pixel or from an explicit ColorRef,
 * empty or invalid slots, and a slot drawn onto itself.
 */
#include <gtest/gtest.h>

#include "surface/CompositeRow.h"
#include "tests/surface/core/SurfaceFixture.h"

namespace surface::testing {
namespace {

constexpr Bgr kMagenta = {0xFF, 0x00, 0xFF};

class Composite : public SurfaceFixture {};

TEST_F(Composite, AlphaFollowsTheIntegerFormula) {
    struct Case {
        std::int32_t alpha;
        ColorRef destination, source;
        Bgr expected;
    };
    // Alpha values of 300 and -1 give the pure source, like 255. With alpha 128, 255 * 128 / 255 =
    // 128, while 255 * 127 / 255 = 127. A ColorRef is laid out 0x00BBGGRR, so 0x00C86432 has blue
    // 200; the last case gives blue (31000 + 1000) / 255 = 125.
    const Case cases[] = {
        {0, 0x00102030, 0x00FFFFFF, {0x10, 0x20, 0x30}},
        {255, 0x00102030, 0x00405060, {0x40, 0x50, 0x60}},
        {300, 0x00102030, 0x00405060, {0x40, 0x50, 0x60}},
        {-1, 0x00102030, 0x00405060, {0x40, 0x50, 0x60}},
        {128, 0x00000000, 0x00FFFFFF, {128, 128, 128}},
        {128, 0x00FFFFFF, 0x00000000, {127, 127, 127}},
        {100,
         0x00C86432,
         0x000A141E,
         {(200 * 155 + 10 * 100) / 255, (100 * 155 + 20 * 100) / 255, (50 * 155 + 30 * 100) / 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        // Wide enough for the vector blocks and a pixel-by-pixel tail.
        bank.Create(0, 45, 3, c.destination);
        bank.Create(1, 45, 3, c.source);
        // Arguments are destination slot, destination x and y, width, height, source slot, source
        // x and y, key and alpha.
        bank.Composite(0, 0, 0, 45, 3, 1, 0, 0, KeyNone, c.alpha);
        // The sampled columns fall both inside the vector blocks and in the tail.
        for (int x : {0, 17, 31, 32, 44}) EXPECT_EQ(Pixel(0, x, 1), c.expected) << x;
    }
}

TEST_F(Composite, KeyFromPictureTakesTheTopLeftPixelAndSkipsItEverywhere) {
    bank.Create(0, 40, 3, 0x00000000);
    bank.Create(1, 40, 3, 0x00FFFFFF);
    for (int x = 0; x < 40; x += 3) SetPixel(1, x, x % 2 + 1, kMagenta);
    // The top-left pixel of the source decides the key, so magenta becomes transparent here.
    SetPixel(1, 0, 0, kMagenta);
    SetPixel(1, 39, 2, {1, 2, 3});  // bottom-left is not the key
    bank.Composite(0, 0, 0, 40, 3, 1, 0, 0, KeyFromPicture, -1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool keyed = Pixel(1, x, y) == kMagenta;
            // Keyed pixels leave the destination black; every other pixel is copied exactly, since
            // alpha -1 acts as opaque.
            EXPECT_EQ(Pixel(0, x, y), (keyed ? Bgr{0, 0, 0} : Pixel(1, x, y))) << x << "," << y;
        }
    }

    // Magenta only bottom-left: the key is white (top-left), so magenta is drawn.
    bank.Create(0, 2, 2, 0x00000000);
    bank.Create(1, 2, 2, 0x00FFFFFF);
    SetPixel(1, 0, 1, kMagenta);
    bank.Composite(0, 0, 0, 2, 2, 1, 0, 0, KeyFromPicture, -1);
    EXPECT_EQ(Pixel(0, 0, 1), kMagenta);
    EXPECT_EQ(Pixel(0, 1, 1), (Bgr{0, 0, 0}));
}

TEST_F(Composite, ExplicitKeyIsAColorRefAndWorksWithAlpha) {
    bank.Create(0, 34, 1, 0x00000000);
    bank.Create(1, 34, 1, 0x0000FF00);  // pure green
    SetPixel(1, 5, 0, {255, 255, 255});
    SetPixel(1, 33, 0, {255, 255, 255});
    // Green source pixels match the key and are skipped, while white ones are blended at 128: 255
    // * 128 / 255 = 128 over black.
    bank.Composite(0, 0, 0, 34, 1, 1, 0, 0, 0x0000FF00, 128);
    EXPECT_EQ(Pixel(0, 0, 0), (Bgr{0, 0, 0}));
    EXPECT_EQ(Pixel(0, 5, 0), (Bgr{128, 128, 128}));
    // Column 33 lies past column 32 in a 34-pixel row, so keying and blending are also checked
    // away from the first pixels.
    EXPECT_EQ(Pixel(0, 33, 0), (Bgr{128, 128, 128}));
    EXPECT_EQ(Pixel(0, 32, 0), (Bgr{0, 0, 0}));
}

TEST_F(Composite, ClipsToBothPicturesLikeThePerPixelBoundsTest) {
    struct Case {
        const char* name;
        int x, y, sourceWidth, sourceHeight;
        int changedRight,
            changedBottom;  // the destination's changed area is [0, right) x [0, bottom) shifted
        int changedLeft, changedTop;
    };
    // At (-50, -50) only the bottom-right 50 x 50 of the source lands on the picture, so [0, 50) x
    // [0, 50) turns white. At x = 640 the rectangle starts past the right edge and nothing
    // changes.
    const Case cases[] = {
        {"100 x 100 at (-50, -50)", -50, -50, 100, 100, 50, 50, 0, 0},
        {"larger than the destination", 0, 0, 700, 500, 640, 480, 0, 0},
        {"smaller, in the middle", 300, 200, 10, 20, 310, 220, 300, 200},
        {"hanging off the bottom right", 630, 470, 64, 64, 640, 480, 630, 470},
        {"wholly outside", 640, 0, 10, 10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank.Create(0, 640, 480, 0x00000000);
        bank.Create(1, c.sourceWidth, c.sourceHeight, 0x00FFFFFF);
        bank.Composite(0, c.x, c.y, c.sourceWidth, c.sourceHeight, 1, 0, 0, KeyNone, -1);
        int changed = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool inside = x >= c.changedLeft && x < c.changedRight && y >= c.changedTop &&
                                    y < c.changedBottom;
                const bool white = Pixel(0, x, y) == Bgr{255, 255, 255};
                changed += white;
                if (white != inside) ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
        // The count also catches a changed area of the right size in the wrong place; max(0, ...)
        // makes the wholly outside case expect 0.
        EXPECT_EQ(changed, std::max(0, c.changedRight - c.changedLeft) *
                               std::max(0, c.changedBottom - c.changedTop));
    }
}

TEST_F(Composite, SourceOriginAndHugeRectanglesClipWithoutOverflow) {
    bank.Create(0, 4, 4, 0);
    bank.Create(1, 4, 4, 0x00FFFFFF);
    SetPixel(1, 2, 3, {1, 2, 3});
    // Source origin (2, 3) picks the pixel set just above for destination (0, 0).
    bank.Composite(0, 0, 0, 1, 1, 1, 2, 3, KeyNone, -1);
    EXPECT_EQ(Pixel(0, 0, 0), (Bgr{1, 2, 3}));
    // INT32_MIN + INT32_MAX is -1, so this rectangle covers only negative coordinates and must
    // draw nothing.
    bank.Composite(0, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 1, 0, 0, KeyNone, -1);
    // Destination x INT32_MAX lies off the right edge, and source x INT32_MIN cannot be added to
    // without leaving the int32 range, so nothing is drawn.
    bank.Composite(0, INT32_MAX, 0, INT32_MAX, 4, 1, INT32_MIN, 0, KeyNone, -1);
    EXPECT_EQ(Pixel(0, 0, 0), (Bgr{1, 2, 3}));
}

TEST_F(Composite, EmptyOrInvalidSlotsChangeNothing) {
    bank.Create(0, 4, 4, 0x00123456);
    const PixelBytes before = bank.slot(0).bits;
    // Slot 2 was never created, and 9 and -1 are indices that hold no picture, both as source and
    // as destination.
    bank.Composite(0, 0, 0, 4, 4, 2, 0, 0, KeyNone, -1);
    bank.Composite(2, 0, 0, 4, 4, 0, 0, 0, KeyNone, -1);
    bank.Composite(0, 0, 0, 4, 4, 9, 0, 0, KeyNone, -1);
    bank.Composite(-1, 0, 0, 4, 4, 0, 0, 0, KeyNone, -1);
    EXPECT_EQ(bank.slot(0).bits, before);
    EXPECT_TRUE(bank.slot(2).empty());
}

TEST_F(Composite, ASlotLaidOverItselfReadsThePictureAsItWas) {
    bank.Create(0, 40, 2, 0x00000000);
    for (int x = 0; x < 40; ++x) SetPixel(0, x, 0, {static_cast<std::uint8_t>(x), 0, 0});
    // The result shows each pixel getting its left neighbour's old value; reading left to right
    // from the already changed row would copy 0 across the whole row.
    bank.Composite(0, 1, 0, 40, 1, 0, 0, 0, KeyNone, -1);
    for (int x = 1; x < 40; ++x) EXPECT_EQ(Pixel(0, x, 0)[0], x - 1) << x;
}

// Every (destination, source, alpha) byte triple through the row drawer, vector blocks and
// pixel-by-pixel tail alike, against the plain formula.
TEST(CompositeBlend, EqualsTheIntegerFormulaForEveryInput) {
    constexpr int kPixels = 259;  // 256 + a tail that the vector blocks do not cover
    std::vector<std::uint8_t> source(kPixels * 3), row(kPixels * 3);
    // Pixel p gets the value p in all three bytes, so every source byte 0..255 appears. The three
    // tail pixels wrap to 0, 1 and 2.
    for (int i = 0; i < kPixels * 3; ++i) source[i] = static_cast<std::uint8_t>(i / 3);
    int wrong = 0;
    for (int alpha = 0; alpha <= 255; ++alpha) {
        CompositeMode mode;
        mode.alpha = alpha;
        const RowCompositor compositor(mode);
        for (int d = 0; d <= 255; ++d) {
            std::fill(row.begin(), row.end(), static_cast<std::uint8_t>(d));
            compositor.Draw(row.data(), source.data(), kPixels);
            for (int i = 0; i < kPixels * 3; ++i) {
                // Integer division truncates, which matches the 127 seen for 255 over 0 at alpha
                // 128.
                wrong += row[i] != (d * (255 - alpha) + source[i] * alpha) / 255;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // 65025 is 255 * 255, the largest product of two bytes, so every value the blend can divide is
    // checked.
    for (int x = 0; x <= 65025; ++x)
        ASSERT_EQ(DivideBy255(static_cast<std::uint16_t>(x)), x / 255) << x;
}

}  // namespace
}  // namespace surface::testing

/*
 * Checks how a Surface lays out 24-bit pictures in its slots: rows padded to four bytes, blue,
 * green, red byte order, rows stored bottom-up, and a 40-byte info header. Each test uses the
 * fixture's four-slot bank and compares Create, InBounds, StrideFor and PixelOffset against
 * hand-worked numbers, refused sizes and missing slots included.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "surface/BitmapHeader.h"
#include "tests/surface/core/SurfaceFixture.h"

namespace surface::testing {
namespace {

class PixelLayout : public SurfaceFixture {};

TEST_F(PixelLayout, StrideRoundsThreeBytesPerPixelUpToFour) {
    // Width 4 needs 12 bytes, already a multiple of four; width 641 needs 1923, rounded up to
    // 1924.
    const std::pair<int, int> cases[] = {{1, 4},  {2, 8},      {3, 12},    {4, 12},
                                         {5, 16}, {640, 1920}, {641, 1924}};
    for (auto [width, stride] : cases) EXPECT_EQ(Surface::StrideFor(width), stride) << width;
}

TEST_F(PixelLayout, CreateFillsPixelsBlueGreenRedAndLeavesZeroPadding) {
    bank.Create(0, 3, 2, 0x00332211);  // red 0x11, green 0x22, blue 0x33
    const Slot& s = bank.slot(0);
    EXPECT_EQ(s.stride, 12);
    EXPECT_EQ(s.byteSize, 24);
    // Three pixels fill 9 bytes, so the stride of 12 leaves three zero padding bytes; both rows
    // read the same.
    const std::vector<std::uint8_t> row = {0x33, 0x22, 0x11, 0x33, 0x22, 0x11,
                                           0x33, 0x22, 0x11, 0,    0,    0};
    EXPECT_EQ(std::vector<std::uint8_t>(s.bits.begin(), s.bits.begin() + 12), row);
    EXPECT_EQ(std::vector<std::uint8_t>(s.bits.begin() + 12, s.bits.end()), row);

    BitmapInfoHeader h = BitmapInfoHeader::Read(s.header.data());
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 3);
    EXPECT_EQ(h.biHeight, 2);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biSizeImage, 24u);
    EXPECT_EQ(h.biXPelsPerMeter, 4740);

    bank.Create(1, 1, 1, 0x000000FF);
    // 0x000000FF is pure red, so it lands in the third byte.
    EXPECT_EQ(Pixel(1, 0, 0), (Bgr{0x00, 0x00, 0xFF}));
}

// Black is left to freshly allocated memory: a slot that held a picture, of the same size or
// larger, must still come out black, also when pictures were loaded into it in between.
TEST_F(PixelLayout, BlackAfterOtherPicturesInTheSameSlotIsEveryByteZero) {
    // 8x5 matches the white picture made just before; 5x3 and 2x2 are smaller, so any white byte
    // left in the slot fails the check.
    const std::pair<int, int> sizes[] = {{8, 5}, {5, 3}, {2, 2}};
    for (auto [width, height] : sizes) {
        bank.Create(0, 8, 5, 0x00FFFFFF);
        bank.Create(0, width, height, 0x00000000);
        const Slot& s = bank.slot(0);
        ASSERT_EQ(s.bits.size(), std::size_t(s.byteSize));
        EXPECT_TRUE(
            std::all_of(s.bits.begin(), s.bits.end(), [](std::uint8_t b) { return b == 0; }))
            << width << " x " << height;
    }
}

TEST_F(PixelLayout, TopLeftPixelIsTheFirstPixelOfTheLastRowInMemory) {
    // Rows run bottom-up: y 0 of 5 rows is row 4 in memory, offset 4 x 12 = 48; y 4 is row 0,
    // where x 2 adds 2 x 3 = 6.
    EXPECT_EQ(Surface::PixelOffset(12, 5, 0, 0), 12 * 4);
    EXPECT_EQ(Surface::PixelOffset(12, 5, 2, 4), 6);
    EXPECT_EQ(Surface::PixelOffset(1920, 480, 639, 0), 1920LL * 479 + 1917);
}

TEST_F(PixelLayout, InBoundsNeedsBothCoordinatesAndTheOffsetInside) {
    bank.Create(0, 4, 3, 0);
    EXPECT_TRUE(bank.InBounds(3, 2, Surface::PixelOffset(12, 3, 3, 2), 0));
    EXPECT_FALSE(bank.InBounds(4, 0, 0, 0));
    EXPECT_FALSE(bank.InBounds(0, -1, 0, 0));
    // A 4x3 slot holds 12 x 3 = 36 bytes, so offset 36 is one past the end.
    EXPECT_FALSE(bank.InBounds(0, 0, 36, 0));
    EXPECT_FALSE(bank.InBounds(0, 0, 0, 1));   // empty slot
    EXPECT_FALSE(bank.InBounds(0, 0, 0, 99));  // no such slot
}

TEST_F(PixelLayout, CreateRefusesSizesBeyondTheLimitsAndLeavesTheSlotEmpty) {
    bank.Create(0, 2, 2, 0);
    for (auto [w, h] : {std::pair{0, 5}, std::pair{5, -1}, std::pair{kMaxDimension + 1, 1},
                        std::pair{kMaxDimension, kMaxDimension}}) {
        bank.Create(0, w, h, 0);
        EXPECT_TRUE(bank.slot(0).empty()) << w << "x" << h;
    }
    bank.Create(7, 2, 2, 0);  // no slot 7: nothing happens
    // SetUp made four slots, and the call for slot 7 adds none.
    EXPECT_EQ(bank.slotCount(), 4);
}

}  // namespace
}  // namespace surface::testing

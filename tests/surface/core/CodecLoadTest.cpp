/*
 * Tests that the surface bank loads JPEG, PNG and BMP files by their content rather than their
 * file name, and turns each into 24-bit blue-green-red rows with zero padding. Each test writes a
 * small picture with the helpers from PictureWriters, loads it into slot 1 through the fixture's
 * bank, and reads pixels back with Pixel(slot, x, y), counting rows from the top. Damaged files
 * are expected to leave the slot empty, print nothing to stderr and add no message. The fixture's
 * messages list collects any message the bank shows, so each check clears it before loading.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstdlib>

#include "tests/support/PictureWriters.h"
#include "tests/surface/core/SurfaceFixture.h"

namespace surface::testing {
namespace {

using pictures::PngPicture;

// Fixture for the codec tests: one helper loads a file and checks its layout, the other compares
// pixels with a per-byte tolerance.
class CodecLoad : public SurfaceFixture {
protected:
    // Loads the file into slot 1 and checks it is width x height with 24-bit rows and zero padding.
    void LoadExpectingSize(const std::string& path, int width, int height) {
        // Cleared first so that the emptiness check below sees only this load's messages.
        messages.clear();
        ASSERT_TRUE(bank.Load(1, path.c_str())) << path;
        EXPECT_TRUE(messages.empty());
        const Slot& s = bank.slot(1);
        ASSERT_EQ(s.width, width);
        ASSERT_EQ(s.height, height);
        ASSERT_EQ(s.stride, Surface::StrideFor(width));
        // The pixel buffer holds exactly stride bytes per row and nothing more.
        ASSERT_EQ(s.bits.size(), static_cast<std::size_t>(s.stride) * height);
        for (int row = 0; row < height; ++row) {
            // Bytes from 3 * width up to the stride are row padding and must be zero; for example,
            // width 3 gives 9 pixel bytes before the padding starts.
            for (int i = 3 * width; i < s.stride; ++i) EXPECT_EQ(s.bits[row * s.stride + i], 0);
        }
    }
    // Used for JPEG, whose lossy coding moves each byte a little, so an exact comparison would
    // fail.
    static void ExpectNear(const Bgr& actual, const Bgr& expected, int tolerance) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "byte " << i;
    }
};

// Four flat 8 x 8 quadrants, so that JPEG keeps each colour close.
std::vector<std::uint8_t> QuadrantsRgb(int components) {
    // The colour index is (y / 8) * 2 + x / 8: top-left 0, top-right 1, bottom-left 2,
    // bottom-right 3. With one component only the first byte is kept, so the grey quadrants read
    // 250, 10, 10 and 240.
    const std::uint8_t colours[4][3] = {
        {250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {240, 240, 240}};
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto* c = colours[(y / 8) * 2 + x / 8];
            if (components == 1) {
                samples.push_back(c[0]);
            } else {
                samples.insert(samples.end(), c, c + 3);
            }
        }
    }
    return samples;
}

TEST_F(CodecLoad, ColourJpegArrivesBlueGreenRedTopRowFirst) {
    const std::string path = PathOf("photo.bmp");  // the name ends in bmp; the content decides
    ASSERT_TRUE(pictures::WriteJpeg(path, 16, 16, 3, QuadrantsRgb(3), 95));
    LoadExpectingSize(path, 16, 16);
    // Pixel returns bytes in blue, green, red order, so the RGB red {250, 10, 10} reads back as
    // {10, 10, 250}.
    ExpectNear(Pixel(1, 2, 2), {10, 10, 250}, 6);   // red, top-left
    ExpectNear(Pixel(1, 13, 2), {10, 250, 10}, 6);  // green, top-right
    ExpectNear(Pixel(1, 2, 13), {250, 10, 10}, 6);  // blue, bottom-left
    ExpectNear(Pixel(1, 13, 13), {240, 240, 240}, 6);
}

TEST_F(CodecLoad, GreyJpegBecomesThreeEqualBytes) {
    const std::string path = PathOf("grey.jpg");
    ASSERT_TRUE(pictures::WriteJpeg(path, 16, 16, 1, QuadrantsRgb(1), 95));
    LoadExpectingSize(path, 16, 16);
    // Each grey sample is copied to all three bytes. Top-left is 250, bottom-right 240 and
    // bottom-left 10.
    ExpectNear(Pixel(1, 2, 2), {250, 250, 250}, 4);
    ExpectNear(Pixel(1, 13, 13), {240, 240, 240}, 4);
    ExpectNear(Pixel(1, 2, 13), {10, 10, 10}, 4);
}

struct PngCase {
    std::string name;
    PngPicture picture;
    std::vector<Bgr> expected;  // 3 x 2, top row first
};

std::vector<PngCase> PngCases() {
    std::vector<PngCase> cases;
    // Every case is 3 x 2, so the expected list has six pixels.
    auto make = [](int colourType, int bitDepth, std::vector<std::vector<std::uint8_t>> rows) {
        PngPicture p;
        p.width = 3;
        p.height = 2;
        p.colourType = colourType;
        p.bitDepth = bitDepth;
        p.rows = std::move(rows);
        return p;
    };
    cases.push_back({"8-bit colour, name ends in bmp",
                     make(PNG_COLOR_TYPE_RGB, 8,
                          {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 20, 30, 40, 50, 60, 70, 80, 90}}),
                     {{3, 2, 1}, {6, 5, 4}, {9, 8, 7}, {30, 20, 10}, {60, 50, 40}, {90, 80, 70}}});
    // Four bits per index, high nibble first: row 0 bytes 0x01 0x20 give indices 0, 1, 2 and row 1
    // bytes 0x21 0x00 give 2, 1, 0. Index 0 is RGB red, which reads back as {0, 0, 255}.
    PngPicture palette = make(PNG_COLOR_TYPE_PALETTE, 4, {{0x01, 0x20}, {0x21, 0x00}});
    palette.paletteRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    cases.push_back(
        {"4-bit palette",
         palette,
         {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}});
    // Pairs of grey and alpha: (128, 0) still gives 128, so alpha is dropped rather than blended.
    cases.push_back(
        {"grey with alpha",
         make(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{0, 255, 128, 0, 255, 128}, {7, 1, 8, 2, 9, 3}}),
         {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9}}});
    // Eight bytes per pixel: R, G, B and A, each 16-bit with its high byte first. Only the high
    // byte is kept, so R 0x1234, G 0x5678, B 0x9ABC gives {0x9A, 0x56, 0x12}, and R 0xABCD gives
    // 0xAB, not a rounded value.
    cases.push_back(
        {"16-bit colour with alpha",
         make(PNG_COLOR_TYPE_RGB_ALPHA, 16,
              {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0xFF, 0xFF, 0, 0,
                0,    0,    0,    0,    0,    0,    0, 0, 0,    0,    0, 0},
               {0, 0, 0, 0, 0,    0,    0xFF, 0xFF, 1, 0, 2, 0,
                3, 0, 4, 0, 0xAB, 0xCD, 0,    0,    0, 0, 0, 0}}),
         {{0x9A, 0x56, 0x12}, {0, 0, 0xFF}, {0, 0, 0}, {0, 0, 0}, {3, 2, 1}, {0, 0, 0xAB}}});
    // Bits are read from the most significant end: 0xA0 gives 1, 0, 1 (white, black, white) and
    // 0x40 gives 0, 1, 0.
    cases.push_back(
        {"1-bit grey",
         make(PNG_COLOR_TYPE_GRAY, 1, {{0xA0}, {0x40}}),
         {{255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}}});
    PngPicture interlaced = make(
        PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 20, 30, 40, 50, 60, 70, 80, 90}});
    // The same pixels as the first case, so an interlaced file must decode to the same six pixels.
    interlaced.interlaced = true;
    cases.push_back({"interlaced",
                     interlaced,
                     {{3, 2, 1}, {6, 5, 4}, {9, 8, 7}, {30, 20, 10}, {60, 50, 40}, {90, 80, 70}}});
    return cases;
}

TEST_F(CodecLoad, EveryPngKindEndsAsExact24BitPixels) {
    for (const PngCase& c : PngCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("picture.bmp");
        ASSERT_TRUE(pictures::WritePng(path, c.picture));
        LoadExpectingSize(path, 3, 2);
        // Pixel i sits at x = i % 3 and y = i / 3, matching the expected list, whose top row comes
        // first.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Pixel(1, i % 3, i / 3), c.expected[i]) << "pixel " << i;
    }
}

TEST_F(CodecLoad, BmpNamedPngLoadsAsBmp) {
    pictures::BmpFile bmp;
    bmp.width = 1;
    bmp.height = 1;
    // Three pixel bytes plus one byte of padding to reach a 4-byte row.
    bmp.pixels = {0x11, 0x22, 0x33, 0};
    ASSERT_TRUE(pictures::WriteBytes(PathOf("really.png"), bmp.Bytes()));
    LoadExpectingSize(PathOf("really.png"), 1, 1);
    // The stored bytes come back unchanged, already in blue, green, red order.
    EXPECT_EQ(Pixel(1, 0, 0), (Bgr{0x11, 0x22, 0x33}));
}

// Damaged or oversized files: the slot ends empty, nothing is printed and no message is shown.
TEST_F(CodecLoad, CorruptOrOversizedJpegAndPngLeaveTheSlotEmpty) {
    const std::string jpeg = PathOf("good.jpg");
    ASSERT_TRUE(pictures::WriteJpeg(jpeg, 16, 16, 3, QuadrantsRgb(3)));
    const std::vector<std::uint8_t> jpegBytes = pictures::ReadBytes(jpeg);
    PngPicture rgb;
    rgb.width = 3;
    rgb.height = 2;
    rgb.rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 20, 30, 40, 50, 60, 70, 80, 90}};
    const std::string png = PathOf("good.png");
    ASSERT_TRUE(pictures::WritePng(png, rgb));
    const std::vector<std::uint8_t> pngBytes = pictures::ReadBytes(png);

    auto cut = [](std::vector<std::uint8_t> bytes, std::size_t size) {
        bytes.resize(size);
        return bytes;
    };
    auto flipped = [](std::vector<std::uint8_t> bytes, std::size_t at) {
        bytes[at] ^= 0xFF;
        return bytes;
    };
    // Width 20000 in the frame header of the JPEG and in the IHDR of the PNG (its checksum
    // recomputed, so that only the size is wrong).
    auto tooWideJpeg = [](std::vector<std::uint8_t> bytes) {
        // The first 0xFF 0xC0 marker starts the JPEG frame header. The height sits at offsets 5
        // and 6 and the width at 7 and 8, big-endian, so 0x4E 0x20 is 20000. The bound i + 8 <
        // size keeps every write inside the buffer.
        for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
            if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
                bytes[i + 7] = 0x4E;
                bytes[i + 8] = 0x20;
                break;
            }
        }
        return bytes;
    };
    auto tooWidePng = [](std::vector<std::uint8_t> bytes) {
        // Offsets follow the PNG layout: an 8-byte signature, the IHDR length at 8, its type at 12
        // and its width at 16. The CRC covers the type and the 13 data bytes, so 17 bytes from
        // offset 12, and is stored big-endian at 29.
        bytes[16] = 0, bytes[17] = 0, bytes[18] = 0x4E, bytes[19] = 0x20;
        const std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0, bytes.data() + 12, 17));
        for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        return bytes;
    };
    // Byte 29 is the first byte of the IHDR CRC, so the "checksum broken" case damages only the
    // checksum. The two-byte case is only the start of the PNG signature.
    const std::pair<std::string, std::vector<std::uint8_t>> damaged[] = {
        {"jpeg wider than the limit", tooWideJpeg(jpegBytes)},
        {"png wider than the limit", tooWidePng(pngBytes)},
        {"jpeg start marker only", {0xFF, 0xD8}},
        {"jpeg cut in its headers", cut(jpegBytes, 100)},
        {"jpeg cut in its pixel data", cut(jpegBytes, jpegBytes.size() - 40)},
        {"jpeg garbage after the start marker", {0xFF, 0xD8, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}},
        {"png signature only", cut(pngBytes, 8)},
        {"png cut in its pixel data", cut(pngBytes, pngBytes.size() - 20)},
        {"png header checksum broken", flipped(pngBytes, 29)},
        {"png two bytes only", {0x89, 0x50}},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        const std::string path = PathOf("damaged");
        ASSERT_TRUE(pictures::WriteBytes(path, bytes));
        // The slot is filled first, so the empty check below shows that the failed load cleared
        // it.
        bank.Create(1, 4, 4, 0x00FFFFFF);
        messages.clear();
        ::testing::internal::CaptureStderr();
        // Any text a decoder library prints to stderr would make the captured output non-empty.
        EXPECT_FALSE(bank.Load(1, path.c_str()));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(bank.slot(1).empty());
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(CodecLoad, JpegAndPngLoadersNamedDirectlyEmptyTheSlotOnAMissingFile) {
    bank.Create(1, 2, 2, 0);
    // Unlike Load on a missing file, which keeps the slot and shows a message, the named loaders
    // empty the slot and show nothing.
    EXPECT_FALSE(bank.LoadJpeg(1, PathOf("absent.jpg").c_str()));
    EXPECT_TRUE(bank.slot(1).empty());
    bank.Create(1, 2, 2, 0);
    EXPECT_FALSE(bank.LoadPng(1, PathOf("absent.png").c_str()));
    EXPECT_TRUE(bank.slot(1).empty());
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace surface::testing

/*
 * Checks that the picture bank loads BMP files of many layouts into one form: a 3x2, 24-bit,
 * bottom-up slot. Each case builds a BmpFile from the helpers below and ExpectPicture writes its
 * bytes and loads them into slot 1, then compares every pixel or, for a case with no expected
 * pixels, checks that the load fails, the slot ends empty and exactly one error message is
 * reported.
 */
#include <gtest/gtest.h>

#include <functional>

#include "surface/BitmapHeader.h"
#include "tests/support/PictureWriters.h"
#include "tests/surface/core/SurfaceFixture.h"

namespace surface::testing {
namespace {

using pictures::BmpFile;

// 3 pixels wide makes 24-bit rows 9 bytes plus 3 of padding, the stride of 12 that ExpectPicture
// checks.
constexpr int kWidth = 3;
constexpr int kHeight = 2;
// The picture every variant encodes, top row first.
const std::vector<Bgr> kPicture = {{0x00, 0x00, 0xFF}, {0x00, 0xFF, 0x00}, {0xFF, 0x00, 0x00},
                                   {0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}, {0xFF, 0x00, 0xFF}};
// Colours that only byte-exact formats can carry.
const std::vector<Bgr> kFinePicture = {{0x01, 0x02, 0x03}, {0x10, 0x20, 0x30}, {0x7F, 0x80, 0x81},
                                       {0xFE, 0x00, 0x42}, {0x05, 0x50, 0xA0}, {0x99, 0x88, 0x77}};

// Stored rows (bottom-up unless topDown) of bitsPerPixel values, padded to four bytes.
std::vector<std::uint8_t> EncodeRows(int bitsPerPixel, bool topDown,
                                     const std::function<std::uint32_t(int index)>& value) {
    // Rows round up to whole 32-bit words: 24 bits give (72 + 31) / 32 * 4 = 12 bytes, and 1 or 4
    // bits give 4.
    const std::size_t rowBytes = (static_cast<std::size_t>(kWidth) * bitsPerPixel + 31) / 32 * 4;
    std::vector<std::uint8_t> rows(rowBytes * kHeight, 0);
    for (int stored = 0; stored < kHeight; ++stored) {
        const int y = topDown ? stored : kHeight - 1 - stored;
        std::uint8_t* row = rows.data() + rowBytes * stored;
        for (int x = 0; x < kWidth; ++x) {
            // The callback gets the top-down index y * kWidth + x, so index 0 is the top-left
            // pixel whatever the storage order.
            const std::uint32_t v = value(y * kWidth + x);
            if (bitsPerPixel < 8) {
                const int bit = x * bitsPerPixel;
                // The leftmost pixel takes the high bits: at 4 bits, pixel 1 shifts by 8 - 4 - 4 =
                // 0 into the low half of byte 0.
                row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bitsPerPixel - bit % 8));
            } else {
                // Wider values go in least significant byte first, as BMP stores them.
                for (int b = 0; b < bitsPerPixel / 8; ++b)
                    row[x * bitsPerPixel / 8 + b] = static_cast<std::uint8_t>(v >> (8 * b));
            }
        }
    }
    return rows;
}

// Element 0 becomes the low byte, so it is the first stored byte of a 24- or 32-bit pixel.
std::uint32_t Packed(const Bgr& c) { return c[0] | c[1] << 8 | c[2] << 16; }

std::vector<std::uint8_t> PaletteOf(const std::vector<Bgr>& colours, std::size_t entries,
                                    int entrySize = 4) {
    std::vector<std::uint8_t> table;
    for (std::size_t i = 0; i < entries; ++i) {
        // Entries past the given colours get a filler colour, so a full 256-entry table still maps
        // indices 0 to 5 to kPicture.
        const Bgr c = i < colours.size() ? colours[i] : Bgr{0x12, 0x34, 0x56};
        table.insert(table.end(), c.begin(), c.end());
        if (entrySize == 4) table.push_back(0);
    }
    return table;
}

BmpFile Paletted(int bits, std::uint32_t clrUsed) {
    BmpFile f;
    f.width = kWidth;
    f.height = kHeight;
    f.bitCount = static_cast<std::uint16_t>(bits);
    f.clrUsed = clrUsed;
    if (bits == 1) {
        // Two colours only: white and magenta laid out as a checker.
        f.paletteBgrx = PaletteOf({kPicture[3], kPicture[5]}, 2);
        // Index i % 2 alternates entries 0 and 1 over the six top-down indices, so the rows read
        // white, magenta, white and magenta, white, magenta.
        f.pixels = EncodeRows(1, false, [](int i) { return static_cast<std::uint32_t>(i % 2); });
        return f;
    }
    // clrUsed 0 writes the full 2^bits table, 256 entries for 8 bits or 16 for 4; index i then
    // names kPicture[i].
    f.paletteBgrx = PaletteOf(kPicture, clrUsed ? clrUsed : 1u << bits);
    f.pixels = EncodeRows(bits, false, [](int i) { return static_cast<std::uint32_t>(i); });
    return f;
}

BmpFile Direct(int bits, bool topDown, const std::vector<Bgr>& picture) {
    BmpFile f;
    f.width = kWidth;
    // A negative height marks top-down storage, and the rows are encoded in that order to match.
    f.height = topDown ? -kHeight : kHeight;
    f.bitCount = static_cast<std::uint16_t>(bits);
    f.pixels = EncodeRows(bits, topDown, [&](int i) { return Packed(picture[i]); });
    return f;
}

// Only the top 5 or 6 bits of each channel survive; kPicture's 0x00 and 0xFF channels are expected
// back unchanged, which kFinePicture's colours could not be.
std::uint32_t To555(const Bgr& c) { return (c[2] >> 3) << 10 | (c[1] >> 3) << 5 | c[0] >> 3; }
std::uint32_t To565(const Bgr& c) { return (c[2] >> 3) << 11 | (c[1] >> 2) << 5 | c[0] >> 3; }

struct BmpCase {
    std::string name;
    BmpFile file;
    std::vector<Bgr> expected;  // empty: refused
};

std::vector<BmpCase> ValidCases() {
    std::vector<BmpCase> cases;
    cases.push_back({"24-bit bottom-up", Direct(24, false, kFinePicture), kFinePicture});
    cases.push_back({"24-bit top-down", Direct(24, true, kFinePicture), kFinePicture});
    cases.push_back({"8-bit, biClrUsed 0 means 256 entries", Paletted(8, 0), kPicture});
    cases.push_back({"8-bit, 6 entries", Paletted(8, 6), kPicture});
    cases.push_back({"4-bit", Paletted(4, 0), kPicture});
    const std::vector<Bgr> checker = {kPicture[3], kPicture[5], kPicture[3],
                                      kPicture[5], kPicture[3], kPicture[5]};
    cases.push_back({"1-bit", Paletted(1, 0), checker});

    BmpFile rgb555 = Direct(16, false, kPicture);
    rgb555.pixels = EncodeRows(16, false, [](int i) { return To555(kPicture[i]); });
    cases.push_back({"16-bit 555", rgb555, kPicture});
    BmpFile rgb565 = rgb555;
    // Compression 3 is bit fields, with the masks written after the 40-byte header.
    rgb565.compression = 3;
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    rgb565.pixels = EncodeRows(16, false, [](int i) { return To565(kPicture[i]); });
    cases.push_back({"16-bit 565 bit fields", rgb565, kPicture});

    cases.push_back({"32-bit", Direct(32, false, kFinePicture), kFinePicture});
    BmpFile v5 = Direct(32, true, kFinePicture);
    // A 124-byte header: Bytes zero-fills the space after the masks up to that size.
    v5.infoSize = 124;
    v5.compression = 3;
    v5.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};  // red in the low byte
    v5.pixels = EncodeRows(32, true, [](int i) {
        const Bgr& c = kFinePicture[i];
        // Red goes to the low byte to match the masks, blue to the third, and 0xFF fills the top
        // byte.
        return static_cast<std::uint32_t>(c[2] | c[1] << 8 | c[0] << 16 | 0xFFu << 24);
    });
    cases.push_back({"V5 header, 32-bit bit fields, top-down", v5, kFinePicture});
    BmpFile v4 = Direct(24, false, kFinePicture);
    v4.infoSize = 108;
    cases.push_back({"V4 header, 24-bit", v4, kFinePicture});

    BmpFile gap = Paletted(8, 6);
    // Ten 0xEE bytes sit between the table and the pixels; only bfOffBits tells a reader to skip
    // them.
    gap.gapBeforePixels = 10;
    cases.push_back({"bfOffBits past a gap", gap, kPicture});
    BmpFile noOffset = Paletted(8, 6);
    noOffset.offBitsPointsAtPixels = false;
    cases.push_back({"bfOffBits 0: pixels follow the colour table", noOffset, kPicture});

    BmpFile core = Paletted(8, 0);
    core.infoSize = 12;
    core.paletteBgrx = PaletteOf(kPicture, 256, 3);
    cases.push_back({"12-byte core header, 8-bit", core, kPicture});
    return cases;
}

std::vector<BmpCase> RefusedCases() {
    std::vector<BmpCase> cases;
    BmpFile rle8 = Paletted(8, 6);
    rle8.compression = 1;
    cases.push_back({"RLE8", rle8, {}});
    BmpFile rle4 = Paletted(4, 0);
    rle4.compression = 2;
    cases.push_back({"RLE4", rle4, {}});
    BmpFile truncated = Direct(24, false, kPicture);
    // 24 bytes shrink to 16, less than the two 12-byte rows need.
    truncated.pixels.resize(truncated.pixels.size() - 8);
    cases.push_back({"pixel rows cut short", truncated, {}});
    BmpFile zeroWidth = Direct(24, false, kPicture);
    zeroWidth.width = 0;
    cases.push_back({"zero width", zeroWidth, {}});
    BmpFile zeroHeight = Direct(24, false, kPicture);
    zeroHeight.height = 0;
    cases.push_back({"zero height", zeroHeight, {}});
    BmpFile wide = Direct(24, false, kPicture);
    // One past kMaxDimension in a single side must be refused.
    wide.width = kMaxDimension + 1;
    wide.height = 1;
    cases.push_back({"wider than the limit", wide, {}});
    BmpFile huge = Direct(24, false, kPicture);
    huge.width = kMaxDimension;
    // Each side alone is within kMaxDimension, so this case relies on the area check; the stored
    // pixels stay the 24 small bytes.
    huge.height = -kMaxDimension;
    cases.push_back({"over 256 MB of pixels", huge, {}});
    BmpFile oddHeader = Direct(24, false, kPicture);
    // The size field says 20 while Bytes still writes the 40 fixed bytes.
    oddHeader.infoSize = 20;
    cases.push_back({"unknown header size", oddHeader, {}});
    BmpFile twoBit = Paletted(4, 0);
    twoBit.bitCount = 2;
    cases.push_back({"2 bits per pixel", twoBit, {}});
    BmpFile fields24 = Direct(24, false, kPicture);
    fields24.compression = 3;
    fields24.masks = {0xFF0000, 0xFF00, 0xFF};
    cases.push_back({"bit fields on 24-bit pixels", fields24, {}});
    BmpFile bigTable = Paletted(8, 300);
    cases.push_back({"colour table over 256 entries", bigTable, {}});
    return cases;
}

class BmpLoad : public SurfaceFixture {
protected:
    void ExpectPicture(const BmpCase& c) {
        const std::string path = PathOf("picture.png");  // the name never decides the format
        ASSERT_TRUE(pictures::WriteBytes(path, c.file.Bytes()));
        messages.clear();
        // The slot first holds a 5x5 white picture, so a refused load must also clear it and a
        // good one must replace its size.
        bank.Create(1, 5, 5, 0x00FFFFFF);
        const bool loaded = bank.Load(1, path.c_str());
        const Slot& s = bank.slot(1);
        if (c.expected.empty()) {
            EXPECT_FALSE(loaded);
            EXPECT_TRUE(s.empty());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].first, "ビットマップではありません!!");
            EXPECT_EQ(messages[0].second, "error");
            return;
        }
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(messages.empty());
        ASSERT_EQ(s.width, kWidth);
        ASSERT_EQ(s.height, kHeight);
        // Every accepted case must end 24-bit and bottom-up with stride 12: 3 x 3 bytes plus 3 of
        // padding.
        EXPECT_EQ(s.stride, 12);
        ASSERT_EQ(s.bits.size(), 24u);
        const BitmapInfoHeader h = BitmapInfoHeader::Read(s.header.data());
        EXPECT_EQ(s.header.size(), 40u);
        EXPECT_EQ(h.biBitCount, 24);
        EXPECT_EQ(h.biHeight, kHeight);
        for (int i = 0; i < kWidth * kHeight; ++i) {
            // i maps to column i % 3 and row i / 3, the top-down index the cases were built from.
            EXPECT_EQ(Pixel(1, i % kWidth, i / kWidth), c.expected[i]) << "pixel " << i;
        }
        for (int row = 0; row < kHeight; ++row) {
            // Bytes 9 to 11 of each 12-byte row are padding and must be zero.
            EXPECT_EQ(s.bits[row * 12 + 9] | s.bits[row * 12 + 10] | s.bits[row * 12 + 11], 0)
                << "padding";
        }
    }
};

TEST_F(BmpLoad, EveryAcceptedVariantEndsAsTheSame24BitPicture) {
    for (const BmpCase& c : ValidCases()) {
        SCOPED_TRACE(c.name);
        ExpectPicture(c);
    }
}

TEST_F(BmpLoad, MalformedOrUnsupportedFilesAreRefusedWithTheMessage) {
    for (const BmpCase& c : RefusedCases()) {
        SCOPED_TRACE(c.name);
        ExpectPicture(c);
    }
}

TEST_F(BmpLoad, Plain24BitFileKeepsItsOwnHeaderAndConvertedOnesGetAFreshOne) {
    BmpFile plain = Direct(24, false, kFinePicture);
    ASSERT_TRUE(pictures::WriteBytes(PathOf("a.bmp"), plain.Bytes()));
    ASSERT_TRUE(bank.Load(0, PathOf("a.bmp").c_str()));
    // Bytes wrote 2835, so an unconverted 24-bit file's own header is kept.
    EXPECT_EQ(BitmapInfoHeader::Read(bank.slot(0).header.data()).biXPelsPerMeter, 2835);

    ASSERT_TRUE(pictures::WriteBytes(PathOf("b.bmp"), Paletted(8, 0).Bytes()));
    ASSERT_TRUE(bank.Load(0, PathOf("b.bmp").c_str()));
    const BitmapInfoHeader fresh = BitmapInfoHeader::Read(bank.slot(0).header.data());
    // A converted file gets the loader's header instead: 4740 resolution, no colour count and 24
    // bytes of pixels.
    EXPECT_EQ(fresh.biXPelsPerMeter, 4740);
    EXPECT_EQ(fresh.biClrUsed, 0u);
    EXPECT_EQ(fresh.biSizeImage, 24u);
}

TEST_F(BmpLoad, MissingPaletteIndexDrawsBlackInsteadOfReadingPastTheTable) {
    BmpFile f = Paletted(8, 2);  // indices 2..5 have no entry
    // The table is then cut to 2 entries, matching clrUsed.
    f.paletteBgrx = PaletteOf(kPicture, 2);
    ASSERT_TRUE(pictures::WriteBytes(PathOf("short.bmp"), f.Bytes()));
    ASSERT_TRUE(bank.Load(0, PathOf("short.bmp").c_str()));
    // Index 1 is inside the table; index 2, next to it, is not and must come back black.
    EXPECT_EQ(Pixel(0, 1, 0), kPicture[1]);
    EXPECT_EQ(Pixel(0, 2, 0), (Bgr{0, 0, 0}));
}

}  // namespace
}  // namespace surface::testing

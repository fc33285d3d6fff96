// Shift_JIS decoding and the glyph cache behind the text painter.
#include <gtest/gtest.h>

#include "surface/text/TextPainterCp932.h"
#include "surface/text/TextPainterGlyphs.h"

namespace surface::testing {
namespace {

struct DecodeCase {
    std::uint8_t first;
    std::uint8_t second;
    int length;
    char32_t codePoint;
};

// Code page 932 as Windows has it: the yen-less backslash, half-width kana in one byte, the
// full-width tilde for 0x8160 and the NEC circled digits; unassigned codes give 0.
TEST(Cp932, DecodesCharactersOfOneAndTwoBytes) {
    const DecodeCase cases[] = {
        {'A', 0, 1, U'A'},          {0x5C, 0, 1, U'\\'},        {0xB1, 0, 1, U'\uFF71'},
        {0xDF, 0, 1, U'\uFF9F'},    {0x82, 0xA0, 2, U'\u3042'}, {0x88, 0xA4, 2, U'\u611B'},
        {0x81, 0x60, 2, U'\uFF5E'}, {0x87, 0x40, 2, U'\u2460'}, {0x81, 0xA1, 2, U'\u25A0'},
        {0x85, 0x40, 2, 0},         {0x82, 0x20, 2, 0},         {0xFD, 0, 1, 0},
    };
    text::Cp932Decoder decoder;
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decoder.Decode(c.first, c.second, c.length), c.codePoint)
            << std::hex << int(c.first) << " " << int(c.second);
        EXPECT_EQ(decoder.Decode(c.first, c.second, c.length), c.codePoint) << "from the memo";
    }
}

// A character drawn again costs no rasterising: one glyph per face, look, size and character.
TEST(GlyphCache, RepeatedCharactersAreRasterisedOnce) {
    text::GlyphSource glyphs;
    const std::uint8_t h[] = {'H'};
    const std::uint8_t ai[] = {0x88, 0xA4};
    const text::FontStyle gothic = text::StyleForKind(1);
    const text::Glyph& first = glyphs.GlyphFor(gothic, 20, false, h, 1);
    EXPECT_EQ(&glyphs.GlyphFor(gothic, 20, false, h, 1), &first);
    EXPECT_EQ(glyphs.cachedGlyphs(), 1u);
    glyphs.GlyphFor(gothic, 20, false, ai, 2);
    glyphs.GlyphFor(gothic, 21, false, h, 1);
    glyphs.GlyphFor(gothic, 20, true, h, 1);
    glyphs.GlyphFor(text::StyleForKind(3), 20, false, h, 1);
    glyphs.GlyphFor(text::StyleForKind(0), 20, false, h, 1);
    EXPECT_EQ(glyphs.cachedGlyphs(), 6u);
    glyphs.GlyphFor(text::StyleForKind(5), 20, false, h, 1);  // underline is no glyph matter
    EXPECT_EQ(glyphs.cachedGlyphs(), 6u);
}

// The cache never holds more than its capacity, however many characters pass.
TEST(GlyphCache, StaysWithinItsCapacity) {
    text::GlyphSource glyphs;
    const text::FontStyle gothic = text::StyleForKind(1);
    for (int size = 10; size < 40; ++size) {
        for (int trail = 0x40; trail < 0xFC; ++trail) {
            const std::uint8_t kanji[] = {0x88, static_cast<std::uint8_t>(trail)};
            glyphs.GlyphFor(gothic, size, false, kanji, 2);
            ASSERT_LE(glyphs.cachedGlyphs(), text::GlyphCache::kCapacity);
        }
    }
    EXPECT_GT(glyphs.cachedGlyphs(), 0u);
}

}  // namespace
}  // namespace surface::testing

// The faces behind the font kinds: what our fontconfig file resolves, the Symbol encoding,
// and the bold, italic, underline and strike-out looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "surface/text/TextPainterGlyphs.h"
#include "surface/text/TextPainterPixels.h"
#include "tests/surface/text/TextTestSupport.h"

namespace surface::testing {
namespace {

struct FaceCase {
    text::FaceId face;
    const char* family;
};

class ResolvedFace : public ::testing::TestWithParam<FaceCase> {};

// "ＭＳ 明朝", "ＭＳ ゴシック" and "Symbol" answer with the installed free faces, both when
// fontconfig resolves them and when the painter opens them.
TEST_P(ResolvedFace, FaceNameResolvesToTheFreeFace) {
    const FaceCase& c = GetParam();
    const auto file = text::LocateFont(text::FaceName(c.face), c.face != text::FaceId::Symbol);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->family, c.family);
    text::GlyphSource glyphs;
    ASSERT_NE(glyphs.Face(c.face), nullptr);
    EXPECT_EQ(glyphs.Face(c.face)->family(), c.family);
}

INSTANTIATE_TEST_SUITE_P(Faces, ResolvedFace,
                         ::testing::Values(FaceCase{text::FaceId::Mincho, "IPAMincho"},
                                           FaceCase{text::FaceId::Gothic, "IPAGothic"},
                                           FaceCase{text::FaceId::Symbol, "Standard Symbols PS"}));

// The font kinds name the table's faces and looks; other kinds draw plainly in Gothic.
TEST(FontKinds, TableOfFacesAndLooks) {
    struct Row {
        std::int32_t kind;
        text::FaceId face;
        bool italic, underline, strikeOut;
    };
    const Row rows[] = {{0, text::FaceId::Mincho, false, false, false},
                        {1, text::FaceId::Gothic, false, false, false},
                        {2, text::FaceId::Mincho, true, false, false},
                        {3, text::FaceId::Gothic, true, false, false},
                        {4, text::FaceId::Mincho, false, true, false},
                        {5, text::FaceId::Gothic, false, true, false},
                        {6, text::FaceId::Mincho, false, false, true},
                        {7, text::FaceId::Gothic, false, false, true},
                        {8, text::FaceId::Symbol, false, false, false},
                        {9, text::FaceId::Gothic, false, false, false},
                        {-1, text::FaceId::Gothic, false, false, false}};
    for (const Row& row : rows) {
        const text::FontStyle style = text::StyleForKind(row.kind);
        EXPECT_EQ(style.face, row.face) << "kind " << row.kind;
        EXPECT_EQ(style.italic, row.italic) << "kind " << row.kind;
        EXPECT_EQ(style.underline, row.underline) << "kind " << row.kind;
        EXPECT_EQ(style.strikeOut, row.strikeOut) << "kind " << row.kind;
    }
}

// A kind outside the table draws with the default font, plain Gothic 12 pixels high (never
// bold) whatever the box's size; the layout still follows the size.
TEST(FontKinds, UnknownKindDrawsWithTheTwelvePixelDefaultFont) {
    auto draw = [](std::int32_t kind, std::int32_t size, const std::string& text) {
        auto canvas = std::make_unique<TextCanvas>(200, 100);
        canvas->painter.DrawTextBox(canvas->pictures, kScreen, kPage,
                                    PlainBox(0, 0, 190, 90, size, kind), {text}, 1);
        return canvas;
    };
    const std::string kanji = "\x88\xa4";
    const auto twelve = draw(1, 12, kanji);
    EXPECT_TRUE(draw(42, 20, kanji)->SameAs(*twelve));
    EXPECT_TRUE(draw(9, 40, kanji)->SameAs(*twelve));
    EXPECT_TRUE(draw(-1, 70, kanji)->SameAs(*twelve));
    EXPECT_FALSE(draw(1, 20, kanji)->SameAs(*twelve));

    const auto pitch = draw(9, 40, kanji + kanji);
    EXPECT_EQ(pitch->InkCount(14, 0, 40, 100), 0);
    EXPECT_GT(pitch->InkCount(40, 0, 54, 14), 0);
    EXPECT_EQ(pitch->InkCount(0, 14, 200, 100), 0);
}

// In Symbol the byte "a" is the character code of alpha: the painter draws the glyph named
// alpha, not a Latin a.
TEST(SymbolFace, ByteAIsAlpha) {
    text::GlyphSource glyphs;
    text::FontFace* symbol = glyphs.Face(text::FaceId::Symbol);
    ASSERT_NE(symbol, nullptr);
    const std::uint32_t alpha = symbol->GlyphForName("alpha");
    ASSERT_NE(alpha, 0u);
    EXPECT_EQ(symbol->GlyphForSymbolByte('a'), alpha);
    EXPECT_EQ(symbol->GlyphName(symbol->GlyphForSymbolByte('b')), "beta");

    TextCanvas drawn(60, 40);
    drawn.painter.DrawTextBox(drawn.pictures, kScreen, kPage, PlainBox(5, 5, 50, 30, 20, 8), {"a"},
                              1);
    TextCanvas expected(60, 40);
    const text::Glyph glyph = symbol->Rasterise(alpha, 20, {});
    text::BlendGlyph(expected.pictures.slot(kScreen), glyph, 6, 6, 0);
    text::BlendGlyph(expected.pictures.slot(kScreen), glyph, 5, 5, kWhite);
    EXPECT_GT(expected.InkCount(), 0);
    EXPECT_TRUE(drawn.SameAs(expected));
}

// Japanese text in a Symbol box still shows, from the Gothic face.
TEST(SymbolFace, TwoByteCharactersComeFromGothic) {
    TextCanvas symbol(60, 40);
    symbol.painter.DrawTextBox(symbol.pictures, kScreen, kPage, PlainBox(0, 0, 50, 30, 20, 8),
                               {"\x88\xa4"}, 1);
    TextCanvas gothic(60, 40);
    gothic.painter.DrawTextBox(gothic.pictures, kScreen, kPage, PlainBox(0, 0, 50, 30, 20, 1),
                               {"\x88\xa4"}, 1);
    EXPECT_GT(symbol.InkCount(), 0);
    EXPECT_TRUE(symbol.SameAs(gothic));
}

int InkOfBar(int size) {
    TextCanvas canvas(200, 100);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(0, 0, 190, 90, size),
                               {"l"}, 1);
    return canvas.InkCount();
}

// Weight is size x 10: size 60 (weight 600) is bold, size 59 is not. A thin stroke grows
// by far more from 59 to 60 than from 58 to 59.
TEST(FontWeight, BoldFromWeight600) {
    const int at58 = InkOfBar(58);
    const int at59 = InkOfBar(59);
    const int at60 = InkOfBar(60);
    EXPECT_LT(at59, at58 * 110 / 100);
    EXPECT_GT(at60, at59 * 125 / 100);
}

// The mean x of text ink in the rows [top, bottom).
double InkCentre(const TextCanvas& canvas, int top, int bottom) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.IsInk(x, y)) sum += x, ++count;
    return count == 0 ? -1 : sum / count;
}

// Italic kinds slant the glyph: its top moves right, its foot near the baseline hardly.
TEST(FontSlant, ItalicShiftsTheTopRight) {
    TextCanvas upright(100, 60);
    upright.painter.DrawTextBox(upright.pictures, kScreen, kPage, PlainBox(10, 5, 80, 50, 40, 1),
                                {"l"}, 1);
    TextCanvas italic(100, 60);
    italic.painter.DrawTextBox(italic.pictures, kScreen, kPage, PlainBox(10, 5, 80, 50, 40, 3),
                               {"l"}, 1);
    EXPECT_GT(InkCentre(italic, 5, 15) - InkCentre(upright, 5, 15), 3.0);
    EXPECT_LT(std::abs(InkCentre(italic, 35, 40) - InkCentre(upright, 35, 40)), 1.5);
}

struct LineCase {
    std::int32_t kind;
    bool underline;
    bool strikeOut;
};

class CellLines : public ::testing::TestWithParam<LineCase> {};

// Underline and strike-out are solid lines across each character's cell: under the
// baseline and through the middle. A blank character shows only its lines.
TEST_P(CellLines, LinesCrossTheCell) {
    const LineCase& c = GetParam();
    const int size = 40;
    TextCanvas canvas(100, 60);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage,
                               PlainBox(10, 5, 80, 50, size, c.kind), {"  "}, 1);
    auto fullRow = [&](int from, int to) {
        for (int y = 5 + from; y < 5 + to; ++y)
            if (canvas.InkCount(10, y, 10 + size, y + 1) == size) return true;
        return false;
    };
    EXPECT_EQ(fullRow(size * 3 / 4, size), c.underline);
    EXPECT_EQ(fullRow(size / 4, size * 3 / 4), c.strikeOut);
    EXPECT_EQ(canvas.InkCount(10 + size, 0, 100, 60), 0) << "no line past the cells";
    if (c.underline || c.strikeOut) {
        EXPECT_GT(canvas.InkCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CellLines,
                         ::testing::Values(LineCase{0, false, false}, LineCase{1, false, false},
                                           LineCase{4, true, false}, LineCase{5, true, false},
                                           LineCase{6, false, true}, LineCase{7, false, true}));

// A file that is missing or not a font opens as no face.
TEST(MissingFonts, UnreadableFilesOpenAsNoFace) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const auto folder = std::filesystem::temp_directory_path() / "text_faces_test";
    std::filesystem::create_directories(folder);
    const auto junk = folder / "junk.ttf";
    std::ofstream(junk) << "not a font at all";
    EXPECT_EQ(text::FontFace::Open(library, {(folder / "none.ttf").string(), 0, ""}), nullptr);
    EXPECT_EQ(text::FontFace::Open(library, {junk.string(), 0, ""}), nullptr);
    EXPECT_EQ(text::FontFace::Open(nullptr, {junk.string(), 0, ""}), nullptr);
    FT_Done_FreeType(library);
    std::filesystem::remove_all(folder);
}

// Two painters (as in the two programs) draw alike, and a cleared cache draws alike.
TEST(Painters, IndependentPaintersAndClearedCacheDrawAlike) {
    TextCanvas first;
    TextCanvas second;
    const std::vector<std::string> lines{"\x82\xa0H\x88\xa4", "abc"};
    first.painter.DrawTextBox(first.pictures, kScreen, kPage, PlainBox(0, 0, 300, 100, 24, 6),
                              lines, 2);
    second.painter.DrawTextBox(second.pictures, kScreen, kPage, PlainBox(0, 0, 300, 100, 24, 6),
                               lines, 2);
    EXPECT_TRUE(first.SameAs(second));
    second.painter.ClearGlyphCache();
    second.pictures.Create(kScreen, 320, 160, kGrey);
    second.painter.DrawTextBox(second.pictures, kScreen, kPage, PlainBox(0, 0, 300, 100, 24, 6),
                               lines, 2);
    EXPECT_TRUE(first.SameAs(second));
}

// The configuration inside the program is the one kept in resources/fonts.conf.
TEST(FontConfiguration, EmbeddedTextMatchesTheResourceFile) {
    const auto file =
        std::filesystem::path(__FILE__).parent_path() / "../../../resources/fonts.conf";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << file;
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), text::EmbeddedFontConfig());
}

}  // namespace
}  // namespace surface::testing

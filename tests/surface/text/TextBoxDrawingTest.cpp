// What a text box does to the screen slot besides its characters' places: the shadow, the
// fill, the restore from the page slot, the smallest size, and typing one character at a time.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/surface/text/TextTestSupport.h"

namespace surface::testing {
namespace {

constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;

// The shadow lies one pixel right and below the character: right of and below a solid ■ the
// ground turns dark, left of and above it stays as it was.
TEST(TextShadow, BlackShadowAtPlusOnePlusOne) {
    TextCanvas canvas(100, 60);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(10, 10, 80, 40, 20),
                               {"\x81\xa1"}, 1);
    int left = 100, right = -1, top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if ((canvas.Pixel(x, y) & 0xFF) == 0xFF) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_LT(left, right);
    const int middle = (top + bottom) / 2;
    EXPECT_TRUE(canvas.IsShadow(right + 2, middle));
    EXPECT_TRUE(canvas.IsShadow((left + right) / 2, bottom + 2));
    EXPECT_FALSE(canvas.IsShadow(right + 3, middle));
    EXPECT_GE(canvas.Pixel(left - 1, middle) & 0xFF, 0x80u);
    EXPECT_GE(canvas.Pixel((left + right) / 2, top - 1) & 0xFF, 0x80u);
    EXPECT_EQ(canvas.Pixel(left - 2, middle), kGrey);
    EXPECT_EQ(canvas.Pixel((left + right) / 2, top - 2), kGrey);
}

struct FillCase {
    const char* name;
    std::uint32_t background;
    ColorRef expected;  // the box's colour afterwards
};

class BoxFill : public ::testing::TestWithParam<FillCase> {};

// Any background of 0x0FFFFFFF or more (unsigned) leaves the box as it was; a lower value
// fills the box rectangle, the top byte ignored.
TEST_P(BoxFill, FillsOnlyBelowTheNoFillValue) {
    const FillCase& c = GetParam();
    TextCanvas canvas(60, 50);
    TextBoxParams box = PlainBox(10, 5, 30, 20, 12);
    box.background = c.background;
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {}, 0);
    EXPECT_EQ(canvas.Pixel(10, 5), c.expected);
    EXPECT_EQ(canvas.Pixel(39, 24), c.expected);
    EXPECT_EQ(canvas.Pixel(40, 24), kGrey) << "right edge exclusive";
    EXPECT_EQ(canvas.Pixel(39, 25), kGrey) << "bottom edge exclusive";
    EXPECT_EQ(canvas.Pixel(9, 5), kGrey);
    EXPECT_EQ(canvas.Pixel(10, 4), kGrey);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, BoxFill,
                         ::testing::Values(FillCase{"MinusOne", 0xFFFFFFFFu, kGrey},
                                           FillCase{"Black", 0, 0},
                                           FillCase{"NoFillValue", 0x0FFFFFFFu, kGrey},
                                           FillCase{"JustBelow", 0x0FFFFFFEu, 0xFFFFFE},
                                           FillCase{"Red", kRed, kRed}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A box reaching out of the slot is filled where it overlaps the slot.
TEST(BoxFillClipping, BoxOutsideTheSlotIsClipped) {
    TextCanvas canvas(40, 30);
    TextBoxParams box = PlainBox(-20, 20, 100, 100, 12);
    box.background = kRed;
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {}, 0);
    EXPECT_EQ(canvas.Pixel(0, 20), kRed);
    EXPECT_EQ(canvas.Pixel(39, 29), kRed);
    EXPECT_EQ(canvas.Pixel(39, 19), kGrey);
}

// Below size 10 nothing at all happens: no restore, no fill, no characters.
TEST(TextSize, SizeNineDrawsNothing) {
    TextCanvas canvas(100, 60, kBlue, kRed);
    TextBoxParams box = PlainBox(0, 0, 90, 50, 9);
    box.background = 0;
    box.keep = 0;
    const auto before = canvas.pictures.slot(kScreen).bits;
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {"HHHH"}, 1);
    canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, box, "HHHH", 0, 0, 1);
    EXPECT_EQ(canvas.pictures.slot(kScreen).bits, before);
    box.size = 10;
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {"HHHH"}, 1);
    EXPECT_NE(canvas.pictures.slot(kScreen).bits, before);
}

// keep 0 brings back the page picture under the box (earlier text goes); keep 1 keeps it.
TEST(TextKeep, KeepZeroRestoresTheBoxFromThePage) {
    for (const int keep : {0, 1}) {
        TextCanvas canvas(100, 60, kBlue, kRed);
        TextBoxParams box = PlainBox(10, 10, 50, 30, 12);
        box.keep = keep;
        canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {}, 0);
        const ColorRef inside = keep == 0 ? kRed : kBlue;
        EXPECT_EQ(canvas.Pixel(10, 10), inside) << "keep " << keep;
        EXPECT_EQ(canvas.Pixel(59, 39), inside) << "keep " << keep;
        EXPECT_EQ(canvas.Pixel(60, 39), kBlue) << "keep " << keep;
        EXPECT_EQ(canvas.Pixel(9, 10), kBlue) << "keep " << keep;
    }
}

// Drawing twice over the same box with keep 0 shows only the second text.
TEST(TextKeep, SecondTextErasesTheFirst) {
    TextCanvas canvas;
    TextBoxParams box = PlainBox(0, 0, 300, 100, 20);
    box.keep = 0;
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {"HHHHHHHH"}, 1);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {"H"}, 1);
    TextCanvas expected;
    expected.painter.DrawTextBox(expected.pictures, kScreen, kPage, box, {"H"}, 1);
    EXPECT_TRUE(canvas.SameAs(expected));
}

// Only the box's first character (line 0, byte 0) restores and fills the box; later
// characters draw over what is there.
TEST(TextStep, OnlyTheFirstCharacterRestoresAndFills) {
    TextCanvas canvas(200, 100, kBlue, kRed);
    TextBoxParams box = PlainBox(0, 0, 190, 90, 20);
    box.keep = 0;
    box.background = kGrey;
    canvas.SetPixel(150, 80, kWhite);
    canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, box, "HHH", 0, 0, 1);
    EXPECT_EQ(canvas.Pixel(150, 80), kGrey);
    canvas.SetPixel(150, 80, kWhite);
    canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, box, "HHH", 0, 2, 1);
    canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, box, "HHH", 1, 0, 1);
    EXPECT_EQ(canvas.Pixel(150, 80), kWhite);
    EXPECT_GT(canvas.InkCount(20, 0, 30, 20), 0) << "byte 2 of line 0";
    EXPECT_GT(canvas.InkCount(0, 25, 10, 45), 0) << "byte 0 of line 1";
    EXPECT_EQ(canvas.InkCount(10, 0, 20, 20), 0) << "byte 1 was never typed";
}

// Typing every character of a box one by one gives exactly the box drawn at once.
TEST(TextStep, TypingTheWholeBoxEqualsDrawingItAtOnce) {
    const std::vector<std::string> lines{"H\x82\xa0\xb1 \x88\xa4!", "", "\x81\xa1H\x82"};
    TextBoxParams box = PlainBox(5, 5, 120, 90, 20);
    box.keep = 0;
    box.background = 0x202020;
    box.fontKind = 2;
    TextCanvas atOnce(160, 100, kBlue, kRed);
    atOnce.painter.DrawTextBox(atOnce.pictures, kScreen, kPage, box, lines, 3);
    TextCanvas typed(160, 100, kBlue, kRed);
    for (int l = 0; l < 3; ++l) {
        const std::string& line = lines[static_cast<std::size_t>(l)];
        for (std::size_t k = 0; k < line.size();) {
            const int step = TextPainter::IsLeadByte(static_cast<std::uint8_t>(line[k])) ? 2 : 1;
            typed.painter.DrawTextStep(typed.pictures, kScreen, kPage, box, line, l,
                                       static_cast<int>(k), step);
            k += static_cast<std::size_t>(step);
        }
    }
    EXPECT_TRUE(typed.SameAs(atOnce));
}

struct StepCase {
    const char* name;
    int lineIndex;
    int offset;
    int length;
};

class StepDrawsNothing : public ::testing::TestWithParam<StepCase> {};

// A character outside the box's lines, past the line's end or past the box's width draws
// nothing (and reads nothing beyond the line).
TEST_P(StepDrawsNothing, LeavesTheSlotAlone) {
    const StepCase& c = GetParam();
    TextCanvas canvas(200, 100);
    TextBoxParams box = PlainBox(0, 0, 40, 70, 20);
    const auto before = canvas.pictures.slot(kScreen).bits;
    const std::string line = "HHHHHHHHHH";
    canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, box, line, c.lineIndex, c.offset,
                                c.length);
    EXPECT_EQ(canvas.pictures.slot(kScreen).bits, before);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, StepDrawsNothing,
    ::testing::Values(StepCase{"LineBelowTheHeight", 3, 0, 1},  // 4 x 20 = 80 >= 70
                      StepCase{"NegativeLine", -1, 2, 1}, StepCase{"PastTheLine", 1, 10, 1},
                      StepCase{"NegativeOffset", 1, -1, 1}, StepCase{"PastTheBoxWidth", 1, 4, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A two-byte length claimed for the last byte of a line draws it as one byte.
TEST(TextStep, LengthNeverReachesPastTheLine) {
    const std::string buffer = "H\x82";
    TextCanvas canvas(100, 60);
    canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, PlainBox(0, 0, 90, 50, 20),
                                std::string_view(buffer.data(), 2), 0, 1, 2);
    TextCanvas expected(100, 60);
    expected.painter.DrawTextStep(expected.pictures, kScreen, kPage, PlainBox(0, 0, 90, 50, 20),
                                  std::string_view(buffer.data(), 2), 0, 1, 1);
    EXPECT_TRUE(canvas.SameAs(expected));
}

// Missing or empty slots are left alone.
TEST(TextSlots, InvalidSlotsDrawNothing) {
    TextCanvas canvas(100, 60);
    TextBoxParams box = PlainBox(0, 0, 90, 50, 20);
    box.keep = 0;
    box.background = 0;
    canvas.painter.DrawTextBox(canvas.pictures, 7, kPage, box, {"HH"}, 1);
    canvas.painter.DrawTextBox(canvas.pictures, 1, kPage, box, {"HH"}, 1);
    canvas.painter.DrawTextStep(canvas.pictures, -1, kPage, box, "HH", 0, 0, 1);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, 1, box, {"HH"}, 1);
    EXPECT_GT(canvas.InkCount(), 0);
}

// Boxes from a hostile story file draw within the slot and never overflow: extreme places
// and sizes, and sizes too big for a glyph (which draw the box but no characters).
TEST(TextSlots, ExtremeBoxesStayBounded) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const TextBoxParams boxes[] = {
        PlainBox(kMax, kMax, kMax, kMax, kMax), PlainBox(kMin, kMin, kMax, kMax, 20),
        PlainBox(-5, -5, kMax, kMax, 5000), PlainBox(0, 0, kMin, kMin, 20),
        PlainBox(kMax - 5, 0, 100, 100, 20)};
    for (TextBoxParams box : boxes) {
        box.keep = 0;
        box.background = 0;
        box.screenWidth = kMax;
        TextCanvas canvas(60, 40);
        canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box,
                                   {std::string(200, 'H'), "\x88\xa4"}, 2);
        canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, box, "HH", 0, 1, 1);
        canvas.painter.DrawTextStep(canvas.pictures, kScreen, kPage, box, "HH", kMax, kMax, kMax);
    }
    TextCanvas huge(60, 40);
    TextBoxParams box = PlainBox(0, 0, 60, kMax, 5000);
    box.background = kBlue;
    huge.painter.DrawTextBox(huge.pictures, kScreen, kPage, box, {"HH"}, 1);
    EXPECT_EQ(huge.Pixel(0, 0), kBlue);
    EXPECT_EQ(huge.InkCount(), 0);
}

}  // namespace
}  // namespace surface::testing

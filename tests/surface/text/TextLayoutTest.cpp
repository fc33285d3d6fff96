// The fixed-pitch layout of text boxes: character and line pitch and the cuts at the box's
// height, the box's width and the screen width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/surface/text/TextTestSupport.h"

namespace surface::testing {
namespace {

struct PitchCase {
    const char* name;
    std::string line;
    int size;
};

class CharacterPitch : public ::testing::TestWithParam<PitchCase> {};

// Every character's ink lies in its own cell, x + k * (size / 2) wide by its byte count,
// and every cell has ink: a wrong pitch leaves a later cell empty.
TEST_P(CharacterPitch, InkStaysInEachCharactersCell) {
    const PitchCase& c = GetParam();
    TextCanvas canvas(400, 80);
    const int boxX = 7;
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(boxX, 5, 390, 70, c.size),
                               {c.line}, 1);
    const int half = c.size / 2;
    std::vector<bool> covered(static_cast<std::size_t>(canvas.width()), false);
    for (std::size_t k = 0; k < c.line.size();) {
        const int length = TextPainter::IsLeadByte(static_cast<std::uint8_t>(c.line[k])) ? 2 : 1;
        const int left = boxX + static_cast<int>(k) * half;
        const int right = left + length * half;
        EXPECT_GT(canvas.InkCount(left, 0, right, canvas.height()), 0)
            << "no ink in the cell of byte " << k;
        for (int x = left - 1; x <= right; ++x) covered[static_cast<std::size_t>(x)] = true;
        k += static_cast<std::size_t>(length);
    }
    for (int x = 0; x < canvas.width(); ++x) {
        if (!covered[static_cast<std::size_t>(x)]) {
            EXPECT_EQ(canvas.InkCount(x, 0, x + 1, canvas.height()), 0)
                << "ink outside every cell at x " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CharacterPitch,
    ::testing::Values(PitchCase{"OneByte", "HHHHHHHH", 20},
                      PitchCase{"TwoByte", "\x82\xa0\x82\xa2\x82\xa4\x88\xa4", 20},  // あいう愛
                      PitchCase{"Mixed", "H\x82\xa0H\x88\xa4HH\x82\xa2", 20},
                      PitchCase{"HalfWidthKana", "\xb1\xb2\xb3\xb4", 20},  // ｱｲｳｴ
                      PitchCase{"OddSize", "HHH\x82\xa0HH", 21},
                      PitchCase{"Large", "H\x82\xa0H", 40}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Which rows of the slot hold text ink.
std::vector<bool> InkRows(const TextCanvas& canvas) {
    std::vector<bool> rows(static_cast<std::size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y)
        rows[static_cast<std::size_t>(y)] = canvas.InkCount(0, y, canvas.width(), y + 1) > 0;
    return rows;
}

struct LineCase {
    int size;
    int boxHeight;
    int linesShown;
};

class LinePitch : public ::testing::TestWithParam<LineCase> {};

// Lines sit size + size / 4 apart and are drawn only while (l + 1) x size is below the
// box's height.
TEST_P(LinePitch, LinesStepAndStopAtTheBoxHeight) {
    const LineCase& c = GetParam();
    TextCanvas canvas(200, 400);
    const int boxY = 3;
    const std::vector<std::string> lines(8, "\x81\xa1");  // ■ fills its cell
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage,
                               PlainBox(2, boxY, 190, c.boxHeight, c.size), lines, 8);
    const int pitch = c.size + c.size / 4;
    for (int l = 0; l < 8; ++l) {
        const int top = boxY + l * pitch;
        const int ink = canvas.InkCount(0, top, canvas.width(), top + c.size);
        if (l < c.linesShown)
            EXPECT_GT(ink, 0) << "line " << l;
        else
            EXPECT_EQ(ink, 0) << "line " << l;
    }
    const auto rows = InkRows(canvas);
    for (int y = 0; y < canvas.height(); ++y) {
        const int inLine = (y - boxY) % pitch;
        if (y < boxY || inLine >= c.size) {
            EXPECT_FALSE(rows[static_cast<std::size_t>(y)]) << "row " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LinePitch,
    ::testing::Values(LineCase{20, 100, 4},  // 4 x 20 = 80 < 100, 5 x 20 is not
                      LineCase{20, 101, 5}, LineCase{20, 20, 0},  // even line 0 needs 20 < height
                      LineCase{20, 21, 1}, LineCase{40, 300, 7}, LineCase{12, 300, 8}));

// The width of the box cuts a line: a box 200 wide at size 20 shows 20 one-byte characters.
TEST(TextCuts, BoxWidthCutsTheLineWithoutWrapping) {
    TextCanvas canvas(400, 80);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(10, 5, 200, 70, 20),
                               {std::string(30, 'H')}, 1);
    EXPECT_GT(canvas.InkCount(10 + 190, 0, 10 + 200, 80), 0) << "the 20th character is drawn";
    EXPECT_EQ(canvas.InkCount(10 + 201, 0, 400, 80), 0) << "nothing from the 21st on";
    EXPECT_EQ(canvas.InkCount(0, 30, 400, 80), 0) << "nothing wraps to a second line";
}

// A two-byte character that starts inside the box is drawn whole, past the box's edge.
TEST(TextCuts, CharacterStartingInsideTheBoxIsDrawnWhole) {
    TextCanvas canvas(200, 60);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(0, 0, 25, 50, 20),
                               {"HH\x81\xa1\x81\xa1"}, 1);
    EXPECT_GT(canvas.InkCount(30, 0, 40, 30), 0) << "the ■ at offset 20 reaches past the box";
    EXPECT_EQ(canvas.InkCount(41, 0, 200, 60), 0) << "the ■ at offset 40 is not drawn";
}

// No character is placed at or beyond the screen width from the box's left edge.
TEST(TextCuts, ScreenWidthEndsTheLine) {
    TextCanvas canvas(400, 60);
    TextBoxParams box = PlainBox(10, 0, 380, 50, 20);
    box.screenWidth = 100;
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, box, {std::string(30, 'H')}, 1);
    EXPECT_GT(canvas.InkCount(10 + 90, 0, 10 + 100, 60), 0);
    EXPECT_EQ(canvas.InkCount(10 + 101, 0, 400, 60), 0);
}

// A lead byte at the end of a line is a one-byte character; the next line is unaffected.
TEST(TextCuts, LeadByteAtTheEndOfALineIsOneCharacter) {
    TextCanvas canvas(200, 80);
    const std::vector<std::string> lines{"H\x82", "HH"};
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(0, 0, 190, 70, 20), lines,
                               2);
    TextCanvas expected(200, 80);
    expected.painter.DrawTextBox(expected.pictures, kScreen, kPage, PlainBox(0, 0, 190, 70, 20),
                                 {"H", "HH"}, 2);
    EXPECT_EQ(canvas.InkCount(0, 25, 200, 45), expected.InkCount(0, 25, 200, 45));
    EXPECT_GT(canvas.InkCount(0, 25, 200, 45), 0);
}

// The count limits the lines drawn, and a count beyond the lines given reads no further.
TEST(TextCuts, CountLimitsTheLines) {
    TextCanvas canvas(200, 120);
    const std::vector<std::string> lines{"HH", "HH", "HH"};
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(0, 0, 190, 110, 20), lines,
                               1);
    EXPECT_GT(canvas.InkCount(0, 0, 200, 20), 0);
    EXPECT_EQ(canvas.InkCount(0, 25, 200, 120), 0);
    canvas.painter.DrawTextBox(canvas.pictures, kScreen, kPage, PlainBox(0, 0, 190, 110, 20), lines,
                               50);
    EXPECT_GT(canvas.InkCount(0, 50, 200, 70), 0);
}

}  // namespace
}  // namespace surface::testing

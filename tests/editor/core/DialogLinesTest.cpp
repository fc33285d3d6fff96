/*
 * Pins down how the editor's dialog values become script lines and back. Each written-line case
 * fills one kind's values and expects an exact line, and loaded lines must write back unchanged.
 * Typed text must cut into block lines of at most 252 bytes, at most 64 of them, without splitting
 * a double-byte character or accepting a character Shift_JIS lacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/core/DialogLines.h"

namespace editor {
namespace {

using story::CommandKind;

// One case: its name becomes the test name, set fills only that kind's own values, and expected is
// the exact line.
struct WrittenLine {
    const char* name;
    CommandKind kind;
    std::function<void(DialogValues&)> set;
    const char* expected;
};

class WrittenLineTest : public ::testing::TestWithParam<WrittenLine> {};

TEST_P(WrittenLineTest, DialogValuesGiveTheLineByteForByte) {
    DialogValues values;
    GetParam().set(values);
    // Every case writes with the picture sky.bmp, the colour 0x123456 and 2, which the Text and
    // Select lines write as their first number.
    EXPECT_EQ(buildLine(GetParam().kind, values, "sky.bmp", 0x123456, 2), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WrittenLineTest,
    ::testing::Values(
        WrittenLine{"ImageHasABlankBeforeItsComma", CommandKind::Image,
                    [](DialogValues& v) {
                        // The name stored in the values is not written: the picture comes from the
                        // call, and the first value moves to the end of the line.
                        v.background = {3, "ignored", 10, -20, 1};
                    },
                    "Image,sky.bmp ,10,-20,1,3"},
        WrittenLine{"OverWithKeyAndNoAlpha", CommandKind::Over,
                    [](DialogValues& v) { v.overlay = {2, "x", 5, 6, 1, 0, 77}; },
                    "Over,sky.bmp,5,6,-33554432,-1,2"},
        WrittenLine{"OverWithoutKeyWithAlpha", CommandKind::Over,
                    [](DialogValues& v) { v.overlay = {11, "x", 0, 0, 0, 1, 200}; },
                    "Over,sky.bmp,0,0,-16777216,200,11"},
        WrittenLine{"TextFilledWithTheProjectColour", CommandKind::Text,
                    [](DialogValues& v) { v.text = {1, 2, 3, 4, 20, 5, 6, 7, 8, 1, "", 30}; },
                    "Text,2,1,2,3,4,20,6,7,8,1193046,30,5,0"},
        WrittenLine{"SelectUnfilled", CommandKind::Select,
                    [](DialogValues& v) { v.choice = {1, 2, 3, 4, 20, 5, 6, 7, 8, 0, "", 123}; },
                    "Select,2,123,1,2,3,4,20,6,7,8,-1,5,0"},
        WrittenLine{"NextGoingBackIsMinusOne", CommandKind::Next,
                    [](DialogValues& v) {
                        // With the third value set, the page is written as -1 whatever it holds,
                        // and the second value follows it.
                        v.next = {105, 1, 1};
                    },
                    "Next,-1,1"},
        WrittenLine{"NextToAPage", CommandKind::Next,
                    [](DialogValues& v) {
                        // With the third value clear, the page number itself is written.
                        v.next = {105, 0, 0};
                    },
                    "Next,105,0"},
        WrittenLine{"MidStopEntry", CommandKind::Mid,
                    [](DialogValues& v) {
                        // Entry 0 writes 1 as the last field, where entry 2 below writes 0; the
                        // file name is written as given.
                        v.music = {0, "stop"};
                    },
                    "Mid,stop,0,1"},
        WrittenLine{"MidFile", CommandKind::Mid,
                    [](DialogValues& v) {
                        v.music = {2, "a.mid"};
                    },
                    "Mid,a.mid,0,0"},
        WrittenLine{"Wav", CommandKind::Wav, [](DialogValues& v) { v.sound = {"b.wav"}; },
                    "Wav,b.wav,0"},
        WrittenLine{"Param", CommandKind::Param,
                    [](DialogValues& v) {
                        // The fourth and fifth values change places in the line.
                        v.variable = {1, 2, 3, 1, -4};
                    },
                    "Param,1,2,3,-4,1"},
        WrittenLine{"Sepa", CommandKind::Sepa,
                    [](DialogValues& v) { v.branch = {1, 2, 3, 4, 1, 0, 150}; },
                    "Sepa,1,2,3,4,1,150,0"},
        WrittenLine{"Sleep", CommandKind::Sleep,
                    [](DialogValues& v) {
                        // The two values are written in reverse order.
                        v.pause = {1, 500};
                    },
                    "Sleep,500,1"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A line loaded into its dialog and written again is the same line.
class LoadedLineTest : public ::testing::TestWithParam<const char*> {};

// Each line is read with an empty text block and written back with colour 0 and 0 as the last
// argument. The result must match byte for byte, including the blank before the Image comma.
TEST_P(LoadedLineTest, LoadingAndWritingAgainKeepsTheLine) {
    DialogValues values;
    std::string picture;
    const CommandKind kind = loadLine(GetParam(), story::TextBlock{}, values, picture);
    EXPECT_EQ(buildLine(kind, values, picture, 0, 0), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LoadedLineTest,
    ::testing::Values("Image,sky.bmp ,10,-20,1,3", "Over,c.png,5,6,-33554432,-1,2",
                      "Over,c.png,5,6,-16777216,0,11", "Next,-1,1", "Next,130,0", "Mid,a.mid,0,0",
                      "Wav,b.wav,0", "Param,1,2,3,-4,1", "Sepa,1,2,3,4,1,150,1", "Sleep,500,1"));

// Fields the line leaves open take defaults: an alpha of -1 reads as alpha off with the value 125,
// and the key -16777216 reads as no transparent colour.
TEST(LoadLineTest, DialogsGetThePartsDefaultsForWhatTheLineLeavesOpen) {
    DialogValues values;
    std::string picture;
    loadLine("Over,c.png,1,2,-16777216,-1,0", {}, values, picture);
    EXPECT_EQ(values.overlay.useAlpha, 0);
    EXPECT_EQ(values.overlay.alpha, 125);
    EXPECT_EQ(values.overlay.useTransparentColour, 0);
    EXPECT_EQ(picture, "c.png");

    // A page of -1 reads as going back, with 100 as the page.
    loadLine("Next,-1,0", {}, values, picture);
    EXPECT_EQ(values.next, (NextValues{100, 0, 1}));

    // A final 1 selects the stop entry and sets a fixed file name.
    loadLine("Mid,a.mid,0,1", {}, values, picture);
    EXPECT_EQ(values.music.selectedIndex, kStopMusicEntry);
    EXPECT_EQ(values.music.fileName, "\x89\xb9\x8a\x79\x82\xf0\x8e\x7e\x82\xdf\x82\xe9");

    story::TextBlock block;
    block.count = 2;
    block.lines[0] = "\x82\xa0 ";  // "あ" and the blank of its line break
    block.lines[1] = "b";
    // A colour of -1 reads as not filled. The block's lines are joined, each followed by \r\n, and
    // keep their trailing blanks.
    loadLine("Text,2,1,2,3,4,20,6,7,8,-1,30,5,0", block, values, picture);
    EXPECT_EQ(values.text, (TextValues{1, 2, 3, 4, 20, 5, 6, 7, 8, 0, "あ \r\nb\r\n", 30}));
}

struct CutCase {
    const char* name;
    std::string typed;
    std::vector<std::string> lines;
};

class CutTextTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTextTest, TypedTextBecomesBlockLines) {
    // Every case here must be accepted; only the cut lines are compared.
    const CutText cut = cutText(GetParam().typed);
    EXPECT_TRUE(cut.ok);
    EXPECT_EQ(cut.lines, GetParam().lines);
}

// 252 bytes fill a line exactly; 251 leave one byte, too few for a two-byte character.
const std::string k251(251, 'a');
const std::string k252(252, 'a');
const std::string kA = "\x82\xa0";  // "あ" in CP932

// A break becomes a trailing blank on its line, so an empty line becomes one blank, and a lone \n
// counts as a break. A line past 252 bytes goes on in the next, and a break right after a full
// line adds no empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutTextTest,
    ::testing::Values(
        CutCase{"ThreeLinesEndInBlanks", "one\r\ntwo\r\nthree", {"one ", "two ", "three"}},
        CutCase{"FeedsAloneAreBreaksToo", "one\ntwo\n", {"one ", "two "}},
        CutCase{"EmptyLinesStay", "a\r\n\r\nb", {"a ", " ", "b"}}, CutCase{"NothingTyped", "", {}},
        CutCase{"LongLineGoesOnInTheNext", k252 + "bc", {k252, "bc"}},
        CutCase{"DoubleByteCharacterIsNeverCut", k251 + "あb", {k251, kA + "b"}},
        CutCase{"BreakAfterAFullLineAddsNoEmptyLine", k252 + "\r\nb", {k252, "b"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CutTextLimitTest, LinesBeyondSixtyFourAreDropped) {
    std::string typed;
    // Seventy lines numbered 0 to 69, each ending in a break.
    for (int i = 0; i < 70; ++i) {
        typed += std::to_string(i) + "\r\n";
    }
    const CutText cut = cutText(typed);
    ASSERT_EQ(cut.lines.size(), 64u);
    // Only the first 64 lines stay, so the last one is the line numbered 63 with its blank.
    EXPECT_EQ(cut.lines.back(), "63 ");
}

TEST(CutTextLimitTest, TextWithoutAShiftJisFormIsRefused) {
    // The emoji has no Shift_JIS form, so the cut is refused; it keeps the text before the emoji,
    // and the refusal quotes the character.
    const CutText cut = cutText("ab😀c");
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.lines, std::vector<std::string>{"ab"});
    EXPECT_EQ(cut.refusal, "文章の「😀」はShift_JISにない文字なので使えません。");
}

}  // namespace
}  // namespace editor

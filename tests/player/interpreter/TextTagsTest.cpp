/*
 * Checks replaceVariableTags, which rewrites #pN# references in a text line with variable values,
 * and prepareBlock, which applies it to the lines a text block shows. A reference to a missing
 * variable stays as written. Any other tag stays in a line with no replaced reference but is
 * dropped from a line that has one. A changed line is cut to at most 255 bytes without splitting a
 * two-byte character.
 */
#include <gtest/gtest.h>

#include "player/interpreter/TextTags.h"

namespace player {
namespace {

struct TagCase {
    const char* name;
    std::string line;
    std::string expected;
};

class TagReplacement : public ::testing::TestWithParam<TagCase> {};

// Variables 12, -7 and 2147483647.
TEST_P(TagReplacement, ReplacesValidReferencesAndDropsTagsOnlyInChangedLines) {
    const std::vector<std::int32_t> variables{12, -7, 2147483647};
    EXPECT_EQ(replaceVariableTags(GetParam().line, variables), GetParam().expected);
}

// A # with no closing mark within the next sixteen bytes removes those sixteen bytes, or the rest
// of the line if it is shorter. A closing mark at the sixteenth byte ends the tag there.
INSTANTIATE_TEST_SUITE_P(
    Lines, TagReplacement,
    ::testing::Values(TagCase{"Reference", "HP #p0#", "HP 12"},
                      TagCase{"NegativeAndLargeValues", "#p1#/#p2#", "-7/2147483647"},
                      TagCase{"OutOfRangeStaysWithItsMarks", "#p5# left", "#p5# left"},
                      TagCase{"NegativeIndexStays", "#p-1#", "#p-1#"},
                      TagCase{"NoDigitsMeansVariableZero", "v=#p#", "v=12"},
                      TagCase{"BlanksBeforeTheIndex", "#p 1#", "-7"},
                      TagCase{"OtherTagStaysInUnchangedLine", "a #xyz# b", "a #xyz# b"},
                      TagCase{"OtherTagDisappearsInChangedLine", "#p0# #xyz# b", "12  b"},
                      TagCase{"LoneMarkTakesTheRestOfTheLine", "#p0# then # short", "12 then "},
                      TagCase{"LoneMarkTakesSixteenBytes", "#p0##0123456789abcdefTAIL", "12TAIL"},
                      TagCase{"CloseAtTheSixteenthByte", "#p0##0123456789abcde#x", "12x"},
                      TagCase{"UppercasePIsNoReference", "#P0#", "#P0#"},
                      TagCase{"HugeIndexIsOutOfRange", "#p99999999999#", "#p99999999999#"},
                      TagCase{"EmptyLine", "", ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// 128 two-byte characters after "12" would make 258 bytes. The cut stops at 254 because the 127th
// character would end at byte 256, past the 255 limit.
TEST(TagReplacementLimits, ChangedLineIsCutAt255BytesWithoutSplittingACharacter) {
    const std::vector<std::int32_t> variables{12};
    std::string line = "#p0#";
    for (int i = 0; i < 128; ++i) {
        line += "\x82\xA0";
    }
    const std::string replaced = replaceVariableTags(line, variables);
    EXPECT_EQ(replaced.size(), 254u);  // "12" and 126 two-byte characters; the next would straddle
    EXPECT_EQ(replaced.substr(replaced.size() - 2), "\x82\xA0");

    // A changed line of 254 bytes, "1212" plus 250 x's, is kept whole.
    EXPECT_EQ(replaceVariableTags("#p0##p0#" + std::string(250, 'x'), variables).size(), 254u);

    std::string many;
    for (int i = 0; i < 60; ++i) {
        many += "#p0#";
    }
    // Sixty references to INT_MIN, eleven bytes each, give 660 single-byte characters, which are
    // cut at exactly 255.
    EXPECT_EQ(replaceVariableTags(many, {-2147483647 - 1}).size(), 255u);
}

// Only the first box.count lines are rewritten; the second line, outside the count, keeps its tag.
TEST(PrepareBlock, ReplacesOnlyTheShownLines) {
    story::TextBlock block;
    block.box.count = 1;
    block.lines[0] = "#p0#";
    block.lines[1] = "#p0#";
    prepareBlock(block, {5});
    EXPECT_EQ(block.lines[0], "5");
    EXPECT_EQ(block.lines[1], "#p0#");
}

}  // namespace
}  // namespace player

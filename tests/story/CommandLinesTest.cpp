/*
 * Pins down the story command lines. commandKindOf picks a kind from how a line starts, each parse
 * function reads a line of its kind into a struct, and formatCommand writes that struct back.
 * reformat chains these so that a whole line can be compared with its round trip. The other tests
 * fix how parsing treats mismatched fields, blanks, out-of-range numbers and embedded NUL bytes.
 */
#include "story/CommandKind.h"
#include "story/CommandLines.h"

#include <gtest/gtest.h>

#include <climits>

namespace story {
namespace {

struct KindCase {
    std::string_view line;
    CommandKind kind;
};

TEST(CommandKindTest, MatchesNamePrefixCaseSensitively) {
    // The name must match exactly in case at the very start of the line. A shorter stem, a leading
    // blank, a number or a "/," text line is NotCommand.
    const KindCase cases[] = {
        {"Image,sky.bmp ,0,0,0,3", CommandKind::Image},
        {"Imagery", CommandKind::Image},  // a prefix match, as the table lookup has always been
        {"image,sky.bmp ,0,0,0,3", CommandKind::NotCommand},
        {"Over,a.bmp,0,0,-1,-1,0", CommandKind::Over},
        {"Text,0,0,0,0,0,0,0,0,0,-1,0,0,0", CommandKind::Text},
        {"Next,101,0", CommandKind::Next},
        {"Mid,a.mid,0,0", CommandKind::Mid},
        {"Wav,a.wav,0", CommandKind::Wav},
        {"Select,0,101,0,0,0,0,0,0,0,0,-1,0,0", CommandKind::Select},
        {"Param,0,0,0,1,1", CommandKind::Param},
        {"Sepa,0,0,0,1,1,105,0", CommandKind::Sepa},
        {"Sleep", CommandKind::Sleep},
        {"Sle", CommandKind::NotCommand},
        {" Sleep,1,0", CommandKind::NotCommand},
        {"/,Text", CommandKind::NotCommand},
        {"", CommandKind::NotCommand},
        {"101", CommandKind::NotCommand},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(commandKindOf(c.line), c.kind) << c.line;
    }
    EXPECT_EQ(commandName(CommandKind::Sepa), "Sepa");
    // NotCommand has an empty name.
    EXPECT_EQ(commandName(CommandKind::NotCommand), "");
}

// Parses a line with its kind's read format and writes it again with the written format.
// Image's name comes back with the blank the writer put before the comma; it is written
// without it.
std::string reformat(std::string_view line) {
    // A NotCommand line gives an empty string, so it fails any comparison with a non-empty line.
    switch (commandKindOf(line)) {
        case CommandKind::Image: {
            ImageCommand image = parseImage(line);
            // Drops trailing blanks from the name, so "sky.bmp " becomes "sky.bmp" and
            // formatCommand adds the blank back. For a name of only blanks, find_last_not_of
            // returns npos, npos + 1 wraps to 0 and the whole name is erased.
            image.file.erase(image.file.find_last_not_of(' ') + 1);
            return formatCommand(image);
        }
        case CommandKind::Over:
            return formatCommand(parseOver(line));
        case CommandKind::Text:
            return formatCommand(parseText(line));
        case CommandKind::Next:
            return formatCommand(parseNext(line));
        case CommandKind::Mid:
            return formatCommand(parseMid(line));
        case CommandKind::Wav:
            return formatCommand(parseWav(line));
        case CommandKind::Select:
            return formatCommand(parseSelect(line));
        case CommandKind::Param:
            return formatCommand(parseParam(line));
        case CommandKind::Sepa:
            return formatCommand(parseSepa(line));
        case CommandKind::Sleep:
            return formatCommand(parseSleep(line));
        default:
            return {};
    }
}

TEST(CommandLinesTest, EveryKindReadsBackWhatItWrote) {
    // These include negative values, INT_MAX as a page, INT_MIN as a value and CP932 bytes in a
    // name; each must come back byte for byte.
    const std::string_view lines[] = {
        "Image,sky.bmp ,0,0,0,3",
        "Image,\x94\x77\x8C\x69.bmp ,-10,20,1,10",  // 背景.bmp in CP932
        "Over,chara.png,120,40,-16777216,-1,0",
        "Over,chara.png,0,0,-33554432,128,11",
        "Text,2,10,300,620,160,24,255,255,255,-1,50,3,0",
        "Text,64,0,0,640,480,16,0,128,255,0,0,8,1",
        "Next,-1,1",
        "Next,2147483647,0",
        "Mid,theme.mid,0,0",
        "Mid,x,0,1",
        "Wav,door.wav,0",
        "Select,1,105,10,20,300,40,24,255,0,0,-1,2,0",
        "Param,0,3,1,-2147483648,1",
        "Sepa,2,1,0,10,1,150,0",
        "Sleep,1000,1",
    };
    for (std::string_view line : lines) {
        EXPECT_EQ(reformat(line), line);
    }
}

TEST(CommandLinesTest, ImageNameKeepsTheBlankBeforeTheComma) {
    const ImageCommand image = parseImage("Image,sky.bmp ,1,2,0,5");
    EXPECT_EQ(image.file, "sky.bmp ");
    EXPECT_EQ(image.x, 1);
    EXPECT_EQ(image.y, 2);
    EXPECT_EQ(image.method, 5);
    // The written form puts one blank after the name, so parsing and writing again keeps "sky.bmp
    // " stable.
    EXPECT_EQ(formatCommand(ImageCommand{"sky.bmp", 0, 0, 0, 3}), "Image,sky.bmp ,0,0,0,3");
}

TEST(CommandLinesTest, FieldsAfterTheFirstMismatchKeepTheirDefaults) {
    // Reading stops at "x", the first field that is not a number. y and w stay 0 even though 5s
    // follow.
    const TextCommand text = parseText("Text,2,10,x,5,5");
    EXPECT_EQ(text.box.count, 2);
    EXPECT_EQ(text.box.x, 10);
    EXPECT_EQ(text.box.y, 0);
    EXPECT_EQ(text.box.w, 0);

    // An empty name stops the read at the first field, so x stays 0 although numbers follow.
    const OverCommand over = parseOver("Over,,1,2,3,4,5");  // %[^,] needs one byte
    EXPECT_EQ(over.file, "");
    EXPECT_EQ(over.x, 0);

    const SleepCommand sleep = parseSleep("Sleep,250");
    EXPECT_EQ(sleep.time, 250);
    EXPECT_EQ(sleep.mode, 0);

    // The text after the name must match literally. "Sepax" fails before the first comma, so every
    // field keeps its default.
    const SepaCommand sepa = parseSepa("Sepax,1,1,1,1,1,1,1");
    EXPECT_EQ(sepa.target, 0);
    EXPECT_EQ(sepa.onlyIfTrue, 0);

    const MidCommand mid = parseMid("Mid,a b.mid,0,1");  // a name runs to the comma, blanks and all
    EXPECT_EQ(mid.file, "a b.mid");
    EXPECT_EQ(mid.stop, 1);
}

TEST(CommandLinesTest, NumbersReadLikeFormattedInput) {
    // Blanks before a number are skipped, as in scanf.
    const NextCommand blanks = parseNext("Next, -1, 1");
    EXPECT_EQ(blanks.page, -1);
    EXPECT_EQ(blanks.autoProceed, 1);

    // After "105" the letters do not match the comma, so autoProceed keeps its default.
    const NextCommand trailing = parseNext("Next,105abc,1");  // the digits end the number
    EXPECT_EQ(trailing.page, 105);
    EXPECT_EQ(trailing.autoProceed, 0);

    // Numbers beyond the int range are held to INT_MAX and INT_MIN rather than wrapping.
    const NextCommand huge = parseNext("Next,99999999999,-99999999999");
    EXPECT_EQ(huge.page, INT_MAX);
    EXPECT_EQ(huge.autoProceed, INT_MIN);

    const WavCommand cut =
        parseWav(std::string_view("Wav,a\0b.wav,0", 13));  // a C string ends at NUL
    EXPECT_EQ(cut.file, "a");
    EXPECT_EQ(cut.reserved, 0);
}

TEST(CommandLinesTest, TextLinesAreWrittenWithSlashComma) {
    // The text is kept as given, trailing blank included.
    EXPECT_EQ(formatTextLine("hello "), "/,hello ");
    EXPECT_EQ(formatTextLine(""), "/,");
}

}  // namespace
}  // namespace story

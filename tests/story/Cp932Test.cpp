/*
 * Tests the CP932 byte handling and the way story file names become paths. isLeadByte, the two
 * converters and cutToByteLimit work on raw bytes. storyFilePath trims trailing blanks from a
 * CP932 name and joins it to a project subfolder. It opens the UTF-8 name or the raw bytes,
 * whichever exists, then a file that differs only in case; a missing file gets its UTF-8 name.
 * Names that would leave the folder give an empty path. listedNameToCp932 goes the other way for
 * names listed from disk.
 */
#include "story/Cp932.h"
#include "story/StoryFileNames.h"

#include "tests/story/TempFolder.h"

#include <gtest/gtest.h>

namespace story {
namespace {

// 背景 in CP932 and in UTF-8.
constexpr char kHaikeiCp932[] = "\x94\x77\x8C\x69";
constexpr char kHaikeiUtf8[] = "背景";

// Boundaries of the two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC. Half-width bytes such as 0xB1
// and plain ASCII stand alone.
TEST(Cp932Test, LeadBytesAreTheTwoRanges) {
    const struct {
        unsigned char byte;
        bool lead;
    } cases[] = {{0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false}, {0xB1, false},
                 {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}, {'A', false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isLeadByte(c.byte), c.lead) << int(c.byte);
    }
}

TEST(Cp932Test, ConvertsBothWays) {
    const ConversionResult utf8 =
        cp932ToUtf8(std::string("sky ") + kHaikeiCp932 + "\xB1");  // half-width ｱ
    ASSERT_TRUE(utf8.ok);
    EXPECT_EQ(utf8.text, "sky 背景ｱ");

    const ConversionResult cp932 = utf8ToCp932("sky 背景ｱ");
    ASSERT_TRUE(cp932.ok);
    EXPECT_EQ(cp932.text, std::string("sky ") + kHaikeiCp932 + "\xB1");
}

TEST(Cp932Test, ReportsTheFirstCharacterWithoutAForm) {
    // failedOffset counts bytes of the UTF-8 input: "ab" is 2 bytes and 背 is 3, giving 5. text
    // holds what was converted before the failure.
    const ConversionResult emoji = utf8ToCp932("ab背😀c");
    EXPECT_FALSE(emoji.ok);
    EXPECT_EQ(emoji.failedOffset, 5u);
    EXPECT_EQ(emoji.failedCharacter, "😀");
    EXPECT_EQ(emoji.text, std::string("ab") + "\x94\x77");

    const ConversionResult badUtf8 = utf8ToCp932("a\xFFz");
    EXPECT_FALSE(badUtf8.ok);
    EXPECT_EQ(badUtf8.failedOffset, 1u);

    // The offset points at the lead byte, failedCharacter holds both bytes of the bad pair, and
    // text keeps only what came before.
    const ConversionResult badPair = cp932ToUtf8("ok\x81\x20");  // 0x20 is no trail byte
    EXPECT_FALSE(badPair.ok);
    EXPECT_EQ(badPair.failedOffset, 2u);
    EXPECT_EQ(badPair.failedCharacter, "\x81\x20");
    EXPECT_EQ(badPair.text, "ok");

    const ConversionResult loneLead = cp932ToUtf8("ok\x94");  // a lead byte at the very end
    EXPECT_FALSE(loneLead.ok);
    EXPECT_EQ(loneLead.failedCharacter, "\x94");
}

TEST(Cp932Test, CutsWithoutSplittingADoubleByteCharacter) {
    // The cut never ends inside a two-byte character. A limit of 3 on four bytes keeps 2. A limit
    // of 2 on "a" plus a two-byte character keeps only "a".
    const std::string twoKanji = kHaikeiCp932;  // 4 bytes, 2 characters
    const struct {
        std::string text;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"abc", 5, "abc"},
        {"abc", 2, "ab"},
        {twoKanji, 4, twoKanji},
        {twoKanji, 3, "\x94\x77"},
        {"a" + twoKanji, 2, "a"},
        {"a" + twoKanji, 3, "a\x94\x77"},
        {"ab\x94", 3, "ab\x94"},  // a lead byte with nothing after it is one character
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cutToByteLimit(c.text, c.limit), c.expected) << c.text << " " << c.limit;
    }
}

TEST(StoryFileNamesTest, OpensTheUtf8NameOfACp932Name) {
    TempFolder project;
    project.write(std::string("img/") + kHaikeiUtf8 + ".bmp", "BM");
    const std::filesystem::path path =
        storyFilePath(project.path(), kPictureFolder, std::string(kHaikeiCp932) + ".bmp ");
    EXPECT_EQ(path, project.path() / "img" / (std::string(kHaikeiUtf8) + ".bmp"));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(StoryFileNamesTest, FallsBackToTheRawBytesWhenOnlyThoseExist) {
    TempFolder project;
    const std::string raw = std::string(kHaikeiCp932) + ".mid";
    project.write("mid/" + raw, "MThd");
    const std::filesystem::path path = storyFilePath(project.path(), kMusicFolder, raw);
    EXPECT_EQ(path, project.path() / "mid" / raw);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(StoryFileNamesTest, AMissingFileGetsItsUtf8Name) {
    TempFolder project;
    // A missing file still gets its UTF-8 name, and an empty folder name puts the file at the
    // project root.
    EXPECT_EQ(storyFilePath(project.path(), kSoundFolder, std::string(kHaikeiCp932) + ".wav"),
              project.path() / "wav" / (std::string(kHaikeiUtf8) + ".wav"));
    EXPECT_EQ(storyFilePath(project.path(), "", "game.qsf"), project.path() / "game.qsf");
}

TEST(StoryFileNamesTest, ANameInAnotherCaseOpensTheFileOfThatName) {
    TempFolder project;
    const std::string rawHaikei = std::string(kHaikeiCp932) + ".png";
    for (const std::string& name :
         {std::string("grey.bmp"), std::string("Logo.bmp"), std::string("logo.bmp"),
          std::string("LOGO.BMP"), std::string(kHaikeiUtf8) + ".jpg", rawHaikei,
          std::string("\xE3\x83\x82.bmp") /* ヂ, whose CP932 trail byte is "a" */}) {
        project.write("img/" + name, "BM");
    }
    // A folder DIR.BMP and a file dir.bmp.txt are added so that neither is taken for "dir.bmp",
    // which then gets its plain path.
    std::filesystem::create_directories(project.path() / "img/DIR.BMP");
    project.write("img/dir.bmp.txt", "");
    const std::filesystem::path img = project.path() / "img";
    const struct {
        std::string name;
        std::filesystem::path expected;
    } cases[] = {
        {"GREY.BMP", img / "grey.bmp"},
        {"Grey.Bmp ", img / "grey.bmp"},
        {"logo.bmp", img / "logo.bmp"},  // an exact match wins
        {"LOGO.BMP", img / "LOGO.BMP"},
        {"LoGo.BmP", img / "LOGO.BMP"},  // first of the matches sorted ignoring case
        {std::string(kHaikeiCp932) + ".JPG", img / (std::string(kHaikeiUtf8) + ".jpg")},
        {std::string(kHaikeiCp932) + ".PNG", img / rawHaikei},
        {"\x83\x41.bmp", img / "ア.bmp"},  // ア is no ヂ: the trail byte keeps its case
        {"dir.bmp", img / "dir.bmp"},      // a folder is no file
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storyFilePath(project.path(), kPictureFolder, c.name), c.expected) << c.name;
    }
}

TEST(StoryFileNamesTest, NamesNeverLeaveTheirFolder) {
    TempFolder project;
    // Parent references, either slash, a blank-only name and an empty name all give an empty path.
    for (const char* name : {"../game.qsf", "a/b.bmp", "..\\x.bmp", "..", " ", ""}) {
        EXPECT_EQ(storyFilePath(project.path(), kPictureFolder, name), std::filesystem::path())
            << name;
    }
    // 0x5C as the second byte of 表 is no separator.
    EXPECT_EQ(storyFilePath(project.path(), kPictureFolder, "\x95\x5C.bmp"),
              project.path() / "img" / "表.bmp");
}

TEST(StoryFileNamesTest, ListedNamesBecomeCp932OrAreRefused) {
    // A UTF-8 name from disk converts to CP932, and a name already in CP932 bytes comes back
    // unchanged.
    const ListedName haikei = listedNameToCp932(std::string(kHaikeiUtf8) + ".bmp");
    ASSERT_TRUE(haikei.ok);
    EXPECT_EQ(haikei.cp932, std::string(kHaikeiCp932) + ".bmp");

    const ListedName raw = listedNameToCp932(std::string(kHaikeiCp932) + ".bmp");
    ASSERT_TRUE(raw.ok);
    EXPECT_EQ(raw.cp932, std::string(kHaikeiCp932) + ".bmp");

    const ListedName emoji = listedNameToCp932("img/smile😀.png");
    EXPECT_FALSE(emoji.ok);
    // The refusal names the file without its folder and quotes the character that has no CP932
    // form.
    EXPECT_EQ(emoji.refusal,
              "ファイル名「smile😀.png」には Shift_JIS で表せない文字「😀」があるため使えません。");

    const ListedName garbage = listedNameToCp932("a\xFF.png");
    EXPECT_FALSE(garbage.ok);
    // An invalid byte appears in the refusal written as \xFF.
    EXPECT_NE(garbage.refusal.find("a\\xFF.png"), std::string::npos);
}

}  // namespace
}  // namespace story

/*
 * Tests the project file round trip. writeProject writes a project to "<name>.qsf" in a folder,
 * readProject reads it back into a Project, and readProjectHeader reads only the header lines, as
 * the player does. The fixture's temporary folder is fresh for each test. Its MessageLog sink
 * collects every message the library reports, so a test can check that no messages were logged, or
 * which ones were. Damaged and cut files are tested in the repair tests.
 */
#include "story/ProjectFile.h"

#include "tests/story/ProjectSamples.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace story {
namespace {

using test_support::crlfLines;
using test_support::MessageLog;
using test_support::TempFolder;

class ProjectFileTest : public ::testing::Test {
protected:
    // Reads "game.qsf" with default-constructed PresetDefaults. The result carries a status, the
    // stage where reading stopped and whether page numbers were repaired.
    ProjectReadResult readInto(Project& project) {
        return readProject(folder.path(), "game", project, PresetDefaults{}, log.sink());
    }

    // Reads only the header of "game.qsf", with no Project to fill.
    ProjectHeader header() { return readProjectHeader(folder.path(), "game", log.sink()); }

    TempFolder folder;
    MessageLog log;
};

TEST_F(ProjectFileTest, WritesTheLayoutAndReadsItBack) {
    const Project written = sampleProject();
    ASSERT_TRUE(writeProject(folder.path(), written, log.sink()));

    const std::string bytes = folder.read("game.qsf");
    // The sample file has 25 lines, each ended by CR LF: 9 header lines, 3 pages, 2 variables, one
    // preset of each kind with a title line before each section, and 3 page names.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 25);
    // TC is the sample's 0x00332211 written in decimal. maxC and nP match its 3 pages and 2
    // variables.
    EXPECT_TRUE(
        bytes.starts_with("game\r\nW=800\r\nH=600\r\nTC=3351057\r\nmaxC=3\r\nnP=2\r\nPreOver="
                          "1\r\nPreText=1\r\nPreSelect=1\r\n"));
    // Page 100's line holds its number, its link count 3, its three links and then zeros for the
    // unused link slots.
    EXPECT_NE(
        bytes.find(
            "\r\n100,3,101,102,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"),
        std::string::npos);
    EXPECT_NE(bytes.find("\r\nleft side,10,20,1,1,128,11,chara one.png\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n1,0,1,2,3,150,20,0,400,640,40,choice\r\n"), std::string::npos);
    // The file ends with the page names: the first two pages carry their numbers as names, and the
    // third has its two-character CP932 name.
    EXPECT_TRUE(bytes.ends_with("\r\n100\r\n101\r\n\x8D\xC5\x8C\xE3\r\n"));

    Project read;
    const ProjectReadResult result = readInto(read);
    EXPECT_EQ(result.status, ProjectReadStatus::Read);
    EXPECT_EQ(result.stage, 0);
    EXPECT_FALSE(result.pageNumbersRepaired);
    EXPECT_TRUE(log.texts.empty());
    // The overlay file name is read with %s and so ends at its blank.
    Project expected = written;
    expected.overlayPresets[0].fileName = "chara";
    // Apart from the cut file name, every field read back equals the one written.
    EXPECT_EQ(read, expected);
}

TEST_F(ProjectFileTest, AFailedWriteKeepsTheOldFile) {
    // A folder named blocked.qsf stands where the project named "blocked" must be written, so the
    // write fails. The unrelated game.qsf must stay as it was.
    folder.write("game.qsf", "old");
    std::filesystem::create_directory(folder.path() / "blocked.qsf");
    Project project = sampleProject();
    project.name = "blocked";
    EXPECT_FALSE(writeProject(folder.path(), project, log.sink()));
    EXPECT_EQ(log.texts, std::vector<std::string>{"ファイルを作成できません。"});
    EXPECT_EQ(folder.read("game.qsf"), "old");
}

TEST_F(ProjectFileTest, ThePlayerReadsTheFirstSixLines) {
    // Only the first six lines are read. TC=-1 comes back as -1, and the lines after nP are never
    // looked at.
    folder.write("game.qsf", crlfLines({"game", "W=800", "H=600", "TC=-1", "maxC=9999", "nP=3",
                                        "garbage", "more", "and more"}));
    const ProjectHeader read = header();
    EXPECT_TRUE(read.opened);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.name, "game");
    EXPECT_EQ(read.width, 800);
    EXPECT_EQ(read.height, 600);
    EXPECT_EQ(read.textBackground, -1);
    EXPECT_EQ(read.variableCount, 3);
    EXPECT_TRUE(log.texts.empty());
}

TEST_F(ProjectFileTest, ThePlayerHeaderOnBadFiles) {
    // With no file, the header keeps its defaults: 640 by 480 and one variable.
    const ProjectHeader missing = header();
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(missing.width, 640);
    EXPECT_EQ(missing.height, 480);
    EXPECT_EQ(missing.variableCount, 1);

    folder.write("game.qsf", " ");  // the placeholder written at project creation
    const ProjectHeader placeholder = header();
    EXPECT_TRUE(placeholder.opened);
    // The file opens but is flagged as an error, and the name is left empty.
    EXPECT_TRUE(placeholder.error);
    EXPECT_EQ(placeholder.name, "");

    folder.write("game.qsf", crlfLines({"game", "W=1", "H=2", "TC=3", "x", "nP=2000000000", "v"}));
    // This file has 7 lines, so nP=2000000000 is bounded to 7.
    EXPECT_EQ(header().variableCount, 7);  // no more variables than the file has lines

    folder.write("game.qsf", crlfLines({"game", "Width=1", "H=2", "TC=3", "x", "nP=-5"}));
    const ProjectHeader odd = header();
    // "Width=1" does not match the W= key, so the width stays at its default 640. The negative
    // nP=-5 reads as 0.
    EXPECT_EQ(odd.width, 640);
    EXPECT_EQ(odd.variableCount, 0);

    // Only the missing file and the placeholder log a message. The two odd files are read without
    // one.
    EXPECT_EQ(log.texts,
              (std::vector<std::string>{"ファイルを読み込めません。", ".qsfファイルが異常です。"}));
}

// The read fields hold 63 bytes for page and variable names, 31 for preset names and 259 for file
// names. A cut that would end on the first byte of a two-byte character falls one byte earlier.
// For example, the variable's 80 bytes come back as 62, while "a" followed by 62 bytes fits
// exactly in 63.
TEST_F(ProjectFileTest, NamesLongerThanTheirFieldAreCutAtACharacter) {
    Project project = sampleProject();
    std::string kanji;
    for (int index = 0; index < 40; ++index) {
        kanji += "\x8D\xC5";  // 最, 80 bytes in all
    }
    project.pages[0].name = "a" + kanji;
    project.variables[0].name = kanji;
    project.overlayPresets[0].name = "b" + kanji;
    project.overlayPresets[0].fileName = std::string(300, 'f');
    ASSERT_TRUE(writeProject(folder.path(), project, log.sink()));

    Project read;
    readInto(read);
    EXPECT_EQ(read.pages[0].name, "a" + kanji.substr(0, 62));
    EXPECT_EQ(read.variables[0].name, kanji.substr(0, 62));
    EXPECT_EQ(read.overlayPresets[0].name, "b" + kanji.substr(0, 30));
    EXPECT_EQ(read.overlayPresets[0].fileName, std::string(259, 'f'));
    EXPECT_TRUE(log.texts.empty());
}

}  // namespace
}  // namespace story

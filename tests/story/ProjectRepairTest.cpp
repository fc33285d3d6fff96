/*
 * Tests how readProject repairs damaged project files. Each test writes "game.qsf" from the sample
 * project's lines, with some lines changed or the file cut short, then reads it into the fixture's
 * project with the fixture's preset defaults. Each test checks the repaired project, the stage and
 * the exact messages logged. The stage numbers the first section reset to its initial state: 1 for
 * variables, 2 overlays, 3 text, 4 choices, 5 names, and 0 when nothing was reset. A reset also
 * resets every later section, and each reset section logs its own message in file order.
 */
#include "story/ProjectFile.h"

#include "tests/story/ProjectSamples.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace story {
namespace {

using test_support::crlfLines;
using test_support::MessageLog;
using test_support::TempFolder;

constexpr char kPageMessage[] = "ページ番号にエラーが見つかりました。修復します。";
constexpr char kVariableMessage[] = "変数にエラーが見つかりました。初期化します。";
constexpr char kOverlayMessage[] = "重ね合わせ画像の設定にエラーが見つかりました。初期化します。";
constexpr char kTextMessage[] = "文字表示の設定にエラーが見つかりました。初期化します。";
constexpr char kChoiceMessage[] = "選択肢の設定にエラーが見つかりました。初期化します。";
constexpr char kOldMessage[] = "古いバージョンのファイルです。初期化します。";
constexpr char kDefaultName[] = "\x8F\x89\x8A\xFA\x90\xDD\x92\xE8";  // 初期設定

// The sample project's file as lines: 0-8 header, 9 title, 10-12 pages, 13 title,
// 14-15 variables, 16 title, 17 overlay, 18 title, 19 text, 20 title, 21 choice, 22-24 names.
std::vector<std::string> sampleLines() {
    // Writes the sample with an empty message sink into a separate temporary folder and splits the
    // bytes at each CR LF. Every written line ends with CR LF, so no line is lost.
    TempFolder folder;
    EXPECT_TRUE(writeProject(folder.path(), sampleProject(), {}));
    std::string bytes = folder.read("game.qsf");
    std::vector<std::string> lines;
    for (std::size_t end; (end = bytes.find("\r\n")) != std::string::npos;
         bytes.erase(0, end + 2)) {
        lines.push_back(bytes.substr(0, end));
    }
    return lines;
}

class ProjectRepairTest : public ::testing::Test {
protected:
    // These defaults differ from the sample's presets (alpha 99, text size 16, choice speed 101),
    // so a reset preset can be told from one that was read.
    ProjectRepairTest() {
        defaults.overlay = {"dialog", 1, 2, 0, 1, 99, 4, "pic.bmp"};
        defaults.text.size = 16;
        defaults.choice.speed = 101;
    }

    ProjectReadResult read(const std::vector<std::string>& lines) {
        folder.write("game.qsf", crlfLines(lines));
        return readProject(folder.path(), "game", project, defaults, log.sink());
    }

    TempFolder folder;
    MessageLog log;
    PresetDefaults defaults;
    Project project;
};

TEST_F(ProjectRepairTest, AShortFileResetsItsSectionAndAllAfterIt) {
    struct Case {
        std::size_t keptLines;
        int stage;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {22, 5, {kOldMessage}},
        {21, 4, {kChoiceMessage, kOldMessage}},
        {19, 3, {kTextMessage, kChoiceMessage, kOldMessage}},
        {17, 2, {kOverlayMessage, kTextMessage, kChoiceMessage, kOldMessage}},
        {15, 1, {kVariableMessage, kOverlayMessage, kTextMessage, kChoiceMessage, kOldMessage}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = sampleLines();
        lines.resize(c.keptLines);
        log.texts.clear();
        EXPECT_EQ(read(lines).stage, c.stage) << c.keptLines;
        EXPECT_EQ(log.texts, c.messages) << c.keptLines;
        // The names lines are always cut, so the third page falls back to its number as its name.
        EXPECT_EQ(project.pages[2].name, "102");
    }
    // After the cut inside the variables, every section is back to its initial state.
    EXPECT_EQ(project.variables, (std::vector<StoryVariable>{{0, "\x95\xCF\x90\x94\x30"},
                                                             {0, "\x95\xCF\x90\x94\x31"}}));
    ASSERT_EQ(project.overlayPresets.size(), 1u);
    EXPECT_EQ(project.overlayPresets[0].name, kDefaultName);
    EXPECT_EQ(project.overlayPresets[0].alpha, 99);
    EXPECT_EQ(project.textPresets[0].size, 16);
    EXPECT_EQ(project.choicePresets[0].speed, 101);
    EXPECT_EQ(project.choicePresets[0].name, kDefaultName);
    EXPECT_EQ(project.pages.size(), 3u);
}

TEST_F(ProjectRepairTest, BadLinksAreRepairedWithOneMessage) {
    std::vector<std::string> lines = sampleLines();
    lines[10] = "100,3,5,999,101";             // link 0 not a page; link 1 out of the table
    lines[11] = "101,2,7,0,55,66";             // link 0 bad; link 1 bad; links 2.. cleared
    lines[12] = "102,40,101,102,103,104,105";  // a count above 32: reset, links left as read
    const ProjectReadResult result = read(lines);
    // Three page lines hold several bad values, yet only one page message is logged.
    EXPECT_TRUE(result.pageNumbersRepaired);
    EXPECT_EQ(log.texts, std::vector<std::string>{kPageMessage});

    EXPECT_EQ(project.pages[0].links[0], 0);
    EXPECT_EQ(project.pages[0].links[1], 100);
    EXPECT_EQ(project.pages[0].links[2], 101);
    EXPECT_EQ(project.pages[1].links[0], 0);
    EXPECT_EQ(project.pages[1].links[1], 100);
    EXPECT_EQ(project.pages[1].links[2], 0);
    EXPECT_EQ(project.pages[2].linkCount, 0);
    EXPECT_EQ(project.pages[2].links[0], 101);
    EXPECT_EQ(project.pages[2].links[4], 105);
}

// The link values run 0, then 101, 102, 100 and so on, by link % 3. Link 31 is 31 % 3 = 1, so it
// reads 101. A count of exactly 32 with a 0 link is accepted without a message.
TEST_F(ProjectRepairTest, AFullPageOfThirtyTwoLinksIsKept) {
    std::vector<std::string> lines = sampleLines();
    lines[10] = "100,32,0";
    for (int link = 1; link < 32; ++link) {
        lines[10] += ",10" + std::to_string(link % 3);
    }
    read(lines);
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(project.pages[0].linkCount, 32);
    EXPECT_EQ(project.pages[0].links[31], 101);
}

// Pages are renumbered by position from 100, whatever numbers they had. The order 300, 100, 200
// becomes 100, 101, 102, with one message.
TEST_F(ProjectRepairTest, WrongPageNumbersAreRenumberedFromTheTop) {
    std::vector<std::string> lines = sampleLines();
    lines[10] = "300,0";
    lines[11] = "100,0";
    lines[12] = "200,0";
    read(lines);
    EXPECT_EQ(log.texts, std::vector<std::string>{kPageMessage});
    EXPECT_EQ(project.pages[0].number, 100);
    EXPECT_EQ(project.pages[2].number, 102);
}

// maxC=5, but only the page lines at indices 10 and 11 are left. Pages 2 to 4 copy page 101's
// line, with its single link, and are renumbered to 102 to 104. The page message is followed by
// the five messages from variables on.
TEST_F(ProjectRepairTest, MissingPageLinesRepeatTheLastOneRead) {
    std::vector<std::string> lines = sampleLines();
    lines[4] = "maxC=5";
    lines.resize(12);  // two page lines of five, then the end
    const ProjectReadResult result = read(lines);
    EXPECT_EQ(result.stage, 1);
    ASSERT_EQ(project.pages.size(), 5u);
    EXPECT_EQ(project.pages[4].linkCount, 1);
    EXPECT_EQ(project.pages[4].number, 104);  // renumbered
    EXPECT_EQ(log.texts.front(), kPageMessage);
    EXPECT_EQ(log.texts.size(), 6u);
}

// The huge page and variable counts are bounded by the file's line count. Pages are still numbered
// consecutively from 100, and a negative choice count still leaves one choice preset.
TEST_F(ProjectRepairTest, HugeCountsAreBoundedByTheFile) {
    std::vector<std::string> lines = sampleLines();
    lines[4] = "maxC=2000000000";
    lines[5] = "nP=2147483647";
    lines[8] = "PreSelect=-2000000000";
    const ProjectReadResult result = read(lines);
    EXPECT_EQ(result.stage, 1);
    EXPECT_LE(project.pages.size(), lines.size());
    EXPECT_LE(project.variables.size(), lines.size());
    EXPECT_EQ(project.pages.back().number, 99 + static_cast<std::int32_t>(project.pages.size()));
    EXPECT_EQ(log.texts, (std::vector<std::string>{kPageMessage, kVariableMessage, kOverlayMessage,
                                                   kTextMessage, kChoiceMessage, kOldMessage}));
    EXPECT_EQ(project.choicePresets.size(), 1u);
}

// Both the " " placeholder and a missing file return without touching the project. Only one
// message is logged across the two reads.
TEST_F(ProjectRepairTest, PlaceholderAndMissingFilesLeaveTheProject) {
    project = sampleProject();
    folder.write("game.qsf", " ");
    EXPECT_EQ(readProject(folder.path(), "game", project, defaults, log.sink()).status,
              ProjectReadStatus::Placeholder);
    EXPECT_EQ(readProject(folder.path(), "other", project, defaults, log.sink()).status,
              ProjectReadStatus::Unopenable);
    EXPECT_EQ(project, sampleProject());
    EXPECT_EQ(log.texts, std::vector<std::string>{"ファイルを作成できません。"});
}

TEST_F(ProjectRepairTest, AnEmptyFileGivesAUsableProject) {
    // The editor's fresh project: its counts stand when the file has no count lines.
    project.pages = {newPageEntry(100)};
    project.variables = {{0, "v"}};
    // An empty file is written, so nothing is read. The pages set up above keep their number and
    // their number as name, and the stage is 1.
    const ProjectReadResult result = read({});
    EXPECT_EQ(result.stage, 1);
    ASSERT_EQ(project.pages.size(), 1u);
    EXPECT_EQ(project.pages[0].number, 100);
    EXPECT_EQ(project.pages[0].name, "100");
    EXPECT_EQ(log.texts.size(), 6u);
}

}  // namespace
}  // namespace story

/*
 * Tests openProject, which reads a .qsf file and moves the working folder and the editor's project
 * folder and name to the file's place. It replaces the editor's data with the file's pages and
 * shows the last page. Damaged or short files are repaired, with one message per repaired part, in
 * file order. A file that cannot be read leaves everything as it was.
 */
#include <filesystem>

#include "story/ProjectFile.h"
#include "tests/editor/core/ProjectFolderFixture.h"
#include "tests/story/ProjectSamples.h"
#include "tests/support/GameFolder.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Messages for repaired parts, compared exactly with what openProject reports.
constexpr char kPageMessage[] = "ページ番号にエラーが見つかりました。修復します。";
constexpr char kVariableMessage[] = "変数にエラーが見つかりました。初期化します。";
constexpr char kOverlayMessage[] = "重ね合わせ画像の設定にエラーが見つかりました。初期化します。";
constexpr char kTextMessage[] = "文字表示の設定にエラーが見つかりました。初期化します。";
constexpr char kChoiceMessage[] = "選択肢の設定にエラーが見つかりました。初期化します。";
constexpr char kOldMessage[] = "古いバージョンのファイルです。初期化します。";

// The sample project (3 pages, 800 x 600) as the lines of its project file:
// 0-8 header, 9 title, 10-12 pages, 13 title, 14-15 variables, 16 title, 17 overlay,
// 18 title, 19 text, 20 title, 21 choice, 22-24 names.
std::vector<std::string> sampleLines() {
    test_support::TempFolder folder;
    EXPECT_TRUE(story::writeProject(folder.path(), story::sampleProject(), {}));
    std::string bytes = folder.read("game.qsf");
    std::vector<std::string> lines;
    // Each pass takes the text before the next CRLF, then erases it together with the CRLF; any
    // text after the last CRLF is dropped.
    for (std::size_t end; (end = bytes.find("\r\n")) != std::string::npos;
         bytes.erase(0, end + 2)) {
        lines.push_back(bytes.substr(0, end));
    }
    return lines;
}

class OpenProjectTest : public ProjectFolderFixture {
protected:
    // Writes the lines as "story/story.qsf" below a folder of its own and opens it.
    std::optional<ProjectSettings> open(const std::vector<std::string>& lines) {
        games.write("story/story.qsf", test_support::crlfLines(lines));
        return operations.openProject(games.path() / "story" / "story.qsf", {});
    }

    test_support::TempFolder games;
};

TEST_F(OpenProjectTest, OpeningMovesToTheFileAndShowsTheLastPage) {
    data.lines = {"#MID,a.mid", " "};
    data.blockIndices = {-1, -1};
    std::vector<std::string> lines = sampleLines();
    // A width of 2000 is clamped to 1024, while the height of 600 and the colour come from the
    // sample.
    lines[1] = "W=2000";

    const auto settings = open(lines);

    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(*settings, (ProjectSettings{1024, 600, 0x00332211}));
    EXPECT_TRUE(messages.empty());
    const fs::path folder = games.path() / "story";
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(operations.projectFolder(), folder);
    EXPECT_EQ(operations.projectName(), "story");
    // The project keeps the name of the file it came from, so saving writes that file.
    EXPECT_EQ(data.project.name, "story");
    EXPECT_EQ(data.project.pages.size(), 3U);
    // The last of the three pages, 100 to 102, becomes the current one.
    EXPECT_EQ(data.currentPageNumber(), 102);
    EXPECT_EQ(data.lines, std::vector<std::string>{" "});
    // The old lines give way to one blank line, with one block.
    EXPECT_EQ(data.blockIndices, std::vector<std::int32_t>{-1});
    EXPECT_EQ(data.blocks.size(), 1U);
}

TEST_F(OpenProjectTest, RepairsAreReportedInOrderWithTheEditorsCaption) {
    struct Case {
        const char* what;
        std::size_t keptLines;
        int badLinkLine;  // a page line whose link 0 is made 5, or -1
        std::vector<std::string> messages;
    };
    // Cutting the file drops that part and every later one. Each dropped section is repaired in
    // file order. Losing only the page names gives just the old-version message, and that message
    // comes last in every case here.
    const Case cases[] = {
        {"whole file", 25, -1, {}},
        {"no page names", 22, -1, {kOldMessage}},
        {"cut in choices", 21, -1, {kChoiceMessage, kOldMessage}},
        {"cut in texts", 19, -1, {kTextMessage, kChoiceMessage, kOldMessage}},
        {"cut in overlays", 17, -1, {kOverlayMessage, kTextMessage, kChoiceMessage, kOldMessage}},
        {"cut in variables",
         15,
         -1,
         {kVariableMessage, kOverlayMessage, kTextMessage, kChoiceMessage, kOldMessage}},
        {"bad link", 25, 11, {kPageMessage}},
        {"bad link, no names", 22, 10, {kPageMessage, kOldMessage}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = sampleLines();
        lines.resize(c.keptLines);
        if (c.badLinkLine >= 0) {
            std::string& line = lines[c.badLinkLine];
            // Rewrites the field after the second comma: everything up to and including the second
            // comma, then 5, then the rest from the third comma on. 5 is no page of the sample, so
            // the page table is repaired.
            const std::size_t secondComma = line.find(',', line.find(',') + 1);
            line = line.substr(0, secondComma + 1) + "5" +
                   line.substr(line.find(',', secondComma + 1));
        }
        // messages collects across the loop, so it is emptied before each open.
        messages.clear();
        ASSERT_TRUE(open(lines).has_value()) << c.what;
        EXPECT_EQ(messageTexts(), c.messages) << c.what;
        // In every case the last page, 102, is still the current one.
        EXPECT_EQ(data.currentPageNumber(), 102) << c.what;
    }
}

TEST_F(OpenProjectTest, AnUnreadableFileLeavesTheEditorWhereItWas) {
    ASSERT_TRUE(operations.newProject({.width = 320, .folderName = "mine"}));
    data.lines = {"#MID,a.mid", " "};
    data.blockIndices = {-1, -1};
    // A copy to compare against once the failed open has returned.
    const ProjectData before = data;

    EXPECT_FALSE(operations.openProject(games.path() / "none" / "none.qsf", {}).has_value());

    // A missing file is reported with this single message.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"ファイルを作成できません。"});
    EXPECT_EQ(fs::current_path(), start.path() / "mine");
    EXPECT_EQ(operations.projectFolder(), start.path() / "mine");
    EXPECT_EQ(operations.projectName(), "mine");
    EXPECT_EQ(operations.settings().width, 320);
    EXPECT_EQ(data.lines, before.lines);
    EXPECT_EQ(data.project, before.project);
}

TEST_F(OpenProjectTest, APlaceholderOpensAsAFreshProjectOfThatName) {
    data.project.pages.push_back(story::newPageEntry(101));
    data.currentPage = 1;
    // A file holding only a space, the same content newProject writes.
    games.write("new/new.qsf", " ");

    const auto settings = operations.openProject(games.path() / "new" / "new.qsf", {});

    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(*settings, (ProjectSettings{640, 480, 0}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(operations.projectName(), "new");
    EXPECT_EQ(data.project.name, "new");
    EXPECT_EQ(data.project.pages.size(), 1U);
    // The fresh table has one page, numbered 100, and it is current.
    EXPECT_EQ(data.currentPageNumber(), 100);
    EXPECT_EQ(fs::current_path(), games.path() / "new");
}

TEST_F(OpenProjectTest, ANameWithAnExtraDotKeepsAllButTheLastExtension) {
    std::vector<std::string> lines = sampleLines();
    games.write("v1.2/game.v1.qsf", test_support::crlfLines(lines));
    ASSERT_TRUE(operations.openProject(games.path() / "v1.2" / "game.v1.qsf", {}));
    // Only the last extension is stripped, and the dot in the folder name v1.2 plays no part.
    EXPECT_EQ(operations.projectName(), "game.v1");
}

}  // namespace
}  // namespace editor

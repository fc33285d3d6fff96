/*
 * Checks which program runGame launches: the project's own program named after its folder, a
 * player program in the project folder, or before any project the player in the start folder. Each
 * launch runs in the project folder with no arguments. A missing or unstartable program is
 * reported in a message and makes runGame return false.
 */
#include <filesystem>

#include "tests/editor/core/ProjectFolderFixture.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

constexpr char kGameMissing[] = ".qsfファイルが見つかりません。";

using RunGameTest = ProjectFolderFixture;

TEST_F(RunGameTest, TheGameStartsInTheProjectFolderWithoutArguments) {
    writeProgram(editorFolder.path(), "Lumetto", "game");
    // newProject puts a copy of the editor folder's player into the project folder under the
    // project's name; that copy is what runs.
    ASSERT_TRUE(operations.newProject({.folderName = "story"}));

    EXPECT_TRUE(operations.runGame());

    // "started" appears in the project folder, so the program ran there; 0 is its argument count.
    EXPECT_EQ(waitForFile(start.path() / "story" / "started"), "game 0\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(RunGameTest, AnOpenedProjectRunsItsOwnCopy) {
    test_support::TempFolder games;
    games.write("story/story.qsf", " ");
    writeProgram(games.path() / "story", "story", "copy");
    // Both a named copy and a player exist; the copy named after the folder wins.
    writeProgram(games.path() / "story", "Lumetto", "player");
    ASSERT_TRUE(operations.openProject(games.path() / "story" / "story.qsf", {}));

    EXPECT_TRUE(operations.runGame());

    EXPECT_EQ(waitForFile(games.path() / "story" / "started"), "copy 0\n");
}

TEST_F(RunGameTest, BeforeAnyProjectThePlayerInTheStartFolderRuns) {
    writeProgram(start.path(), "Lumetto", "player");
    EXPECT_TRUE(operations.runGame());
    EXPECT_EQ(waitForFile(start.path() / "started"), "player 0\n");
}

TEST_F(RunGameTest, AMissingGameIsReported) {
    // The editor folder holds no player, so the new project gets no program to run.
    ASSERT_TRUE(operations.newProject({.folderName = "story"}));
    EXPECT_FALSE(operations.runGame());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kGameMissing});
}

TEST_F(RunGameTest, ANameBeginningWithQsfRunsLumettoFromTheProjectFolder) {
    writeProgram(editorFolder.path(), "Lumetto", "copy");
    ASSERT_TRUE(operations.newProject({.folderName = "QSFgame"}));
    // The named copy is there, but for a name starting with QSF runGame does not launch it.
    ASSERT_TRUE(fs::exists(start.path() / "QSFgame" / "QSFgame"));

    EXPECT_FALSE(operations.runGame());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kGameMissing});

    writeProgram(start.path() / "QSFgame", "Lumetto", "player");
    messages.clear();
    EXPECT_TRUE(operations.runGame());
    EXPECT_EQ(waitForFile(start.path() / "QSFgame" / "started"), "player 0\n");
}

TEST_F(RunGameTest, AGameThatCannotStartIsReported) {
    ASSERT_TRUE(operations.newProject({.folderName = "story"}));
    // The file exists under the game's name but is not a runnable program.
    start.write("story/story", "not a program");

    EXPECT_FALSE(operations.runGame());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"ゲームを起動できません。"});
}

}  // namespace
}  // namespace editor

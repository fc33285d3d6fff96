// The sample game opened in the editor: every page shown and saved unchanged through
// "決定(保存)" keeps its page file and the project file byte for byte.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "editor/core/ScriptEditor.h"
#include "tests/editor/core/ProjectFolderFixture.h"
#include "tools/sample_game/SampleGame.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the comparison is byte for byte.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file of the game's dat folder and its project file, by name.
std::map<std::string, std::string> storyFiles(const fs::path& game) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(game / "dat"))
        files["dat/" + entry.path().filename().string()] = fileBytes(entry.path());
    files["game.qsf"] = fileBytes(game / "game.qsf");
    return files;
}

class SampleRoundTripTest : public ProjectFolderFixture {};

TEST_F(SampleRoundTripTest, SavingEachUnchangedPageKeepsEveryStoryFile) {
    const fs::path game = start.path() / "game";
    start.write("player", "#!/bin/sh\n");
    // The sample game is written using the stub player script; an empty result means it was
    // written without error.
    ASSERT_EQ(sample_game::writeSampleGame(game, start.path() / "player"), "");
    const std::map<std::string, std::string> written = storyFiles(game);
    ASSERT_TRUE(operations.openProject(game / "game.qsf", story::PresetDefaults{}));
    ScriptEditor editor(
        data, operations,
        [this](const std::string& text, const std::string& caption) {
            messages.emplace_back(text, caption);
        },
        [](const std::string&, const std::string&) { return true; });
    // Loads the current page into the editor after the project is opened.
    editor.pageReplaced();

    const auto pages = static_cast<std::int32_t>(data.project.pages.size());
    ASSERT_GE(pages, 13) << "thirteen pages and the spare one";
    // Pages 100 up to the last real page; the final entry is the spare one and is not visited.
    for (std::int32_t number = 100; number < 100 + pages - 1; ++number) {
        SCOPED_TRACE(number);
        editor.onPageMap(kGoToPage, number, 0);
        ASSERT_EQ(data.currentPageNumber(), number);
        ASSERT_TRUE(data.pageHasCommands());
        editor.onPalette(kSavePage, -1);
        const std::map<std::string, std::string> now = storyFiles(game);
        // Every file written at the start must still match after each save; at() fails the test if
        // one has vanished.
        for (const auto& [name, bytes] : written) EXPECT_EQ(now.at(name), bytes) << name;
    }
    EXPECT_EQ(data.project.pages.size(), static_cast<std::size_t>(pages)) << "no page added";
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace editor

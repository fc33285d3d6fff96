/*
 * Tests newProject, which first checks the folder name and then makes the project folder inside
 * the start folder. The folder gets a name.qsf holding a single space, the player program copied
 * under the project's name, and img, dat, wav and mid subfolders; the call then changes into the
 * folder and resets the editor's data. It returns the clamped settings. It returns nothing when
 * the name is refused or the folder cannot be made, and then the editor's folder, name and
 * settings stay as they were.
 */
#include <filesystem>

#include "surface/Surface.h"
#include "tests/editor/core/ProjectFolderFixture.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Message shown when the project folder or its .qsf file cannot be made.
constexpr char kCannotCreate[] = ".qsfファイルを作成できません。";

using NewProjectTest = ProjectFolderFixture;

// True when the owner may execute the file, as the copied player must be.
bool isExecutable(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

TEST_F(NewProjectTest, DefaultsMakeAPlayableFolderInTheStartFolder) {
    writeProgram(editorFolder.path(), "Lumetto", "player");

    // Empty values give the default folder name NewProject and the default 640 x 480 size.
    const auto settings = operations.newProject({});

    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(*settings, (ProjectSettings{640, 480, 0}));
    const fs::path folder = start.path() / "NewProject";
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(operations.projectFolder(), folder);
    EXPECT_EQ(operations.projectName(), "NewProject");
    EXPECT_EQ(data.project.name, "NewProject");
    EXPECT_EQ(start.read("NewProject/NewProject.qsf"), " ");
    EXPECT_EQ(start.read("NewProject/NewProject"), editorFolder.read("Lumetto"));
    EXPECT_TRUE(isExecutable(folder / "NewProject"));
    for (const char* sub : {"img", "dat", "wav", "mid"}) {
        EXPECT_TRUE(fs::is_directory(folder / sub)) << sub;
        EXPECT_TRUE(fs::is_empty(folder / sub)) << sub;
    }
    // Only the folder, in the start folder: no partial copy, nothing beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(start.path()), fs::directory_iterator()), 1);
    // Six entries: the .qsf file, the player and the four subfolders.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
    EXPECT_TRUE(messages.empty());
}

TEST_F(NewProjectTest, ThePlayerNextToTheEditorComesBeforeTheOneInTheStartFolder) {
    writeProgram(start.path(), "Lumetto", "start");
    ASSERT_TRUE(operations.newProject({.folderName = "first"}));
    EXPECT_EQ(start.read("first/first"), start.read("Lumetto"));

    // Once a player sits next to the editor it is the one copied, even though the start folder
    // still has one.
    writeProgram(editorFolder.path(), "Lumetto", "editor");
    ASSERT_TRUE(operations.newProject({.folderName = "second"}));
    EXPECT_EQ(start.read("second/second"), editorFolder.read("Lumetto"));
}

TEST_F(NewProjectTest, AMissingPlayerIsNotReported) {
    ASSERT_TRUE(operations.newProject({}));
    // A missing player only leaves the player out; the project is still made and nothing is
    // reported.
    EXPECT_FALSE(fs::exists(start.path() / "NewProject" / "NewProject"));
    EXPECT_EQ(start.read("NewProject/NewProject.qsf"), " ");
    EXPECT_TRUE(messages.empty());
}

TEST_F(NewProjectTest, AnExistingProjectKeepsItsFilesAndGetsAFreshPlayer) {
    const std::string projectFile = "game\r\nW=320\r\nH=200\r\nTC=5\r\n";
    start.write("game/game.qsf", projectFile);
    start.write("game/img/a.bmp", "BM");
    start.write("game/dat/1.dat", "page");
    start.write("game/game", "old player");
    writeProgram(editorFolder.path(), "Lumetto", "player");
    data.lines = {"#MID,a.mid", " "};
    data.blockIndices = {-1, -1};
    data.project.pages.push_back(story::newPageEntry(101));
    data.currentPage = 1;

    ASSERT_TRUE(operations.newProject({.folderName = "game"}));

    EXPECT_EQ(start.read("game/game.qsf"), projectFile);
    EXPECT_EQ(start.read("game/img/a.bmp"), "BM");
    EXPECT_EQ(start.read("game/dat/1.dat"), "page");
    EXPECT_EQ(start.read("game/game"), editorFolder.read("Lumetto"));
    EXPECT_TRUE(fs::is_directory(start.path() / "game" / "mid"));
    // The existing .qsf is not rewritten, but the editor's data is still reset to a single blank
    // line and one page, numbered 100.
    EXPECT_EQ(data.lines, std::vector<std::string>{" "});
    EXPECT_EQ(data.project.pages.size(), 1U);
    EXPECT_EQ(data.currentPageNumber(), 100);
}

TEST_F(NewProjectTest, SettingsAreClampedAndTheColourTakesLowBytes) {
    struct Case {
        NewProjectValues values;
        ProjectSettings expected;
    };
    // Omitted fields keep their defaults, as the colour-only cases show with 640 x 480. Sizes are
    // clamped to 0..1024 wide and 0..768 high. Each colour part keeps only its low byte, so red
    // 300 becomes 44 and blue -1 becomes 0xFF; the parts are packed as red, plus green times 256,
    // plus blue times 65536.
    const Case cases[] = {
        {{.height = -5, .width = 2000}, {1024, 0, 0}},
        {{.height = 800, .width = -1}, {0, 768, 0}},
        {{.height = 0, .width = 0}, {0, 0, 0}},
        {{.height = 768, .width = 1024}, {1024, 768, 0}},
        {{.blue = 2, .green = 1, .red = 300}, {640, 480, 44 + 256 + 2 * 65536}},
        {{.blue = -1, .green = 0, .red = 0}, {640, 480, 0xFF0000}},
    };
    for (const Case& c : cases) {
        // Every case after the first reuses the NewProject folder, which by then already exists.
        const auto settings = operations.newProject(c.values);
        ASSERT_TRUE(settings.has_value());
        EXPECT_EQ(*settings, c.expected) << c.values.width << "x" << c.values.height;
        EXPECT_EQ(operations.settings(), c.expected);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(NewProjectTest, AZeroSizeGivesPreviewSlotsWithoutPixels) {
    for (const NewProjectValues& values :
         {NewProjectValues{.height = 0}, NewProjectValues{.width = 0}}) {
        const auto settings = operations.newProject(values);
        ASSERT_TRUE(settings.has_value());
        // What the main window then does with the slots of its preview.
        surface::Surface preview;
        preview.Init(nullptr, 10);
        preview.Create(0, settings->width, settings->height, 0);
        preview.Create(2, settings->width, settings->height, 0);
        preview.CopySlot(0, 0, 0, settings->width, settings->height, 2, 0, 0, surface::SRCCOPY);
        preview.BlitToWindow(0, 0, 0, settings->width, settings->height, 0, 0, surface::SRCCOPY);
        // With a zero width or height the slots hold no pixels, even after copying and blitting.
        EXPECT_TRUE(preview.slot(0).empty());
        EXPECT_TRUE(preview.slot(2).empty());
    }
}

TEST_F(NewProjectTest, AJapaneseNameNamesTheFolderInUtf8AndTheProjectInCp932) {
    ASSERT_TRUE(operations.newProject({.folderName = "物語"}));
    // The folder keeps the UTF-8 name while the project name is its CP932 bytes.
    EXPECT_EQ(operations.projectName(), "\x95\xA8\x8C\xEA");
    EXPECT_EQ(start.read("物語/物語.qsf"), " ");
    EXPECT_EQ(fs::current_path(), start.path() / "物語");
}

// The editor stays on the project it had, so no later save goes through the file or link.
TEST_F(NewProjectTest, AFileInTheFolderPlaceStopsBeforeAnythingIsWritten) {
    start.write("game", "a file");
    writeProgram(editorFolder.path(), "Lumetto", "player");

    EXPECT_FALSE(operations.newProject({.folderName = "game"}).has_value());

    EXPECT_EQ(messageTexts(), std::vector<std::string>{kCannotCreate});
    EXPECT_EQ(start.read("game"), "a file");
    EXPECT_EQ(std::distance(fs::directory_iterator(start.path()), fs::directory_iterator()), 1);
    // The name the editor had before the call is unchanged.
    EXPECT_EQ(operations.projectName(), "QSF ");
    EXPECT_EQ(operations.projectFolder(), start.path());
    EXPECT_EQ(fs::current_path(), start.path());
}

TEST_F(NewProjectTest, ALinkInTheFolderPlaceIsNotFollowed) {
    test_support::TempFolder elsewhere;
    // The link points at a real folder, so following it would write there; elsewhere staying empty
    // shows that it was not followed.
    fs::create_directory_symlink(elsewhere.path(), start.path() / "game");

    EXPECT_FALSE(operations.newProject({.folderName = "game"}).has_value());

    EXPECT_EQ(messageTexts(), std::vector<std::string>{kCannotCreate});
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_EQ(operations.projectFolder(), start.path());
    EXPECT_EQ(fs::current_path(), start.path());
}

TEST_F(NewProjectTest, AProjectFileThatCannotBeMadeLeavesNoSubfolders) {
    // A folder stands where game.qsf should go, so the project file cannot be written.
    fs::create_directories(start.path() / "game" / "game.qsf");

    ASSERT_TRUE(operations.newProject({.height = 2000, .folderName = "game"}));

    EXPECT_EQ(messageTexts(), std::vector<std::string>{kCannotCreate});
    // The subfolders are made only after the .qsf, so none appear here.
    EXPECT_FALSE(fs::exists(start.path() / "game" / "img"));
    // The editor goes on with the new project's settings and fresh data.
    EXPECT_EQ(operations.settings().height, 768);
    EXPECT_EQ(fs::current_path(), start.path() / "game");
}

TEST_F(NewProjectTest, ARefusedNameCreatesNothingAndChangesNothing) {
    // The slash refuses the name before anything touches the disk, so no outside folder appears
    // beside the start folder either.
    const auto settings = operations.newProject({.width = 100, .folderName = "../outside"});
    EXPECT_FALSE(settings.has_value());
    EXPECT_EQ(messages.size(), 1U);
    EXPECT_TRUE(fs::is_empty(start.path()));
    EXPECT_FALSE(fs::exists(start.path().parent_path() / "outside"));
    EXPECT_EQ(fs::current_path(), start.path());
    EXPECT_EQ(operations.projectName(), "QSF ");
    // The width of 100 is not applied; the previous 640 stays.
    EXPECT_EQ(operations.settings().width, 640);
}

}  // namespace
}  // namespace editor

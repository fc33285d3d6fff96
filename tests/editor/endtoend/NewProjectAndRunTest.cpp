// A new author's first minutes with the real editor on an X server of the test's own: start
// Corvane in an empty folder, create a project through the menu and the dialog with real
// mouse clicks and keys, find the folder on disk, then "実行" and see the game's window; and
// write page 100 with a picture picked in the image browser and see the game show it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "tests/editor/endtoend/EditorOnX.h"

namespace editor_endtoend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class NewProjectAndRun : public EditorOnX {
protected:
    void SetUp() override {
        EditorOnX::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fs::create_directories(start());
        main_ = startEditor(start(), {}, "Zirudera");
        ASSERT_FALSE(main_.empty());
    }

    fs::path start() const { return root_ / "start"; }

    fs::path createProject(const std::string& name) {
        return EditorOnX::createProject(main_, start(), name);
    }

    std::string main_;
};

TEST_F(NewProjectAndRun, CreatesTheProjectFolderThroughTheMenuAndRunsTheGame) {
    const fs::path project = createProject("MyGame");
    ASSERT_TRUE(waitForPath(project / "mid", 15s)) << "no project folder";
    EXPECT_EQ(readFile(project / "MyGame.qsf"), " ");
    for (const char* sub : {"img", "dat", "wav", "mid"})
        EXPECT_TRUE(fs::is_directory(project / sub));
    ASSERT_TRUE(fs::is_regular_file(project / "MyGame")) << "the player was not copied";
    EXPECT_NE(fs::status(project / "MyGame").permissions() & fs::perms::owner_exec,
              fs::perms::none);
    EXPECT_FALSE(fs::exists(start() / "NewProject"));

    chooseFirstItem(main_, 2);  // 実行 > 実行
    const std::string game = waitForGame("MyGame");
    ASSERT_FALSE(game.empty()) << "the game's window did not appear";
    const std::string info = runCommand("xwininfo -id " + game, {{"DISPLAY", x_->display()}});
    EXPECT_NE(info.find("IsViewable"), std::string::npos) << info;
}

// A 64 x 64 blue picture as a 24-bit BMP.
void writeBlueBmp(const fs::path& path) {
    constexpr int kSide = 64;
    constexpr int kPixelBytes = kSide * kSide * 3;
    std::string bytes = "BM";
    const auto put32 = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    };
    const auto put16 = [&bytes](std::uint16_t value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    };
    put32(54 + kPixelBytes);
    put32(0);
    put32(54);
    put32(40);
    put32(kSide);
    put32(kSide);
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i) put32(0);
    for (int i = 0; i < kSide * kSide; ++i) bytes += std::string("\xFF\x00\x00", 3);
    std::ofstream(path, std::ios::binary) << bytes;
}

bool blueAt(const Screenshot& shot, int x, int y) { return near(shot.pixel(x, y), {0, 0, 255}, 8); }

// The author's walk: a picture copied into img, the browser rescanned by a right click, page
// 100 given that picture as its background through the palette, the browser and the dialog,
// "決定(保存)", and the game run showing it.
TEST_F(NewProjectAndRun, APicturePickedInTheBrowserBecomesPageHundredAndTheGameShowsIt) {
    const fs::path project = createProject("Walk");
    ASSERT_TRUE(waitForPath(project / "Walk.qsf", 15s)) << "no project";
    writeBlueBmp(project / "img" / "back.bmp");
    const std::optional<std::string> browser = x_->findWindow("絵", 5s);
    const std::optional<std::string> palette = x_->findWindow("動作命令", 5s);
    ASSERT_TRUE(browser && palette);
    x_->click(*browser, 100, 250, 3);  // rescan
    std::this_thread::sleep_for(500ms);

    // The palette is laid out in dialog units: 190 x 121 of them.
    const std::vector<int> size = x_->geometry(*palette);
    const double unitX = size[2] / 190.0;
    const double unitY = size[3] / 121.0;
    const auto at = [](double units, double perUnit) { return static_cast<int>(units * perUnit); };
    x_->click(*palette, at(20, unitX), at(17, unitY));  // the first kind: the background
    const std::optional<std::string> dialog = x_->findWindow("背景", 10s);
    ASSERT_TRUE(dialog) << "the background dialog did not appear";
    x_->click(*browser, 40, 40);  // the picture's thumbnail
    std::this_thread::sleep_for(300ms);
    x_->focus(*dialog);
    x_->key("Return");  // OK
    // The preview shows the picture at the top left, under the menu bar.
    EXPECT_TRUE(x_->waitFor(
        main_, [](const Screenshot& shot) { return blueAt(shot, 10, 50); }, 10s));

    x_->click(*palette, at(45, unitX), at(109, unitY));  // 決定(保存)
    ASSERT_TRUE(waitForPath(project / "dat" / "1.dat", 10s)) << "page 100 not written";
    EXPECT_NE(readFile(project / "dat" / "1.dat").find("Image,back.bmp ,0,0,0,0"),
              std::string::npos);

    chooseFirstItem(main_, 2);  // 実行 > 実行
    const std::string game = waitForGame("Walk");
    ASSERT_FALSE(game.empty()) << "the game's window did not appear";
    // The game opens on its title; a click begins page 100.
    bool shown = false;
    for (int i = 0; i < 15 && !shown; ++i) {
        x_->click(game, 300, 300);
        shown = x_->waitFor(
            game, [](const Screenshot& shot) { return blueAt(shot, 10, 40); }, 1s);
    }
    EXPECT_TRUE(shown) << "the game shows page 100's picture";
}

}  // namespace
}  // namespace editor_endtoend

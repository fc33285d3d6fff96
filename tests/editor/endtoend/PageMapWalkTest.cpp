// The page map of the real editor on an X server of the test's own: Corvane opens the sample
// game from the command line, a right click renames a page through the name dialog, a drag
// from one label onto another links the pages, a double-click makes a page current; the
// page file and the project file on disk and the map's pixels are checked after each step.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/editor/endtoend/EditorOnX.h"

namespace editor_endtoend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PageMapWalk : public EditorOnX {
protected:
    void SetUp() override {
        EditorOnX::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(runCommand(std::string(MAKE_SAMPLE_GAME) + " " + game().string() + " " + LUMETTO +
                                 " && echo written",
                             {}),
                  "written\n");
        map_ = startEditor(root_, {(game() / "game.qsf").string()}, "ページ");
        ASSERT_FALSE(map_.empty());
    }

    fs::path game() const { return root_ / "game"; }

    void moveTo(std::pair<int, int> at) { moveIn(map_, at); }

    std::string map_;
};

TEST_F(PageMapWalk, RenamesLinksAndGoesToPagesOnTheMap) {
    // The sample game opens on its spare page, 113, shown red.
    Screenshot shot;
    EXPECT_TRUE(x_->waitFor(
        map_,
        [](const Screenshot& s) {
            return labelPixels(s, 13, {255, 0, 0}) > 100;
        },
        10s, &shot));

    // Right click on 103, type a name, OK.
    moveTo(label(3));
    xdotool("click 3");
    const std::optional<std::string> dialog = x_->findWindow("名前入力ﾀﾞｲｱﾛｸﾞ", 15s);
    ASSERT_TRUE(dialog) << "the name dialog did not appear";
    x_->focus(*dialog);
    xdotool("key ctrl+a type --delay 30 Harbour");
    std::this_thread::sleep_for(300ms);
    x_->key("Return");
    std::this_thread::sleep_for(500ms);

    // Drag 106 onto 111: page 106 ends in choices, so it gains a Next at the end of its block.
    moveTo(label(6));
    xdotool("mousedown 1");
    moveTo({label(6).first + 20, label(6).second - 40});
    moveTo(label(11));
    xdotool("mouseup 1");
    ASSERT_TRUE(waitForText(game() / "dat/1.dat", "Next,111,0\r\n107\r\n"))
        << "the link did not reach the page file";
    const std::string project = readFile(game() / "game.qsf");
    EXPECT_NE(project.find("Harbour"), std::string::npos) << "the new name is saved with the link";

    // Double-click 104: it becomes the current page.
    moveTo(label(4));
    xdotool("click --repeat 2 --delay 80 1");
    EXPECT_TRUE(x_->waitFor(
        map_,
        [](const Screenshot& s) {
            return labelPixels(s, 4, {255, 0, 0}) > 100;
        },
        10s, &shot))
        << "page 104 is not marked current";
    EXPECT_GT(labelPixels(shot, 13, {0, 0, 0x7D}), 100) << "113 is no longer current";
}

}  // namespace
}  // namespace editor_endtoend

// The page map of the real editor on an X server of the test's own: Corvane opens the sample
// game from the command line, a right click renames a page through the name dialog, a drag
// from one label onto another links the pages, a double-click makes a page current; the
// page file and the project file on disk and the map's pixels are checked after each step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/ChildProcess.h"
#include "tests/support/XSession.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool hasProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Inside the label of table entry `index` while the map is not scrolled.
std::pair<int, int> label(int index) {
    return {30 + 60 * (index / 10) + 6, 30 + 40 * (index % 10) + 5};
}

// Pixels of the label box of `index` that have the colour {r, g, b}.
int labelPixels(const Screenshot& shot, int index, const std::vector<int>& colour) {
    int count = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 20; ++x)
            count +=
                near(shot.pixel(30 + 60 * (index / 10) + x, 30 + 40 * (index % 10) + y), colour, 8);
    return count;
}

class PageMapWalk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hasProgram("Xvfb") || !hasProgram("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool";
        root_ = fs::temp_directory_path() / ("corvane_map_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
        ASSERT_EQ(runCommand(std::string(MAKE_SAMPLE_GAME) + " " + game().string() + " " + LUMETTO +
                                 " && echo written",
                             {}),
                  "written\n");
        x_ = std::make_unique<XSession>(1280, 800);
        ASSERT_TRUE(x_->ok()) << "Xvfb did not start";
        ChildProcess::Options options;
        options.workingFolder = root_;
        options.output = root_ / "corvane.log";
        options.environment = {{"DISPLAY", x_->display()},
                               {"QT_QPA_PLATFORM", "xcb"},
                               {"XDG_RUNTIME_DIR", (root_ / "runtime").string()},
                               {"CORVANE_MESSAGES_TO_STDERR", "1"}};
        ASSERT_TRUE(editor_.start({CORVANE, (game() / "game.qsf").string()}, options));
        const std::optional<std::string> map = x_->findWindow("ページ", 20s);
        ASSERT_TRUE(map) << "the page map did not appear";
        map_ = *map;
    }

    void TearDown() override {
        editor_.terminate();
        x_.reset();
        if (!HasFailure()) {
            fs::remove_all(root_);
        } else {
            std::cerr << "kept for inspection: " << root_ << "\n"
                      << readFile(root_ / "corvane.log");
        }
    }

    fs::path game() const { return root_ / "game"; }

    std::string xdotool(const std::string& arguments) {
        return runCommand("xdotool " + arguments, {{"DISPLAY", x_->display()}});
    }

    void moveTo(std::pair<int, int> at) {
        xdotool("mousemove --window " + map_ + " " + std::to_string(at.first) + " " +
                std::to_string(at.second));
        std::this_thread::sleep_for(200ms);
    }

    static bool waitForText(const fs::path& file, const std::string& text) {
        for (int i = 0; i < 100; ++i) {
            if (readFile(file).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    fs::path root_;
    std::unique_ptr<XSession> x_;
    ChildProcess editor_;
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

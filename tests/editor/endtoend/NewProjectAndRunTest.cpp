// A new author's first minutes with the real editor on an X server of the test's own: start
// Corvane in an empty folder, create a project through the menu and the dialog with real
// mouse clicks and keys, find the folder on disk, then "実行" and see the game's window.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "tests/tools/playthrough/ChildProcess.h"
#include "tests/tools/playthrough/XSession.h"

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

class NewProjectAndRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hasProgram("Xvfb") || !hasProgram("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool";
        root_ = fs::temp_directory_path() / ("corvane_e2e_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(start());
        fs::create_directories(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
        x_ = std::make_unique<XSession>(1280, 800);
        ASSERT_TRUE(x_->ok()) << "Xvfb did not start";

        ChildProcess::Options options;
        options.workingFolder = start();
        options.output = root_ / "corvane.log";
        // Message boxes of both programs go to the log, so nothing waits for a person.
        options.environment = {{"DISPLAY", x_->display()},
                               {"QT_QPA_PLATFORM", "xcb"},
                               {"XDG_RUNTIME_DIR", (root_ / "runtime").string()},
                               {"CORVANE_MESSAGES_TO_STDERR", "1"},
                               {"LUMETTO_MESSAGES_TO_STDERR", "1"},
                               {"SDL_AUDIODRIVER", "dummy"}};
        ASSERT_TRUE(editor_.start({CORVANE}, options));
        const std::optional<std::string> window = x_->findWindow("Zirudera", 20s);
        ASSERT_TRUE(window) << "the editor's window did not appear";
        main_ = *window;
    }

    void TearDown() override {
        if (gamePid_ > 0) ::kill(gamePid_, SIGTERM);
        editor_.terminate();
        x_.reset();
        if (!HasFailure()) {
            fs::remove_all(root_);
        } else {
            std::cerr << "kept for inspection: " << root_ << "\n"
                      << readFile(root_ / "corvane.log");
        }
    }

    fs::path start() const { return root_ / "start"; }

    std::string xdotool(const std::string& arguments) {
        return runCommand("xdotool " + arguments, {{"DISPLAY", x_->display()}});
    }

    // Opens "ファイル" with a click on the menu bar, walks `right` pop-ups to the right and
    // chooses the first item, all with real input events.
    void chooseFirstItem(int right) {
        x_->click(main_, 25, 10);
        std::this_thread::sleep_for(400ms);
        for (int i = 0; i < right; ++i) {
            x_->key("Right");
            std::this_thread::sleep_for(200ms);
        }
        x_->key("Down");
        std::this_thread::sleep_for(200ms);
        x_->key("Return");
    }

    static bool waitForPath(const fs::path& path, std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!fs::exists(path) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(100ms);
        return fs::exists(path);
    }

    fs::path root_;
    std::unique_ptr<XSession> x_;
    ChildProcess editor_;
    std::string main_;
    pid_t gamePid_ = -1;
};

TEST_F(NewProjectAndRun, CreatesTheProjectFolderThroughTheMenuAndRunsTheGame) {
    chooseFirstItem(0);  // ファイル > 新規作成
    const std::optional<std::string> dialog = x_->findWindow("新規作成", 15s);
    ASSERT_TRUE(dialog) << "the new-project dialog did not appear";
    // The folder name has the focus, all selected: typing replaces "NewProject".
    xdotool("windowfocus --sync " + *dialog + " type --delay 30 MyGame");
    std::this_thread::sleep_for(300ms);
    x_->key("Return");

    const fs::path project = start() / "MyGame";
    ASSERT_TRUE(waitForPath(project / "mid", 15s)) << "no project folder";
    EXPECT_EQ(readFile(project / "MyGame.qsf"), " ");
    for (const char* sub : {"img", "dat", "wav", "mid"})
        EXPECT_TRUE(fs::is_directory(project / sub));
    ASSERT_TRUE(fs::is_regular_file(project / "MyGame")) << "the player was not copied";
    EXPECT_NE(fs::status(project / "MyGame").permissions() & fs::perms::owner_exec,
              fs::perms::none);
    EXPECT_FALSE(fs::exists(start() / "NewProject"));

    chooseFirstItem(2);  // 実行 > 実行
    std::string game;
    for (int i = 0; i < 150 && game.empty(); ++i) {
        std::istringstream(xdotool("search --onlyvisible --class '^MyGame$'")) >> game;
        if (game.empty()) std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(game.empty()) << "the game's window did not appear";
    std::istringstream(xdotool("getwindowpid " + game)) >> gamePid_;
    const std::string info = runCommand("xwininfo -id " + game, {{"DISPLAY", x_->display()}});
    EXPECT_NE(info.find("IsViewable"), std::string::npos) << info;
}

}  // namespace

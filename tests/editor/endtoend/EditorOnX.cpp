/*
 * Helpers for end-to-end tests that run the real editor on a private Xvfb server. SetUp makes a
 * per-test folder under the temporary directory and starts the X session. startEditor launches the
 * editor as a child process whose output goes to corvane.log in that folder, and the input helpers
 * drive it through xdotool with the session's DISPLAY. Most input steps pause afterwards so the
 * editor can react before the next one. waitForGame records the game's process id, which TearDown
 * uses to end the game before the editor and the X server go away.
 */
#include "tests/editor/endtoend/EditorOnX.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

namespace editor_endtoend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Asks the shell's `command -v` whether the program is on PATH; exit status zero means found, and
// all output is discarded so nothing reaches the test log.
bool hasProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

// Binary mode keeps every byte, including the \r\n sequences that callers of waitForText search
// for.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Labels are laid out in columns of ten; for index 13 (column 1, row 3) this gives x = 30 + 60 + 6
// = 96 and y = 30 + 120 + 5 = 155, just inside the box's corner.
std::pair<int, int> label(int index) {
    return {30 + 60 * (index / 10) + 6, 30 + 40 * (index % 10) + 5};
}

// Scans a 20 x 14 box from the same column and row origin that label uses, so at most 280 pixels
// can match; each pixel goes through near with a last argument of 8.
int labelPixels(const Screenshot& shot, int index, const std::vector<int>& colour) {
    int count = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 20; ++x)
            count +=
                near(shot.pixel(30 + 60 * (index / 10) + x, 30 + 40 * (index % 10) + y), colour, 8);
    return count;
}

// The folder name joins the test's name with the process id, so two runs of one test never share a
// folder; any leftover under that name is removed first.
void EditorOnX::SetUp() {
    if (!hasProgram("Xvfb") || !hasProgram("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool";
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = fs::temp_directory_path() / ("corvane_" + test + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "runtime");
    // The runtime folder is made owner-only because it is handed to the editor as XDG_RUNTIME_DIR.
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
    x_ = std::make_unique<XSession>(1280, 800);
    // A failed start aborts SetUp fatally, which subclasses detect with HasFatalFailure before
    // they use x_.
    ASSERT_TRUE(x_->ok()) << "Xvfb did not start";
}

void EditorOnX::TearDown() {
    // root_ is still empty only when SetUp skipped before setting it, so there is nothing to end
    // or remove.
    if (root_.empty()) return;  // skipped
    // Only a game that waitForGame found has a pid; it and the editor are ended before x_ is
    // reset, which takes the X server away.
    if (gamePid_ > 0) ::kill(gamePid_, SIGTERM);
    editor_.terminate();
    x_.reset();
    if (!HasFailure()) {
        fs::remove_all(root_);
    } else {
        // On failure the folder stays, and the editor's log is printed so the run can be studied.
        std::cerr << "kept for inspection: " << root_ << "\n" << readFile(root_ / "corvane.log");
    }
}

std::string EditorOnX::startEditor(const fs::path& folder,
                                   const std::vector<std::string>& arguments,
                                   const std::string& window) {
    ChildProcess::Options options;
    options.workingFolder = folder;
    options.output = root_ / "corvane.log";
    options.environment = {{"DISPLAY", x_->display()},
                           {"QT_QPA_PLATFORM", "xcb"},
                           {"XDG_RUNTIME_DIR", (root_ / "runtime").string()},
                           {"CORVANE_MESSAGES_TO_STDERR", "1"},
                           {"LUMETTO_MESSAGES_TO_STDERR", "1"},
                           {"SDL_AUDIODRIVER", "dummy"}};
    std::vector<std::string> command{CORVANE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (!editor_.start(command, options)) {
        ADD_FAILURE() << "Corvane did not start";
        return {};
    }
    // Waits up to 20 s; on a miss a failure is recorded and "" is returned, so callers must check
    // for empty.
    const std::optional<std::string> found = x_->findWindow(window, 20s);
    if (!found) ADD_FAILURE() << "the editor's window " << window << " did not appear";
    return found.value_or("");
}

std::string EditorOnX::xdotool(const std::string& arguments) {
    // Returns xdotool's standard output, run against this test's display.
    return runCommand("xdotool " + arguments, {{"DISPLAY", x_->display()}});
}

void EditorOnX::moveIn(const std::string& window, std::pair<int, int> at) {
    xdotool("mousemove --window " + window + " " + std::to_string(at.first) + " " +
            std::to_string(at.second));
    // The pause gives the editor time to handle the motion before the next input arrives.
    std::this_thread::sleep_for(200ms);
}

void EditorOnX::chooseFirstItem(const std::string& window, int right) {
    // The click at (25, 10) opens the menu bar's first pop-up; with right = 2, for example, two
    // Right presses reach the third pop-up, where the tests choose 実行.
    x_->click(window, 25, 10);
    std::this_thread::sleep_for(400ms);
    for (int i = 0; i < right; ++i) {
        x_->key("Right");
        std::this_thread::sleep_for(200ms);
    }
    x_->key("Down");
    std::this_thread::sleep_for(200ms);
    x_->key("Return");
}

fs::path EditorOnX::createProject(const std::string& window, const fs::path& startFolder,
                                  const std::string& name) {
    chooseFirstItem(window, 0);  // ファイル > 新規作成
    const std::optional<std::string> dialog = x_->findWindow("新規作成", 15s);
    EXPECT_TRUE(dialog) << "the new-project dialog did not appear";
    if (!dialog) return {};
    x_->focus(*dialog);
    // Types with 30 ms between keys; the returned path is computed rather than read back, so
    // callers wait for it with waitForPath.
    xdotool("type --delay 30 " + name);
    std::this_thread::sleep_for(300ms);
    x_->key("Return");
    return startFolder / name;
}

std::string EditorOnX::waitForGame(const std::string& name) {
    std::string game;
    // Up to 150 tries 100 ms apart, about 15 s; the first word of the output is the window id, and
    // the anchored class pattern admits only an exact match.
    for (int i = 0; i < 150 && game.empty(); ++i) {
        std::istringstream(xdotool("search --onlyvisible --class '^" + name + "$'")) >> game;
        if (game.empty()) std::this_thread::sleep_for(100ms);
    }
    // The pid is kept so TearDown can end the game.
    if (!game.empty()) std::istringstream(xdotool("getwindowpid " + game)) >> gamePid_;
    return game;
}

bool EditorOnX::waitForPath(const fs::path& path, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!fs::exists(path) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    // Checks once more after the deadline, so a path made during the last sleep still counts.
    return fs::exists(path);
}

bool EditorOnX::waitForText(const fs::path& file, const std::string& text) {
    // 100 tries 100 ms apart give the 10 s bound; the whole file is reread each time.
    for (int i = 0; i < 100; ++i) {
        if (readFile(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

}  // namespace editor_endtoend

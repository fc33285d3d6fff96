#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/XSession.h"

namespace editor_endtoend {

// The whole of a file ("" when it cannot be read).
std::string readFile(const std::filesystem::path& path);

// A point inside the page map's label of table entry `index` while the map is not scrolled.
std::pair<int, int> label(int index);
// The pixels of that label's box that have the colour {r, g, b}.
int labelPixels(const Screenshot& shot, int index, const std::vector<int>& colour);

// The real editor on an X server of the test's own (Xvfb), driven with real input through
// xdotool. Each test has a folder of its own (`root_`), removed when the test passes and kept
// with the editor's output when it fails.
class EditorOnX : public ::testing::Test {
protected:
    // Skips the test without Xvfb or xdotool; makes the test's folder and the X server.
    void SetUp() override;
    // Ends the game and the editor, then removes or keeps the folder.
    void TearDown() override;

    // Starts Corvane in `folder` with `arguments` (message boxes of both programs written to
    // its output, the audio on SDL's dummy driver) and returns its window named `window`, or
    // "" with a failure when that does not appear.
    std::string startEditor(const std::filesystem::path& folder,
                            const std::vector<std::string>& arguments, const std::string& window);

    std::string xdotool(const std::string& arguments);
    // Moves the pointer into a window with real motion, so the window sees it enter.
    void moveIn(const std::string& window, std::pair<int, int> at);
    // Opens the first pop-up of the window's menu bar with a click, walks `right` pop-ups with
    // the arrow keys and chooses the first item.
    void chooseFirstItem(const std::string& window, int right);
    // "新規作成" through the window's menu with the folder name typed (the name field has the
    // focus, all selected); returns where the project folder is made, in `startFolder`.
    std::filesystem::path createProject(const std::string& window,
                                        const std::filesystem::path& startFolder,
                                        const std::string& name);
    // The game's window (its class is the game's name) once it is visible, or ""; the game is
    // ended with the test.
    std::string waitForGame(const std::string& name);

    static bool waitForPath(const std::filesystem::path& path, std::chrono::milliseconds timeout);
    // Waits up to 10 s for the file to hold `text`.
    static bool waitForText(const std::filesystem::path& file, const std::string& text);

    std::filesystem::path root_;
    std::unique_ptr<XSession> x_;

private:
    ChildProcess editor_;
    pid_t gamePid_ = -1;
};

}  // namespace editor_endtoend

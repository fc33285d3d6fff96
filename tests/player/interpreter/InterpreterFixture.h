#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "player/interpreter/PageInterpreter.h"
#include "surface/WindowCanvas.h"
#include "tests/support/GameFolder.h"

namespace player::testing {

// Records what the interpreter asks of its window, and keeps which timers run.
class FakeHost : public PlayerHost {
public:
    void startTimer(int id, int milliseconds) override;
    void stopTimer(int id) override;
    void showTitleScreen() override { calls.push_back("title"); }
    void dropPendingInput() override { calls.push_back("drop"); }
    void blockFor(int milliseconds) override;
    void showMessage(const std::string& utf8Text) override { messages.push_back(utf8Text); }
    void closeWindow() override { calls.push_back("close"); }
    void playMusic(const std::filesystem::path& path) override;
    void stopMusic() override { calls.push_back("stopMusic"); }
    void playSound(const std::filesystem::path& path) override;

    bool timerRunning(int id) const { return timers.count(id) != 0; }
    // The calls that start with `prefix`, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;

    std::vector<std::string> calls;     // "startTimer 2 50", "music mid/a.mid", ...
    std::vector<std::string> messages;  // message-box texts, UTF-8
    std::map<int, int> timers;          // running timer id -> interval
};

// A memory canvas that also notes the colour of one pixel each time it is presented, so a
// test can see the screens a run showed on the way.
class WatchingCanvas : public surface::MemoryCanvas {
public:
    using MemoryCanvas::MemoryCanvas;
    void present(const surface::Rect& changed) override;

    int watchedX = 0;
    int watchedY = 0;
    std::vector<std::uint32_t> watched;  // 0x00BBGGRR at each present
};

// Writes a 24-bit BMP of one colour (0x00BBGGRR).
void writeBmp(const std::filesystem::path& path, int width, int height, std::uint32_t colour);
// Writes an 8-bit RGB PNG of one colour (0x00BBGGRR).
void writePng(const std::filesystem::path& path, int width, int height, std::uint32_t colour);
// The CP932 bytes of UTF-8 text.
std::string cp932(const std::string& utf8);

// A project folder in a temporary directory with its project file, a window canvas and an
// interpreter created the way the window creates it (header read, window attached). Pages are
// written into dat/ before start() is called.
class InterpreterTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    InterpreterTest();
    ~InterpreterTest() override;

    // Writes "<name>.qsf" with the given variable count (W=64, H=48).
    void writeProject(int variables, const std::string& name = "game");
    // Adds a page block (header and CP932 lines) to its page file.
    void writePage(int page, const std::vector<std::string>& lines);
    // Writes a one-coloured BMP picture into img/.
    void writePicture(const std::string& utf8Name, int width, int height, std::uint32_t colour);
    // Creates the interpreter, reads the project header and attaches the window.
    void start();
    // Starts and gives the first click (title screen -> playing).
    void startPlaying();

    // Ticks timer `id` until it stops (at most `limit` ticks); returns the ticks given.
    int tickUntilStopped(int id, int limit = 1000);
    // The colour the window shows at (x, y), 0x00BBGGRR.
    std::uint32_t windowPixel(int x, int y) const { return canvas.pixelColor(x, y); }
    // The colour of pixel (x, y) of a picture slot, 0x00BBGGRR.
    std::uint32_t slotPixel(int slot, int x, int y) const;

    test_support::GameFolder game;
    std::filesystem::path folder = game.path();
    FakeHost host;
    WatchingCanvas canvas{kWidth, kHeight};
    std::vector<std::string> pictureMessages;
    std::unique_ptr<PageInterpreter> interpreter;
};

}  // namespace player::testing

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

// A picture of a window or of the whole screen, rows from the top, red-green-blue bytes.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool empty() const { return rgb.empty(); }
    // The pixel at (x, y) as {r, g, b}; black outside the picture.
    std::vector<int> pixel(int x, int y) const;
};

// Whether two colours differ by at most `tolerance` in each channel.
bool near(const std::vector<int>& a, const std::vector<int>& b, int tolerance);

// An Xvfb server of the test's own, on a display number that the server picks free
// (-displayfd), and the X tools (xdotool, ImageMagick's import) run against it.
class XSession {
public:
    // Starts Xvfb with a screen of the given size; check ok() afterwards.
    XSession(int screenWidth, int screenHeight);
    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; }

    // The id of a visible window whose name is exactly `name`, waiting up to `timeout`.
    std::optional<std::string> findWindow(const std::string& name,
                                          std::chrono::milliseconds timeout);
    // Moves the pointer to (x, y) inside the window and clicks a button (1 left, 3 right).
    void click(const std::string& window, int x, int y, int button = 1);
    // Gives the window the keyboard focus and waits until the toolkit has taken it: keys
    // sent earlier can reach the window before its focus widget does, and are lost.
    void focus(const std::string& window);
    // Presses keys (xdotool key names, e.g. "Return", "alt+Return", "Down").
    void key(const std::string& keys);
    // The window's picture, or the whole screen's for "root".
    Screenshot capture(const std::string& window);
    // The window's position and size on the screen: {x, y, width, height}.
    std::vector<int> geometry(const std::string& window);

    // Polls the window's picture until `condition` holds or `timeout` passes; returns the
    // last picture and whether the condition held.
    bool waitFor(const std::string& window, const std::function<bool(const Screenshot&)>& condition,
                 std::chrono::milliseconds timeout, Screenshot* last = nullptr);

private:
    std::string run(const std::string& commandLine);

    ChildProcess server_;
    std::string display_;
};

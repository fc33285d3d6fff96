/*
 * Runs a private Xvfb and drives it with command-line X tools. The constructor learns the display
 * number Xvfb picks through a pipe, and every later call runs a tool with DISPLAY set to it, so
 * ok() should hold first. capture decodes the tool's PPM output into a Screenshot, and waitFor
 * polls captures until a condition holds.
 */
#include "tests/support/XSession.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

std::vector<int> Screenshot::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0};
    // Rows hold width * 3 bytes: in a 3-wide picture, (1, 1) starts at byte 12.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

bool near(const std::vector<int>& a, const std::vector<int>& b, int tolerance) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

XSession::XSession(int screenWidth, int screenHeight) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    ChildProcess::Options options;
    options.extraFd = fds[1];
    const std::string screen =
        std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    const bool started = server_.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                        "0", screen, "-br", "-nolisten", "tcp", "-noreset"},
                                       options);
    ::close(fds[1]);
    // With the write end closed in this process, read returns end of file if Xvfb exits before
    // writing.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    // Xvfb writes the display number and a newline; digits are read one at a time, each with up to
    // 10 seconds to arrive.
    while (started && ::poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

std::string XSession::run(const std::string& commandLine) {
    return runCommand(commandLine, {{"DISPLAY", display_}});
}

std::optional<std::string> XSession::findWindow(const std::string& name,
                                                std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The do-while tries at least once, even with a zero timeout, and sleeps 100 ms between tries.
    do {
        // The anchors turn xdotool's pattern into a whole-name match; only the first id printed is
        // used.
        std::istringstream ids(run("xdotool search --onlyvisible --name '^" + name + "$'"));
        std::string id;
        if (ids >> id) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

void XSession::click(const std::string& window, int x, int y, int button) {
    run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
        " click " + std::to_string(button));
}

void XSession::focus(const std::string& window) {
    run("xdotool windowfocus --sync " + window);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

void XSession::key(const std::string& keys) { run("xdotool key " + keys); }

Screenshot XSession::capture(const std::string& window) {
    const std::string ppm = run("import -window " + window + " -depth 8 ppm:-");
    Screenshot shot;
    std::istringstream header(ppm);
    std::string magic;
    int maxValue = 0;
    if (!(header >> magic >> shot.width >> shot.height >> maxValue) || magic != "P6" ||
        maxValue != 255) {
        return {};
    }
    // tellg stands on the single whitespace byte after the maximum value, so the pixels begin one
    // byte further.
    const std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
    const std::size_t bytes = static_cast<std::size_t>(shot.width) * shot.height * 3;
    // Output shorter than its header promises gives an empty Screenshot.
    if (ppm.size() < start + bytes) return {};
    shot.rgb.assign(ppm.begin() + start, ppm.begin() + start + bytes);
    return shot;
}

std::vector<int> XSession::geometry(const std::string& window) {
    std::istringstream out(run("xdotool getwindowgeometry --shell " + window));
    std::map<std::string, int> values;
    for (std::string line; std::getline(out, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    }
    // Keys missing from the output read as 0 through map::operator[].
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

bool XSession::waitFor(const std::string& window,
                       const std::function<bool(const Screenshot&)>& condition,
                       std::chrono::milliseconds timeout, Screenshot* last) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    Screenshot shot;
    bool held = false;
    do {
        shot = capture(window);
        // An empty capture never counts as holding, so condition only sees decoded pictures.
        held = !shot.empty() && condition(shot);
        // The sleep is skipped once the condition holds, so a success returns at once.
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (!held && std::chrono::steady_clock::now() < end);
    if (last) *last = std::move(shot);
    return held;
}

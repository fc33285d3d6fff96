/*
 * Test doubles and a fixture for PageInterpreter. FakeHost records each request from the
 * interpreter as a short string in calls, in order, and tracks which timers are running, so tests
 * compare those strings instead of watching a window. WatchingCanvas samples one pixel at every
 * present. InterpreterTest writes the project and pages into a temporary game folder first;
 * start() then builds the interpreter over that folder, host and canvas, so anything written after
 * start() is not seen by the startup read.
 */
#include "tests/player/interpreter/InterpreterFixture.h"

#include "story/Cp932.h"
#include "tests/support/PictureWriters.h"
#include "tests/support/SlotPixels.h"

namespace player::testing {

// Restarting an id overwrites its interval, so timers always holds the latest value.
void FakeHost::startTimer(int id, int milliseconds) {
    timers[id] = milliseconds;
    calls.push_back("startTimer " + std::to_string(id) + " " + std::to_string(milliseconds));
}

void FakeHost::stopTimer(int id) {
    // Erasing an id that is not running leaves the map as it is, but the call is still recorded.
    timers.erase(id);
    calls.push_back("stopTimer " + std::to_string(id));
}

void FakeHost::blockFor(int milliseconds) {
    calls.push_back("block " + std::to_string(milliseconds));
}

void WatchingCanvas::present(const surface::Rect& changed) {
    MemoryCanvas::present(changed);
    // The base present runs first, so the sample is taken after the change has reached the canvas.
    watched.push_back(pixelColor(watchedX, watchedY));
}

void FakeHost::playMusic(const std::filesystem::path& path) {
    // Only the file name is recorded, so the expected strings do not depend on the temporary
    // folder's path.
    calls.push_back("music " + path.filename().string());
}

void FakeHost::playSound(const std::filesystem::path& path) {
    calls.push_back("sound " + path.filename().string());
}

std::vector<std::string> FakeHost::callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls) {
        // rfind with position 0 can only match at the start, which makes this a prefix test.
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

void writeBmp(const std::filesystem::path& path, int width, int height, std::uint32_t colour) {
    EXPECT_TRUE(surface::pictures::WriteOneColour(path, width, height, colour)) << path;
}

void writePng(const std::filesystem::path& path, int width, int height, std::uint32_t colour) {
    EXPECT_TRUE(surface::pictures::WriteOneColour(path, width, height, colour)) << path;
}

std::string cp932(const std::string& utf8) {
    const story::ConversionResult converted = story::utf8ToCp932(utf8);
    // On a failed conversion the test is marked failed, but the partial text is still returned so
    // the test can go on.
    EXPECT_TRUE(converted.ok) << utf8;
    return converted.text;
}

InterpreterTest::InterpreterTest() = default;

// The interpreter holds references to the host and the canvas, so it is destroyed here, before
// those members are.
InterpreterTest::~InterpreterTest() { interpreter.reset(); }

void InterpreterTest::writeProject(int variables, const std::string& name) {
    game.writeProject({name, kWidth, kHeight, 1, variables});
}

void InterpreterTest::writePage(int page, const std::vector<std::string>& lines) {
    game.writePage(page, lines);
}

void InterpreterTest::writePicture(const std::string& utf8Name, int width, int height,
                                   std::uint32_t colour) {
    writeBmp(folder / "img" / utf8Name, width, height, colour);
}

void InterpreterTest::start() {
    interpreter = std::make_unique<PageInterpreter>(host, folder);
    interpreter->startUp();
    // Only the first argument of the callback is kept; each picture message, such as "Miss
    // Load!!", is appended in order.
    interpreter->attachWindow(&canvas, [this](const std::string& text, const std::string&) {
        pictureMessages.push_back(text);
    });
}

void InterpreterTest::startPlaying() {
    start();
    // The first click leaves the title screen and runs the first page.
    interpreter->click(0, 0);
}

int InterpreterTest::tickUntilStopped(int id, int limit) {
    int ticks = 0;
    // limit stops a timer that would never stop itself; the returned count equals limit in that
    // case.
    while (host.timerRunning(id) && ticks < limit) {
        interpreter->timer(id);
        ++ticks;
    }
    return ticks;
}

std::uint32_t InterpreterTest::slotPixel(int slot, int x, int y) const {
    return surface::pictures::SlotPixel(interpreter->pictures().slot(slot), x, y);
}

}  // namespace player::testing

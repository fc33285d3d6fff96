/*
 * Creates the one QApplication the window tests share and fills the fixture's temporary game
 * folder. ensureApplication writes a one-screen file for the offscreen platform and starts the
 * application once. The fixture's constructor calls it, so an application exists before any window
 * is made. The write helpers put project, page and picture files in the folder, and makeWindow
 * replaces the fixture's window, which the destructor destroys first.
 */
#include "tests/player/window/WindowFixture.h"

#include <fstream>

#include <QApplication>
#include <QElapsedTimer>

#include "tests/support/PictureWriters.h"

namespace lumetto::testing {

void ensureApplication() {
    // Runs only on the first call; afterwards the existing application is reused and the screen
    // file is not written again.
    if (QApplication::instance()) return;
    // The screen is described in a file that the offscreen platform reads at start.
    static const test_support::TempFolder configFolder;
    static const std::filesystem::path config = configFolder.path() / "screens.json";
    std::ofstream(config) << R"({"screens":[{"name":"Screen1","x":0,"y":0,"width":)"
                          << kScreenSize.width() << R"(,"height":)" << kScreenSize.height()
                          << R"(,"logicalDpi":96,"logicalBpi":96,"dpr":1}]})";
    static std::string platformArgument = "offscreen:configfile=" + config.string();
    // Three arguments: the program name, "-platform" and its value; the nullptr only ends the
    // array.
    static int argc = 3;
    static char name[] = "player_window_tests";
    static char option[] = "-platform";
    static char* argv[] = {name, option, platformArgument.data(), nullptr};
    new QApplication(argc, argv);  // lives as long as the test program
}

void processEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events for at most 5 ms, so the loop ends at most about 5 ms after the
    // deadline.
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

WindowTest::WindowTest() { ensureApplication(); }

// The window is destroyed here, before the scripted message box and dialog scopes declared after
// it are undone, so it never runs without them.
WindowTest::~WindowTest() { window.reset(); }

void WindowTest::writeProject(const std::string& name, int width, int height, int variables) {
    game_.writeProject({name, width, height, 2, variables});
}

void WindowTest::writePage(int page, const std::vector<std::string>& lines) {
    game_.writePage(page, lines);
}

void WindowTest::writePicture(const std::string& name, QSize size, QColor colour) {
    // Packs red into the low byte, green into the next and blue into bits 16 to 23; for example,
    // Qt::red becomes 0x0000FF.
    const std::uint32_t bgr = std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
                              std::uint32_t(colour.blue()) << 16;
    ASSERT_TRUE(
        surface::pictures::WriteOneColour(game_.picture(name), size.width(), size.height(), bgr));
}

TMyWindow& WindowTest::makeWindow() {
    window = std::make_unique<TMyWindow>();
    return *window;
}

}  // namespace lumetto::testing

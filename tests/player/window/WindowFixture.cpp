#include "tests/player/window/WindowFixture.h"

#include <fstream>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

namespace lumetto::testing {
namespace {

std::filesystem::path makeTemporaryFolder() {
    std::filesystem::path pattern =
        std::filesystem::temp_directory_path() / "lumetto-window-XXXXXX";
    std::string buffer = pattern.string();
    if (!mkdtemp(buffer.data())) throw std::runtime_error("no temporary folder");
    return buffer;
}

void appendLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace

void ensureApplication() {
    if (QApplication::instance()) return;
    // The screen is described in a file that the offscreen platform reads at start.
    static const std::filesystem::path config = makeTemporaryFolder() / "screens.json";
    std::ofstream(config) << R"({"screens":[{"name":"Screen1","x":0,"y":0,"width":)"
                          << kScreenSize.width() << R"(,"height":)" << kScreenSize.height()
                          << R"(,"logicalDpi":96,"logicalBpi":96,"dpr":1}]})";
    static std::string platformArgument = "offscreen:configfile=" + config.string();
    static int argc = 3;
    static char name[] = "player_window_tests";
    static char option[] = "-platform";
    static char* argv[] = {name, option, platformArgument.data(), nullptr};
    new QApplication(argc, argv);  // lives as long as the test program
}

void processEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

WindowTest::WindowTest() {
    ensureApplication();
    folder = makeTemporaryFolder();
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (const char* sub : {"img", "mid", "wav", "dat"})
        std::filesystem::create_directory(folder / sub);
}

WindowTest::~WindowTest() {
    window.reset();
    std::filesystem::current_path(previousFolder_);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void WindowTest::writeProject(const std::string& name, int width, int height, int variables) {
    std::ofstream(folder / (name + ".qsf"), std::ios::binary)
        << name << "\r\nW=" << width << "\r\nH=" << height
        << "\r\nTC=0\r\nmaxC=2\r\nnP=" << variables
        << "\r\nPreOver=0\r\nPreText=0\r\nPreSelect=0\r\n";
}

void WindowTest::writePage(int page, const std::vector<std::string>& lines) {
    const std::filesystem::path file = folder / "dat" / (std::to_string(page / 100) + ".dat");
    appendLines(file, {std::to_string(page)});
    appendLines(file, lines);
}

void WindowTest::writePicture(const std::string& name, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "img" / name).string())));
}

TMyWindow& WindowTest::makeWindow() {
    window = std::make_unique<TMyWindow>();
    return *window;
}

}  // namespace lumetto::testing

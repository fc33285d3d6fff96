#include "tests/player/interpreter/InterpreterFixture.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "story/Cp932.h"

namespace player::testing {
namespace {

void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

void FakeHost::startTimer(int id, int milliseconds) {
    timers[id] = milliseconds;
    calls.push_back("startTimer " + std::to_string(id) + " " + std::to_string(milliseconds));
}

void FakeHost::stopTimer(int id) {
    timers.erase(id);
    calls.push_back("stopTimer " + std::to_string(id));
}

void FakeHost::blockFor(int milliseconds) {
    calls.push_back("block " + std::to_string(milliseconds));
}

void WatchingCanvas::present(const surface::Rect& changed) {
    MemoryCanvas::present(changed);
    watched.push_back(pixelColor(watchedX, watchedY));
}

void FakeHost::playMusic(const std::filesystem::path& path) {
    calls.push_back("music " + path.filename().string());
}

void FakeHost::playSound(const std::filesystem::path& path) {
    calls.push_back("sound " + path.filename().string());
}

std::vector<std::string> FakeHost::callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls) {
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

void writeBmp(const std::filesystem::path& path, int width, int height, std::uint32_t colour) {
    const int stride = (3 * width + 3) & ~3;
    std::string file = "BM";
    put32(file, static_cast<std::uint32_t>(54 + stride * height));
    put32(file, 0);
    put32(file, 54);
    put32(file, 40);
    put32(file, static_cast<std::uint32_t>(width));
    put32(file, static_cast<std::uint32_t>(height));
    put16(file, 1);
    put16(file, 24);
    for (int i = 0; i < 6; ++i) {
        put32(file, 0);
    }
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            row += static_cast<char>((colour >> 16) & 0xFF);
            row += static_cast<char>((colour >> 8) & 0xFF);
            row += static_cast<char>(colour & 0xFF);
        }
        row.resize(static_cast<std::size_t>(stride), '\0');
        file += row;
    }
    std::ofstream(path, std::ios::binary) << file;
}

void writePng(const std::filesystem::path& path, int width, int height, std::uint32_t colour) {
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row;
    for (int x = 0; x < width; ++x) {
        row.push_back(static_cast<png_byte>(colour & 0xFF));
        row.push_back(static_cast<png_byte>((colour >> 8) & 0xFF));
        row.push_back(static_cast<png_byte>((colour >> 16) & 0xFF));
    }
    for (int y = 0; y < height; ++y) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

std::string cp932(const std::string& utf8) {
    const story::ConversionResult converted = story::utf8ToCp932(utf8);
    EXPECT_TRUE(converted.ok) << utf8;
    return converted.text;
}

InterpreterTest::InterpreterTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "interpreterXXXXXX").string();
    folder = mkdtemp(pattern.data());
    for (const char* sub : {"img", "mid", "wav", "dat"}) {
        std::filesystem::create_directory(folder / sub);
    }
}

InterpreterTest::~InterpreterTest() {
    interpreter.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void InterpreterTest::writeProject(int variables, const std::string& name) {
    std::ofstream(folder / (name + ".qsf"), std::ios::binary)
        << name << "\r\nW=" << kWidth << "\r\nH=" << kHeight
        << "\r\nTC=0\r\nmaxC=1\r\nnP=" << variables
        << "\r\nPreOver=0\r\nPreText=0\r\nPreSelect=0\r\n";
}

void InterpreterTest::writePage(int page, const std::vector<std::string>& lines) {
    std::ofstream file(folder / "dat" / (std::to_string(page / 100) + ".dat"),
                       std::ios::binary | std::ios::app);
    file << page << "\r\n";
    for (const auto& line : lines) {
        file << line << "\r\n";
    }
}

void InterpreterTest::writePicture(const std::string& utf8Name, int width, int height,
                                   std::uint32_t colour) {
    writeBmp(folder / "img" / utf8Name, width, height, colour);
}

void InterpreterTest::start() {
    interpreter = std::make_unique<PageInterpreter>(host, folder);
    interpreter->startUp();
    interpreter->attachWindow(&canvas, [this](const std::string& text, const std::string&) {
        pictureMessages.push_back(text);
    });
}

void InterpreterTest::startPlaying() {
    start();
    interpreter->click(0, 0);
}

int InterpreterTest::tickUntilStopped(int id, int limit) {
    int ticks = 0;
    while (host.timerRunning(id) && ticks < limit) {
        interpreter->timer(id);
        ++ticks;
    }
    return ticks;
}

std::uint32_t InterpreterTest::slotPixel(int slot, int x, int y) const {
    const surface::Slot& picture = interpreter->pictures().slot(slot);
    const auto offset = static_cast<std::size_t>(
        surface::Surface::PixelOffset(picture.stride, picture.height, x, y));
    return picture.bits[offset + 2] | picture.bits[offset + 1] << 8 |
           static_cast<std::uint32_t>(picture.bits[offset]) << 16;
}

}  // namespace player::testing

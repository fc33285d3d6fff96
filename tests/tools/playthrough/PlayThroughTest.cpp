// Plays the sample game with the real player on an X server of the test's own, the way a
// person would: clicks, the right-click menu, the slot dialog, keys. What the window shows
// is read back from its pixels and compared with the pictures the generator painted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "player/save/SaveFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/XSession.h"
#include "tools/sample_game/Pictures.h"
#include "tools/sample_game/SamplePages.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each step stops the play-through when it fails: later clicks would act on another page.
#define STEP(call) ASSERT_NO_FATAL_FAILURE(call)

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;
// The text background of the sample project, COLORREF 0x00402010, as red, green, blue.
const std::vector<int> kBoxFill = {0x10, 0x20, 0x40};
const std::vector<int> kBlack = {0, 0, 0};

bool hasProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

class PlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hasProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        root_ = fs::temp_directory_path() /
                ("playthrough_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
        const std::string make =
            std::string("'") + MAKE_SAMPLE_GAME + "' '" + game().string() + "' '" + LUMETTO + "'";
        ASSERT_EQ(std::system(make.c_str()), 0);
        for (sample_game::Picture& picture : sample_game::samplePictures())
            pictures_.emplace(picture.fileName, std::move(picture.canvas));

        x_ = std::make_unique<XSession>(kScreenWidth, kScreenHeight);
        ASSERT_TRUE(x_->ok()) << "Xvfb did not start";
        ChildProcess::Options options;
        options.workingFolder = game();
        options.output = root_ / "lumetto.log";
        options.environment = {{"DISPLAY", x_->display()},
                               {"QT_QPA_PLATFORM", "xcb"},
                               {"XDG_RUNTIME_DIR", (root_ / "runtime").string()},
                               {"SDL_AUDIODRIVER", "disk"},
                               {"SDL_DISKAUDIOFILE", audioFile().string()}};
        ASSERT_TRUE(player_.start({"./sample"}, options));
        const std::optional<std::string> window = x_->findWindow("sample", 15s);
        ASSERT_TRUE(window) << "the player's window did not appear";
        window_ = *window;
    }

    void TearDown() override {
        player_.terminate();
        x_.reset();
        if (!HasFailure())
            fs::remove_all(root_);
        else
            std::cerr << "kept for inspection: " << root_ << "\n";
    }

    fs::path game() const { return root_ / "sample"; }
    fs::path audioFile() const { return root_ / "audio.raw"; }

    // The colour of a picture of the game at (x, y) of the picture.
    std::vector<int> picture(const std::string& file, int x, int y) const {
        const sample_game::Rgb c = pictures_.at(file).at(x, y);
        return {c.r, c.g, c.b};
    }

    // Waits until every (x, y, colour) holds in the window, within the tolerance; a failure
    // keeps the last picture beside the log.
    void expectScreen(const std::string& step,
                      const std::vector<std::tuple<int, int, std::vector<int>>>& points,
                      std::chrono::milliseconds timeout = 20s, int tolerance = 24) {
        Screenshot last;
        const bool held = x_->waitFor(
            window_,
            [&](const Screenshot& shot) {
                for (const auto& [x, y, colour] : points) {
                    if (!near(shot.pixel(x, y), colour, tolerance)) return false;
                }
                return true;
            },
            timeout, &last);
        if (!held) {
            std::ofstream(root_ / (step + ".ppm"), std::ios::binary)
                << "P6\n"
                << last.width << " " << last.height << "\n255\n"
                << std::string(last.rgb.begin(), last.rgb.end());
        }
        ASSERT_TRUE(held) << step << ": the window does not show what it should";
    }

    // Waits until the rectangle holds a pixel of text in the colour (white by default).
    // Text is drawn after a page's effects, so it also tells that an effect has ended and
    // that the next click will not be dropped as input given during the effect.
    void expectText(const std::string& step, int left, int top, int right, int bottom,
                    std::vector<int> colour = {255, 255, 255},
                    std::chrono::milliseconds timeout = 15s) {
        const bool shown = x_->waitFor(
            window_,
            [&](const Screenshot& shot) {
                for (int y = top; y < bottom; ++y) {
                    for (int x = left; x < right; ++x) {
                        if (near(shot.pixel(x, y), colour, 40)) return true;
                    }
                }
                return false;
            },
            timeout);
        ASSERT_TRUE(shown) << step << ": the text did not appear";
    }

    void click(int x, int y) { x_->click(window_, x, y); }

    // Right-click, then the menu item at `position` (0 読み込み, 1 保存, 2 画面切り替え,
    // 3 終了) chosen with the keyboard.
    void menu(int position) {
        x_->click(window_, 620, 300, 3);
        std::this_thread::sleep_for(400ms);
        std::string keys;
        for (int i = 0; i <= position; ++i) keys += " Down";
        x_->key(keys + " Return");
    }

    // Accepts the slot dialog with Enter, as it opens with the entry to use selected.
    void acceptSlotDialog() {
        ASSERT_TRUE(x_->findWindow("ファイル選択", 5s)) << "the slot dialog did not open";
        std::this_thread::sleep_for(200ms);
        x_->key("Return");
    }

    // Checkpoints of the pages, from pixels that only that page shows at its end.
    void expectForestChoice(const std::string& step) {
        expectScreen(step, {{435, 222, kBoxFill},
                            {435, 282, kBoxFill},
                            {435, 342, kBoxFill},
                            {20, 470, picture("forest.bmp", 20, 470)}});
    }
    void expectNotEnough(const std::string& step) {
        expectScreen(
            step,
            {{10, 10, kBlack}, {320, 240, picture("window.jpg", 200, 150)}, {590, 440, kBoxFill}});
    }
    void expectCount(const std::string& step) {
        expectScreen(step, {{570, 200, kBoxFill}, {600, 460, picture("title.bmp", 600, 460)}});
    }

    fs::path root_;
    std::map<std::string, sample_game::Canvas> pictures_;
    std::unique_ptr<XSession> x_;
    ChildProcess player_;
    std::string window_;
};

// Non-zero 16-bit samples in the bytes [from, to) of the audio file.
bool audioHasSound(const fs::path& file, std::uintmax_t from, std::uintmax_t to) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::string bytes(to > from ? to - from : 0, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(in.gcount()); i += 2) {
        if (bytes[i] != 0 || bytes[i + 1] != 0) return true;
    }
    return false;
}

TEST_F(PlayThrough, EveryRoadWithSaveAndLoad) {
    STEP(expectScreen("title_screen", {{320, 240, kBlack}, {100, 100, kBlack}}));

    click(320, 240);  // 100: the title fades in and the theme starts
    STEP(expectScreen("page100", {{40, 40, picture("title.bmp", 40, 40)},
                                  {320, 184, picture("title.bmp", 320, 184)}}));
    STEP(expectText("page100_text", 230, 300, 410, 320));
    std::this_thread::sleep_for(500ms);
    const std::uintmax_t musicFrom = fs::file_size(audioFile());
    std::this_thread::sleep_for(1500ms);
    const std::uintmax_t musicTo = fs::file_size(audioFile());

    click(320, 240);  // 101: curtain, then a text that types itself out
    STEP(expectScreen("page101", {{600, 40, picture("sky.jpg", 600, 40)}, {595, 435, kBoxFill}}));
    click(320, 240);  // finishes the typing at once: the third line shows well before its time
    ASSERT_TRUE(x_->waitFor(
        window_,
        [](const Screenshot& shot) {
            for (int x = 40; x < 340; ++x) {
                for (int y = 380; y < 400; ++y) {
                    if (shot.pixel(x, y)[0] > 200) return true;
                }
            }
            return false;
        },
        1s))
        << "a click during typing did not show the whole text";

    click(320, 240);  // 102: four wipes; ends on the sky with its label
    STEP(expectScreen("page102", {{600, 200, picture("sky.jpg", 600, 200)}, {340, 50, kBoxFill}}));
    click(320, 240);  // 103: zoom, fade-out, mosaic, fade-in again, the small picture
    STEP(expectScreen("page103",
                      {{320, 240, picture("window.jpg", 200, 150)}, {340, 50, kBoxFill}}));
    click(320, 240);  // 104: overlays; ends with a badge and a star shown together
    STEP(expectScreen("page104", {{240, 354, picture("star.bmp", 60, 64)},
                                  {182, 292, picture("sky.jpg", 182, 292)},
                                  {128, 348, picture("badge.png", 48, 48)}}));
    click(320, 240);  // 105 goes on to 106 by itself
    STEP(expectForestChoice("page106"));

    menu(1);  // 保存 → "新規作成"
    STEP(acceptSlotDialog());
    const fs::path save = game() / "sample000.sav";
    for (int i = 0; i < 30 && !fs::exists(save); ++i) std::this_thread::sleep_for(100ms);
    player::SaveGame saved;
    saved.variables.assign(3, -1);
    ASSERT_EQ(player::readSaveFile(save, saved, {}), player::SaveLoadStatus::Loaded);
    EXPECT_EQ(saved.currentPage, 106);
    EXPECT_EQ(saved.variables, (std::vector<std::int32_t>{0, 0, 1}));
    EXPECT_EQ(saved.history.size(), 7u);

    click(320, 222);  // 海へ行く → 107
    STEP(expectScreen("page107", {{100, 100, picture("sea.png", 100, 100)},
                                  {540, 124, picture("star.bmp", 60, 64)}}));
    // Typed out to its closing "。": a click before that would only finish the text.
    STEP(expectText("page107_typed", 448, 370, 472, 394));
    click(320, 240);  // → 110 with 2 pieces
    STEP(expectCount("page110_sea"));
    click(320, 240);  // 2 is not above 2 → 111, whose guard for the sea shows its line
    STEP(expectNotEnough("page111_sea"));

    menu(0);  // 読み込み → the save made on 106, with no pieces found yet
    STEP(acceptSlotDialog());
    STEP(expectForestChoice("page106_loaded"));

    click(320, 282);  // 町へ行く → 108, which freezes for 1.5 s before its second line
    STEP(
        expectScreen("page108", {{600, 100, picture("town.jpg", 600, 100)}, {595, 130, kBoxFill}}));
    click(320, 240);  // → 110
    STEP(expectCount("page110_town"));
    click(320, 240);  // 1 piece (the load reset the 2 from the sea) → 111
    STEP(expectNotEnough("page111_town"));
    click(320, 240);  // → 106
    STEP(expectForestChoice("page106_again"));

    click(320, 342);  // 空を見上げる → 109
    STEP(expectScreen("page109", {{600, 200, picture("sky.jpg", 600, 200)}, {595, 440, kBoxFill}}));
    STEP(expectText("page109_typed", 200, 385, 220, 405));  // the closing "。"
    click(320, 240);  // Next -1: back to the page it came from
    STEP(expectForestChoice("page106_back"));

    click(320, 222);  // 海へ行く → 107 → 110 with 6 pieces → 112
    STEP(expectScreen("page107_again", {{100, 100, picture("sea.png", 100, 100)},
                                        {540, 124, picture("star.bmp", 60, 64)}}));
    STEP(expectText("page107_again_typed", 448, 370, 472, 394));
    click(320, 240);
    STEP(expectCount("page110_enough"));
    click(320, 240);
    STEP(expectScreen("page112", {{40, 40, picture("title.bmp", 40, 40)},
                                  {320, 184, picture("star.bmp", 60, 64)}}));
    STEP(expectText("page112_typing", 60, 280, 424, 308, {255, 230, 120}));
    click(320, 240);  // finishes the typing; the page then waits for a click
    std::this_thread::sleep_for(300ms);
    click(320, 240);
    STEP(expectScreen("page112_end", {{415, 440, kBoxFill}}));
    click(320, 442);  // もう一度 → 100
    STEP(expectScreen("page100_again", {{40, 40, picture("title.bmp", 40, 40)},
                                        {320, 184, picture("title.bmp", 320, 184)}}));
    STEP(expectText("page100_again_text", 230, 300, 410, 320));

    menu(3);  // 終了, answered Yes
    ASSERT_TRUE(x_->findWindow("確認", 5s)) << "the quit question did not appear";
    std::this_thread::sleep_for(200ms);
    x_->key("Return");
    EXPECT_EQ(player_.waitForExit(10s), 0);

    EXPECT_TRUE(audioHasSound(audioFile(), musicFrom & ~std::uintmax_t{3}, musicTo))
        << "the theme rendered only silence";
}

TEST_F(PlayThrough, FullScreenSwitchesOnAndOff) {
    click(320, 240);
    STEP(expectScreen("page100", {{40, 40, picture("title.bmp", 40, 40)}}));
    STEP(expectText("page100_text", 230, 300, 410, 320));

    x_->key("alt+Return");
    // The picture is scaled up to the screen's height with its aspect ratio kept: black
    // bars at the sides, the picture's centre at the screen's centre.
    const bool fullScreen = x_->waitFor(
        "root",
        [&](const Screenshot& shot) {
            return near(shot.pixel(20, kScreenHeight / 2), kBlack, 4) &&
                   near(shot.pixel(kScreenWidth / 2, kScreenHeight - 30),
                        picture("title.bmp", 320, 462), 32) &&
                   near(shot.pixel(kScreenWidth / 2 - 520, 30), picture("title.bmp", 8, 18), 32);
        },
        5s);
    EXPECT_TRUE(fullScreen) << "Alt+Enter did not fill the screen";
    const std::vector<int> covering = x_->geometry(window_);
    EXPECT_EQ(covering[2], kScreenWidth);
    EXPECT_EQ(covering[3], kScreenHeight);

    x_->key("alt+Return");
    ASSERT_TRUE(x_->waitFor(
        "root",
        [&](const Screenshot& shot) {
            return near(shot.pixel(kScreenWidth - 100, kScreenHeight - 60), kBlack, 4);
        },
        5s))
        << "the screen outside the window did not come back";
    const std::vector<int> windowed = x_->geometry(window_);
    EXPECT_EQ(windowed[2], 640);
    EXPECT_EQ(windowed[3], 480);
    STEP(expectScreen("windowed_again", {{40, 40, picture("title.bmp", 40, 40)}}));
}

}  // namespace

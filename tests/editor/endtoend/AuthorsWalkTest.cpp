// A new author's walk through the real editor on an X server of the test's own, with real
// clicks and keys: a project created through the menu, pictures, music and a sound copied into
// its folders and the image browser rescanned, pages written through the palette, the browser,
// the dialogs and the preview (pictures placed by dragging, text boxes drawn with the mouse),
// saved, linked, renamed and reopened on the page map, checked on disk, then "実行" and the
// game played through, checked in its pixels.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/editor/endtoend/EditorOnX.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/PictureWriters.h"

namespace editor_endtoend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using surface::pictures::WriteOneColour;
using surface::pictures::WriteRgb;

// The palette's kinds in its own order.
enum Kind { kImage, kOver, kText, kMid, kWav, kSelect, kParam, kSepa, kSleep, kNext };

class AuthorsWalk : public EditorOnX {
protected:
    void SetUp() override {
        EditorOnX::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fs::create_directories(start());
        main_ = startEditor(start(), {}, "Zirudera");
        ASSERT_FALSE(main_.empty());
    }

    fs::path start() const { return root_ / "start"; }

    // A new project, with the palette and the image browser found.
    fs::path createProject(const std::string& name) {
        const fs::path project = EditorOnX::createProject(main_, start(), name);
        EXPECT_TRUE(waitForPath(project / (name + ".qsf"), 15s)) << "no project";
        palette_ = x_->findWindow("動作命令", 5s).value_or("");
        browser_ = x_->findWindow("絵", 5s).value_or("");
        EXPECT_FALSE(palette_.empty() || browser_.empty());
        return project;
    }

    // A point of the palette given in its dialog units (190 x 121).
    std::pair<int, int> paletteAt(double unitsX, double unitsY) {
        const std::vector<int> size = x_->geometry(palette_);
        return {static_cast<int>(unitsX * size[2] / 190.0),
                static_cast<int>(unitsY * size[3] / 121.0)};
    }

    // Picks a kind in the palette and waits for its dialog.
    std::string openKind(Kind kind, const std::string& title) {
        const auto [x, y] = paletteAt(20, 17);
        x_->click(palette_, x, y);
        std::this_thread::sleep_for(200ms);
        // The list keeps the keyboard: Home, then Down to the kind.
        x_->key("Home");
        for (int i = 0; i < kind; ++i) x_->key("Down");
        const std::optional<std::string> dialog = x_->findWindow(title, 10s);
        EXPECT_TRUE(dialog) << "the dialog " << title << " did not appear";
        return dialog.value_or("");
    }

    void save() {
        const auto [x, y] = paletteAt(45, 109);
        x_->click(palette_, x, y);  // 決定(保存)
    }

    // The `index`th thumbnail of the browser's grid of 120 x 120 cells.
    void pickPicture(int index) {
        const int columns = std::max(1, x_->geometry(browser_)[2] / 120);
        x_->click(browser_, 120 * (index % columns) + 60, 120 * (index / columns) + 50);
        std::this_thread::sleep_for(300ms);
    }

    // A left-button drag on the main window's preview, with real pointer moves.
    void dragOnPreview(std::pair<int, int> from, std::pair<int, int> to) {
        const auto move = [this](int x, int y) {
            xdotool("mousemove --window " + main_ + " " + std::to_string(x) + " " +
                    std::to_string(y));
            std::this_thread::sleep_for(150ms);
        };
        move(from.first, from.second);
        xdotool("mousedown 1");
        move((from.first + to.first) / 2, (from.second + to.second) / 2);
        move(to.first, to.second);
        xdotool("mouseup 1");
        std::this_thread::sleep_for(300ms);
    }

    // OK of a command dialog: the focus goes to the dialog, Return presses its default button.
    void confirm(const std::string& dialog) {
        x_->focus(dialog);
        x_->key("Return");
        std::this_thread::sleep_for(300ms);
    }

    // The OK button of a dialog whose focus stays in a text edit: found on the dialog's
    // bottom row, left of "ｷｬﾝｾﾙ".
    void clickOk(const std::string& dialog) {
        const std::vector<int> size = x_->geometry(dialog);
        x_->click(dialog, size[2] - kOkFromRight, size[3] - kOkFromBottom);
        std::this_thread::sleep_for(300ms);
    }

    // Clicks at an offset inside a dialog, then presses keys and types text there if given.
    void clickIn(const std::string& dialog, std::pair<int, int> at, const std::string& keys = {},
                 const std::string& text = {}) {
        x_->click(dialog, at.first, at.second);
        std::this_thread::sleep_for(200ms);
        if (!keys.empty()) x_->key(keys);
        if (!text.empty()) xdotool("type --delay 30 " + text);
        std::this_thread::sleep_for(200ms);
    }

    // Replaces the text of the 文字表示 or 選択肢 dialog, which fills its right half.
    void typeText(const std::string& dialog, const std::string& text) {
        const std::vector<int> size = x_->geometry(dialog);
        clickIn(dialog, {size[2] * 2 / 3, size[3] / 2}, "ctrl+a", text);
    }

    void mapDrag(const std::string& map, std::pair<int, int> from, std::pair<int, int> to) {
        moveIn(map, from);
        xdotool("mousedown 1");
        moveIn(map, {from.first + 20, from.second + 10});
        moveIn(map, to);
        xdotool("mouseup 1");
        std::this_thread::sleep_for(300ms);
    }

    static constexpr int kOkFromRight = 130;
    static constexpr int kKeyBoxFromBottom = 104;
    static constexpr int kOkFromBottom = 20;

    std::string main_;
    std::string palette_;
    std::string browser_;
};

// Offsets inside the dialogs, from their layouts at the dialogs' fixed sizes.
constexpr std::pair<int, int> kParamPlus{283, 52};       // 変数: "+" in 演算
constexpr std::pair<int, int> kParamUseNumber{17, 240};  // 変数: 数を作用させる。
constexpr std::pair<int, int> kParamNumber{218, 240};    // 変数: 数
constexpr std::pair<int, int> kSepaGreater{283, 53};     // 変数で分岐: ">" in 演算
constexpr std::pair<int, int> kSepaUseNumber{17, 240};   // 変数で分岐: 数と比較
constexpr std::pair<int, int> kSepaNumber{170, 240};     // 変数で分岐: 数
constexpr std::pair<int, int> kSelectPage{151, 245};     // 選択肢: 次のページ
constexpr std::pair<int, int> kNextPage{94, 41};         // 次へ: 次のページの番号

bool colourAt(const Screenshot& shot, int x, int y, std::vector<int> rgb) {
    return near(shot.pixel(x, y), rgb, 8);
}

// Light (text) pixels inside a rectangle of the shot.
int whitePixels(const Screenshot& shot, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const std::vector<int> p = shot.pixel(x, y);
            count += p[0] > 160 && p[1] > 160 && p[2] > 160;
        }
    return count;
}

// The files an author copies into a new project: a blue background, an overlay whose upper
// half is white (the key) and whose lower half is red, a third picture, a MIDI file and a WAV
// file. The game keys the colour of the picture's top left pixel, whatever the dialog's label
// says about the lower left.
void copyAuthorsFiles(const fs::path& project) {
    ASSERT_TRUE(WriteOneColour(project / "img" / "back.bmp", 640, 480, 0xFF0000));
    std::vector<std::uint8_t> overlay;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const auto other = static_cast<std::uint8_t>(y < 32 ? 255 : 0);
            overlay.insert(overlay.end(), {255, other, other});
        }
    ASSERT_TRUE(WriteRgb(project / "img" / "over.bmp", 64, 64, overlay));
    ASSERT_TRUE(WriteOneColour(project / "img" / "third.bmp", 32, 32, 0x00FF00));
    platform::testing_audio::writeMidi(project / "mid" / "tune.mid", {{0, 480, 60}}, 960);
    platform::testing_audio::writeLevelWav(project / "wav" / "ding.wav", 4000, 0.2);
}

// Page 100 with every picture and sound command, saved, checked on disk and shown by the game;
// then reopened on the map and given a Next to the spare page that the save made.
TEST_F(AuthorsWalk, WritesAPageWithTheMouseAndPlaysItInTheGame) {
    const fs::path project = createProject("Walk");
    ASSERT_FALSE(palette_.empty() || browser_.empty());
    copyAuthorsFiles(project);
    x_->click(browser_, 100, 250, 3);  // rescan
    std::this_thread::sleep_for(500ms);

    std::string dialog = openKind(kImage, "背景");
    ASSERT_FALSE(dialog.empty());
    pickPicture(0);
    confirm(dialog);
    ASSERT_TRUE(x_->waitFor(
        main_,
        [](const Screenshot& s) {
            return colourAt(s, 300, 200, {0, 0, 255});
        },
        10s));

    // The overlay appears at the top left; it is dragged 200 pixels right and down, and its
    // key colour is made transparent.
    dialog = openKind(kOver, "重ね合わせ");
    ASSERT_FALSE(dialog.empty());
    pickPicture(1);
    ASSERT_TRUE(x_->waitFor(
        main_,
        [](const Screenshot& s) {
            return colourAt(s, 20, 60, {255, 0, 0});
        },
        10s))
        << "the picked overlay is not shown at the top left";
    dragOnPreview({20, 30}, {220, 230});
    const std::vector<int> overlaySize = x_->geometry(dialog);
    x_->click(dialog, 24, overlaySize[3] - kKeyBoxFromBottom);  // 透明色を使う(左下の色)
    confirm(dialog);

    // The text is typed; the dialog covers the preview's upper part and the palette its lower
    // left, so the box is drawn in the part that shows.
    dialog = openKind(kText, "文字表示");
    ASSERT_FALSE(dialog.empty());
    typeText(dialog, "Hello");
    dragOnPreview({360, 400}, {620, 470});
    clickOk(dialog);

    // Music and a sound: a click on the list's first entry, then End picks its file.
    for (const auto& [kind, title] : {std::pair{kMid, "音楽"}, std::pair{kWav, "効果音"}}) {
        dialog = openKind(kind, title);
        ASSERT_FALSE(dialog.empty());
        x_->click(dialog, x_->geometry(dialog)[2] / 2, 20);
        x_->key("End");
        confirm(dialog);
    }

    save();
    ASSERT_TRUE(waitForText(project / "dat" / "1.dat", "Wav,")) << "page 100 not written";
    const std::string page = readFile(project / "dat" / "1.dat");
    EXPECT_EQ(page,
              "100\r\n"
              "Image,back.bmp ,0,0,0,0\r\n"
              "Over,over.bmp,220,211,-33554432,-1,0\r\n"
              "Text,1,360,381,260,70,20,255,255,255,-1,0,0,0\r\n"
              "/,Hello\r\n"
              "Mid,tune.mid,0,0\r\n"
              "Wav,ding.wav,0\r\n");
    // The saved page, with no link yet, is followed by a new spare page, 101, in the project
    // file's page table.
    const std::string table = readFile(project / "Walk.qsf");
    EXPECT_NE(table.find("maxC=2\r\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\r\n100,1,0,"), std::string::npos) << table;
    EXPECT_NE(table.find("\r\n101,0,"), std::string::npos) << table;

    // The game opens on its title; clicks begin page 100, which shows the overlay keyed and
    // the text typed out in its box.
    chooseFirstItem(main_, 2);  // 実行 > 実行
    const std::string game = waitForGame("Walk");
    ASSERT_FALSE(game.empty()) << "the game's window did not appear";
    Screenshot shot;
    int top = -1;  // where the picture begins under the game's menu bar
    for (int i = 0; i < 15 && top < 0; ++i) {
        x_->click(game, 600, 100);
        if (x_->waitFor(
                game,
                [](const Screenshot& s) {
                    return colourAt(s, 600, 60, {0, 0, 255});
                },
                1s, &shot)) {
            for (int y = 0; y < 60 && top < 0; ++y)
                if (colourAt(shot, 600, y, {0, 0, 255})) top = y;
        }
    }
    ASSERT_GE(top, 0) << "the game does not show page 100's background";
    EXPECT_TRUE(x_->waitFor(
        game,
        [top](const Screenshot& s) {
            return colourAt(s, 230, top + 220, {0, 0, 255}) &&
                   colourAt(s, 230, top + 260, {255, 0, 0}) &&
                   whitePixels(s, 360, top + 381, 260, 70) > 20;
        },
        10s, &shot))
        << "overlay " << shot.pixel(230, top + 220)[0] << " keyed " << shot.pixel(230, top + 260)[2]
        << " text " << whitePixels(shot, 360, top + 381, 260, 70);

    // Back in the editor, page 100 is reopened on the map and given a Next to the new page
    // 101, which its dialog now offers.
    const std::string map = x_->findWindow("ページ", 5s).value_or("");
    ASSERT_FALSE(map.empty());
    moveIn(map, label(0));
    xdotool("click --repeat 2 --delay 80 1");
    ASSERT_TRUE(x_->waitFor(
        map,
        [](const Screenshot& s) {
            return labelPixels(s, 0, {255, 0, 0}) > 100;
        },
        10s))
        << "page 100 is not current";
    dialog = openKind(kNext, "次へ");
    ASSERT_FALSE(dialog.empty());
    clickIn(dialog, kNextPage);  // the list opens; Down and Return take 101
    x_->key("Down");
    x_->key("Return");
    confirm(dialog);
    save();
    ASSERT_TRUE(waitForText(project / "dat" / "1.dat", "Next,"));
    EXPECT_NE(readFile(project / "dat" / "1.dat").find("Wav,ding.wav,0\r\nNext,101,0\r\n"),
              std::string::npos)
        << readFile(project / "dat" / "1.dat");
    EXPECT_TRUE(waitForText(project / "Walk.qsf", "\r\n100,1,101,"))
        << readFile(project / "Walk.qsf");
}

// A story that branches: page 100 adds 1 to a variable and shows a text; page 101 offers two
// choices, back to 100 or to stay, and branches to page 100 when the variable is above 1. The map
// then links 100 to 101, renames 101 and takes the author back to page 100.
TEST_F(AuthorsWalk, WritesABranchingStoryLinksItOnTheMapAndPlaysIt) {
    const fs::path project = createProject("Story");
    ASSERT_FALSE(palette_.empty() || browser_.empty());
    copyAuthorsFiles(project);
    x_->click(browser_, 100, 250, 3);  // rescan
    std::this_thread::sleep_for(500ms);

    std::string dialog = openKind(kImage, "背景");
    ASSERT_FALSE(dialog.empty());
    pickPicture(0);
    confirm(dialog);
    dialog = openKind(kParam, "変数");
    ASSERT_FALSE(dialog.empty());
    clickIn(dialog, kParamPlus);
    clickIn(dialog, kParamUseNumber);
    clickIn(dialog, kParamNumber, "ctrl+a", "1");
    confirm(dialog);
    dialog = openKind(kText, "文字表示");
    ASSERT_FALSE(dialog.empty());
    typeText(dialog, "Hello");
    clickOk(dialog);
    save();
    ASSERT_TRUE(waitForText(project / "dat" / "1.dat", "Text,")) << "page 100 not written";

    dialog = openKind(kSepa, "変数で分岐");
    ASSERT_FALSE(dialog.empty());
    clickIn(dialog, kSepaGreater);
    clickIn(dialog, kSepaUseNumber);
    clickIn(dialog, kSepaNumber, "ctrl+a", "1");
    confirm(dialog);
    dialog = openKind(kSelect, "選択肢");
    ASSERT_FALSE(dialog.empty());
    typeText(dialog, "Back");
    clickOk(dialog);
    dialog = openKind(kSelect, "選択肢");
    ASSERT_FALSE(dialog.empty());
    typeText(dialog, "Stay");
    clickIn(dialog, kSelectPage);  // the list opens; Down and Return take 101
    x_->key("Down");
    x_->key("Return");
    dragOnPreview({360, 400}, {620, 430});
    clickOk(dialog);
    save();
    ASSERT_TRUE(waitForText(project / "dat" / "1.dat", "/,Stay")) << "page 101 not written";
    EXPECT_EQ(readFile(project / "dat" / "1.dat"),
              "100\r\n"
              "Image,back.bmp ,0,0,0,0\r\n"
              "Param,0,1,0,1,1\r\n"
              "Text,1,150,245,340,80,20,255,255,255,-1,0,0,0\r\n"
              "/,Hello\r\n"
              "101\r\n"
              "Sepa,0,1,0,1,1,100,0\r\n"
              "Select,1,100,150,250,340,25,20,255,255,255,-1,0,0\r\n"
              "/,Back\r\n"
              "Select,1,101,360,381,260,30,20,255,255,255,-1,0,0\r\n"
              "/,Stay\r\n");

    // On the map: 100 dragged onto 101, 101 renamed by right click, 100 double-clicked.
    const std::string map = x_->findWindow("ページ", 5s).value_or("");
    ASSERT_FALSE(map.empty());
    mapDrag(map, label(0), label(1));
    ASSERT_TRUE(waitForText(project / "dat" / "1.dat", "/,Hello\r\nNext,101,0\r\n101\r\n"))
        << "the link did not reach page 100's block";
    moveIn(map, label(1));
    xdotool("click 3");
    const std::optional<std::string> name = x_->findWindow("名前入力ﾀﾞｲｱﾛｸﾞ", 15s);
    ASSERT_TRUE(name) << "the name dialog did not appear";
    x_->focus(*name);
    xdotool("key ctrl+a type --delay 30 Choice");
    std::this_thread::sleep_for(300ms);
    x_->key("Return");
    moveIn(map, label(0));
    xdotool("click --repeat 2 --delay 80 1");
    EXPECT_TRUE(x_->waitFor(
        map,
        [](const Screenshot& s) {
            return labelPixels(s, 0, {255, 0, 0}) > 100;
        },
        10s))
        << "page 100 is not current";
    // Page 100 is shown for editing again: its background is in the preview.
    EXPECT_TRUE(x_->waitFor(
        main_,
        [](const Screenshot& s) {
            return colourAt(s, 600, 100, {0, 0, 255});
        },
        10s));
    save();  // the name is kept in the project file with page 100 saved again
    ASSERT_TRUE(waitForText(project / "Story.qsf", "Choice")) << readFile(project / "Story.qsf");
    EXPECT_NE(readFile(project / "Story.qsf").find("\r\n100,1,101,"), std::string::npos)
        << readFile(project / "Story.qsf");

    // The game: the title, page 100's text, page 101's choices. Page 101 has no Next: a click
    // beside its choices leads nowhere while the variable is 1. "Back" leads to page 100,
    // whose second visit raises the variable to 2, so on page 101 the branch now makes a
    // click beside the choices lead to page 100.
    chooseFirstItem(main_, 2);  // 実行 > 実行
    const std::string game = waitForGame("Story");
    ASSERT_FALSE(game.empty()) << "the game's window did not appear";
    const auto hello = [](const Screenshot& s) { return whitePixels(s, 150, 245, 340, 80) > 20; };
    const auto choices = [](const Screenshot& s) {
        return whitePixels(s, 150, 250, 340, 25) > 20 && whitePixels(s, 360, 381, 260, 30) > 20;
    };
    const auto helloOnly = [&](const Screenshot& s) { return hello(s) && !choices(s); };
    bool shown = false;
    for (int i = 0; i < 15 && !shown; ++i) {
        x_->click(game, 600, 100);
        shown = x_->waitFor(game, hello, 1s);
    }
    ASSERT_TRUE(shown) << "page 100's text is not shown";
    x_->click(game, 600, 100);
    ASSERT_TRUE(x_->waitFor(game, choices, 10s)) << "page 101's choices are not shown";
    x_->click(game, 600, 100);
    EXPECT_FALSE(x_->waitFor(game, helloOnly, 2s)) << "page 101 branched with the variable at 1";
    x_->click(game, 200, 262);  // Back
    ASSERT_TRUE(x_->waitFor(game, helloOnly, 10s)) << "the choice did not lead to page 100";
    x_->click(game, 600, 100);
    ASSERT_TRUE(x_->waitFor(game, choices, 10s)) << "page 101's choices are not shown again";
    x_->click(game, 600, 100);
    EXPECT_TRUE(x_->waitFor(game, helloOnly, 10s)) << "page 101 did not branch to page 100";
}

}  // namespace
}  // namespace editor_endtoend

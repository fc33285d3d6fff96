// The screen slot takes its copy of the page slot once per run; every command that reads or
// draws the screen, or changes the page before the screen had it, must see the same pixels
// as if each display had copied at once.
#include "tests/player/interpreter/InterpreterFixture.h"

namespace player::testing {
namespace {

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

class ScreenCopyOrder : public InterpreterTest {
protected:
    void SetUp() override {
        writeProject(1);
        writePicture("red.bmp", kWidth, kHeight, kRed);
        writePicture("blue.bmp", kWidth, kHeight, kBlue);
        writePicture("green.bmp", 4, 4, kGreen);
    }
    // Plays page 100 (and 101, replacing earlier ones) from its first click, watching pixel
    // (x, y) at every present.
    void play(const std::vector<std::string>& page, int x, int y,
              const std::vector<std::string>& nextPage = {}) {
        std::filesystem::remove(folder / "dat" / "1.dat");
        writePage(100, page);
        writePage(101, nextPage);
        start();
        canvas.watchedX = x;
        canvas.watchedY = y;
        canvas.watched.clear();
        interpreter->click(0, 0);
    }
    void expectScreen(int x, int y, std::uint32_t colour) {
        EXPECT_EQ(windowPixel(x, y), colour) << x << "," << y;
        EXPECT_EQ(slotPixel(kScreenSlot, x, y), colour) << x << "," << y;
    }
};

// A text box draws into the screen: the screen around it must already hold the picture and
// the overlay, and the box must stay on it.
TEST_F(ScreenCopyOrder, TextAfterOverDrawsOnTheComposedScreen) {
    play({"Image,red.bmp ,0,0,0,0", "Over,green.bmp,60,40,-16777216,-1,0",
          "Text,1,0,30,60,18,12,255,255,255,16711680,0,1,0", "/,ab"},
         0, 0);
    expectScreen(20, 10, kRed);
    expectScreen(61, 41, kGreen);
    expectScreen(50, 45, kBlue);
    EXPECT_EQ(slotPixel(kPageSlot, 50, 45), kRed);
}

// The effect opens over the screen of the commands before it: the picture without the
// overlay, not the black screen from before the run and not the finished page.
TEST_F(ScreenCopyOrder, AnEffectAfterAnInstantImageStartsFromThatImage) {
    play({"Image,red.bmp ,0,0,0,0", "Over,green.bmp,2,2,-16777216,-1,2"}, 3, 3);
    ASSERT_GE(canvas.watched.size(), 2u);
    EXPECT_EQ(canvas.watched.front(), kRed);
    EXPECT_EQ(canvas.watched.back(), kGreen);
    expectScreen(3, 3, kGreen);
    expectScreen(30, 30, kRed);
}

// ShowLater changes the page only: the screen keeps the image shown before it.
TEST_F(ScreenCopyOrder, ShowLaterAfterAnInstantImageLeavesTheScreen) {
    for (const char* later : {"Image,blue.bmp ,0,0,0,1", "Over,green.bmp,2,2,-16777216,-1,1"}) {
        play({"Image,red.bmp ,0,0,0,0", later}, 3, 3);
        expectScreen(3, 3, kRed);
        EXPECT_NE(slotPixel(kPageSlot, 3, 3), kRed) << later;
    }
}

// A copy still owed when the run waits is made before the next run changes the page.
TEST_F(ScreenCopyOrder, ShowLaterAfterAWaitLeavesTheScreenOfTheRunBefore) {
    play({"Image,red.bmp ,0,0,0,0", "Sleep,0,1", "Image,blue.bmp ,0,0,0,1"}, 5, 5);
    expectScreen(5, 5, kRed);
    interpreter->click(0, 0);
    expectScreen(5, 5, kRed);
    EXPECT_EQ(slotPixel(kPageSlot, 5, 5), kBlue);
}

// keepPrevious shows the screen as it is, which the image before it has just drawn.
TEST_F(ScreenCopyOrder, KeepPreviousShowsTheScreenOfTheImageBefore) {
    for (const std::string method : {"0", "2"}) {
        play({"Image,red.bmp ,0,0,0,0", "Image,blue.bmp ,0,0,1," + method}, 5, 5);
        expectScreen(5, 5, kRed);
        ASSERT_FALSE(canvas.watched.empty());
        EXPECT_EQ(canvas.watched.front(), kRed) << method;
    }
}

// A blocking pause shows what the run has drawn so far.
TEST_F(ScreenCopyOrder, ABlockingPauseShowsTheScreenDrawnBeforeIt) {
    play({"Image,red.bmp ,0,0,0,0", "Sleep,10,2", "Image,blue.bmp ,0,0,0,0"}, 5, 5);
    EXPECT_EQ(canvas.watched, (std::vector<std::uint32_t>{kRed, kBlue}));
    expectScreen(5, 5, kBlue);
}

// The alpha fade composes from the page slot while the screen holds the image before it.
TEST_F(ScreenCopyOrder, AnAlphaFadeAfterAnInstantImageEndsOnBoth) {
    play({"Image,red.bmp ,0,0,0,0", "Over,green.bmp,2,2,-16777216,-1,11"}, 30, 30);
    expectScreen(30, 30, kRed);
    expectScreen(3, 3, kGreen);
    ASSERT_FALSE(canvas.watched.empty());
    EXPECT_EQ(canvas.watched.front(), kRed);
}

// The next page starts on a black page while the screen keeps the old page until it shows.
TEST_F(ScreenCopyOrder, TheNextPageClearsThePageSlotNotTheShownScreen) {
    play({"Image,red.bmp ,0,0,0,0", "Next,101,1"}, 5, 5,
         {"Text,1,0,30,60,18,12,255,255,255,-1,0,1,0", "/,ab"});
    expectScreen(5, 5, kRed);
    EXPECT_EQ(slotPixel(kPageSlot, 5, 5), 0u);
    EXPECT_EQ(slotPixel(kScreenSlot, 50, 45), 0u) << "the box is restored from the black page";
}

// A click to the next page clears the page slot; the screen keeps the page it showed.
TEST_F(ScreenCopyOrder, AClickToTheNextPageKeepsTheShownScreenUntilItDraws) {
    play({"Image,red.bmp ,0,0,0,0", "Next,101,0"}, 5, 5,
         {"Text,1,0,30,60,18,12,255,255,255,-1,0,1,0", "/,ab"});
    interpreter->click(0, 0);
    expectScreen(5, 5, kRed);
    expectScreen(50, 45, 0u);
    EXPECT_EQ(slotPixel(kPageSlot, 5, 5), 0u);
}

// The page slot of the next page is black under whatever its commands draw, however they
// draw; the old page stays on the screen until the new one shows.
TEST_F(ScreenCopyOrder, TheNextPageIsBlackUnderWhatItDraws) {
    struct Case {
        std::string command;
        std::uint32_t shownAt3;
        std::uint32_t shownAt30;
        std::uint32_t pageAt30;
    };
    const Case cases[] = {
        {"Image,green.bmp ,2,2,0,0", kGreen, 0, 0},
        {"Over,green.bmp,2,2,-16777216,-1,0", kGreen, 0, 0},
        {"Image,blue.bmp ,0,0,0,0", kBlue, kBlue, kBlue},
        {"Image,green.bmp ,2,2,0,1", kRed, kRed, 0},
        {"Image,green.bmp ,2,2,0,2", kGreen, 0, 0},
        {"Over,green.bmp,2,2,-16777216,-1,11", kGreen, 0, 0},
    };
    for (const Case& c : cases) {
        play({"Image,red.bmp ,0,0,0,0", "Next,101,0"}, 30, 30, {c.command});
        interpreter->click(0, 0);
        EXPECT_EQ(windowPixel(3, 3), c.shownAt3) << c.command;
        EXPECT_EQ(windowPixel(30, 30), c.shownAt30) << c.command;
        EXPECT_EQ(slotPixel(kScreenSlot, 30, 30), c.shownAt30) << c.command;
        EXPECT_EQ(slotPixel(kPageSlot, 30, 30), c.pageAt30) << c.command;
    }
}

// A message box in the middle of a run shows over the screen the run has drawn so far, not
// over the screen from before the run: a missing picture and a missing page after an image.
TEST_F(ScreenCopyOrder, AMessageBoxShowsOverTheScreenDrawnBeforeIt) {
    // Notes the colour the window shows at (5, 5) whenever a message box opens.
    class WatchingHost : public FakeHost {
    public:
        explicit WatchingHost(const WatchingCanvas& shown) : shown_(shown) {}
        void showMessage(const std::string& utf8Text) override {
            FakeHost::showMessage(utf8Text);
            atMessage.push_back(shown_.pixelColor(5, 5));
        }
        std::vector<std::uint32_t> atMessage;

    private:
        const WatchingCanvas& shown_;
    };
    for (const char* second : {"Image,missing.bmp ,0,0,0,0", "Next,999,1"}) {
        std::filesystem::remove(folder / "dat" / "1.dat");
        writePage(100, {"Image,red.bmp ,0,0,0,0", second});
        canvas.fillRect({0, 0, kWidth, kHeight}, kBlue);  // not the red of the case before
        WatchingHost watching(canvas);
        interpreter = std::make_unique<PageInterpreter>(watching, folder);
        interpreter->startUp();
        interpreter->attachWindow(&canvas, [&](const std::string& text, const std::string&) {
            watching.showMessage(text);
        });
        interpreter->click(0, 0);
        EXPECT_EQ(watching.atMessage, std::vector<std::uint32_t>{kRed}) << second;
        interpreter.reset();
    }
}

}  // namespace
}  // namespace player::testing

// The window as the program starts it: size, title screen, the first click or key, and a
// folder without a project.
#include <QSignalSpy>
#include <QTest>

#include "tests/player/window/WindowFixture.h"

namespace lumetto::testing {
namespace {

using player::PlayState;

// White ink, or its smoothed edge: grey, bright.
bool isWhiteInk(std::uint32_t colour) {
    // Accepts only colours whose three low bytes are equal, with the top byte zero and the value
    // at least 0x80. So 0x00808080 and 0x00FFFFFF pass, while 0x007F7F7F and 0x00FF8080 fail.
    const std::uint32_t red = colour & 0xFF;
    return red >= 0x80 && colour == red * 0x010101u;
}

// On the 1024 x 768 test screen, the window is the project's size, held there by equal minimum and
// maximum sizes. It has no maximize button and sits at (100, 100).
TEST_F(WindowTest, ClientAreaIsTheProjectSizeFixedAtOneHundredOneHundred) {
    writeProject("big", 800, 600);
    TMyWindow& w = makeWindow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "big");
    EXPECT_EQ(w.size(), QSize(800, 600));
    EXPECT_EQ(w.minimumSize(), QSize(800, 600));
    EXPECT_EQ(w.maximumSize(), QSize(800, 600));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w.pos(), QPoint(100, 100));
    EXPECT_EQ(w.canvas().width(), 800);
    EXPECT_EQ(w.canvas().height(), 600);
}

TEST_F(WindowTest, TitleScreenIsBlackWithTheWhiteMarkNearTheBottomRight) {
    writeProject("game", 320, 240);
    writePage(100, {"Next,101,0"});
    const surface::WindowCanvas& canvas = makeWindow().canvas();
    int inkInMark = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t colour = canvas.pixelColor(x, y);
            // For a 320 x 240 project the mark region is the bottom-right 50 x 20 pixels, x from
            // 270 and y from 220. Every pixel outside it must be 0.
            const bool inMark = x >= 320 - 50 && y >= 240 - 20;
            if (inMark && colour != 0) ++inkInMark;
            if (!inMark) {
                ASSERT_EQ(colour, 0u) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inkInMark, 20);
    bool whiteNearCorner = false;
    // Scans the top-left 10 x 15 pixels of the mark, x 270 to 279 and y 220 to 234, for one white
    // or bright grey pixel.
    for (int y = 240 - 20; y < 240 - 5; ++y)
        for (int x = 320 - 50; x < 320 - 40; ++x)
            whiteNearCorner |= isWhiteInk(canvas.pixelColor(x, y));
    EXPECT_TRUE(whiteNearCorner) << "the mark starts at its corner";
    // What the window shows is the canvas, pixel for pixel.
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(320, 240));
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(surface::WindowCanvas::ToColorRef(shown.pixel(x, y)),
                      canvas.pixelColor(x, y));
}

class StartKey : public WindowTest, public ::testing::WithParamInterface<Qt::Key> {};

// The first start key moves from Title to Playing with page 105 pending, taken from Next,105,0.
// The current page stays 100 until the same key is pressed again.
TEST_P(StartKey, StartsTheGameLikeAClick) {
    writeProject("game", 64, 48);
    writePage(100, {"Next,105,0"});
    writePicture("unused.png", QSize(4, 4), Qt::red);
    TMyWindow& w = makeWindow();
    ASSERT_EQ(w.game().state(), PlayState::Title);
    QTest::keyClick(&w, GetParam());
    EXPECT_EQ(w.game().state(), PlayState::Playing);
    EXPECT_EQ(w.game().pendingPage(), 105);
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_EQ(w.game().currentPage(), 100) << "other keys do nothing";
    QTest::keyClick(&w, GetParam());
    EXPECT_EQ(w.game().currentPage(), 105);
}

// Each of Space, Return and the keypad Enter runs the whole test.
INSTANTIATE_TEST_SUITE_P(Keys, StartKey,
                         ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

// With no project file the window is titled "NotFind" and is 640 x 480. Reading page 100 adds a
// second message and the state becomes Failed. A later click shows a third message and hides the
// window.
TEST_F(WindowTest, FolderWithoutProjectFailsAndTheFirstClickEndsTheProgram) {
    TMyWindow& w = makeWindow();
    EXPECT_EQ(w.windowTitle(), "NotFind");
    EXPECT_EQ(w.size(), QSize(640, 480));
    // Page 100 is loaded as the window is made, and there is no page file either.
    ASSERT_EQ(messages(), (std::vector<std::string>{"QSFファイルが見つかりません",
                                                    "読み込みに失敗しました。"}));
    EXPECT_EQ(boxes.shown()[0].caption, TMyWindow::messageCaption().toStdString());
    // The caption matches the program name given to QApplication in ensureApplication.
    EXPECT_EQ(TMyWindow::messageCaption(), "player_window_tests");
    EXPECT_EQ(w.game().state(), PlayState::Failed);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[2], "エラーが発生しました。終了します。");
    EXPECT_FALSE(w.isVisible());
}

// The first click starts play on a page with a Text block, which starts the typing timer; closing
// the window must stop it.
TEST_F(WindowTest, ClosingStopsTheTimers) {
    writeProject("game", 64, 48);
    writePage(100, {"Text,1,0,0,60,40,12,255,255,255,-1,50,0,0", "/,abcdef"});
    TMyWindow& w = makeWindow();
    w.show();
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_TRUE(w.isTimerRunning(player::kTypingTimer));
    w.close();
    EXPECT_FALSE(w.isTimerRunning(player::kTypingTimer));
}

}  // namespace
}  // namespace lumetto::testing

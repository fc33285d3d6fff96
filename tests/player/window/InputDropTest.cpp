// Input given while the program is blocked (a screen effect, a blocking pause) is dropped
// when the block ends; input given afterwards acts.
#include <thread>

#include <QMouseEvent>
#include <QTest>

#include "tests/player/window/WindowFixture.h"

namespace lumetto::testing {
namespace {

// Posts a left click to the window from another thread, the way input reaches a program
// while its main thread is busy: it waits in the queue.
void postClickFromAnotherThread(QWidget& target, int afterMilliseconds) {
    std::thread poster([&target, afterMilliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMilliseconds));
        const QPointF at(5, 5);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(&target,
                                        new QMouseEvent(type, at, at, Qt::LeftButton, held, {}));
        }
    });
    poster.detach();
}

struct BlockCase {
    const char* name;
    std::vector<std::string> page;  // page 100, ends with Next 101
};

void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }

class InputDrop : public WindowTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(InputDrop, ClickDuringTheBlockIsDroppedAndAClickAfterItActs) {
    writeProject("game", 160, 48);
    writePicture("a.png", QSize(160, 48), Qt::yellow);
    writePage(100, GetParam().page);
    writePage(101, {"Next,102,0"});
    TMyWindow& w = makeWindow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    postClickFromAnotherThread(w, 50);
    QTest::keyClick(&w, Qt::Key_Space);  // runs page 100, which blocks for 300 ms
    processEventsFor(100);
    EXPECT_EQ(w.game().currentPage(), 100) << "the queued click was acted on";
    EXPECT_EQ(w.game().pendingPage(), 101);

    postClickFromAnotherThread(w, 0);
    processEventsFor(100);
    EXPECT_EQ(w.game().currentPage(), 101);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, InputDrop,
    ::testing::Values(BlockCase{"BlockingPause", {"Sleep,300,2", "Next,101,0"}},
                      // Method 2 wipes in 80 steps of 5 ms.
                      BlockCase{"ScreenEffect", {"Image,a.png ,0,0,0,2", "Next,101,0"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(WindowTest, TimerTicksDuringAMessageBoxWaitForItsEnd) {
    writeProject("game", 64, 48);
    writePage(100,
              {"Text,1,0,0,60,40,12,255,255,255,-1,10,0,0", "/,abc", "Image,missing.png ,0,0,0,0"});
    TMyWindow& w = makeWindow();
    w.show();
    // The missing picture's message box comes after the typing; a box that takes its time
    // must not let the typing timer enter the run a second time.
    QTest::keyClick(&w, Qt::Key_Space);
    processEventsFor(200);
    EXPECT_EQ(w.game().wait(), player::WaitKind::None);
    EXPECT_FALSE(w.isTimerRunning(player::kTypingTimer));
    EXPECT_EQ(messages().size(), 1u);
}

}  // namespace
}  // namespace lumetto::testing

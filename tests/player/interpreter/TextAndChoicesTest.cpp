// Text boxes that type themselves out, and choices that answer the mouse.
#include "tests/player/interpreter/InterpreterFixture.h"

#include <algorithm>

namespace player::testing {
namespace {

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kGrey = 0x808080;

// The speed becomes the typing timer's interval; zero or a negative speed draws the box at once.
std::string textLine(int count, int speed) {
    return "Text," + std::to_string(count) + ",0,30,60,18,12,255,255,255,255," +
           std::to_string(speed) + ",1,0";
}

// A choice box at (10, 10), 20 x 10, leading to `target`, with no fill.
std::string selectLine(int count, int target, int x = 10, int y = 10) {
    // The target page is the second field and the position the third and fourth; every other field
    // stays fixed.
    return "Select," + std::to_string(count) + "," + std::to_string(target) + "," +
           std::to_string(x) + "," + std::to_string(y) + ",20,10,12,0,0,0,-1,0,0";
}

using TextAndChoices = InterpreterTest;

// Each tick types one character, and a CP932 two-byte character counts once. A line with no
// characters also costs a tick, so "ab" followed by an empty line takes 2 + 1 = 3 ticks. The Wav
// after the text must stay silent until typing stops.
TEST_F(TextAndChoices, EveryCharacterAndEveryEmptyLineTakesOneTick) {
    struct Case {
        std::vector<std::string> lines;
        int ticks;
    };
    const Case cases[] = {
        {{"/,ab", "/"}, 3},
        {{cp932("/,あいう")}, 3},
        {{cp932("/,aあb")}, 3},
        {{"/,", "/,", "/,x"}, 3},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "dat" / "1.dat");
        writeProject(1);
        std::vector<std::string> page{textLine(static_cast<int>(c.lines.size()), 100)};
        page.insert(page.end(), c.lines.begin(), c.lines.end());
        page.push_back("Wav,after.wav,0");
        writePage(100, page);
        // A fresh host for each case, so the timer and sound calls checked below come only from
        // this run.
        host = FakeHost{};
        startPlaying();
        EXPECT_EQ(host.timers.at(kTypingTimer), 100);
        EXPECT_TRUE(host.callsStartingWith("sound").empty()) << "the run waits for the text";
        EXPECT_EQ(tickUntilStopped(kTypingTimer), c.ticks) << c.lines.front();
        EXPECT_EQ(host.callsStartingWith("sound"), std::vector<std::string>{"sound after.wav"});
        EXPECT_EQ(interpreter->wait(), WaitKind::None);
    }
}

// Starting the text draws nothing yet: (50, 45) inside the box stays black until the first tick
// paints the box.
TEST_F(TextAndChoices, TheFirstTickRestoresAndFillsTheBox) {
    writeProject(1);
    writePage(100, {textLine(1, 100), "/,ab"});
    startPlaying();
    EXPECT_EQ(windowPixel(50, 45), 0u);
    interpreter->timer(kTypingTimer);
    EXPECT_EQ(windowPixel(50, 45), kRed);
}

// Each of these skips the typing timer and leaves the box drawn as soon as the run starts.
TEST_F(TextAndChoices, SpeedZeroNoLinesOrANegativeSpeedDrawAtOnce) {
    for (const std::string& text : {textLine(1, 0), textLine(0, 100), textLine(1, -5)}) {
        std::filesystem::remove(folder / "dat" / "1.dat");
        writeProject(1);
        writePage(100, {text, "/,ab"});
        host = FakeHost{};
        startPlaying();
        EXPECT_FALSE(host.timerRunning(kTypingTimer)) << text;
        EXPECT_EQ(windowPixel(50, 45), kRed) << text;
    }
}

// Variable 1 is 12 when the Text runs, so the stored page line reads "HP 12" even after the later
// Param sets the variable to 99.
TEST_F(TextAndChoices, TextShowsVariableValuesOfTheMomentItRuns) {
    writeProject(2);
    writePage(100, {"Param,1,0,0,12,1", textLine(1, 0), "/,HP #p1#", "Param,1,0,0,99,1"});
    startPlaying();
    EXPECT_EQ(interpreter->page().blocks[0].lines[0], "HP 12");
    EXPECT_EQ(interpreter->variables()[1], 99);
}

// With the pointer strictly inside the 20 x 10 box at (10, 10), a black ring is drawn one pixel
// outside the box and a yellow ring two pixels outside, spanning (8, 8) to (31, 21). The point
// (32, 22) and the box itself keep the picture. A point on the box's own edge, x 10 or x 30,
// counts as outside, and the picture is repainted over the ring.
TEST_F(TextAndChoices, PointerStrictlyInsideAChoiceFramesItAndLeavingRepaints) {
    writeProject(1);
    writePicture("grey.bmp", kWidth, kHeight, kGrey);
    writePage(100, {"Image,grey.bmp ,0,0,0,0", selectLine(0, 130)});
    startPlaying();

    interpreter->mouseMove(11, 11);
    EXPECT_EQ(windowPixel(9, 9), 0u);       // black, 1 pixel outside
    EXPECT_EQ(windowPixel(30, 20), 0u);     // right and bottom: x + w, y + h
    EXPECT_EQ(windowPixel(8, 8), kYellow);  // yellow, 2 pixels outside
    EXPECT_EQ(windowPixel(31, 21), kYellow);
    EXPECT_EQ(windowPixel(32, 22), kGrey);
    EXPECT_EQ(windowPixel(10, 10), kGrey) << "the box itself is not touched";

    interpreter->mouseMove(10, 15);  // on the box's own left edge: outside
    EXPECT_EQ(windowPixel(9, 9), kGrey);
    EXPECT_EQ(windowPixel(8, 8), kGrey);
    interpreter->mouseMove(29, 19);
    EXPECT_EQ(windowPixel(8, 8), kYellow);
    interpreter->mouseMove(30, 19);
    EXPECT_EQ(windowPixel(8, 8), kGrey);
}

// Clicks use the same strict inside. (10, 15) lies on the first box's edge and left of the second
// box, which starts at x 15, so nothing happens. Where boxes overlap, the earlier command wins,
// and its frame from (8, 8), 24 x 14, is presented before the page changes.
TEST_F(TextAndChoices, ClickOnAChoiceNeedsTheStrictInsideAndTheEarlierChoiceWins) {
    writeProject(1);
    writePage(100, {selectLine(0, 130), selectLine(0, 140, 15, 12)});
    writePage(130, {});
    writePage(140, {});
    startPlaying();
    canvas.presented.clear();
    interpreter->click(10, 15);  // edge of the first box, outside the second
    EXPECT_EQ(interpreter->currentPage(), 100);
    interpreter->click(20, 15);  // inside both
    EXPECT_EQ(interpreter->currentPage(), 130);
    const surface::Rect frame{8, 8, 24, 14};
    EXPECT_NE(std::find(canvas.presented.begin(), canvas.presented.end(), frame),
              canvas.presented.end())
        << "the chosen box is framed before the page changes";

    // Back on page 100 to try the second box alone: x 33 is past the first box's right edge at 30
    // but inside the second box's span of 15 to 35.
    startPlaying();
    interpreter->click(33, 15);  // only inside the second
    EXPECT_EQ(interpreter->currentPage(), 140);
}

// Sleep,0,1 holds the run until a click, so the Select after it has not run yet. The first click
// only ends the wait, and the second one picks the choice.
TEST_F(TextAndChoices, ChoicesAreLiveOnlyOnceTheirCommandRan) {
    writeProject(1);
    writePage(100, {"Sleep,0,1", selectLine(1, 130), "/,go"});
    writePage(130, {});
    startPlaying();
    interpreter->click(20, 15);  // ends the click wait: the choice was not live yet
    EXPECT_EQ(interpreter->currentPage(), 100);
    interpreter->click(20, 15);
    EXPECT_EQ(interpreter->currentPage(), 130);
}

}  // namespace
}  // namespace player::testing

// Clicks, timers and page changes: the road of a page from one wait to the next.
#include "tests/player/interpreter/InterpreterFixture.h"

#include <fstream>

namespace player::testing {
namespace {

// Colours are 0x00BBGGRR, so 0x0000FF is red.
constexpr std::uint32_t kRed = 0x0000FF;

// A Text line with a red fill so that its drawing shows on the screen slot.
std::string textLine(int count, int speed) {
    // Only count and speed vary; speed becomes the typing timer's interval, as textLine(1, 50)
    // giving a 50 ms timer shows.
    return "Text," + std::to_string(count) + ",0,30,60,18,12,255,255,255,255," +
           std::to_string(speed) + ",1,0";
}

using PageFlow = InterpreterTest;

TEST_F(PageFlow, WindowCreationLoadsTheFirstPageAndTheFirstClickRunsIt) {
    writeProject(1);
    writePicture("sky.bmp", kWidth, kHeight, kRed);
    writePage(100, {"Image,sky.bmp ,0,0,0,0"});
    // start() reads page 100 (one command) but runs nothing from it; the last host call is
    // "title".
    start();
    EXPECT_EQ(interpreter->state(), PlayState::Title);
    EXPECT_EQ(interpreter->page().commands.size(), 1u);
    EXPECT_EQ(windowPixel(5, 5), 0u) << "nothing of the page runs before the first click";
    EXPECT_EQ(host.calls.back(), "title");

    host.calls.clear();
    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->state(), PlayState::Playing);
    EXPECT_EQ(windowPixel(5, 5), kRed);
    EXPECT_EQ(host.calls.front(), "drop") << "queued input is dropped before anything else";
}

TEST_F(PageFlow, ClickDuringTypingFinishesTheTextWithoutChangingThePage) {
    writeProject(1);
    writePicture("sky.bmp", kWidth, kHeight, 0x00FF00);
    writePage(100, {"Image,sky.bmp ,0,0,0,0", textLine(1, 50), "/,abc", "Next,110,0"});
    writePage(110, {"Wav,arrived.wav,0"});
    startPlaying();
    EXPECT_EQ(host.timers.at(kTypingTimer), 50);
    EXPECT_EQ(interpreter->wait(), WaitTyping);
    EXPECT_EQ(interpreter->pendingPage(), -1) << "the Next waits behind the typing text";

    // One click finishes the whole text at once and lets the rest of the page run up to its Next,
    // which sets the pending page to 110 without leaving page 100; the second click goes there.
    interpreter->click(0, 0);
    EXPECT_FALSE(host.timerRunning(kTypingTimer));
    EXPECT_EQ(interpreter->typing().block, -1);
    EXPECT_EQ(interpreter->currentPage(), 100);
    EXPECT_EQ(interpreter->pendingPage(), 110);
    EXPECT_EQ(windowPixel(50, 45), kRed) << "the whole box is drawn at once";

    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->currentPage(), 110);
    EXPECT_EQ(host.callsStartingWith("sound"), std::vector<std::string>{"sound arrived.wav"});
}

TEST_F(PageFlow, ChoiceWinsOverClickWaitAndPendingPage) {
    writeProject(1);
    writePage(100, {"Next,120,0", "Select,0,130,10,10,20,10,12,0,0,0,-1,0,0", "Sleep,0,1",
                    "Wav,after.wav,0"});
    writePage(120, {"Wav,page120.wav,0"});
    writePage(130, {"Wav,page130.wav,0"});

    // (15, 15) lies inside the choice, which goes to 130 even though Next,120 is pending and a
    // click wait is running.
    startPlaying();
    interpreter->click(15, 15);
    EXPECT_EQ(interpreter->currentPage(), 130);

    // start() makes a new interpreter, but host.calls keeps growing across both runs, hence the
    // back() checks below.
    startPlaying();
    // A click outside the choice only ends the Sleep click wait, so after.wav plays and page 100
    // stays; the next click follows the pending Next to 120.
    interpreter->click(40, 40);  // outside the choice: ends the click wait
    EXPECT_EQ(interpreter->currentPage(), 100);
    EXPECT_EQ(host.callsStartingWith("sound").back(), "sound after.wav");
    interpreter->click(40, 40);
    EXPECT_EQ(interpreter->currentPage(), 120);
}

TEST_F(PageFlow, ClickDuringATimedPauseGoesToThePendingPageIfOneIsSet) {
    writeProject(1);
    writePage(100, {"Sleep,1000,0", "Wav,late.wav,0"});
    writePage(200, {"Next,210,0", "Sleep,1000,0", "Wav,late.wav,0"});
    writePage(210, {"Wav,page210.wav,0"});

    startPlaying();
    EXPECT_EQ(host.timers.at(kPauseTimer), 1000);
    interpreter->click(0, 0);  // no pending page: nothing happens
    EXPECT_EQ(interpreter->wait(), WaitPause);
    EXPECT_TRUE(host.callsStartingWith("sound").empty());
    // Only the pause timer's tick ends a timed pause when no page is pending.
    interpreter->timer(kPauseTimer);
    EXPECT_FALSE(host.timerRunning(kPauseTimer));
    EXPECT_EQ(host.callsStartingWith("sound"), std::vector<std::string>{"sound late.wav"});

    interpreter->goToPage(200);
    // With Next,210 pending, a click during the pause leaves the page at once.
    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->currentPage(), 210);
    EXPECT_FALSE(host.timerRunning(kPauseTimer)) << "leaving the page stops the pause";
    EXPECT_EQ(host.callsStartingWith("sound").back(), "sound page210.wav");
}

TEST_F(PageFlow, NextBackGoesToThePageBeforeOr100) {
    writeProject(1);
    writePage(100, {"Next,105,0"});
    writePage(105, {"Next,-1,0"});
    writePage(150, {"Next,-1,0"});

    startPlaying();
    // Next,-1 on page 105 points to the previous history entry, 100. Following it appends a new
    // {100, 0, 0} entry instead of removing 105.
    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->currentPage(), 105);
    EXPECT_EQ(interpreter->pendingPage(), 100);
    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->history(),
              (std::vector<HistoryEntry>{{100, 0, 0}, {105, 0, 0}, {100, 0, 0}}));

    start();
    interpreter->loadGame(SaveGame{150, " ", {{150, 0, 0}}, {0}});
    EXPECT_EQ(interpreter->pendingPage(), 100) << "a history of one entry goes back to 100";
}

// Next with last field 1 leaves at once: never.wav is not played and no page is left pending.
TEST_F(PageFlow, AutoProceedLeavesTheOldPageAtOnce) {
    writeProject(1);
    writePage(100, {"Wav,before.wav,0", "Next,110,1", "Wav,never.wav,0"});
    writePage(110, {"Wav,page110.wav,0"});
    startPlaying();
    EXPECT_EQ(interpreter->currentPage(), 110);
    EXPECT_EQ(host.callsStartingWith("sound"),
              (std::vector<std::string>{"sound before.wav", "sound page110.wav"}));
    EXPECT_EQ(interpreter->pendingPage(), -1);
}

// Pages 100 and 101 move to each other automatically without end; after kMaxAutomaticPageChanges
// moves the interpreter stops, so history holds the first page plus one entry for each move.
TEST_F(PageFlow, PagesProceedingToEachOtherForeverStillGiveControlBack) {
    writeProject(1);
    writePage(100, {"Next,101,1"});
    writePage(101, {"Next,-1,1"});
    startPlaying();
    EXPECT_EQ(interpreter->history().size(), 1u + PageInterpreter::kMaxAutomaticPageChanges);
}

// Sleep mode 0 is a timed pause ended by the pause timer, mode 1 is a click wait with no timer,
// and mode 2 blocks through the host and then drops the input queued meanwhile.
TEST_F(PageFlow, SleepModes) {
    writeProject(1);
    writePage(100, {"Sleep,1000,0", "Wav,a.wav,0"});
    writePage(101, {"Sleep,500,1", "Wav,b.wav,0"});
    writePage(102, {"Sleep,2000,2", "Wav,c.wav,0"});
    startPlaying();

    interpreter->timer(kPauseTimer);
    EXPECT_EQ(host.callsStartingWith("sound").back(), "sound a.wav");

    interpreter->goToPage(101);
    EXPECT_EQ(interpreter->wait(), WaitClick);
    EXPECT_FALSE(host.timerRunning(kPauseTimer));
    interpreter->timer(kPauseTimer);  // a stray tick does not end a click wait
    EXPECT_EQ(interpreter->wait(), WaitClick);
    interpreter->click(0, 0);
    EXPECT_EQ(host.callsStartingWith("sound").back(), "sound b.wav");

    host.calls.clear();
    interpreter->goToPage(102);
    // calls[0] is skipped; the next three calls show the block, the drop and the following
    // command, in that order.
    const std::vector<std::string> blocked(host.calls.begin() + 1, host.calls.begin() + 4);
    EXPECT_EQ(blocked, (std::vector<std::string>{"block 2000", "drop", "sound c.wav"}))
        << "the program blocks, then drops the input given meanwhile, then goes on";
    EXPECT_EQ(interpreter->wait(), NotWaiting);
}

TEST_F(PageFlow, MissingPageFileShowsItsMessageAndLaterClicksDoNothing) {
    writeProject(1);
    start();
    // A missing page file is reported during start() itself, before any click.
    EXPECT_EQ(host.messages, std::vector<std::string>{"読み込みに失敗しました。"});
    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->state(), PlayState::Playing);
    host.calls.clear();
    interpreter->click(0, 0);
    interpreter->click(20, 20);
    // Once playing, each further click, wherever it lands, only drops pending input.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"drop", "drop"}));
    EXPECT_EQ(interpreter->currentPage(), 100);
}

TEST_F(PageFlow, AJumpToAPageMissingFromItsFileKeepsTheScreen) {
    writeProject(1);
    writePicture("sky.bmp", kWidth, kHeight, kRed);
    // Page 105 is never written, so the automatic Next reaches a page that is not in the file.
    writePage(100, {"Image,sky.bmp ,0,0,0,0", "Next,105,1"});
    startPlaying();
    EXPECT_EQ(host.messages, std::vector<std::string>{"そのページは存在しません。"});
    EXPECT_EQ(interpreter->currentPage(), 105);
    EXPECT_TRUE(interpreter->page().commands.empty());
    // The empty page is still current, and the red screen from page 100 stays.
    EXPECT_EQ(windowPixel(5, 5), kRed);
}

TEST_F(PageFlow, FailedProjectEndsTheProgramOnTheFirstClick) {
    // A project file holding only these three lines is rejected.
    std::ofstream(folder / "short.qsf", std::ios::binary) << "short\r\nW=64\r\nH=48\r\n";
    start();
    EXPECT_EQ(interpreter->state(), PlayState::Failed);
    EXPECT_EQ(host.messages.front(), ".qsfファイルが異常です。");
    interpreter->click(0, 0);
    EXPECT_EQ(host.messages.back(), "エラーが発生しました。終了します。");
    EXPECT_EQ(host.calls.back(), "close");
}

TEST_F(PageFlow, NoProjectFileMeansFailedAndNotFind) {
    // No project file is written, so startUp reports "NotFind" and the width keeps 640.
    interpreter = std::make_unique<PageInterpreter>(host, folder);
    EXPECT_EQ(interpreter->startUp(), "NotFind");
    EXPECT_EQ(interpreter->state(), PlayState::Failed);
    EXPECT_EQ(host.messages, std::vector<std::string>{"QSFファイルが見つかりません"});
    EXPECT_EQ(interpreter->width(), 640);
}

TEST_F(PageFlow, TheFirstProjectFileInNameOrderIsRead) {
    // Both files exist; "Alpha" is read, shown by its three variables.
    writeProject(2, "beta");
    writeProject(3, "Alpha");
    interpreter = std::make_unique<PageInterpreter>(host, folder);
    EXPECT_EQ(interpreter->startUp(), "Alpha");
    EXPECT_EQ(interpreter->projectName(), "Alpha");
    EXPECT_EQ(interpreter->variables(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(interpreter->width(), kWidth);
}

TEST_F(PageFlow, AProjectFileNamedInAnotherCaseIsRead) {
    writeProject(2, "GAME");
    // Only the extension's case changes; the file is still found and no message is shown.
    std::filesystem::rename(folder / "GAME.qsf", folder / "GAME.QSF");
    interpreter = std::make_unique<PageInterpreter>(host, folder);
    EXPECT_EQ(interpreter->startUp(), "GAME");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(interpreter->projectName(), "GAME");
    EXPECT_EQ(interpreter->variables(), (std::vector<std::int32_t>{0, 0}));
}

}  // namespace
}  // namespace player::testing

// The right-click menu: its items, quitting after the question, the version.
#include <QAction>
#include <QTest>

#include "player/window/PlayerMenu.h"
#include "tests/player/window/WindowFixture.h"

namespace lumetto::testing {
namespace {

// Pairs each action's text with the integer id in its data and compares them in menu order.
TEST_F(WindowTest, MenuHasTheFiveItemsInOrderWithTheirIds) {
    writeProject("game", 64, 48);
    writePage(100, {});
    TMyWindow& w = makeWindow();
    std::vector<std::pair<std::string, int>> items;
    for (const QAction* action : w.popupMenu().menu().actions())
        items.emplace_back(action->text().toStdString(), action->data().toInt());
    const std::vector<std::pair<std::string, int>> expected = {{"読み込み", 1025},
                                                               {"保存", 1026},
                                                               {"画面切り替え", 1027},
                                                               {"終了", 1028},
                                                               {"バージョン情報", 1044}};
    EXPECT_EQ(items, expected);
}

TEST_F(WindowTest, ChoosingAnActionRunsItsCommand) {
    writeProject("game", 64, 48);
    writePage(100, {});
    TMyWindow& w = makeWindow();
    // Triggering the action itself, not runMenuCommand, checks that the fifth action is wired to
    // its command.
    w.popupMenu().menu().actions().at(4)->trigger();
    EXPECT_EQ(messages(), std::vector<std::string>{"Lumetto ver 1.23"});
    EXPECT_EQ(boxes.shown().back().caption, "player_window_tests");
}

TEST_F(WindowTest, QuitAsksAndClosesOnlyOnYes) {
    writeProject("game", 64, 48);
    writePage(100, {});
    TMyWindow& w = makeWindow();
    w.show();
    // Queues the answer for the next message box; answering No must keep the window open.
    boxes.prepare(platform::MessageAnswer::No);
    w.runMenuCommand(kMenuQuit);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::Message& question = boxes.shown()[0];
    EXPECT_EQ(question.text, "終了しますか？");
    EXPECT_EQ(question.caption, "確認");
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.icon, platform::MessageIcon::Question);
    EXPECT_TRUE(w.isVisible());

    boxes.prepare(platform::MessageAnswer::Yes);
    w.runMenuCommand(kMenuQuit);
    EXPECT_FALSE(w.isVisible());
    // No prepared answer is left over, so each quit request asked exactly one question.
    EXPECT_EQ(boxes.unanswered(), 0);
}

TEST_F(WindowTest, ClosingInFullScreenAsksNothingAndLeavesTheScreenAlone) {
    writeProject("game", 64, 48);
    writePage(100, {});
    TMyWindow& w = makeWindow();
    w.show();
    w.runMenuCommand(kMenuSwitchScreen);
    ASSERT_TRUE(w.isFullScreenOn());
    // Closing while in full screen asks no question, and the screen keeps its size afterwards.
    w.close();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(w.screen()->geometry().size(), kScreenSize);
}

}  // namespace
}  // namespace lumetto::testing

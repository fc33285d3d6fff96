// Saving and loading through the slot dialog: the dialog's list, the file written, the game
// restored.
#include <fstream>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "player/window/PlayerMenu.h"
#include "player/window/SlotDialog.h"
#include "tests/player/window/WindowFixture.h"

namespace lumetto::testing {
namespace {

// Snapshot of what a dialog showed when it ran. count starts at -1 so a snapshot that was never
// filled stays distinguishable from a real count.
struct DialogSeen {
    SlotDialog::Mode mode = SlotDialog::Mode::Load;
    std::vector<std::string> entries;
    std::string selected;
    int count = -1;
};

class SaveSlotsTest : public WindowTest {
protected:
    // The two pages lead to each other; going by the tests below, page 100 leaves variable 1 at 7
    // and page 101 adds 3 to it.
    void SetUp() override {
        writeProject("mygame", 64, 48, 2);
        writePage(100, {"Param,1,0,0,7,1", "Next,101,0"});
        writePage(101, {"Param,1,1,0,3,1", "Next,100,0"});
    }
    // Answers the next dialog with `answer` (nothing: cancel) after noting what it showed.
    void answerDialog(DialogSeen& seen, std::optional<std::string> answer) {
        // The lambda holds seen by reference, so the DialogSeen must outlive the dialog run. The
        // returned answer picks an entry, and nullopt cancels.
        dialogs.answerWith([&seen, answer](platform::ModalDialog& dialog) {
            // A reference dynamic_cast throws std::bad_cast if any other kind of dialog is run.
            auto& slotDialog = dynamic_cast<SlotDialog&>(dialog);
            seen = {slotDialog.mode(), slotDialog.entries(), slotDialog.selectedText(),
                    slotDialog.count()};
            return answer;
        });
    }
    void touch(const std::string& name) { std::ofstream(folder / name) << "x"; }
};

// While the title is showing, the save command opens nothing.
TEST_F(SaveSlotsTest, SavingOnTheTitleScreenOpensNoDialog) {
    TMyWindow& w = makeWindow();
    w.runMenuCommand(kMenuSave);
    EXPECT_TRUE(dialogs.dialogsRun().empty());
}

// notes.txt is left out; the save files are sorted ignoring case, then the new-save entry is added
// and selected. count reports the two save files only.
TEST_F(SaveSlotsTest, SaveDialogListsTheSaveFilesSortedThenNewSelected) {
    touch("b.sav");
    touch("A.SAV");
    touch("notes.txt");
    TMyWindow& w = makeWindow();
    QTest::keyClick(&w, Qt::Key_Space);
    DialogSeen seen;
    answerDialog(seen, std::nullopt);
    w.runMenuCommand(kMenuSave);
    EXPECT_EQ(seen.mode, SlotDialog::Mode::Save);
    EXPECT_EQ(seen.entries, (std::vector<std::string>{"A.SAV", "b.sav", "新規作成"}));
    EXPECT_EQ(seen.selected, "新規作成");
    EXPECT_EQ(seen.count, 2);
}

TEST_F(SaveSlotsTest, LoadDialogSelectsTheLastSaveFileOrNothing) {
    TMyWindow& w = makeWindow();
    DialogSeen empty;
    // With no save files the list is empty and nothing is selected; the empty answer then ends in
    // the not-found message.
    answerDialog(empty, std::string());
    w.runMenuCommand(kMenuLoad);
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_EQ(empty.selected, "");
    EXPECT_EQ(messages(), std::vector<std::string>{".savが見つかりません"});

    touch("x1.sav");
    // The files are created out of order, yet they are listed sorted, and Load selects the last
    // one, x1.sav.
    touch("x0.sav");
    DialogSeen two;
    answerDialog(two, std::nullopt);
    w.runMenuCommand(kMenuLoad);
    EXPECT_EQ(two.mode, SlotDialog::Mode::Load);
    EXPECT_EQ(two.entries, (std::vector<std::string>{"x0.sav", "x1.sav"}));
    EXPECT_EQ(two.selected, "x1.sav");
}

TEST_F(SaveSlotsTest, NewSaveTakesTheFirstFreeNumberAndLoadRestoresTheGame) {
    touch("mygame000.sav");
    TMyWindow& w = makeWindow();
    QTest::keyClick(&w, Qt::Key_Space);  // page 100: variable 1 = 7
    QTest::keyClick(&w, Qt::Key_Space);  // page 101: variable 1 = 10
    ASSERT_EQ(w.game().currentPage(), 101);
    DialogSeen seen;
    // Choosing the new-save entry takes the first free number after the existing mygame000.sav.
    answerDialog(seen, std::string(kNewSaveEntry));
    w.runMenuCommand(kMenuSave);
    ASSERT_TRUE(std::filesystem::exists(folder / "mygame001.sav"));

    QTest::keyClick(&w, Qt::Key_Space);  // back to page 100
    ASSERT_EQ(w.game().currentPage(), 100);
    answerDialog(seen, std::string("mygame001.sav"));
    w.runMenuCommand(kMenuLoad);
    EXPECT_EQ(w.game().currentPage(), 101);
    // The saved page runs again from its first command: 10 + 3.
    EXPECT_EQ(w.game().variables().at(1), 13);
    // The saved history of visited pages is restored with the page.
    const std::vector<player::HistoryEntry> history = {{100, 0, 0}, {101, 0, 0}};
    EXPECT_EQ(w.game().history(), history);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SaveSlotsTest, ASaveFileNamedInCp932IsListedSavedOverAndLoadedByItsName) {
    // ゲーム000.sav with its name stored as CP932 bytes, as copied from another system.
    const std::string onDisk =
        "\x83\x51\x81\x5B\x83\x80"
        "000.sav";
    // The entry is listed under its UTF-8 name, and saving by that name writes back to the same
    // CP932-named file instead of creating a second one.
    touch(onDisk);
    TMyWindow& w = makeWindow();
    QTest::keyClick(&w, Qt::Key_Space);  // page 100
    DialogSeen seen;
    answerDialog(seen, std::string("ゲーム000.sav"));
    w.runMenuCommand(kMenuSave);
    EXPECT_EQ(seen.entries, (std::vector<std::string>{"ゲーム000.sav", "新規作成"}));
    std::vector<std::filesystem::path> saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".sav") saves.push_back(entry.path().filename());
    }
    EXPECT_EQ(saves, std::vector<std::filesystem::path>{onDisk});
    // A size above the one byte written by touch shows the file was overwritten by the save.
    EXPECT_GT(std::filesystem::file_size(folder / onDisk), 1u);

    QTest::keyClick(&w, Qt::Key_Space);  // page 101
    answerDialog(seen, std::string("ゲーム000.sav"));
    w.runMenuCommand(kMenuLoad);
    // Loading after moving on to page 101 brings the game back to page 100.
    EXPECT_EQ(w.game().currentPage(), 100);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SaveSlotsTest, SaveThatCannotBeWrittenIsReported) {
    // A directory holding the name cannot be written as a file, so the save reports that it cannot
    // be created.
    std::filesystem::create_directory(folder / "taken.sav");
    TMyWindow& w = makeWindow();
    QTest::keyClick(&w, Qt::Key_Space);
    DialogSeen seen;
    answerDialog(seen, std::string("taken.sav"));
    w.runMenuCommand(kMenuSave);
    EXPECT_EQ(messages(), std::vector<std::string>{".savが作れません"});
}

// The real dialog, answered by pressing its buttons once it runs.
std::optional<std::string> pressWhenShown(SlotDialog& slotDialog, const char* button) {
    // A zero-delay single shot runs only once runModal has started its event loop, so the button
    // press happens inside the modal dialog.
    QTimer::singleShot(0, &slotDialog.dialog(), [&slotDialog, button] {
        slotDialog.dialog().findChild<QPushButton*>(button)->click();
    });
    return slotDialog.runModal();
}

TEST(SlotDialogWidget, OkGivesTheSelectedEntryAndCancelGivesNothing) {
    ensureApplication();
    SlotDialog save(SlotDialog::Mode::Save, {"a.sav", "b.sav"}, nullptr);
    EXPECT_EQ(save.dialog().windowTitle(), "ファイル選択");
    ASSERT_NE(save.dialog().findChild<QListWidget*>("1000"), nullptr);
    EXPECT_TRUE(save.dialog().findChild<QPushButton*>("1")->isDefault());
    EXPECT_EQ(save.dialog().findChild<QPushButton*>("2")->text(), "ｷｬﾝｾﾙ");
    // In Save mode, pressing OK with no row chosen returns the new-save entry.
    EXPECT_EQ(pressWhenShown(save, "1"), std::optional<std::string>("新規作成"));

    SlotDialog load(SlotDialog::Mode::Load, {"a.sav", "b.sav"}, nullptr);
    load.dialog().findChild<QListWidget*>("1000")->setCurrentRow(0);
    EXPECT_EQ(pressWhenShown(load, "1"), std::optional<std::string>("a.sav"));
    // The cancel button gives nullopt even though a row is still selected.
    EXPECT_EQ(pressWhenShown(load, "2"), std::nullopt);
}

}  // namespace
}  // namespace lumetto::testing

// Editing pages through the real main window on the offscreen platform: the palette's
// requests and the dialogs' fields becoming lines, the preview's pixels, the mouse placing
// pictures and drawing and moving boxes, undo and redo in the menu, the close question, and
// copy, paste and the shown picture saved with the seams answering.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "editor/ImgView.h"
#include "editor/MainMenu.h"
#include "editor/MyWindow.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"
#include "editor/dialogs/NameDialog.h"
#include "tests/editor/core/BrowserPictures.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/TempFolder.h"

namespace editor::testing {
namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;

// ColorRef keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue; the picture writer
// below takes the opposite order.
constexpr surface::ColorRef kRed = 0x0000FF;
constexpr surface::ColorRef kBlue = 0xFF0000;

// The window works in a start folder that holds img (one blue 40 x 30 picture) and dat.
class EditingTest : public DialogTest {
protected:
    // The working folder is switched to the start folder before the window is built, because the
    // window's browser and page saving use img and dat relative to it.
    EditingTest() : previousFolder_(fs::current_path()) {
        fs::create_directories(start.path() / "dat");
        fs::create_directories(start.path() / "img");
        // The writer's colour 0x0000FFu is blue in its own order, so this picture reads back as
        // kBlue.
        WriteBmpPicture(start.path() / "img" / "blue.bmp", 40, 30,
                        [](int, int) { return 0x0000FFu; });
        fs::current_path(start.path());
        window = std::make_unique<TMyWindow>();
        window->show();
    }
    ~EditingTest() override {
        // The window is destroyed before the previous working folder is restored, so it never runs
        // against the wrong folder.
        window.reset();
        fs::current_path(previousFolder_);
    }

    CommandPalette& palette() { return window->palette(); }
    ProjectData& data() { return window->projectData(); }
    // Dialogs are indexed like the palette's kinds: 0 background, 1 overlay, 2 text, 4 sound, 6
    // variable, 7 branch, 8 pause, 9 next page.
    CommandDialog& dialog(int index) {
        return *window->commandDialogs()[static_cast<std::size_t>(index)];
    }
    QAction& action(int id) { return *menuAction(*window->menuBar(), id); }
    // Reads the preview canvas in canvas coordinates, not the window's.
    surface::ColorRef pixel(int x, int y) { return window->canvas().pixelColor(x, y); }

    // With `twice`, a double-click follows the single click at the row's centre, so the row is
    // selected before the double-click loads it.
    void clickRow(QListWidget& list, int row, bool twice = false) {
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }
    void pickKind(int index) { clickRow(palette().kindList(), index); }
    void selectLine(int row) { clickRow(palette().scriptList(), row); }
    // What a dialog does on OK once its fields hold the values: notify, then hide.
    void notifyOk(int index) {
        CommandDialog& shown = dialog(index);
        shown.request = CommandDialog::kOk;
        emit shown.notify();
        shown.hide();
    }
    // Picks the kind for the selected line, lets `fill` set the dialog's fields, then OK.
    void commit(int index, const std::function<void(TMyWindow&)>& fill) {
        // The kind is picked first so the palette is editing this kind when notify arrives;
        // DialogFieldsTest checks that its request returns to -1 afterwards.
        pickKind(index);
        fill(*window);
        notifyOk(index);
    }
    void commitPause(std::int32_t time) {
        // Values {1, time} become the line "Sleep,time,1", e.g. commitPause(100) gives
        // "Sleep,100,1".
        commit(8, [time](TMyWindow& w) {
            dynamic_cast<PauseDialog&>(*w.commandDialogs()[8]).values = {1, time};
        });
    }
    // Fill 1 and text "a" give a filled box; commitText(100, 100, 200, 100) covers up to (299,
    // 199), so (290, 190) takes the project's text background.
    void commitText(int x, int y, int w, int h) {
        commit(2, [=](TMyWindow& win) {
            TextValues& text = dynamic_cast<TextDialog&>(*win.commandDialogs()[2]).values;
            text.x = x;
            text.y = y;
            text.w = w;
            text.h = h;
            text.fill = 1;
            text.text = "a";
        });
    }
    // The page's lines without the "new" slot.
    std::vector<std::string> lines() { return {data().lines.begin(), data().lines.end() - 1}; }
    // The palette's rows as shown, which end with the 新規 row for the new slot.
    std::vector<std::string> listed() {
        std::vector<std::string> texts;
        for (int row = 0; row < palette().scriptList().count(); ++row)
            texts.push_back(palette().scriptList().item(row)->text().toStdString());
        return texts;
    }
    // (30, 30) falls on the browser's first thumbnail, which is blue.bmp while img holds only that
    // picture.
    void pickPicture() {
        QTest::mouseClick(&window->imageBrowser(), Qt::LeftButton, {}, QPoint(30, 30));
    }
    // Presses and moves without releasing, so a test can check the preview in mid-drag; release
    // finishes it.
    void drag(QPoint from, QPoint to) {
        QWidget* preview = window->centralWidget();
        QTest::mousePress(preview, Qt::LeftButton, {}, from);
        QTest::mouseMove(preview, to);
    }
    void release(QPoint at) {
        QTest::mouseRelease(window->centralWidget(), Qt::LeftButton, {}, at);
    }

    test_support::TempFolder start;
    std::unique_ptr<TMyWindow> window;

private:
    // The working folder at construction, put back once the window is gone.
    fs::path previousFolder_;
};

// The reference dynamic_cast throws std::bad_cast when the index holds another dialog type, so the
// test fails instead of reading the wrong fields.
template <typename Dialog>
Dialog& at(TMyWindow& w, int index) {
    return dynamic_cast<Dialog&>(*w.commandDialogs()[static_cast<std::size_t>(index)]);
}

// name becomes the instantiated test's suffix, index picks the kind, fill sets its dialog's
// values, and line is the exact text the page must hold afterwards.
struct DialogCase {
    const char* name;
    int index;
    std::function<void(TMyWindow&)> fill;
    const char* line;
};

class DialogFieldsTest : public EditingTest, public ::testing::WithParamInterface<DialogCase> {};

// A pause line is committed and selected first, so the case's line must replace it rather than be
// appended.
TEST_P(DialogFieldsTest, FieldsAndOkBecomeTheLineAtTheSelection) {
    commitPause(100);
    selectLine(0);
    commit(GetParam().index, GetParam().fill);
    EXPECT_EQ(lines(), std::vector<std::string>{GetParam().line}) << "the selected line replaced";
    EXPECT_EQ(listed(), (std::vector<std::string>{GetParam().line, "新規"}));
    EXPECT_EQ(palette().request, -1);
    EXPECT_FALSE(dialog(GetParam().index).isVisible());
}

// Each case maps dialog values to a line whose field order differs from theirs: Param's values {0,
// 2, 0, 1, -4}, for example, come out as "Param,0,2,0,-4,1".
INSTANTIATE_TEST_SUITE_P(
    Kinds, DialogFieldsTest,
    ::testing::Values(
        DialogCase{"OverlayWithColourKey", 1,
                   [](TMyWindow& w) { at<OverlayDialog>(w, 1).values = {2, "x", 5, 6, 1, 0, 7}; },
                   "Over,blue.bmp,5,6,-33554432,-1,2"},
        DialogCase{"NextGoingBack", 9,
                   [](TMyWindow& w) {
                       at<NextPageDialog>(w, 9).values = {100, 1, 1};
                   },
                   "Next,-1,1"},
        DialogCase{"Param", 6,
                   [](TMyWindow& w) {
                       at<VariableDialog>(w, 6).values = {0, 2, 0, 1, -4};
                   },
                   "Param,0,2,0,-4,1"},
        DialogCase{"Sepa", 7,
                   [](TMyWindow& w) { at<BranchDialog>(w, 7).values = {0, 1, 0, 9, 1, 0, 100}; },
                   "Sepa,0,1,0,9,1,100,0"},
        DialogCase{"Wav", 4, [](TMyWindow& w) { at<SoundDialog>(w, 4).values = {"b.wav"}; },
                   "Wav,b.wav,0"},
        DialogCase{"ThreeLinesOfText", 2,
                   [](TMyWindow& w) {
                       // Three CRLF-separated lines make the line begin with Text,3, the count of
                       // lines.
                       at<TextDialog>(w, 2).values = {1, 2, 3, 4, 20, 5, 6, 7, 8, 0, "a\r\nb\r\nc",
                                                      30};
                   },
                   "Text,3,1,2,3,4,20,6,7,8,-1,30,5,0"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Every line but the last keeps a blank where its break was; blockIndices[0] maps the page's first
// text to its entry in blocks.
TEST_F(EditingTest, TheTextsBlockGetsItsLinesWithTheBlanksOfTheirBreaks) {
    commit(2, [](TMyWindow& w) { at<TextDialog>(w, 2).values.text = "a\r\nb\r\nc"; });
    const story::TextBlock& block = data().blocks[static_cast<std::size_t>(data().blockIndices[0])];
    EXPECT_EQ(block.box.count, 3);
    EXPECT_EQ(block.lines[0], "a ");
    EXPECT_EQ(block.lines[1], "b ");
    EXPECT_EQ(block.lines[2], "c");
    EXPECT_EQ(data().blocks.size(), 2u) << "a new spare block";
}

TEST_F(EditingTest, ARefusedTextShowsWhyAndItsDialogStaysOpen) {
    // With these bytes appended the text is refused: no line is added and a message box is shown.
    commit(2, [](TMyWindow& w) { at<TextDialog>(w, 2).values.text = "a\xF0\x9F\x98\x80"; });
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(boxes.shown().empty());
    // Queued events run before visibility is checked, so a hide posted by the refusal would
    // already have taken effect.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog(2).isVisible());
    EXPECT_EQ(palette().request, 2) << "the kind is still being edited";
}

// 1029 inserts a line above the selected row, 1037 moves the selected line up, 1038 moves it down
// and 1030 deletes it; the second 1038 press meets the last row and changes nothing.
TEST_F(EditingTest, ButtonsInsertMoveAndDeleteAtTheSelection) {
    commitPause(1);
    commitPause(2);
    selectLine(1);
    palette().button(1029).click();
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"Sleep,1,1", "Sleep,100,1", "Sleep,2,1", "新規"}));
    selectLine(2);
    palette().button(1037).click();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Sleep,1,1", "Sleep,2,1", "Sleep,100,1"}));
    EXPECT_EQ(palette().scriptList().currentRow(), 1) << "the moved line stays selected";
    palette().button(1038).click();
    palette().button(1038).click();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Sleep,1,1", "Sleep,100,1", "Sleep,2,1"}))
        << "down on the last line does nothing";
    selectLine(0);
    palette().button(1030).click();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Sleep,100,1", "Sleep,2,1", "新規"}));
}

// The double-click loads Sleep,500,1 back, overwriting the {0, 7} set just before; cancel leaves
// both lines, and the Next line still gives page 100 its link to 100.
TEST_F(EditingTest, DoubleClickLoadsTheLineIntoItsDialogAndCancelLeavesItWhole) {
    commitPause(500);
    commit(9, [](TMyWindow& w) { at<NextPageDialog>(w, 9).values = {100, 0, 0}; });
    at<PauseDialog>(*window, 8).values = {0, 7};
    clickRow(palette().scriptList(), 0, true);
    EXPECT_EQ(at<PauseDialog>(*window, 8).values, (PauseValues{1, 500}));
    EXPECT_TRUE(dialog(8).isVisible());
    EXPECT_EQ(dialog(8).findChild<QLineEdit*>()->text(), "500") << "shown in its edit";
    dialog(8).cancelButton().click();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Sleep,500,1", "Next,100,0"}));
    EXPECT_EQ(data().project.pages[0].links[0], 100);
}

// blue.bmp is 40 x 30, so at (0, 0) it covers x 0 to 39 and (45, 0) stays black.
TEST_F(EditingTest, APickedPictureFollowsTheMouseAndOkPaintsThePage) {
    pickKind(0);
    pickPicture();
    EXPECT_EQ(window->script().pictureName(), "blue.bmp");
    EXPECT_EQ(at<BackgroundDialog>(*window, 0).values.fileName, "blue.bmp");
    EXPECT_EQ(pixel(0, 0), kBlue) << "shown at the top left";
    EXPECT_EQ(pixel(45, 0), 0u);

    // The picture's corner follows the pointer itself rather than the grab point: pressing at (5,
    // 5) and moving to (100, 50) puts it at (100, 50).
    drag({5, 5}, {100, 50});
    EXPECT_EQ(pixel(100, 50), kBlue);
    EXPECT_EQ(pixel(0, 0), 0u);
    release({100, 50});
    EXPECT_EQ(at<BackgroundDialog>(*window, 0).values.x, 100);
    EXPECT_EQ(at<BackgroundDialog>(*window, 0).values.y, 50);
    EXPECT_EQ(dialog(0).findChildren<QLineEdit*>()[0]->text(), "100");

    notifyOk(0);
    EXPECT_EQ(lines(), std::vector<std::string>{"Image,blue.bmp ,100,50,0,0"});
    // After OK the picture spans (100, 50) to (139, 79), so (140, 80) is just outside it.
    EXPECT_EQ(pixel(139, 79), kBlue);
    EXPECT_EQ(pixel(140, 80), 0u);
}

TEST_F(EditingTest, ARescannedBrowserGivesThePictureBeingPlacedUntilALineIsLoaded) {
    commit(0, [](TMyWindow& w) { at<BackgroundDialog>(w, 0).values = {0, "", 0, 0, 0}; });
    WriteBmpPicture(start.path() / "img" / "a_red.bmp", 40, 30, [](int, int) { return 0xFF0000u; });
    // The right click rescans img, and the assertion requires the thumbnail at (30, 30) to be the
    // new file afterwards.
    QTest::mouseClick(&window->imageBrowser(), Qt::RightButton, {}, QPoint(30, 30));
    ASSERT_EQ(window->imageBrowser().selectedName(), "a_red.bmp");
    pickKind(0);
    EXPECT_EQ(window->script().pictureName(), "a_red.bmp");
    EXPECT_EQ(pixel(0, 0), kRed) << "the new selection is being placed";

    // Loading row 0 switches the placed picture to that line's blue.bmp, and picking the kind
    // again on row 1 keeps it because the browser's selection has not changed since.
    clickRow(palette().scriptList(), 0, true);
    EXPECT_EQ(window->script().pictureName(), "blue.bmp") << "the loaded line's picture";
    selectLine(1);
    pickKind(0);
    EXPECT_EQ(window->script().pictureName(), "blue.bmp") << "until the browser changes";
}

// The box from (100, 100) sized 200 x 100 is filled with the project's colour, with a red frame
// just outside it at x 98.
TEST_F(EditingTest, PreviewShowsFilledBoxesWithRedFramesAndAPictureAfterThemHidesThem) {
    data().project.textBackground = 0x00FF00;
    commitText(100, 100, 200, 100);
    EXPECT_EQ(pixel(290, 190), 0x00FF00u) << "filled with the project's colour";
    EXPECT_EQ(pixel(98, 150), kRed);
    EXPECT_EQ(pixel(99, 150), 0u) << "a black frame inside the colour";

    commit(0, [](TMyWindow& w) { at<BackgroundDialog>(w, 0).values = {0, "", 0, 0, 0}; });
    EXPECT_EQ(lines()[1], "Image,blue.bmp ,0,0,0,0");
    // blue.bmp at (0, 0) does not reach (290, 190), so the black there shows the box hidden rather
    // than painted over.
    EXPECT_EQ(pixel(290, 190), 0u) << "the picture line after the text hides its box";
}

TEST_F(EditingTest, DrawingANewBoxFramesItDuringTheDragAndSetsTheDialog) {
    pickKind(2);
    // Dragging from (100, 100) to (300, 180) gives w = 200 and h = 80, set in the dialog before
    // the release.
    drag({100, 100}, {300, 180});
    EXPECT_EQ(pixel(98, 140), kRed) << "framed while dragging";
    const TextValues& text = at<TextDialog>(*window, 2).values;
    EXPECT_EQ(text.x, 100);
    EXPECT_EQ(text.y, 100);
    EXPECT_EQ(text.w, 200);
    EXPECT_EQ(text.h, 80);
    release({300, 180});
    notifyOk(2);
    EXPECT_EQ(data().blocks[0].box.x, 100);
    EXPECT_EQ(data().blocks[0].box.w, 200);
    EXPECT_EQ(pixel(98, 140), kRed);
}

TEST_F(EditingTest, APressStrictlyInsideTheSelectedBoxMovesItByItsGrabOffset) {
    commitText(100, 100, 200, 80);
    clickRow(palette().scriptList(), 0, true);
    // Pressing at (110, 120) grabs the box at (100, 100) by the offset (10, 20); moving to (160,
    // 130) puts its corner at (150, 110).
    drag({110, 120}, {160, 130});
    const TextValues& text = at<TextDialog>(*window, 2).values;
    EXPECT_EQ(text.x, 150);
    EXPECT_EQ(text.y, 110);
    EXPECT_EQ(text.w, 200) << "the size stays";
    EXPECT_EQ(pixel(148, 150), kRed);
    release({160, 130});
    notifyOk(2);
    EXPECT_EQ(lines()[0].substr(0, 22), "Text,1,150,110,200,80,");
    EXPECT_EQ(data().blocks[static_cast<std::size_t>(data().blockIndices[0])].box.x, 150);

    clickRow(palette().scriptList(), 0, true);
    // (150, 110) is exactly the corner, not strictly inside, so a new box is drawn from there with
    // width 170 - 150 = 20.
    drag({150, 110}, {170, 120});
    EXPECT_EQ(text.x, 150) << "a press on the edge draws a new box from there";
    EXPECT_EQ(text.w, 20);
    release({170, 120});
}

TEST_F(EditingTest, UndoAndRedoFollowTheEditsInTheMenuAndThePreview) {
    EXPECT_FALSE(action(kMenuUndo).isEnabled());
    EXPECT_FALSE(action(kMenuRedo).isEnabled());
    data().project.textBackground = 0x00FF00;
    commitText(100, 100, 200, 100);
    commitPause(5);
    EXPECT_TRUE(action(kMenuUndo).isEnabled());
    EXPECT_FALSE(action(kMenuRedo).isEnabled());

    // Two commits give two undo steps; undoing both empties the page and the preview, and one redo
    // brings back the text line with its box.
    action(kMenuUndo).trigger();
    action(kMenuUndo).trigger();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(listed(), std::vector<std::string>{"新規"});
    EXPECT_EQ(pixel(290, 190), 0u) << "the box is gone from the preview";
    EXPECT_FALSE(action(kMenuUndo).isEnabled());
    EXPECT_TRUE(action(kMenuRedo).isEnabled());

    action(kMenuRedo).trigger();
    EXPECT_EQ(pixel(290, 190), 0x00FF00u);
    EXPECT_EQ(lines().size(), 1u);

    // Shortcuts reach the window only while it is active, so the test waits for activation before
    // sending keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(lines().empty()) << "Ctrl+Z";
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lines().size(), 1u) << "Ctrl+Y";
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lines().size(), 1u) << "Ctrl+Shift+Z";

    // Button 1000 saves the page, as the close test shows by finding a file in dat.
    palette().button(1000).click();
    EXPECT_FALSE(action(kMenuUndo).isEnabled()) << "a saved page starts a new history";
    EXPECT_FALSE(action(kMenuRedo).isEnabled());
}

TEST_F(EditingTest, ClosingWithUnsavedCommandsAsksAndNoKeepsTheEditorOpen) {
    commitPause(5);
    // With an unsaved command the prepared No answers the close question, so close returns false
    // and the window stays shown.
    boxes.prepare(MessageAnswer::No);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "保存されていない変更があります。終了しますか？");
    EXPECT_EQ(boxes.shown()[0].caption, "Corvane");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::YesNo);

    palette().button(1000).click();
    EXPECT_FALSE(fs::is_empty(start.path() / "dat")) << "page 100 written";
    // After the save there is nothing to ask about, so the count of shown boxes stays one.
    EXPECT_TRUE(window->close()) << "nothing left unsaved: no question";
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(EditingTest, ClosingAnsweredYesCloses) {
    commitPause(5);
    boxes.prepare(MessageAnswer::Yes);
    EXPECT_TRUE(window->close());
    // No prepared answer is left over, so the Yes was used by the close question.
    EXPECT_EQ(boxes.unanswered(), 0);
}

TEST_F(EditingTest, CopyIsRefusedWithATextLineAndPastesAcrossPages) {
    // A page holding a text line cannot be copied, and paste stays disabled until a copy succeeds.
    commitText(10, 10, 50, 50);
    action(kMenuCopyScript).trigger();
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text,
              "スクリプトに、「文字表示(Text)」又は「選択肢(Select)」"
              "命令がある場合にはコピーできません。");
    EXPECT_EQ(boxes.shown().back().caption, "注意");
    EXPECT_FALSE(action(kMenuPasteScript).isEnabled());

    // Deleting the text line makes copying possible; two pauses are copied, 1000 moves on to page
    // 101, and pasting with row 0 selected puts them above Sleep,3,1.
    selectLine(0);
    palette().button(1030).click();
    commitPause(1);
    commitPause(2);
    action(kMenuCopyScript).trigger();
    EXPECT_TRUE(action(kMenuPasteScript).isEnabled());
    palette().button(1000).click();
    EXPECT_TRUE(lines().empty()) << "page 101 begins";
    commitPause(3);
    selectLine(0);
    action(kMenuPasteScript).trigger();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Sleep,1,1", "Sleep,2,1", "Sleep,3,1", "新規"}));
    action(kMenuUndo).trigger();
    EXPECT_EQ(lines(), std::vector<std::string>{"Sleep,3,1"}) << "the paste is one edit";
}

TEST_F(EditingTest, TheShownPictureIsSavedUnderTheTypedNameAskingBeforeItReplacesAFile) {
    commit(0, [](TMyWindow& w) { at<BackgroundDialog>(w, 0).values = {0, "", 0, 0, 0}; });
    const fs::path saved = start.path() / "img" / "title.bmp";

    // The name dialog offers newfile.bmp, and the answer "title" is saved as title.bmp, larger
    // than 640 x 480 bytes.
    dialogs.answerWith([](platform::ModalDialog& modal) {
        EXPECT_EQ(dynamic_cast<NameDialog&>(modal).edit().text(), "newfile.bmp");
        return std::optional<std::string>("title");
    });
    action(kMenuSaveImage).trigger();
    EXPECT_EQ(dialogs.dialogsRun(), std::vector<std::string>{"name"});
    ASSERT_TRUE(fs::is_regular_file(saved));
    const auto size = fs::file_size(saved);
    EXPECT_GT(size, 640u * 480u);

    // Shrinking the file to 10 bytes makes later sizes show whether it was rewritten: "title.bmp"
    // answered No keeps 10 bytes, "title" answered Yes restores the full size.
    fs::resize_file(saved, 10);
    dialogs.answer("title.bmp");
    boxes.prepare(MessageAnswer::No);
    action(kMenuSaveImage).trigger();
    EXPECT_EQ(boxes.shown().back().text, "そのファイルはすでに存在します。上書きしますか？");
    EXPECT_EQ(boxes.shown().back().caption, "確認");
    EXPECT_EQ(fs::file_size(saved), 10u) << "No keeps the file";

    dialogs.answer("title");
    boxes.prepare(MessageAnswer::Yes);
    action(kMenuSaveImage).trigger();
    EXPECT_EQ(fs::file_size(saved), size);

    // A cancelled name dialog ends the save without asking anything, so no prepared answer remains
    // unused.
    dialogs.cancel();
    action(kMenuSaveImage).trigger();
    EXPECT_EQ(boxes.unanswered(), 0);
}

}  // namespace
}  // namespace editor::testing

/*
 * Tests ScriptEditor through ScriptFixture: palette buttons that insert, delete and move script
 * lines, command dialogs whose OK, Changed and Cancel requests write, preview or undo a line, text
 * that cannot be written in Shift_JIS, page links, and copy and paste between pages. Each test
 * checks both the page's lines and the EditOutcome that tells the window what to rebuild, render,
 * show or load. A second suite checks how picture choices and picture dialogs move the preview and
 * pick where its picture comes from.
 */
#include <string>
#include <vector>

#include "tests/editor/core/ScriptFixture.h"

namespace editor {
namespace {

using story::CommandKind;

// No line in this set has a box, so every block index stays -1 whatever the buttons do.
const std::vector<std::string> kThree = {"Mid,a.mid,0,0", "Wav,b.wav,0", "Sleep,10,0"};

struct ButtonCase {
    const char* name;
    std::int32_t request;
    std::int32_t line;  // -1: "新規"
    std::vector<std::string> after;
    // The list selection passed to the rebuild; -2 stands for no rebuild at all.
    std::int32_t selection;  // rebuilt with; -2: not rebuilt
};

class PaletteButtonTest : public ScriptFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PaletteButtonTest, ButtonsChangeTheLinesAsTheyShould) {
    typeLines(kThree);
    const ButtonCase& c = GetParam();
    const EditOutcome out = palette(c.request, c.line);
    EXPECT_EQ(pageLines(), c.after);
    // The indices keep one entry per line plus one for the blank last line.
    EXPECT_EQ(data.blockIndices, std::vector<std::int32_t>(c.after.size() + 1, -1));
    EXPECT_EQ(data.lines.back(), " ");
    EXPECT_EQ(out.rebuildList.value_or(-2), c.selection);
    // The page is rendered exactly when the list is rebuilt, so a button that does nothing renders
    // nothing.
    EXPECT_EQ(out.renderPage, c.selection != -2);
    EXPECT_TRUE(out.hideDialogs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteButtonTest,
    ::testing::Values(
        ButtonCase{"InsertBeforeTheFirstLine",
                   kInsertLine,
                   0,
                   {"Sleep,100,1", kThree[0], kThree[1], kThree[2]},
                   -1},
        ButtonCase{"InsertOnNewSlotDoesNothing", kInsertLine, -1, kThree, -2},
        ButtonCase{"DeleteTheMiddleLine", kDeleteLine, 1, {kThree[0], kThree[2]}, -1},
        ButtonCase{"DeleteOnNewSlotDoesNothing", kDeleteLine, -1, kThree, -2},
        ButtonCase{"UpOnTheFirstLineDoesNothing", kLineUp, 0, kThree, -2},
        ButtonCase{"UpSwapsWithTheLineAbove", kLineUp, 2, {kThree[0], kThree[2], kThree[1]}, 1},
        ButtonCase{"DownOnTheLastLineDoesNothing", kLineDown, 2, kThree, -2},
        ButtonCase{"DownOnNewSlotDoesNothing", kLineDown, -1, kThree, -2},
        ButtonCase{
            "DownSwapsWithTheLineBelow", kLineDown, 0, {kThree[1], kThree[0], kThree[2]}, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using ScriptEditorTest = ScriptFixture;

TEST_F(ScriptEditorTest, OkOnANewSlotAppendsAndOnALineReplacesIt) {
    editor.values().pause = {1, 0};
    const EditOutcome first = commitKind(CommandKind::Sleep);
    EXPECT_EQ(first.paletteRequest, kNoRequest);
    EXPECT_EQ(first.rebuildList, -1);
    editor.values().next = {101, 0, 0};
    commitKind(CommandKind::Next);
    EXPECT_EQ(pageLines(), (std::vector<std::string>{"Sleep,0,1", "Next,101,0"}));
    // The Next target becomes the page entry's first link.
    EXPECT_EQ(data.project.pages[0].links[0], 101);

    // Another kind for a selected line: its dialog keeps its values, OK replaces the line.
    editor.values().next.goBack = 1;
    const EditOutcome picked = palette(paletteIndexOf(CommandKind::Next), 0);
    EXPECT_EQ(picked.loadedDialog, -1);
    EXPECT_EQ(picked.showDialog, 9);
    dialog(CommandKind::Next, kRequestOk);
    EXPECT_EQ(pageLines(), (std::vector<std::string>{"Next,-1,0", "Next,101,0"}));
    EXPECT_EQ(data.project.pages[0].links[0], 0);  // a way back leads to no fixed page
}

TEST_F(ScriptEditorTest, DoubleClickLoadsTheLineIntoItsKindsDialog) {
    typeLines({"Image,sky.bmp ,3,4,0,2", "Sepa,0,1,0,5,1,120,0"});
    editor.setPictureName("other.png");

    const EditOutcome out = palette(kLineDoubleClicked, 0);
    EXPECT_EQ(out.paletteRequest, 0);
    EXPECT_EQ(out.showDialog, 0);
    EXPECT_EQ(out.loadedDialog, 0);
    EXPECT_EQ(out.picture, PictureAction::LoadSelected);
    EXPECT_EQ(editor.pictureName(), "sky.bmp");
    // The blank after the name is dropped, and the picture name is replaced by the line's
    // "sky.bmp".
    EXPECT_EQ(editor.values().background, (BackgroundValues{2, "sky.bmp", 3, 4, 0}));

    EXPECT_EQ(palette(kLineDoubleClicked, 1).showDialog, paletteIndexOf(CommandKind::Sepa));
    // The line's last two values, 120 and 0, reach the values in the other order, as 0 and 120.
    EXPECT_EQ(editor.values().branch, (BranchValues{0, 1, 0, 5, 1, 0, 120}));
    EXPECT_EQ(palette(kLineDoubleClicked, -1).showDialog, -1);  // "新規": nothing happens
}

TEST_F(ScriptEditorTest, AnOverlayIsWrittenWithTheKeyOfThePictureAndNoAlpha) {
    editor.setPictureName("chara.png");
    editor.values().overlay = {0, "chara.png", 40, 50, 1, 0, 125};
    const EditOutcome shown = palette(paletteIndexOf(CommandKind::Over));
    // With a key value of 1 and an alpha value of 0 the key comes from the picture, 0xFE000000,
    // and the alpha of 125 is not used.
    EXPECT_EQ(editor.previewKey(), 0xFE000000u);
    EXPECT_EQ(editor.previewAlpha(), -1);
    EXPECT_EQ(shown.picture, PictureAction::LoadSelected);
    const EditOutcome ok = dialog(CommandKind::Over, kRequestOk);
    EXPECT_TRUE(ok.renderPage);
    // The key is written as a signed number: 0xFE000000 − 2^32 = −33554432; the alpha is written
    // as -1.
    EXPECT_EQ(pageLines(), std::vector<std::string>{"Over,chara.png,40,50,-33554432,-1,0"});
}

TEST_F(ScriptEditorTest, ThreeTypedLinesBecomeATextOfCountThree) {
    palette(paletteIndexOf(CommandKind::Text));
    editor.values().text.text = "first\r\nsecond\r\nthird";
    dialog(CommandKind::Text, kRequestChanged);
    const std::int32_t spare = static_cast<std::int32_t>(data.blocks.size()) - 1;
    // A Changed request already points the new line's index at the spare block.
    EXPECT_EQ(data.blockIndices[0], spare);  // the preview shows the box while it is typed
    dialog(CommandKind::Text, kRequestOk);

    EXPECT_EQ(pageLines(),
              std::vector<std::string>{"Text,3,150,245,340,80,20,255,255,255,-1,0,0,0"});
    const story::TextBlock& block = data.blocks[static_cast<std::size_t>(data.blockIndices[0])];
    EXPECT_EQ(block.box.count, 3);
    EXPECT_EQ(block.state, story::BlockState::Text);
    // Each CR LF becomes a trailing blank on the line before it; the last line gets none.
    EXPECT_EQ(block.lines[0], "first ");
    EXPECT_EQ(block.lines[1], "second ");
    EXPECT_EQ(block.lines[2], "third");
    EXPECT_EQ(data.blocks.back(), story::TextBlock{});  // a new spare block
    EXPECT_EQ(data.blockIndices.back(), -1);
}

TEST_F(ScriptEditorTest, TextThatHasNoShiftJisFormIsRefusedOnOk) {
    palette(paletteIndexOf(CommandKind::Text));
    editor.values().text.text = "a😀";
    const EditOutcome out = dialog(CommandKind::Text, kRequestOk);
    // The dialog stays open and nothing is added to the page.
    EXPECT_TRUE(out.keepDialogOpen);
    EXPECT_FALSE(data.pageHasCommands());
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"文章の「😀」はShift_JISにない文字なので使えません。"});
}

TEST_F(ScriptEditorTest, CancellingABoxDialogLeavesTheLineAsItWas) {
    palette(paletteIndexOf(CommandKind::Select));
    editor.values().choice.text = "go";
    editor.values().choice.nextPage = 100;
    dialog(CommandKind::Select, kRequestOk);
    const auto lines = data.lines;
    const auto indices = data.blockIndices;
    const auto blocks = data.blocks;

    // A Text dialog for the Select line: the line keeps its block until the Text's OK.
    palette(paletteIndexOf(CommandKind::Text), 0);
    editor.values().text.text = "changed";
    dialog(CommandKind::Text, kRequestChanged);
    // While the Text dialog is open, the Select's own block 0 is edited in place.
    EXPECT_EQ(data.blocks[0].lines[0], "changed");
    const EditOutcome cancelled = dialog(CommandKind::Text, kRequestCancel);
    EXPECT_EQ(cancelled.paletteRequest, kNoRequest);
    EXPECT_EQ(data.lines, lines);
    EXPECT_EQ(data.blockIndices, indices);
    EXPECT_EQ(data.blocks, blocks);

    // An Image dialog for it, cancelled: the Select keeps its block as well.
    palette(paletteIndexOf(CommandKind::Image), 0);
    dialog(CommandKind::Image, kRequestCancel);
    EXPECT_EQ(data.blockIndices, indices);

    // A new box typed and cancelled on "新規" leaves no box behind.
    palette(paletteIndexOf(CommandKind::Text));
    editor.values().text.text = "draft";
    dialog(CommandKind::Text, kRequestChanged);
    dialog(CommandKind::Text, kRequestCancel);
    EXPECT_EQ(data.blockIndices, indices);
    EXPECT_EQ(data.blocks, blocks);
    // Cancelling a new box leaves no redo step behind.
    EXPECT_FALSE(editor.canRedo());
}

TEST_F(ScriptEditorTest, TheSpareBlockFollowsTheLineBeingEdited) {
    typeLines({"Sleep,1,0"});
    palette(paletteIndexOf(CommandKind::Text));
    editor.values().text.text = "draft";
    dialog(CommandKind::Text, kRequestChanged);
    // The fixture's selection is changed directly, with no palette request.
    selected = 0;  // the script list's selection moves without a notification
    dialog(CommandKind::Text, kRequestOk);
    EXPECT_EQ(data.blockIndices, (std::vector<std::int32_t>{0, -1}));
    EXPECT_EQ(data.blocks.size(), 2u);
    EXPECT_EQ(data.blocks[0].lines[0], "draft");
}

TEST_F(ScriptEditorTest, UpdatePageLinksCollectsAtMostThirtyOneChoiceTargets) {
    std::vector<std::string> lines = {"Next,150,0", "Sepa,0,0,0,0,1,190,1"};
    for (int i = 0; i < 33; ++i) {
        lines.push_back("Select,0," + std::to_string(200 + i) + ",0,0,1,1,20,0,0,0,-1,0,0");
    }
    data.lines = lines;
    data.lines.emplace_back(" ");
    data.blockIndices.assign(data.lines.size(), -1);
    editor.UpdatePageLinks(-1);
    const story::PageEntry& entry = data.project.pages[0];
    // 150 from the Next, then the first 31 Select targets, 200 to 230; the Sepa and the last two
    // Selects are not counted.
    EXPECT_EQ(entry.linkCount, 32);
    EXPECT_EQ(entry.links[0], 150);
    EXPECT_EQ(entry.links[1], 200);  // the guarding Sepa leads nowhere by itself
    EXPECT_EQ(entry.links[31], 230);
}

TEST_F(ScriptEditorTest, CopyIsRefusedWhileThePageHoldsAText) {
    typeLines({"Wav,b.wav,0"});
    palette(paletteIndexOf(CommandKind::Text));
    // An OK with no text still writes a Text line, and that is enough to refuse copying.
    dialog(CommandKind::Text, kRequestOk);
    editor.copyScript();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first,
              "スクリプトに、「文字表示(Text)」又は「選択肢(Select)"
              "」命令がある場合にはコピーできません。");
    EXPECT_EQ(messages[0].second, "注意");
    // The clipboard stays empty.
    EXPECT_FALSE(data.clipboard.holdsLines());
}

TEST_F(ScriptEditorTest, CopiedLinesArePastedOnAnotherPage) {
    typeLines({"Image,a.bmp ,0,0,0,0", "Mid,m.mid,0,0"});
    editor.copyScript();
    // Saving the page moves the editor on to a new page, 101.
    palette(kSavePage);
    ASSERT_EQ(data.currentPageNumber(), 101);
    typeLines({"Sleep,5,0"});

    const EditOutcome atEnd = editor.pasteScript(newSlot());
    EXPECT_TRUE(atEnd.renderPage);
    EXPECT_EQ(atEnd.rebuildList, -1);
    editor.pasteScript(0);
    EXPECT_EQ(pageLines(),
              (std::vector<std::string>{"Image,a.bmp ,0,0,0,0", "Mid,m.mid,0,0", "Sleep,5,0",
                                        "Image,a.bmp ,0,0,0,0", "Mid,m.mid,0,0"}));
    EXPECT_EQ(data.blockIndices.size(), data.lines.size());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScriptEditorTest, AnEmptyPageIsNeitherCopiedNorSaved) {
    // Nothing to save on an empty page, so no list rebuild, no dat file and no new page entry.
    EXPECT_EQ(palette(kSavePage).rebuildList, std::nullopt);
    editor.copyScript();
    EXPECT_FALSE(data.clipboard.holdsLines());
    EXPECT_EQ(editor.pasteScript(0).rebuildList, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(operations.projectFolder() / "dat/1.dat"));
    EXPECT_EQ(data.project.pages.size(), 1u);
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

using PictureNotificationTest = ScriptFixture;

TEST_F(PictureNotificationTest, ThePickedPictureGoesToTheOpenPictureDialog) {
    editor.setPictureName("sky.bmp");
    data.previewX = 9;
    // Dialog 2 takes no picture: nothing is set or loaded, and previewX goes back to 0.
    const EditOutcome none = editor.onPicturePicked(2, 5);
    EXPECT_EQ(none.setPictureDialog, -1);
    EXPECT_EQ(none.picture, PictureAction::None);
    EXPECT_EQ(data.previewX, 0);
    EXPECT_EQ(editor.onPicturePicked(0, 0).setPictureDialog, -1);  // an empty folder

    const EditOutcome overlay = editor.onPicturePicked(1, 5);
    EXPECT_EQ(overlay.setPictureDialog, 1);
    EXPECT_EQ(overlay.picture, PictureAction::LoadSelected);
    // The overlay dialog receives the name and shows the picked picture.
    EXPECT_TRUE(overlay.showPickedPicture);

    editor.values().background.keepPrevious = 1;
    // The background dialog with keepPrevious set draws from the base slot instead of loading the
    // file.
    EXPECT_EQ(editor.onPicturePicked(0, 5).picture, PictureAction::FromBase);
}

TEST_F(PictureNotificationTest, PictureDialogsMoveThePreviewAndReloadThePicture) {
    palette(paletteIndexOf(story::CommandKind::Image));
    editor.values().background.x = 12;
    editor.values().background.y = 34;
    // A Changed request only moves the preview, to the dialog's x and y, and loads nothing.
    const EditOutcome moved = dialog(story::CommandKind::Image, kRequestChanged);
    EXPECT_EQ(data.previewX, 12);
    EXPECT_EQ(data.previewY, 34);
    EXPECT_TRUE(moved.redrawPreview);
    EXPECT_EQ(moved.picture, PictureAction::None);
    editor.values().background.keepPrevious = 1;
    EXPECT_EQ(dialog(story::CommandKind::Image, kRequestKeepPrevious).picture,
              PictureAction::FromBase);
    editor.values().background.keepPrevious = 0;
    EXPECT_EQ(dialog(story::CommandKind::Image, kRequestKeepPrevious).picture,
              PictureAction::LoadSelected);

    palette(paletteIndexOf(story::CommandKind::Over));
    editor.values().overlay = {0, "preset.png", 1, 2, 0, 1, 99};
    // With the fifth value 0 and the sixth 1, the picture has no key, 0xFFFFFFFF, and uses the
    // alpha of 99; this is the reverse of the chara.png case.
    const EditOutcome preset = dialog(story::CommandKind::Over, kRequestPicturePicked);
    EXPECT_EQ(editor.pictureName(), "preset.png");
    EXPECT_EQ(preset.picture, PictureAction::LoadSelected);
    EXPECT_EQ(editor.previewAlpha(), 99);
    EXPECT_EQ(editor.previewKey(), 0xFFFFFFFFu);
    data.previewX = 0;
    // An Ignore request neither redraws nor moves the preview.
    EXPECT_FALSE(dialog(story::CommandKind::Over, kRequestIgnore).redrawPreview);
    EXPECT_EQ(data.previewX, 0);
}

}  // namespace
}  // namespace editor

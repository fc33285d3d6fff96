/*
 * Tests undo and redo through ScriptFixture. A parameterized test types a Sleep line and a
 * two-line text, then runs one edit from the table the way the window makes it. It records the
 * page as a PageState before and after that edit. It expects undo to restore the first state
 * exactly and rebuild at the table's selection, and redo to restore the second. HistoryTest covers
 * the unsaved flag measured from the saved page, the close question, a new edit dropping the redo
 * steps, and page-map names staying through undo.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/editor/core/ScriptFixture.h"

namespace editor {
namespace {

using story::CommandKind;

// The page as undo and redo must bring it back.
struct PageState {
    std::vector<std::string> lines;
    std::vector<std::int32_t> blockIndices;
    std::vector<story::TextBlock> blocks;
    story::PageEntry entry;

    // The defaulted comparison checks all four fields, so a stray change in block indices or the
    // page entry also fails.
    bool operator==(const PageState&) const = default;
};

struct UndoCase {
    const char* name;
    std::function<void(ScriptFixture&)> edit;
    std::int32_t selectionBefore;  // the palette's selection that undo rebuilds with
};

class UndoTest : public ScriptFixture, public ::testing::WithParamInterface<UndoCase> {
protected:
    PageState state() const {
        // The new project has a single page, so pages[0] is the entry of the shown page.
        return {data.lines, data.blockIndices, data.blocks, data.project.pages[0]};
    }
};

// The edits of the table, each through the palette and the dialogs as the window makes them.
namespace edits {
void text(ScriptFixture& f, std::int32_t line, const char* typed) {
    f.palette(paletteIndexOf(CommandKind::Text), line);
    f.editor.values().text.text = typed;
    // Sends a change notice before OK, as the dialog does while the text is typed.
    f.dialog(CommandKind::Text, kRequestChanged);
    f.dialog(CommandKind::Text, kRequestOk);
}
void next(ScriptFixture& f, std::int32_t line) {
    // Set before the palette opens, so OK in the Next dialog commits these values.
    f.editor.values().next = {104, 0, 0};
    f.commitKind(CommandKind::Next, line);
}
void paste(ScriptFixture& f, std::int32_t line) {
    // Three lines, none tied to a block (-1), with a count of 3.
    f.page().clipboard = {{"Wav,c.wav,0", "Wav,d.wav,0", " "}, {-1, -1, -1}, 3};
    f.editor.pasteScript(line);
}
void moveBox(ScriptFixture& f) {
    f.palette(paletteIndexOf(CommandKind::Text), 1);
    f.editor.values().text.x = 7;  // as setBox leaves it after a drag
    f.dialog(CommandKind::Text, kRequestChanged);
    f.dialog(CommandKind::Text, kRequestOk);
}
}  // namespace edits

TEST_P(UndoTest, UndoBringsBackThePageAndRedoTheEdit) {
    typeLines({"Sleep,1,0"});
    edits::text(*this, -1, "one\r\ntwo");
    // The Sleep line, the text line and the new slot.
    ASSERT_EQ(data.lines.size(), 3u);
    const PageState before = state();

    GetParam().edit(*this);
    const PageState after = state();
    // The edit must change the page, otherwise restoring it would prove nothing.
    ASSERT_NE(after, before);
    EXPECT_TRUE(editor.hasUnsavedChanges());

    ASSERT_TRUE(editor.canUndo());
    const EditOutcome undone = editor.undo();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(undone.rebuildList, GetParam().selectionBefore);
    EXPECT_TRUE(undone.renderPage);
    // Undo asks the palette for no dialog.
    EXPECT_EQ(undone.paletteRequest, kNoRequest);

    ASSERT_TRUE(editor.canRedo());
    editor.redo();
    EXPECT_EQ(state(), after);
    // Only one step was undone, so after redo nothing is left to redo.
    EXPECT_FALSE(editor.canRedo());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoTest,
    ::testing::Values(
        UndoCase{"CommittedCommand", [](ScriptFixture& f) { edits::next(f, -1); }, -1},
        UndoCase{"ReplacedLine", [](ScriptFixture& f) { edits::next(f, 0); }, 0},
        UndoCase{"Text", [](ScriptFixture& f) { edits::text(f, 0, "x"); }, 0},
        UndoCase{"Insert", [](ScriptFixture& f) { f.palette(kInsertLine, 1); }, 1},
        UndoCase{"Delete", [](ScriptFixture& f) { f.palette(kDeleteLine, 1); }, 1},
        UndoCase{"Up", [](ScriptFixture& f) { f.palette(kLineUp, 1); }, 1},
        UndoCase{"Down", [](ScriptFixture& f) { f.palette(kLineDown, 0); }, 0},
        UndoCase{"Paste", [](ScriptFixture& f) { edits::paste(f, 0); }, 0},
        UndoCase{"BoxMovedByTheMouse", [](ScriptFixture& f) { edits::moveBox(f); }, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using HistoryTest = ScriptFixture;

TEST_F(HistoryTest, UndoingToTheSavedPageLeavesNothingUnsaved) {
    EXPECT_FALSE(editor.hasUnsavedChanges());
    // With nothing unsaved, closing asks no question.
    EXPECT_TRUE(editor.confirmClose());
    typeLines({"Sleep,1,0", "Sleep,2,0"});
    editor.undo();
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.undo();
    // Two undos bring back the page as the project was made, which counts as saved.
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_FALSE(editor.canUndo());
    // Redo makes the page unsaved again, so closing must ask.
    editor.redo();

    answer = false;
    // The "no" answer keeps the window open.
    EXPECT_FALSE(editor.confirmClose());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].first, "保存されていない変更があります。終了しますか？");
    EXPECT_EQ(questions[0].second, "Corvane");

    palette(kSavePage);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
    EXPECT_TRUE(editor.confirmClose());
    // After saving, closing asks nothing more, so the question count stays at 1.
    EXPECT_EQ(questions.size(), 1u);
}

TEST_F(HistoryTest, ANewEditDropsWhatCouldBeRedone) {
    typeLines({"Sleep,1,0", "Sleep,2,0"});
    editor.undo();
    // Typing after an undo drops the undone Sleep,2,0 from the redo steps.
    typeLines({"Sleep,3,0"});
    EXPECT_FALSE(editor.canRedo());
    editor.undo();
    editor.undo();
    EXPECT_FALSE(data.pageHasCommands());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    editor.redo();
    editor.redo();
    // The redos bring back Sleep,3,0 and not the dropped Sleep,2,0.
    EXPECT_EQ(pageLines(), (std::vector<std::string>{"Sleep,1,0", "Sleep,3,0"}));
}

// A name given on the page map is no edit of the page: undo and redo keep it.
TEST_F(HistoryTest, UndoKeepsTheNameGivenOnThePageMap) {
    typeLines({"Sleep,1,0"});
    // Set directly on the data, not through the editor, so no undo step records it.
    data.project.pages[0].name = "opening";
    editor.undo();
    EXPECT_FALSE(data.pageHasCommands());
    EXPECT_EQ(data.project.pages[0].name, "opening");
    editor.redo();
    EXPECT_EQ(data.project.pages[0].name, "opening");
}

}  // namespace
}  // namespace editor

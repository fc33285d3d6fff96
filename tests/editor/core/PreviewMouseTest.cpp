/*
 * Checks PreviewMouse, which turns a press, moves and a release on the preview into MouseOutcome
 * requests and records the pointer and drag size in ProjectData. A press strictly inside the
 * selected line's box starts a Move that keeps the grab offset; any other press starts a Place
 * that draws a new box from the press point or moves a picture. A move with no press, or with a
 * dialog value that does not match the drag, yields Call::None.
 */
#include <gtest/gtest.h>

#include "editor/core/PreviewMouse.h"

namespace editor {
namespace {

using Call = MouseOutcome::Call;

class PreviewMouseTest : public ::testing::Test {
protected:
    // The block matches the line's box, so hit tests against data.blocks[0] see (100, 50) to (299,
    // 129).
    PreviewMouseTest() {
        // Line 0 is a Text line with its box at (100, 50), 200 x 80.
        data.lines = {"Text,0,100,50,200,80,20,0,0,0,-1,0,0,0", " "};
        data.blockIndices = {0, -1};
        story::TextBlock block;
        block.state = story::BlockState::Text;
        block.box.x = 100;
        block.box.y = 50;
        block.box.w = 200;
        block.box.h = 80;
        data.blocks = {block, story::TextBlock{}};
    }

    ProjectData data;
    PreviewMouse mouse;
};

TEST_F(PreviewMouseTest, APressStrictlyInsideTheSelectedBoxMovesItWithoutResizing) {
    mouse.press(data, 0, 110, 60);
    EXPECT_EQ(mouse.mode(), DragMode::Move);
    // The grab offset is the press point minus the box corner: 110 − 100 and 60 − 50.
    EXPECT_EQ(mouse.grabX(), 10);
    EXPECT_EQ(mouse.grabY(), 10);

    const MouseOutcome moved = mouse.move(data, 2, 0, 150, 90);
    EXPECT_EQ(moved.call, Call::SetBox);
    EXPECT_EQ(moved.dialog, 2);
    EXPECT_EQ((std::vector<int>{moved.x, moved.y, moved.w, moved.h}),
              (std::vector<int>{140, 80, 200, 80}));
    EXPECT_TRUE(moved.drawFrame);
    EXPECT_EQ(moved.frameColour, kTextFrameColour);
    // previewX follows the pointer, 150, not the box's x of 140.
    EXPECT_EQ(data.previewX, 150);

    const MouseOutcome released = mouse.release();
    EXPECT_EQ(mouse.mode(), DragMode::None);
    EXPECT_TRUE(released.redrawPreview);
}

TEST_F(PreviewMouseTest, APressOnTheBoxEdgeDrawsANewBoxFromThePressPoint) {
    mouse.press(data, 0, 100, 60);  // the left edge is not inside
    EXPECT_EQ(mouse.mode(), DragMode::Place);
    const MouseOutcome drawn = mouse.move(data, 5, 0, 160, 100);
    EXPECT_EQ(drawn.call, Call::SetBox);
    EXPECT_EQ((std::vector<int>{drawn.x, drawn.y, drawn.w, drawn.h}),
              (std::vector<int>{100, 60, 60, 40}));
    EXPECT_EQ(drawn.frameColour, kChoiceFrameColour);
    EXPECT_EQ(data.dragWidth, 60);
    EXPECT_EQ(data.dragHeight, 40);
}

TEST_F(PreviewMouseTest, PlacingAPictureFollowsThePointer) {
    // Selection 1 is the page's blank last line.
    mouse.press(data, 1, 5, 6);  // "新規" selected: no box to move
    EXPECT_EQ(mouse.mode(), DragMode::Place);
    const MouseOutcome moved = mouse.move(data, 1, 1, 30, 40);
    EXPECT_EQ(moved.call, Call::SetPicture);
    EXPECT_EQ(moved.dialog, 1);
    EXPECT_EQ(moved.x, 30);
    EXPECT_EQ(moved.y, 40);
    EXPECT_TRUE(moved.redrawPreview);
    EXPECT_FALSE(moved.drawFrame);
    EXPECT_EQ(data.previewX, 30);
    EXPECT_EQ(data.previewY, 40);
}

TEST_F(PreviewMouseTest, OtherKindsAndMovesWithoutAPressDoNothing) {
    EXPECT_EQ(mouse.move(data, 0, 0, 30, 40).call, Call::None);  // no button down
    mouse.press(data, 0, 110, 60);
    EXPECT_EQ(mouse.move(data, 0, 0, 30, 40).call, Call::None);  // a move is for boxes only
    mouse.release();
    mouse.press(data, 1, 5, 6);
    // Place is under way, but dialog 3 gets no call.
    EXPECT_EQ(mouse.move(data, 3, 1, 30, 40).call, Call::None);
}

}  // namespace
}  // namespace editor

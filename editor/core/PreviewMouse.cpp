/*
 * Turns button-down, move and button-up on the preview into changes of the preview position. Each
 * also yields a MouseOutcome telling the main window which dialog to call, what to redraw and
 * which frame to draw. press picks Place or Move and stores the grab offset, move acts on that
 * mode together with the palette's request, and release ends the drag. move does nothing until
 * press has set a mode.
 */
#include "editor/core/PreviewMouse.h"

namespace editor {

namespace {
constexpr std::int32_t kImageRequest = 0;
constexpr std::int32_t kOverRequest = 1;
constexpr std::int32_t kTextRequest = 2;
constexpr std::int32_t kSelectRequest = 5;

// Maps a palette line to its block through blockIndices; either index out of range gives null.
const story::TextBlock* blockOfLine(const ProjectData& data, std::int32_t line) {
    if (line < 0 || line >= static_cast<std::int32_t>(data.blockIndices.size())) {
        return nullptr;
    }
    const std::int32_t block = data.blockIndices[static_cast<std::size_t>(line)];
    if (block < 0 || block >= static_cast<std::int32_t>(data.blocks.size())) {
        return nullptr;
    }
    return &data.blocks[static_cast<std::size_t>(block)];
}

surface::ColorRef frameColourOf(std::int32_t request) {
    return request == kTextRequest ? kTextFrameColour : kChoiceFrameColour;
}
}  // namespace

void PreviewMouse::press(ProjectData& data, std::int32_t selectedLine, std::int32_t mx,
                         std::int32_t my) {
    mode_ = DragMode::Place;
    data.previewX = mx;
    data.previewY = my;
    const story::TextBlock* block = blockOfLine(data, selectedLine);
    // The bounds are strict: a press on the box's edge starts a new box instead of a move.
    // Example: box x 100, w 50; a press at 120 gives grabX_ 20.
    if (block != nullptr && block->box.x < mx && mx < block->box.x + block->box.w &&
        block->box.y < my && my < block->box.y + block->box.h) {
        mode_ = DragMode::Move;
        grabX_ = mx - block->box.x;
        grabY_ = my - block->box.y;
    }
}

MouseOutcome PreviewMouse::move(ProjectData& data, std::int32_t request, std::int32_t selectedLine,
                                std::int32_t mx, std::int32_t my) {
    MouseOutcome out;
    const bool boxKind = request == kTextRequest || request == kSelectRequest;
    if (mode_ == DragMode::Place) {
        if (request == kImageRequest || request == kOverRequest) {
            data.previewX = mx;
            data.previewY = my;
            out.call = MouseOutcome::Call::SetPicture;
            out.x = mx;
            out.y = my;
            out.redrawPreview = true;
        } else if (boxKind) {
            // The size runs from the press point to the mouse and goes negative when dragging up
            // or left. Example: anchor (100, 80) and mouse (40, 200) give w -60, h 120.
            data.dragWidth = mx - data.previewX;
            data.dragHeight = my - data.previewY;
            out.call = MouseOutcome::Call::SetBox;
            out.x = data.previewX;
            out.y = data.previewY;
            out.w = data.dragWidth;
            out.h = data.dragHeight;
            out.drawFrame = true;
        }
    } else if (mode_ == DragMode::Move && boxKind) {
        const story::TextBlock* block = blockOfLine(data, selectedLine);
        if (block == nullptr) {
            return out;
        }
        // The box keeps its size, and its grab point stays under the mouse.
        data.previewX = mx;
        data.previewY = my;
        out.call = MouseOutcome::Call::SetBox;
        out.x = mx - grabX_;
        out.y = my - grabY_;
        out.w = block->box.w;
        out.h = block->box.h;
        out.drawFrame = true;
    }
    // A move that calls nothing, such as a Move drag with a picture request, leaves dialog -1 and
    // no frame.
    if (out.call != MouseOutcome::Call::None) {
        out.dialog = request;
        out.frameColour = frameColourOf(request);
    }
    return out;
}

MouseOutcome PreviewMouse::release() {
    mode_ = DragMode::None;
    MouseOutcome out;
    out.redrawPreview = true;
    return out;
}

}  // namespace editor

#pragma once

#include <cstdint>

#include "editor/core/PagePreview.h"
#include "editor/core/ProjectData.h"

namespace editor {

// What a mouse event on the preview asks of the main window.
struct MouseOutcome {
    enum class Call { None, SetPicture, SetBox };
    Call call = Call::None;
    std::int32_t dialog = -1;  // palette index of the dialog to call: 0, 1 (setPicture), 2, 5
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;  // setBox only
    std::int32_t h = 0;
    bool redrawPreview = false;
    bool drawFrame = false;  // DrawBoxFrame of the box (x, y, w, h) in frameColour
    surface::ColorRef frameColour = 0;
};

// The mouse on the preview: placing pictures, drawing a new box from the press point, and
// moving the selected line's box by a press strictly inside it. Positions are client pixels.
class PreviewMouse {
public:
    DragMode mode() const { return mode_; }
    std::int32_t grabX() const { return grabX_; }
    std::int32_t grabY() const { return grabY_; }

    // Button down at (mx, my) with line `selectedLine` selected in the palette: the preview
    // position becomes the anchor; a press strictly inside that line's box starts a move.
    void press(ProjectData& data, std::int32_t selectedLine, std::int32_t mx, std::int32_t my);
    // Move to (mx, my) while the palette's request is `request`.
    MouseOutcome move(ProjectData& data, std::int32_t request, std::int32_t selectedLine,
                      std::int32_t mx, std::int32_t my);
    // Button up: the drag ends and the preview is redrawn.
    MouseOutcome release();

private:
    DragMode mode_ = DragMode::None;
    std::int32_t grabX_ = 0;
    std::int32_t grabY_ = 0;
};

}  // namespace editor

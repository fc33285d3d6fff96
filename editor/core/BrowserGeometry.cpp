/*
 * Holds the image browser's grid layout and vertical scroll state. resize and setFileCount raise
 * negative input to zero and reset the scroll range. scroll moves the first row by whole rows.
 * visibleCells and hitTest derive the painted cells from the first row, the column count and the
 * client height. Columns are client width / 120, so nothing lays out while the width is under 120.
 */
#include "editor/core/BrowserGeometry.h"

#include <algorithm>

namespace editor {

void BrowserGeometry::resize(std::int32_t clientWidth, std::int32_t clientHeight) {
    clientWidth_ = std::max<std::int32_t>(0, clientWidth);
    clientHeight_ = std::max<std::int32_t>(0, clientHeight);
    resetScrollRange();
}

void BrowserGeometry::setFileCount(std::int32_t fileCount) {
    fileCount_ = std::max<std::int32_t>(0, fileCount);
    resetScrollRange();
}

void BrowserGeometry::resetScrollRange() {
    const std::int32_t cols = columns();
    // Under 120 pixels wide there are no columns; returning keeps the previous first row and
    // scroll state and avoids dividing by zero.
    if (cols == 0) return;
    firstRow_ = 0;
    scroll_.minimum = 0;
    // For example, 25 files in 4 columns give a maximum of 6.
    scroll_.maximum = fileCount_ / cols;
    scroll_.page = clientHeight_ / kCellSize;
    scroll_.position = 0;
}

bool BrowserGeometry::scroll(std::int32_t code, std::int32_t thumbPosition) {
    std::int64_t row = firstRow_;
    switch (code) {
        case SB_LINEUP:
        case SB_PAGEUP:
            row -= 1;
            break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN:
            row += 1;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // A thumb code takes the thumb position while a page from it stays within the maximum,
            // else the maximum; for example, with maximum 6, page 3 and thumb 5, 5 + 3 > 6 gives
            // row 6, which the clamp below lowers to 5.
            row = static_cast<std::int64_t>(thumbPosition) + scroll_.page <= scroll_.maximum
                      ? thumbPosition
                      : scroll_.maximum;
            break;
        case SB_TOP:
            row = scroll_.minimum;
            break;
        case SB_BOTTOM:
            row = scroll_.maximum;
            break;
        default:
            break;
    }
    // The first row stays between minimum and maximum − 1; with maximum 0 the upper clamp gives −1
    // and the lower one lifts it to 0. Working in 64 bits keeps thumb plus page from overflowing.
    row = std::min<std::int64_t>(row, static_cast<std::int64_t>(scroll_.maximum) - 1);
    row = std::max<std::int64_t>(row, scroll_.minimum);
    // Position follows the first row so the bar and the grid agree, and the result reports only a
    // real move.
    const bool changed = row != firstRow_;
    firstRow_ = static_cast<std::int32_t>(row);
    scroll_.position = firstRow_;
    return changed;
}

BrowserCell BrowserGeometry::cell(std::int32_t index, std::int32_t visibleRow,
                                  std::int32_t column) const {
    BrowserCell c;
    c.index = index;
    c.x = kLeftMargin + kCellSize * column;
    c.y = kCellSize * visibleRow;
    c.thumbnail = {c.x, c.y + 20, c.x + kThumbnailSize, c.y + 20 + kThumbnailSize};
    c.nameX = c.x;
    c.nameY = c.y + kCellSize;
    c.highlight = {c.x - 10, c.y + 10, c.x + 110, c.y + 130};
    return c;
}

std::vector<BrowserCell> BrowserGeometry::visibleCells() const {
    std::vector<BrowserCell> cells;
    const std::int32_t cols = columns();
    if (cols == 0) return cells;
    // A row is visible while its highlight (which reaches 10 pixels into the next row) or
    // its name can still show in the client area.
    for (std::int32_t v = 0; v * kCellSize < clientHeight_; ++v) {
        const std::int64_t row = static_cast<std::int64_t>(firstRow_) + v;
        for (std::int32_t c = 0; c < cols; ++c) {
            const std::int64_t index = row * cols + c;
            // Indices only grow from here on, so the first one at or past the file count ends the
            // whole walk.
            if (index >= fileCount_) return cells;
            cells.push_back(cell(static_cast<std::int32_t>(index), v, c));
        }
    }
    return cells;
}

std::int32_t BrowserGeometry::hitTest(std::int32_t px, std::int32_t py) const {
    for (const BrowserCell& c : visibleCells()) {
        // The bounds are strict; a cell at x 20, y 0 takes px 21 to 119 and py 21 to 119, leaving
        // out the thumbnail's edges and the name area.
        if (c.x < px && px < c.x + kThumbnailSize && c.y + 20 < py && py < c.y + 120) {
            return c.index;
        }
    }
    return -1;
}

}  // namespace editor

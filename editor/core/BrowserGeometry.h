#pragma once

#include <cstdint>
#include <vector>

namespace editor {

// Scroll-bar codes of the vertical bar (the values the platform's scroll messages carry).
enum ScrollCode : std::int32_t {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};

// A rectangle from (left, top) to (right, bottom), right and bottom excluded.
struct CellRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const CellRect&) const = default;
};

// One cell of the grid as painted: where its thumbnail, name and highlight go.
struct BrowserCell {
    std::int32_t index = 0;  // the file shown
    std::int32_t x = 0;      // the cell's left (the thumbnail's and the name's left)
    std::int32_t y = 0;      // the cell's top
    CellRect thumbnail;      // 100 x 100 at (x, y + 20)
    std::int32_t nameX = 0;  // the name's top-left at (x, y + 120)
    std::int32_t nameY = 0;
    CellRect highlight;  // (x - 10, y + 10) to (x + 110, y + 130)
};

// The vertical scroll bar's state: minimum 0, maximum, page and position.
struct BrowserScrollInfo {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t page = 0;
    std::int32_t position = 0;

    bool operator==(const BrowserScrollInfo&) const = default;
};

// The image browser's grid: 120 x 120 cells in as many columns as the client width holds,
// scrolled by whole rows.
class BrowserGeometry {
public:
    static constexpr std::int32_t kCellSize = 120;
    static constexpr std::int32_t kThumbnailSize = 100;
    static constexpr std::int32_t kLeftMargin = 20;

    // The client size changed: the scroll range is reset (to the top) when a column fits.
    void resize(std::int32_t clientWidth, std::int32_t clientHeight);
    // The number of listed files changed (a scan): the scroll range is reset.
    void setFileCount(std::int32_t fileCount);
    // When at least one column fits: first row 0, maximum file count / columns, page client
    // height / 120, position 0. With no column nothing changes.
    void resetScrollRange();
    // Moves the first row by a scroll-bar code; `thumbPosition` is read for the thumb codes.
    // Returns whether the first row changed.
    bool scroll(std::int32_t code, std::int32_t thumbPosition = 0);

    std::int32_t columns() const { return clientWidth_ / kCellSize; }
    std::int32_t clientWidth() const { return clientWidth_; }
    std::int32_t clientHeight() const { return clientHeight_; }
    std::int32_t fileCount() const { return fileCount_; }
    std::int32_t firstRow() const { return firstRow_; }
    const BrowserScrollInfo& scrollInfo() const { return scroll_; }

    // The cell of column c in visible row v.
    BrowserCell cell(std::int32_t index, std::int32_t visibleRow, std::int32_t column) const;
    // The cells of existing files that lie (at least partly) in the client area, in file order.
    std::vector<BrowserCell> visibleCells() const;
    // The file whose thumbnail holds the point strictly inside it, or -1.
    std::int32_t hitTest(std::int32_t px, std::int32_t py) const;

private:
    std::int32_t clientWidth_ = 0;
    std::int32_t clientHeight_ = 0;
    std::int32_t fileCount_ = 0;
    std::int32_t firstRow_ = 0;
    BrowserScrollInfo scroll_;
};

}  // namespace editor

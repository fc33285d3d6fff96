#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "story/Project.h"

namespace editor {

// A point in the page map's window, in pixels.
struct MapPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MapPoint&) const = default;
};

// How a link is drawn: red for choices and jumps (black for Next), thick and solid from the
// pressed page (dotted otherwise).
struct LinkPen {
    bool red = false;
    bool thick = false;
    bool operator==(const LinkPen&) const = default;
};

// One scroll bar in the units of the grid (columns or rows).
struct MapScrollBar {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;
    bool operator==(const MapScrollBar&) const = default;
};

// Scroll bar codes (line and page steps, thumb, ends).
inline constexpr int kScrollLineUp = 0;
inline constexpr int kScrollLineDown = 1;
inline constexpr int kScrollPageUp = 2;
inline constexpr int kScrollPageDown = 3;
inline constexpr int kScrollThumbPosition = 4;
inline constexpr int kScrollThumbTrack = 5;
inline constexpr int kScrollTop = 6;
inline constexpr int kScrollBottom = 7;

// A left button-up that linked one page to another.
struct PageLink {
    std::int32_t from = 0;
    std::int32_t to = 0;
    bool operator==(const PageLink&) const = default;
};

// The part of the segment from `a` to `b` inside the rectangle [left, right] x [top, bottom],
// as fractions of the segment (0 = a, 1 = b); nothing when it misses the rectangle. Long links
// are drawn only where they cross the window.
std::optional<std::pair<double, double>> clipSegment(MapPoint a, MapPoint b, int left, int top,
                                                     int right, int bottom);

// The page map without a window: where each page's label lies in columns of ten, where the
// mouse points, how links are drawn and routed along the gaps between cells, the scroll bars
// and what the mouse buttons do. The window paints from it and forwards its input.
class PageMapLayout {
public:
    static constexpr int kLeftMargin = 10;
    static constexpr int kTopMargin = 20;
    static constexpr int kColumnWidth = 60;
    static constexpr int kRowHeight = 40;
    static constexpr int kLabelX = 20;
    static constexpr int kLabelY = 10;
    static constexpr int kPagesPerColumn = 10;
    static constexpr int kLabelHeight = 14;
    static constexpr int kLabelWidth = 2 * kLabelHeight;

    // Reads the page table; it must outlive the layout.
    explicit PageMapLayout(const std::vector<story::PageEntry>& pages);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int columnCount() const { return pageCount() / kPagesPerColumn; }

    // Top-left of the label of table entry `index`, in the window.
    MapPoint labelPosition(int index) const;
    // Centre of the cell of table entry `index`, in the window.
    MapPoint cellCentre(int index) const;
    // The table index of the label under a window point, if any.
    std::optional<int> labelAt(int x, int y) const;

    // The corner points of the connector from entry `from` to entry `to` (empty when either
    // is not in the table): one straight line between neighbouring cells, else along the gaps.
    std::vector<MapPoint> connector(int from, int to) const;
    // The pen of link `slot` (0 = Next) of entry `index`.
    LinkPen linkPen(int index, int slot) const;

    // Offsets back to 0, bars sized for a client area of the given size.
    void resetScrollBars(int clientWidth, int clientHeight);
    // Applies a scroll bar code (kScroll...) to one bar; `thumb` is the thumb's position for
    // the thumb codes. Returns whether the offset changed.
    bool scroll(bool horizontal, int code, int thumb = 0);
    // While the button is down and the mouse is outside the client area, one step towards it.
    // Returns whether an offset changed.
    bool autoScroll(int x, int y, int clientWidth, int clientHeight);
    const MapScrollBar& horizontalBar() const { return horizontal_; }
    const MapScrollBar& verticalBar() const { return vertical_; }
    int horizontalOffset() const { return horizontal_.position * kColumnWidth; }
    int verticalOffset() const { return vertical_.position * kRowHeight; }

    // Left button-down: a label becomes the pressed page; elsewhere nothing is pressed.
    void press(int x, int y);
    // Left button-up: the link from the pressed page to the label released on, if any.
    std::optional<PageLink> release(int x, int y);
    // Double-click: the number of the page whose label was hit, which becomes the current one.
    std::optional<std::int32_t> doubleClick(int x, int y);

    std::int32_t currentPage() const { return currentPage_; }
    void setCurrentPage(std::int32_t number) { currentPage_ = number; }
    std::int32_t pressedPage() const { return pressedPage_; }
    bool buttonDown() const { return buttonDown_; }

    // The columns [first, last) whose cells may show in a client area this wide.
    std::pair<int, int> visibleColumns(int clientWidth) const;
    // Whether the connector between two entries can cross a client area of the given size.
    bool connectorMayShow(int from, int to, int clientWidth, int clientHeight) const;

private:
    bool scrollTo(MapScrollBar& bar, int position);

    const std::vector<story::PageEntry>& pages_;
    std::int32_t currentPage_ = story::kFirstPage;
    std::int32_t pressedPage_ = 0;
    bool buttonDown_ = false;
    MapScrollBar horizontal_;
    MapScrollBar vertical_;
};

}  // namespace editor

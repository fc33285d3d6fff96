/*
 * Lays out the page table column by column in columns of ten: entry i sits in column i / 10 and
 * row i % 10, shifted by scroll offsets that are whole cells. labelAt inverts that mapping, and
 * connector routes long links through the gaps between cells. The scroll bars count cells and
 * limit positions to one below their maximum. press stores the pressed page's number until release
 * turns a drop on another label into a link, and doubleClick makes the label's page current.
 */
#include "editor/core/PageMapLayout.h"

#include <algorithm>
#include <cstdlib>

namespace editor {
namespace {

// The cell's height is four times the label's; the hit test keeps to the ten rows.
constexpr int kRowsBottom = PageMapLayout::kRowHeight * PageMapLayout::kPagesPerColumn + 10;

// The step of the connector's middle leg: one cell fewer than the distance, towards it.
int innerSteps(int delta) {
    // One cell short of the distance, keeping the sign: 3 gives 2, -3 gives -2, and 1, -1 and 0
    // give 0.
    if (delta >= 1) return delta - 1;
    if (delta < 0) return delta + 1;
    return 0;
}

}  // namespace

std::optional<std::pair<double, double>> clipSegment(MapPoint a, MapPoint b, int left, int top,
                                                     int right, int bottom) {
    // Clips against one edge at a time: an edge with p < 0 is entered and raises from, one with p
    // > 0 is left and lowers to. A segment parallel to an edge and outside it misses at once.
    // Example: a (-10,0), b (10,0), rectangle 0..100: the left edge gives t = -10 / -20 = 0.5, so
    // (0.5, 1). Points on the edges count as inside.
    double from = 0.0;
    double to = 1.0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Each edge as p * t <= q: the segment's parameter range that lies on the inner side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(a.x - left), double(right - a.x), double(a.y - top),
                         double(bottom - a.y)};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
    }
    if (from > to) return std::nullopt;
    return std::pair{from, to};
}

PageMapLayout::PageMapLayout(const std::vector<story::PageEntry>& pages) : pages_(pages) {}

MapPoint PageMapLayout::labelPosition(int index) const {
    // Entry 13 with no scroll: column 1, row 3, label at (10 + 20 + 60, 20 + 10 + 120) = (90,
    // 150).
    const int column = index / kPagesPerColumn;
    const int row = index % kPagesPerColumn;
    return {kLeftMargin + kLabelX + kColumnWidth * column - horizontalOffset(),
            kTopMargin + kLabelY + kRowHeight * row - verticalOffset()};
}

MapPoint PageMapLayout::cellCentre(int index) const {
    // Entry 13 with no scroll: (10 + 30 + 60, 20 + 20 + 120) = (100, 160).
    const int column = index / kPagesPerColumn;
    const int row = index % kPagesPerColumn;
    return {kLeftMargin + kColumnWidth / 2 + kColumnWidth * column - horizontalOffset(),
            kTopMargin + kRowHeight / 2 + kRowHeight * row - verticalOffset()};
}

std::optional<int> PageMapLayout::labelAt(int x, int y) const {
    // Example, no scroll: (95, 155) gives cx 85, cy 135, column 1, row 3, entry 13; 80 < 85 < 108
    // and 130 < 135 < 144 hit. The bounds are strict, so a label's border misses. Division
    // truncates towards zero, so a point just above or left of the grid falls in row or column 0,
    // where the strict label bounds still refuse it.
    const int cx = x + horizontalOffset() - kLeftMargin;
    const int cy = y + verticalOffset() - kTopMargin;
    const int column = cx / kColumnWidth;
    const int row = cy / kRowHeight;
    const int index = row + column * kPagesPerColumn;
    const bool inLabelX =
        kColumnWidth * column + kLabelX < cx && cx < kColumnWidth * column + kLabelX + kLabelWidth;
    const bool inLabelY =
        kLabelY + kRowHeight * row < cy && cy < kLabelY + kRowHeight * row + kLabelHeight;
    // Without the kRowsBottom check a point below row 9 would get row 10 and fall into the next
    // column's first entry.
    if (index < 0 || index >= pageCount() || !inLabelX || !inLabelY || cy >= kRowsBottom) {
        return std::nullopt;
    }
    return index;
}

std::vector<MapPoint> PageMapLayout::connector(int from, int to) const {
    if (from < 0 || to < 0 || from >= pageCount() || to >= pageCount()) return {};
    const MapPoint a = cellCentre(from);
    const MapPoint b = cellCentre(to);
    const int dc = to / kPagesPerColumn - from / kPagesPerColumn;
    const int dr = to % kPagesPerColumn - from % kPagesPerColumn;
    // Neighbouring cells, at most one column and one row apart, get a straight line.
    if (std::abs(dc) <= 1 && std::abs(dr) <= 1) return {a, b};
    // The route goes from a to its own cell corner towards b, along the gap between rows, down the
    // gap between columns, then into b. Entry 0 to 23: (40,40), (70,60), (130,60), (130,140),
    // (160,160). In the same column sx is -1, so the route runs down the gap on the left.
    const int sx = dc >= 1 ? 1 : -1;
    const int sy = dr >= 1 ? 1 : -1;
    const MapPoint corner{a.x + kColumnWidth / 2 * sx, a.y + kRowHeight / 2 * sy};
    const MapPoint across{corner.x + kColumnWidth * innerSteps(dc), corner.y};
    const MapPoint down{across.x, across.y + kRowHeight * innerSteps(dr)};
    return {a, corner, across, down, b};
}

LinkPen PageMapLayout::linkPen(int index, int slot) const {
    // Slot 0 is black and any other slot red; every link of the pressed page is thick.
    const bool pressed = index >= 0 && index < pageCount() &&
                         pages_[static_cast<std::size_t>(index)].number == pressedPage_;
    return {slot != 0, pressed};
}

void PageMapLayout::resetScrollBars(int clientWidth, int clientHeight) {
    // Pages are whole cells that fit: 800 by 450 gives 13 columns and 10 rows. The vertical
    // maximum is 10 once a full column exists, else the page count; the horizontal maximum counts
    // full columns.
    const int columns = (clientWidth - kLeftMargin) / kColumnWidth;
    const int rows = (clientHeight - kTopMargin) / kRowHeight;
    vertical_ = {0, columnCount() == 0 ? pageCount() : kPagesPerColumn, rows, 0};
    horizontal_ = {0, columnCount(), columns, 0};
}

bool PageMapLayout::scroll(bool horizontal, int code, int thumb) {
    MapScrollBar& bar = horizontal ? horizontal_ : vertical_;
    int position = bar.position;
    // Line and page codes both move one cell. Unknown codes keep the position and return false.
    switch (code) {
        case kScrollLineUp:
        case kScrollPageUp:
            position = bar.position - 1;
            break;
        case kScrollLineDown:
        case kScrollPageDown:
            position = bar.position + 1;
            break;
        case kScrollThumbPosition:
        case kScrollThumbTrack:
            // The thumb is taken while thumb plus page stays within the maximum, else the maximum,
            // which scrollTo lowers by one.
            position = bar.maximum >= thumb + bar.page ? thumb : bar.maximum;
            break;
        case kScrollTop:
            position = bar.minimum;
            break;
        case kScrollBottom:
            position = bar.maximum;
            break;
        default:
            break;
    }
    return scrollTo(bar, position);
}

bool PageMapLayout::scrollTo(MapScrollBar& bar, int position) {
    // Limits to [minimum, maximum - 1], minimum winning: with maximum 5, 7 gives 4; with maximum 0
    // it stays 0.
    const int limited = std::max(std::min(position, bar.maximum - 1), bar.minimum);
    const bool changed = limited != bar.position;
    bar.position = limited;
    return changed;
}

bool PageMapLayout::autoScroll(int x, int y, int clientWidth, int clientHeight) {
    if (!buttonDown_) return false;
    bool changed = false;
    // One cell per call and axis, only while the button is down and the mouse is past an edge.
    if (x > clientWidth && horizontal_.position < horizontal_.maximum - 1) {
        changed |= scrollTo(horizontal_, horizontal_.position + 1);
    } else if (x < 0 && horizontal_.position > horizontal_.minimum) {
        changed |= scrollTo(horizontal_, horizontal_.position - 1);
    }
    if (y > clientHeight && vertical_.position < vertical_.maximum - 1) {
        changed |= scrollTo(vertical_, vertical_.position + 1);
    } else if (y < 0 && vertical_.position > vertical_.minimum) {
        changed |= scrollTo(vertical_, vertical_.position - 1);
    }
    return changed;
}

void PageMapLayout::press(int x, int y) {
    buttonDown_ = true;
    const std::optional<int> hit = labelAt(x, y);
    // A press off any label stores 0.
    pressedPage_ = hit ? pages_[static_cast<std::size_t>(*hit)].number : 0;
}

std::optional<PageLink> PageMapLayout::release(int x, int y) {
    // The button is up even when the release misses a label. pressedPage_ is kept, so that page's
    // links stay thick until the next press.
    buttonDown_ = false;
    const std::optional<int> hit = labelAt(x, y);
    if (!hit) return std::nullopt;
    const std::int32_t drop = pages_[static_cast<std::size_t>(*hit)].number;
    if (pressedPage_ < story::kFirstPage || drop < story::kFirstPage || drop == pressedPage_) {
        return std::nullopt;
    }
    return PageLink{pressedPage_, drop};
}

std::optional<std::int32_t> PageMapLayout::doubleClick(int x, int y) {
    const std::optional<int> hit = labelAt(x, y);
    if (!hit) return std::nullopt;
    // The current page changes only on a hit.
    currentPage_ = pages_[static_cast<std::size_t>(*hit)].number;
    return currentPage_;
}

std::pair<int, int> PageMapLayout::visibleColumns(int clientWidth) const {
    // Counts a partly filled last column. first trails the scroll position by one past 0 (position
    // 2 gives 110 / 60 = 1), and last reaches one column beyond the right edge. The result is
    // never reversed.
    const int columns = (pageCount() + kPagesPerColumn - 1) / kPagesPerColumn;
    const int first = std::max(0, (horizontalOffset() - kLeftMargin) / kColumnWidth);
    const int last = std::min(columns, (clientWidth + horizontalOffset()) / kColumnWidth + 1);
    return {first, std::max(first, last)};
}

bool PageMapLayout::connectorMayShow(int from, int to, int clientWidth, int clientHeight) const {
    const MapPoint a = cellCentre(from);
    const MapPoint b = cellCentre(to);
    // The path leaves the span of the two centres by at most half a cell, plus the thick pen.
    constexpr int kSlackX = kColumnWidth / 2 + 2;
    constexpr int kSlackY = kRowHeight / 2 + 2;
    // A false result means the connector cannot cross the client area; a true one only means it
    // may.
    return std::min(a.x, b.x) - kSlackX < clientWidth && std::max(a.x, b.x) + kSlackX > 0 &&
           std::min(a.y, b.y) - kSlackY < clientHeight && std::max(a.y, b.y) + kSlackY > 0;
}

}  // namespace editor

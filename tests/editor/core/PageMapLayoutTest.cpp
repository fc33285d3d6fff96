/*
 * Tests PageMapLayout, the geometry behind a map of page labels. Table entry i sits in column i /
 * 10 and row i % 10, with its label at x 30 + 60 times column and y 30 + 40 times row, less the
 * scroll offsets. On top of that the layout hit-tests labels, routes connectors between label
 * centres and tracks a pressed page and drag links. It also picks a current page on double-click,
 * sizes and moves two scroll bars, and clips segments to a window. Each test builds the layout
 * over a table of pages numbered from 100 upward.
 */
#include "editor/core/PageMapLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace editor {
namespace {

// Entries numbered 100 upward, so table entry i is page 100 + i.
std::vector<story::PageEntry> pageTable(int count) {
    std::vector<story::PageEntry> pages(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pages[static_cast<std::size_t>(i)].number = 100 + i;
    return pages;
}

class PageMapLayoutTest : public ::testing::Test {
protected:
    std::vector<story::PageEntry> pages = pageTable(25);
    // pages is declared before map, so it is filled before the layout is built over it.
    PageMapLayout map{pages};

    // The window point inside the label of table entry `index`.
    MapPoint inside(int index) const {
        const MapPoint at = map.labelPosition(index);
        return {at.x + 5, at.y + 5};
    }
};

TEST_F(PageMapLayoutTest, LabelsLieInColumnsOfTenFollowingTheScrollOffsets) {
    struct Case {
        int index;
        MapPoint at;
    };
    // Entry 24 is column 2, row 4, which puts its label at (30 + 120, 30 + 160).
    for (const Case& c : {Case{0, {30, 30}}, Case{9, {30, 390}}, Case{10, {90, 30}},
                          Case{13, {90, 150}}, Case{24, {150, 190}}}) {
        EXPECT_EQ(map.labelPosition(c.index), c.at) << c.index;
    }
    map.resetScrollBars(200, 350);
    map.scroll(true, kScrollLineDown);
    map.scroll(false, kScrollLineDown);
    // One line down on each bar moves by one column (60) and one row (40), so entry 13 shifts from
    // (90, 150) to (30, 110).
    EXPECT_EQ(map.labelPosition(13), (MapPoint{30, 110}));
    EXPECT_EQ(map.cellCentre(13), (MapPoint{40, 120}));
}

TEST_F(PageMapLayoutTest, HitTestTakesOnlyTheLabelsInsideWithStrictEdges) {
    struct Case {
        int x, y;
        std::optional<int> index;
    };
    // Page 113's label spans x 90..118 and y 150..164 in content coordinates.
    for (const Case& c :
         {Case{95, 155, 13}, Case{91, 151, 13}, Case{117, 163, 13}, Case{90, 155, std::nullopt},
          Case{118, 155, std::nullopt}, Case{95, 150, std::nullopt}, Case{95, 164, std::nullopt},
          Case{60, 155, std::nullopt}, Case{31, 31, 0}, Case{151, 191, 24},
          Case{151, 231, std::nullopt},  // would be page 125, not in the table
          Case{-40, 31, std::nullopt}, Case{31, 431, std::nullopt}}) {
        // Points on a label's edge miss it. (60, 155) lies in the gap between columns, and (31,
        // 431) would be row 10, beyond a column of ten.
        EXPECT_EQ(map.labelAt(c.x, c.y), c.index) << c.x << "," << c.y;
    }
}

TEST_F(PageMapLayoutTest, ConnectorsAreStraightBetweenNeighboursElseRunAlongTheGaps) {
    struct Case {
        int from, to;
        std::vector<MapPoint> path;
    };
    // Centres lie at 40 + 60 times column and 40 + 40 times row. A longer route leaves the start
    // diagonally to a gap corner 30 across and 20 up or down, runs along the gaps, and enters the
    // end the same way. That gives five points, with one point repeated when a leg has no length.
    // For 0 to 24 the path goes (40, 40), corner (70, 60), across to (130, 60), down to (130,
    // 180), then into (160, 200).
    const std::vector<Case> cases = {
        {0, 1, {{40, 40}, {40, 80}}},
        {0, 11, {{40, 40}, {100, 80}}},
        {11, 0, {{100, 80}, {40, 40}}},
        // 100 to 125 (not in the table): nothing.
        {0, 25, {}},
        // 100 to 124: column +2, row +4.
        {0, 24, {{40, 40}, {70, 60}, {130, 60}, {130, 180}, {160, 200}}},
        // Same column, three rows up: the corner to the left and up.
        {5, 2, {{40, 240}, {10, 220}, {10, 220}, {10, 140}, {40, 120}}},
        // Two columns left, same row.
        {21, 1, {{160, 80}, {130, 60}, {70, 60}, {70, 60}, {40, 80}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.connector(c.from, c.to), c.path) << c.from << "->" << c.to;
    }
}

TEST_F(PageMapLayoutTest, LinksOfThePressedPageAreThickNextLinksBlack) {
    map.press(inside(3).x, inside(3).y);
    EXPECT_EQ(map.pressedPage(), 103);
    // The second field is true for links of the pressed page 103 (entry 3) and false for entry 4.
    // The first field follows the second argument: false for 0, true for 5 and 31.
    EXPECT_EQ(map.linkPen(3, 0), (LinkPen{false, true}));
    EXPECT_EQ(map.linkPen(3, 5), (LinkPen{true, true}));
    EXPECT_EQ(map.linkPen(4, 0), (LinkPen{false, false}));
    EXPECT_EQ(map.linkPen(4, 31), (LinkPen{true, false}));
}

TEST_F(PageMapLayoutTest, DragFromOneLabelOntoAnotherLinksThem) {
    map.press(inside(4).x, inside(4).y);
    EXPECT_TRUE(map.buttonDown());
    // A drag yields the page numbers of the pressed label and of the label under the release
    // point, and it ends the button-down state.
    EXPECT_EQ(map.release(inside(10).x, inside(10).y), (PageLink{104, 110}));
    EXPECT_FALSE(map.buttonDown());

    map.press(inside(4).x, inside(4).y);
    EXPECT_EQ(map.release(inside(4).x, inside(4).y), std::nullopt) << "dropped on itself";
    map.press(inside(4).x, inside(4).y);
    EXPECT_EQ(map.release(2, 2), std::nullopt) << "released outside every label";
}

TEST_F(PageMapLayoutTest, PressOutsideTheLabelsForgetsThePressedPage) {
    map.press(inside(4).x, inside(4).y);
    map.release(2, 2);
    // Pressing off every label clears the pressed page to 0, so the next release links nothing and
    // no pen is thick.
    map.press(2, 2);
    EXPECT_EQ(map.pressedPage(), 0);
    EXPECT_EQ(map.release(inside(10).x, inside(10).y), std::nullopt);
    EXPECT_EQ(map.linkPen(4, 0), (LinkPen{false, false}));
}

TEST_F(PageMapLayoutTest, DoubleClickOnALabelMakesItTheCurrentPage) {
    EXPECT_EQ(map.doubleClick(2, 2), std::nullopt);
    EXPECT_EQ(map.currentPage(), 100);
    // The current page starts at the first page, 100, and only a hit on a label changes it.
    EXPECT_EQ(map.doubleClick(inside(24).x, inside(24).y), 124);
    EXPECT_EQ(map.currentPage(), 124);
}

TEST(PageMapScrollTest, ResetSizesBothBarsFromThePageCountAndTheClientArea) {
    struct Case {
        int pages, width, height;
        MapScrollBar horizontal, vertical;
    };
    // In these cases the horizontal maximum is the page count divided by 10 with the remainder
    // dropped, and its page is width / 60. The vertical maximum is the page count capped at 10,
    // and its page is height / 40. For 25 pages in 200 x 350 that gives 2 and 3, then 10 and 8.
    for (const Case& c : {Case{1, 200, 350, {0, 0, 3, 0}, {0, 1, 8, 0}},
                          Case{7, 200, 350, {0, 0, 3, 0}, {0, 7, 8, 0}},
                          Case{25, 200, 350, {0, 2, 3, 0}, {0, 10, 8, 0}},
                          Case{1000, 130, 100, {0, 100, 2, 0}, {0, 10, 2, 0}}}) {
        const std::vector<story::PageEntry> pages = pageTable(c.pages);
        PageMapLayout map(pages);
        map.scroll(true, kScrollLineDown);
        map.resetScrollBars(c.width, c.height);
        EXPECT_EQ(map.horizontalBar(), c.horizontal) << c.pages;
        EXPECT_EQ(map.verticalBar(), c.vertical) << c.pages;
        // Resetting undoes the earlier scroll and puts both positions back to 0.
        EXPECT_EQ(map.horizontalOffset(), 0);
    }
}

TEST(PageMapScrollTest, CodesMoveThePositionWithinMinimumAndMaximumLessOne) {
    struct Case {
        int start, code, thumb, position;
    };
    // Horizontal bar of 100 pages: maximum 10, page 3.
    for (const Case& c : {Case{0, kScrollLineDown, 0, 1}, Case{0, kScrollPageDown, 0, 1},
                          Case{4, kScrollLineUp, 0, 3}, Case{4, kScrollPageUp, 0, 3},
                          Case{0, kScrollLineUp, 0, 0}, Case{9, kScrollLineDown, 0, 9},
                          Case{0, kScrollThumbTrack, 5, 5}, Case{0, kScrollThumbPosition, 7, 7},
                          Case{0, kScrollThumbTrack, 8, 9}, Case{5, kScrollTop, 0, 0},
                          Case{0, kScrollBottom, 0, 9}, Case{4, 8, 0, 4}, Case{4, -1, 0, 4}}) {
        // Here the position stays between 0 and 9. Line and page codes both move it by one, top
        // and bottom go to 0 and 9, and unknown codes such as 8 and -1 change nothing. Each step
        // is one 60-pixel column.
        const std::vector<story::PageEntry> pages = pageTable(100);
        PageMapLayout map(pages);
        map.resetScrollBars(200, 350);
        map.scroll(true, kScrollThumbTrack, c.start);
        map.scroll(true, c.code, c.thumb);
        EXPECT_EQ(map.horizontalBar().position, c.position) << c.code << " from " << c.start;
        EXPECT_EQ(map.horizontalOffset(), 60 * c.position);
    }
}

TEST(PageMapScrollTest, DraggingBeyondTheEdgeScrollsOneStepWhileTheButtonIsDown) {
    const std::vector<story::PageEntry> pages = pageTable(100);
    PageMapLayout map(pages);
    map.resetScrollBars(200, 150);
    EXPECT_FALSE(map.autoScroll(250, 50, 200, 150)) << "button up";
    map.press(35, 35);
    // Beyond the right and bottom edges both bars move one step forward; beyond the left and top
    // edges, one step back.
    EXPECT_TRUE(map.autoScroll(250, 200, 200, 150));
    EXPECT_EQ(map.horizontalBar().position, 1);
    EXPECT_EQ(map.verticalBar().position, 1);
    EXPECT_TRUE(map.autoScroll(-5, -5, 200, 150));
    EXPECT_EQ(map.horizontalBar().position, 0);
    EXPECT_EQ(map.verticalBar().position, 0);
    EXPECT_FALSE(map.autoScroll(-5, 50, 200, 150)) << "already at the minimum";
    EXPECT_FALSE(map.autoScroll(100, 50, 200, 150)) << "inside";
}

TEST(PageMapScrollTest, OnlyVisibleColumnsAndConnectorsCrossingTheWindowAreDrawn) {
    const std::vector<story::PageEntry> pages = pageTable(1000);
    PageMapLayout map(pages);
    map.resetScrollBars(200, 350);
    // At position 50 the offset is 3000, so column 50 is at the left, and the range reported runs
    // from column 49 to column 54.
    EXPECT_EQ(map.visibleColumns(200), (std::pair{0, 4}));
    map.scroll(true, kScrollThumbTrack, 50);
    EXPECT_EQ(map.visibleColumns(200), (std::pair{49, 54}));
    // Entries 490 and 520 lie in columns 49 and 52, inside that range. 0 to 5 stays in column 0,
    // and 600 to 990 lies wholly to the right of it.
    EXPECT_TRUE(map.connectorMayShow(490, 520, 200, 350));
    EXPECT_TRUE(map.connectorMayShow(0, 999, 200, 350)) << "passes through";
    EXPECT_FALSE(map.connectorMayShow(0, 5, 200, 350));
    EXPECT_FALSE(map.connectorMayShow(600, 990, 200, 350));
}

TEST(PageMapClipTest, SegmentsAreCutToTheWindow) {
    using Range = std::optional<std::pair<double, double>>;
    struct Case {
        MapPoint a, b;
        Range range;
    };
    // The range is the part of the segment inside the 0..100 box, as fractions of the way from a
    // to b. From (-100, 50) to (300, 50) the 400-pixel run enters 100 in, giving 0.25, and leaves
    // at 200, giving 0.5. A point on the box edge counts as inside, and a segment that misses the
    // box gives no range.
    for (const Case& c :
         {Case{{10, 10}, {50, 10}, Range{{0.0, 1.0}}},
          Case{{-100, 50}, {300, 50}, Range{{0.25, 0.5}}},
          Case{{50, -100}, {50, -10}, std::nullopt}, Case{{-50, 0}, {50, 100}, Range{{0.5, 1.0}}},
          Case{{-10, 250}, {250, -10}, std::nullopt},
          Case{{20, 20}, {20, 20}, Range{{0.0, 1.0}}}}) {
        EXPECT_EQ(clipSegment(c.a, c.b, 0, 0, 100, 100), c.range)
            << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
    }
}

}  // namespace
}  // namespace editor

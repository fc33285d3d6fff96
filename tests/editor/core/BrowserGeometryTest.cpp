/*
 * Checks the image browser's grid arithmetic against fixed numbers: columns from the client width,
 * cell and thumbnail rectangles, hit tests, scroll codes and what resizing does to the scroll
 * position.
 */
#include <gtest/gtest.h>

#include "editor/core/BrowserGeometry.h"

namespace editor {
namespace {

// Sets the file count before the size, so the grid is measured with the files already known.
BrowserGeometry Grid(int width, int height, int files) {
    BrowserGeometry grid;
    grid.setFileCount(files);
    grid.resize(width, height);
    return grid;
}

TEST(BrowserGeometryTest, ColumnsFollowTheClientWidth) {
    struct Case {
        int width;
        int columns;
    };
    // Each column needs 120 pixels, so a width of 119 gives none and 239 still gives one.
    for (const Case c :
         {Case{0, 0}, Case{119, 0}, Case{120, 1}, Case{239, 1}, Case{250, 2}, Case{360, 3}}) {
        EXPECT_EQ(Grid(c.width, 400, 5).columns(), c.columns) << c.width;
    }
}

TEST(BrowserGeometryTest, FiveFilesInTwoColumnsFillThreeRows) {
    const BrowserGeometry grid = Grid(250, 400, 5);
    struct Case {
        int index, x, y;
    };
    const std::vector<BrowserCell> cells = grid.visibleCells();
    ASSERT_EQ(cells.size(), 5u);
    // Cells sit 120 pixels apart, starting at x 20 and y 0. The thumbnail is the 100 x 100 square
    // 20 below the cell top, the name goes under it, and the highlight reaches 10 past the
    // thumbnail on each side.
    for (const Case c :
         {Case{0, 20, 0}, Case{1, 140, 0}, Case{2, 20, 120}, Case{3, 140, 120}, Case{4, 20, 240}}) {
        const BrowserCell& cell = cells[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(cell.index, c.index);
        EXPECT_EQ(cell.x, c.x) << c.index;
        EXPECT_EQ(cell.y, c.y) << c.index;
        EXPECT_EQ(cell.thumbnail, (CellRect{c.x, c.y + 20, c.x + 100, c.y + 120}));
        EXPECT_EQ(cell.nameX, c.x);
        EXPECT_EQ(cell.nameY, c.y + 120);
        EXPECT_EQ(cell.highlight, (CellRect{c.x - 10, c.y + 10, c.x + 110, c.y + 130}));
    }
    // Five files in two columns make rows 0 to 2, and a height of 400 holds three whole rows of
    // 120.
    EXPECT_EQ(grid.scrollInfo(), (BrowserScrollInfo{0, 2, 3, 0}));
}

// At 100 pixels there are no columns, yet the first row and the two-column scroll range stay as
// they were.
TEST(BrowserGeometryTest, NarrowClientShowsNothingAndKeepsTheRange) {
    BrowserGeometry grid = Grid(250, 240, 9);
    grid.scroll(SB_LINEDOWN);
    grid.resize(100, 240);
    EXPECT_TRUE(grid.visibleCells().empty());
    EXPECT_EQ(grid.firstRow(), 1);
    EXPECT_EQ(grid.scrollInfo(), (BrowserScrollInfo{0, 4, 2, 1}));
}

TEST(BrowserGeometryTest, HitTestIsStrictlyInsideTheThumbnail) {
    BrowserGeometry grid = Grid(250, 400, 5);
    struct Case {
        int px, py, index;
    };
    // File 0's thumbnail spans x 20..120 and y 20..120; file 1's x 140..240.
    for (const Case c :
         {Case{20, 50, -1}, Case{21, 50, 0}, Case{119, 50, 0}, Case{120, 50, -1}, Case{50, 20, -1},
          Case{50, 21, 0}, Case{50, 119, 0}, Case{50, 120, -1}, Case{50, 125, -1}, Case{141, 21, 1},
          Case{140, 21, -1}, Case{141, 261, -1}, Case{21, 261, 4}, Case{5, 50, -1}}) {
        // Points on a thumbnail's edge miss. (141, 261) would be the second file of row 2, file 5,
        // which does not exist.
        EXPECT_EQ(grid.hitTest(c.px, c.py), c.index) << c.px << "," << c.py;
    }
    // After one line down the top row holds files 2 and 3, so screen row 1 at y 170 finds file 4.
    grid.scroll(SB_LINEDOWN);
    EXPECT_EQ(grid.hitTest(21, 50), 2);
    EXPECT_EQ(grid.hitTest(21, 170), 4);
}

TEST(BrowserGeometryTest, ScrollCodes) {
    // 9 files in 2 columns: rows 0 to 4, maximum 4, page 2; the first row stays below 4.
    struct Case {
        int from, code, thumb, row;
    };
    // Page up and page down move one row here, like the line codes. A negative thumb gives row 0,
    // and codes that do not move, such as 99, leave the row.
    for (const Case c :
         {Case{0, SB_LINEDOWN, 0, 1}, Case{0, SB_PAGEDOWN, 0, 1}, Case{2, SB_LINEUP, 0, 1},
          Case{2, SB_PAGEUP, 0, 1}, Case{0, SB_LINEUP, 0, 0}, Case{3, SB_LINEDOWN, 0, 3},
          Case{0, SB_THUMBTRACK, 2, 2}, Case{0, SB_THUMBPOSITION, 2, 2},
          Case{0, SB_THUMBTRACK, 3, 3}, Case{0, SB_THUMBTRACK, -5, 0}, Case{3, SB_TOP, 0, 0},
          Case{0, SB_BOTTOM, 0, 3}, Case{2, SB_ENDSCROLL, 0, 2}, Case{2, 99, 0, 2}}) {
        BrowserGeometry grid = Grid(250, 240, 9);
        grid.scroll(SB_THUMBTRACK, c.from);
        ASSERT_EQ(grid.firstRow(), c.from);
        grid.scroll(c.code, c.thumb);
        EXPECT_EQ(grid.firstRow(), c.row) << c.from << " code " << c.code;
        EXPECT_EQ(grid.scrollInfo().position, c.row);
    }
}

TEST(BrowserGeometryTest, FewerFilesThanColumnsNeverScroll) {
    // Four columns of 120 fit in 480, so three files make one row with nothing to scroll.
    BrowserGeometry grid = Grid(480, 240, 3);
    EXPECT_EQ(grid.scrollInfo().maximum, 0);
    for (const int code : {SB_LINEDOWN, SB_BOTTOM, SB_THUMBTRACK}) {
        grid.scroll(code, 1);
        EXPECT_EQ(grid.firstRow(), 0);
    }
}

TEST(BrowserGeometryTest, ResizingResetsTheScrollPositionToTheTop) {
    BrowserGeometry grid = Grid(250, 240, 20);
    grid.scroll(SB_THUMBTRACK, 5);
    ASSERT_EQ(grid.firstRow(), 5);
    grid.resize(370, 500);
    EXPECT_EQ(grid.firstRow(), 0);
    // Three columns make seven rows, range 0 to 6. 500 pixels hold four whole rows plus 20 pixels
    // of a fifth, 15 cells in all.
    EXPECT_EQ(grid.scrollInfo(), (BrowserScrollInfo{0, 6, 4, 0}));
    EXPECT_EQ(grid.visibleCells().size(), 15u);  // rows 0 to 4 (the last one partly)
}

}  // namespace
}  // namespace editor

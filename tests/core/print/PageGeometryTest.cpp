/*
 * Checks the arithmetic that lays out printed pages. PageGeometryFor derives a work area and
 * margins from a page's pixel size and a design width, and Scale maps design units to pixels.
 * LayOutGrid, LayOutDiagram, FittingDesignWidth and RowsFittingBelow build tables and the ladder
 * diagram on that geometry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "print/PageGeometry.h"

namespace kt7 {
namespace {

TEST(PageGeometryTest, WorkAreaMarginsAndScaleFollowThePageSize) {
    // For a 1000 × 2000 page the work area is 93% of each side, 930 × 1860, and the margins are
    // 4%, 40 and 80. Scale multiplies by work width over the design width 500, so 100 gives 186
    // and 3 gives 5.58.
    const PageGeometry page = PageGeometryFor(1000, 2000, 500);
    EXPECT_EQ(page.workWidth, 930);
    EXPECT_EQ(page.workHeight, 1860);
    EXPECT_EQ(page.leftMargin, 40);
    EXPECT_EQ(page.topMargin, 80);
    EXPECT_EQ(page.Scale(100), 186);
    EXPECT_EQ(page.Scale(3), 5);  // 5.58 truncated
    EXPECT_EQ(FrameTextHeight(page, false), page.Scale(12));
    EXPECT_EQ(FrameTextHeight(page, true), page.Scale(10));
    EXPECT_EQ(SectionTitleHeight(page, false), page.Scale(20));
    EXPECT_EQ(SectionTitleHeight(page, true), page.Scale(16));
    EXPECT_EQ(GridTextHeight(page), page.Scale(10));
}

TEST(PageGeometryTest, ScaleDoesNotOverflowOnHighResolutionPages) {
    // A landscape page at 2400 dpi: value × work width passes 2^31.
    const PageGeometry page = PageGeometryFor(28062, 19842, 1010);
    EXPECT_EQ(page.Scale(100000), static_cast<int>(100000LL * page.workWidth / 1010));
}

TEST(PageGeometryTest, GridIsCentredWithOneExtraUnitPerColumn) {
    // With a design width of 930 the work width is matched. Each column edge adds its width plus
    // one, giving 0, 101 and 151, and the 151-pixel grid is centred. Rows are 19 pixels, so a
    // header and three rows end at 76.
    const PageGeometry page = PageGeometryFor(1000, 1000, 930);  // one unit is one pixel
    const std::vector<int> widths{100, 49};
    const GridLayout grid = LayOutGrid(page, widths, 50, 3);
    EXPECT_EQ(grid.columnEdges, (std::vector<int>{0, 101, 151}));
    EXPECT_EQ(grid.left, 40 + (930 - 151) / 2);
    EXPECT_EQ(grid.top, 40 + 50);
    EXPECT_EQ(grid.rowEdges, (std::vector<int>{0, 19, 38, 57, 76}));
    EXPECT_EQ(grid.TextX(1), grid.left + 101 + 2);
    EXPECT_EQ(grid.TextY(2), grid.top + 38 + 4);
    EXPECT_EQ(GridHeightUnits(3), 76);
}

TEST(PageGeometryTest, DiagramCellsFollowTheirColumns) {
    // Work width 966 is 93% of 1039 truncated, and the left margin is 41. Each column pitch is a
    // 30-pixel link plus a 100-pixel contact, 130 in all. Contact n starts at 41 + 30 + 130 × (n −
    // 1), the coil takes the sixth pitch and the comment follows it.
    const PageGeometry page = PageGeometryFor(1039, 1000);  // work width 966
    const DiagramLayout layout = LayOutDiagram(page);
    EXPECT_EQ(layout.linkWidth, 30);
    EXPECT_EQ(layout.cellWidth, 100);
    EXPECT_EQ(layout.commentWidth, 186);
    EXPECT_EQ(layout.rowHeight, 930 / 26);
    EXPECT_EQ(layout.firstRowTop, 40 + 35 * 130 / 100);
    EXPECT_EQ(layout.ContactX(1), 41 + 30);
    EXPECT_EQ(layout.LinkX(1), 41 + 130);
    EXPECT_EQ(layout.ContactX(5), 41 + 30 + 4 * 130);
    EXPECT_EQ(layout.CoilX(), 41 + 30 + 5 * 130);
    EXPECT_EQ(layout.CommentX(), 41 + 6 * 130);
    // The left rail sits three pixels before contact 1 and the right rail one pixel before it.
    EXPECT_EQ(layout.RailLeft(), 41 + 30 - 2 - 1);
    EXPECT_EQ(layout.RailRight(), 41 + 29);
    // The comment column ends inside the work area.
    EXPECT_LE(layout.CommentX() + layout.commentWidth, page.Right());
}

}  // namespace
}  // namespace kt7

namespace kt7 {
namespace {

TEST(PageGeometryTest, GridsStayOnThePage) {
    const std::vector<int> narrow{100, 200}, wide{600, 599};
    // The width is kept when the columns fit; otherwise their total plus one per column is
    // returned, 600 + 599 + 2 = 1201, keeping the grid within the work width.
    EXPECT_EQ(FittingDesignWidth(800, narrow), 800);
    EXPECT_EQ(FittingDesignWidth(800, wide), 1201);
    const PageGeometry page = PageGeometryFor(1000, 1000, FittingDesignWidth(800, wide));
    EXPECT_LE(LayOutGrid(page, wide, 0, 1).Width(), page.workWidth);

    // 930 pixels high, one unit a pixel: 930 − 30 reserved − 50 = 850 → 44 rows of 19 plus the header.
    const PageGeometry square = PageGeometryFor(1000, 1000, 930);
    EXPECT_EQ(RowsFittingBelow(square, 50, 30), 43);
    // A top far below the page still gives 1 row rather than 0.
    EXPECT_EQ(RowsFittingBelow(square, 5000, 30), 1);
}

}  // namespace
}  // namespace kt7

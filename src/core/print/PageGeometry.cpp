/*
 * Computes print positions by integer arithmetic on the page size in device pixels.
 * PageGeometryFor keeps 93% of each side as the work area, with a 4% left and top margin. Scale
 * converts design units to pixels in the ratio workWidth / designWidth. The grid functions lay out
 * tables in design units and test their height against the work height in pixels. LayOutDiagram
 * splits the work area into fixed fractions for the diagram.
 */
#include "print/PageGeometry.h"

#include <algorithm>
#include <cstdint>

namespace kt7 {

namespace {

// One grid row, header included, is 19 design units tall.
constexpr int kGridRowUnits = 19;
constexpr int kDiagramWidthUnits = 966;
constexpr int kDiagramRows = 26;

}  // namespace

int PageGeometry::Scale(int value) const {
    // A zero or negative design width gives 0 for every length instead of dividing by zero. For
    // example, with workWidth 744 and designWidth 800, Scale(100) = 74400 / 800 = 93.
    if (designWidth <= 0) return 0;
    // 64 bits: high-resolution printers give work widths where value × width passes 2^31.
    return static_cast<int>(static_cast<int64_t>(value) * workWidth / designWidth);
}

PageGeometry PageGeometryFor(int pageWidth, int pageHeight, int designWidth) {
    PageGeometry page;
    // For an 800-pixel-wide page: work width 744 and left margin 32, which leaves 24 pixels to the
    // right.
    page.workWidth = pageWidth * 93 / 100;
    page.workHeight = pageHeight * 93 / 100;
    page.leftMargin = pageWidth * 4 / 100;
    page.topMargin = pageHeight * 4 / 100;
    page.designWidth = designWidth;
    return page;
}

int FrameTextHeight(const PageGeometry& page, bool landscape) {
    return page.Scale(landscape ? 10 : 12);
}

int SectionTitleHeight(const PageGeometry& page, bool landscape) {
    return page.Scale(landscape ? 16 : 20);
}

int GridTextHeight(const PageGeometry& page) {
    return page.Scale(10);
}

GridLayout LayOutGrid(const PageGeometry& page, std::span<const int> columnWidths, int y, int dataRows) {
    GridLayout grid;
    grid.columnEdges.push_back(0);
    int units = 0;
    for (int width : columnWidths) {
        // Edges come from the running unit total, each column adding its width plus one unit for
        // its line, so rounding never adds up. Widths {10, 20} give edges 0, Scale(11), Scale(32).
        units += width + 1;
        grid.columnEdges.push_back(page.Scale(units));
    }
    // The grid is centred in the work width; a grid wider than the work width starts left of the
    // margin.
    grid.left = page.leftMargin + (page.workWidth - grid.Width()) / 2;
    grid.top = page.topMargin + page.Scale(y);
    // There are dataRows + 2 edges: the header's top, one below each row, and the bottom line, at
    // 0, 19, 38 … units.
    for (int row = 0; row <= dataRows + 1; ++row) grid.rowEdges.push_back(page.Scale(kGridRowUnits * row));
    grid.textInset = page.Scale(2);
    grid.textDrop = page.Scale(4);
    return grid;
}

int GridHeightUnits(int dataRows) {
    return kGridRowUnits * (dataRows + 1);
}

int RowsFittingBelow(const PageGeometry& page, int y, int reservedBottom) {
    int rows = 0;
    while (EndsAbove(page, y + GridHeightUnits(rows + 1), reservedBottom)) ++rows;
    return std::max(rows, 1);
}

bool EndsAbove(const PageGeometry& page, int y, int reservedBottom) {
    return page.Scale(y) <= page.workHeight - reservedBottom;
}

int FittingDesignWidth(int designWidth, std::span<const int> columnWidths) {
    int units = 0;
    // Uses the same per-column sum as LayOutGrid, so a grid drawn at the returned design width
    // fills at most the work width.
    for (int width : columnWidths) units += width + 1;
    return std::max(designWidth, units);
}

DiagramLayout LayOutDiagram(const PageGeometry& page) {
    DiagramLayout layout;
    layout.leftMargin = page.leftMargin;
    // 6 × (100 + 30) + 186 = 966: six link-and-cell pairs, then the comment column. Each width is
    // truncated separately.
    layout.linkWidth = page.workWidth * 30 / kDiagramWidthUnits;
    layout.cellWidth = page.workWidth * 100 / kDiagramWidthUnits;
    layout.commentWidth = page.workWidth * 186 / kDiagramWidthUnits;
    layout.rowHeight = page.workHeight / kDiagramRows;
    // The first diagram row starts 1.3 row heights below the top margin.
    layout.firstRowTop = page.topMargin + layout.rowHeight * 130 / 100;
    return layout;
}

}  // namespace kt7

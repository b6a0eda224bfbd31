#pragma once
// Where things go on a printed page: the work area inside the margins, the design units that the
// printouts are laid out in, the grid of a table printout and the cells of the diagram printout.
// Everything is integer arithmetic on the page size in device pixels, so every output (printer,
// PDF, preview) places the same things at the same spots.

#include <span>
#include <vector>

namespace kt7 {

// The design width of the page frame and the diagram: table printouts set their own.
constexpr int kDefaultDesignWidth = 800;

struct PageGeometry {
    int workWidth = 0;
    int workHeight = 0;
    int leftMargin = 0;
    int topMargin = 0;
    int designWidth = kDefaultDesignWidth;

    // A length in design units, in device pixels.
    int Scale(int value) const;
    int Right() const { return leftMargin + workWidth; }
    int Bottom() const { return topMargin + workHeight; }
};

PageGeometry PageGeometryFor(int pageWidth, int pageHeight, int designWidth = kDefaultDesignWidth);

// Font heights in device pixels.
int FrameTextHeight(const PageGeometry& page, bool landscape);
int SectionTitleHeight(const PageGeometry& page, bool landscape);
int GridTextHeight(const PageGeometry& page);

// A table printout: column widths in design units (each column gets one unit more for its line),
// centred in the work width, its header row at `y` design units below the top margin.
struct GridLayout {
    std::vector<int> columnEdges;  // device pixels from the grid's left edge; first 0, last the width
    std::vector<int> rowEdges;     // device pixels from the header's top; one more than the rows
    int left = 0;                  // device x of the grid's left edge
    int top = 0;                   // device y of the header row's top
    int textInset = 0;             // of a cell's text from its top-left corner
    int textDrop = 0;

    int Width() const { return columnEdges.back(); }
    int Height() const { return rowEdges.back(); }
    // Where the text of a cell starts (top left); row 0 is the header.
    int TextX(int column) const { return left + columnEdges[column] + textInset; }
    int TextY(int row) const { return top + rowEdges[row] + textDrop; }
};

// `dataRows` rows below the header.
GridLayout LayOutGrid(const PageGeometry& page, std::span<const int> columnWidths, int y, int dataRows);
// Design units one grid of `dataRows` rows takes from its top to its bottom line.
int GridHeightUnits(int dataRows);
// The rows below a header at `y` design units that end above the page number (`reservedBottom`
// device pixels at the bottom of the work area); at least one.
int RowsFittingBelow(const PageGeometry& page, int y, int reservedBottom);
// Whether something that ends `y` design units below the top margin stays above the page number.
bool EndsAbove(const PageGeometry& page, int y, int reservedBottom);
// The design width that keeps a grid of these column widths inside the work width: the printout's
// own, or the grid's when it is wider.
int FittingDesignWidth(int designWidth, std::span<const int> columnWidths);

// The diagram printout: its own layout of 966 units across the work width and 26 rows down.
constexpr int kDiagramLinesPerPage = 24;

struct DiagramLayout {
    int linkWidth = 0;
    int cellWidth = 0;
    int rowHeight = 0;
    int firstRowTop = 0;
    int commentWidth = 0;
    int leftMargin = 0;

    int RowTop(int indexOnPage) const { return firstRowTop + indexOnPage * rowHeight; }
    // Contact column c = 1 … 5 and link column c = 1 … 5.
    int ContactX(int column) const { return leftMargin + linkWidth + (column - 1) * (cellWidth + linkWidth); }
    int LinkX(int column) const { return leftMargin + column * (cellWidth + linkWidth); }
    int CoilX() const { return ContactX(6); }
    int CommentX() const { return leftMargin + 6 * (cellWidth + linkWidth); }
    // The left power rail, a solid bar just left of contact column 1.
    int RailLeft() const { return leftMargin + linkWidth - 2 * cellWidth / 100 - 1; }
    int RailRight() const { return leftMargin + linkWidth - 1; }
};

DiagramLayout LayOutDiagram(const PageGeometry& page);

}  // namespace kt7

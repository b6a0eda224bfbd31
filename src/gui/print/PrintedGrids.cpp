/*
 * Turns a table model into a PrintedGrid of header and cell texts and lays such grids out on the
 * pages of a PrintCanvas. PrintGridPages spreads the data rows of one grid over as many pages as
 * they need. PrintBlockPages stacks captioned grids down the page. It starts a new page when the
 * next block would reach the reserved frame text or when the per-page count is reached. Both start
 * every page through StartSectionPage at one width from FittingDesignWidth, so all pages of a
 * section have the same width and title.
 */
#include "gui/print/PrintedGrids.h"

#include <algorithm>

#include "gui/tables/TableGrid.h"

namespace kt7 {

namespace {

// Height in design units of the caption line above each block's grid.
constexpr int kCaptionUnits = 19;
// Vertical space in design units left after each block before the next one.
constexpr int kBlockGapUnits = 12;

// Returns the widths of the block whose total width, counting one extra unit per column, is
// largest. Only a strictly larger sum replaces the earlier one, so ties keep the first block. For
// example, {10, 20} sums to 32 and beats {30}, which sums to 31. An empty list gives empty widths.
std::vector<int> WidestColumns(const std::vector<PrintedBlock>& blocks) {
    std::vector<int> widest;
    int units = 0;
    for (const PrintedBlock& block : blocks) {
        int sum = 0;
        for (int width : block.grid.widths) sum += width + 1;
        if (sum > units) {
            units = sum;
            widest = block.grid.widths;
        }
    }
    return widest;
}

// Every page, first or continued, opens the same way: a new page at the design width, then the
// section caption in the frame's language.
void StartSectionPage(PrintCanvas& canvas, PrintSection section, int designWidth) {
    canvas.StartPage(designWidth);
    canvas.Title(QString::fromUtf8(SectionCaption(section, canvas.Frame().language)));
}

}  // namespace

// Row 0 of the result is the header, so rows.size() is rowCount() + 1 and row r of the model
// becomes rows[r + 1]; widths has one entry per column.
PrintedGrid PrintedGridOf(const TableGridModel& model) {
    PrintedGrid grid;
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column) {
        grid.widths.push_back(model.Column(column).width);
        header << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    grid.rows.push_back(header);
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
        grid.rows.push_back(cells);
    }
    return grid;
}

// first and last index grid.rows, with 1 as the first data row and last exclusive. The do-while
// gives a titled page even when the grid has no data rows. Example with 30 data rows and 12 rows
// that fit: the pages print 1–12, 13–24 and 25–30, because last = min(31, 25 + 12) = 31.
void PrintGridPages(PrintCanvas& canvas, PrintSection section, const PrintedGrid& grid) {
    const PrintSectionInfo& info = SectionInfo(section);
    const int designWidth = FittingDesignWidth(info.designWidth, grid.widths);
    const int dataRows = static_cast<int>(grid.rows.size()) - 1;
    int first = 1;
    do {
        StartSectionPage(canvas, section, designWidth);
        const int last = std::min(dataRows + 1, first + canvas.RowsThatFit(info.gridY));
        canvas.Grid(grid, info.gridY, first, last);
        first = last;
    } while (first <= dataRows);
}

void PrintBlockPages(PrintCanvas& canvas, PrintSection section, const std::vector<PrintedBlock>& blocks,
                     int perPage) {
    // The width is fitted once to the widest block, so every page of the section uses it.
    const int designWidth = FittingDesignWidth(SectionInfo(section).designWidth, WidestColumns(blocks));
    StartSectionPage(canvas, section, designWidth);
    // Height of the frame text at the page foot; each block must end above it.
    const int reserved = FrameTextHeight(canvas.Page(), canvas.Landscape());
    int y = kFirstBlockY, onPage = 0;
    for (const PrintedBlock& block : blocks) {
        // Data rows only; the header row is not counted.
        const int rows = static_cast<int>(block.grid.rows.size()) - 1;
        const int height = kCaptionUnits + GridHeightUnits(rows);
        // A page break needs at least one block already on the page, so a block taller than the
        // page is still printed alone rather than pushed on and on. perPage 0 turns off the count
        // limit.
        if (onPage > 0 &&
            ((perPage > 0 && onPage == perPage) || !EndsAbove(canvas.Page(), y + height, reserved))) {
            StartSectionPage(canvas, section, designWidth);
            y = kFirstBlockY, onPage = 0;
        }
        canvas.GridCaption(block.caption, block.grid.widths, y);
        canvas.Grid(block.grid, y + kCaptionUnits, 1, rows + 1);
        // The next block goes below this one's caption, grid and gap.
        y += height + kBlockGapUnits;
        ++onPage;
    }
}

}  // namespace kt7

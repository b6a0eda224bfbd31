#pragma once
// Table printouts: a window's grid as printed text, and the pages that one grid or a stack of
// captioned grids takes, each page with frame and section title.

#include <QString>
#include <vector>

#include "gui/print/PrintCanvas.h"
#include "print/PrintSections.h"

namespace kt7 {

class TableGridModel;

// The header and every cell text of the grid as the window shows them, with the window's widths.
PrintedGrid PrintedGridOf(const TableGridModel& model);

// The grid's rows continue on further pages when they do not fit on one.
void PrintGridPages(PrintCanvas& canvas, PrintSection section, const PrintedGrid& grid);

// A grid with a caption line above it (an alarm, a screen).
struct PrintedBlock {
    QString caption;
    PrintedGrid grid;
};
// The blocks one below the other, a new page when the next would not fit or when `perPage` are on
// the page (0: no limit).
void PrintBlockPages(PrintCanvas& canvas, PrintSection section, const std::vector<PrintedBlock>& blocks,
                     int perPage = 0);

// The first line of grid text under the section title, in design units.
constexpr int kFirstBlockY = 50;

}  // namespace kt7

#pragma once
// The print method of every printout: it fills the grids of the section's window without showing
// it (or, for the LCD designers, straight from the core's table fields) and prints frame, title and
// grids on as many pages as they need.

#include "print/PrintRowRange.h"
#include "print/PrintSections.h"

namespace kt7 {

class PrintCanvas;
class Project;

void PrintSectionPages(PrintCanvas& canvas, PrintSection section, Project& project,
                       const PrintRowRange& rows);

}  // namespace kt7

#pragma once
// The diagram printout: the chosen range of lines, 24 to a page, with the screen's own symbols.

#include "print/PrintRowRange.h"

namespace kt7 {

class PrintCanvas;
struct ProjectBlocks;

void PrintLadderDiagram(PrintCanvas& canvas, const ProjectBlocks& blocks, const PrintRowRange& range);

}  // namespace kt7

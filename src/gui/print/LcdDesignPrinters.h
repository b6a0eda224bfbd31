#pragma once
// The printouts of the run-time screens and the menu designer, straight from the core's fields of
// those tables: four screens to a page, one page per menu level.

namespace kt7 {

class PrintCanvas;
class Project;

void PrintRunTimeScreens(PrintCanvas& canvas, Project& project);
void PrintMenuDesign(PrintCanvas& canvas, Project& project);

}  // namespace kt7

#pragma once
// The two print jobs (portrait, then landscape, page numbers running on) onto any printer: a real
// one, a PDF file or the preview.

#include <QString>
#include <span>
#include <string>

#include "gui/print/PrintCanvas.h"
#include "print/PrintRowRange.h"
#include "print/PrintSections.h"

class QPrinter;

namespace kt7 {

class Project;

// The frame both jobs share: the job title from the main window title, today's date, the
// project's language, page 1 first.
PrintFrame PrintFrameFor(const Project& project, const QString& mainTitle);

// Paints one job's sections onto `printer` (its orientation set here), the pages numbered from
// `frame.nextPage` on. False when the printer could not be opened.
bool PaintPrintJob(QPrinter& printer, std::span<const PrintSection> sections, bool landscape,
                   Project& project, const PrintRowRange& rows, PrintFrame& frame);

// Both jobs into one PDF file, written whole or not at all. False with the reason in `error`.
bool PrintToPdf(const std::string& path, std::span<const PrintSection> sections, Project& project,
                const PrintRowRange& rows, PrintFrame& frame, std::string& error);

}  // namespace kt7

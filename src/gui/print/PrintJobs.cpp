/*
 * Paints the chosen printouts as two jobs onto a QPrinter or into one PDF file, with both sharing
 * one PrintFrame for title, date, language and page counter. PaintSections gives each call its own
 * canvas, and every section prints its pages in turn. PrintFrameFor must build the frame first,
 * because the page numbers and the PDF title come from it. PrintToPdf renders the whole document
 * into memory and then writes the file in a single atomic write.
 */
#include "gui/print/PrintJobs.h"

#include <QBuffer>
#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "gui/print/SectionPrinters.h"
#include "model/AtomicFile.h"
#include "model/Project.h"

namespace kt7 {

namespace {

// The resolution a high-resolution printer has on PDF output.
constexpr int kPdfResolution = 1200;

// Each call makes a fresh canvas, but the frame is shared, so page numbers go on from one call to
// the next.
void PaintSections(QPagedPaintDevice& device, QPainter& painter, std::span<const PrintSection> sections,
                   bool landscape, bool firstPageOpen, Project& project, const PrintRowRange& rows,
                   PrintFrame& frame) {
    PrintCanvas canvas(device, painter, frame, landscape, firstPageOpen);
    for (PrintSection section : sections) PrintSectionPages(canvas, section, project, rows);
}

QPageLayout::Orientation OrientationOf(bool landscape) {
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

PrintFrame PrintFrameFor(const Project& project, const QString& mainTitle) {
    PrintFrame frame;
    frame.title = QString::fromStdString(PrintJobTitle(mainTitle.toStdString()));
    // The date is read once, when the frame is built, so every page of both jobs shows the same
    // day.
    const QDate today = QDate::currentDate();
    frame.date = QString::fromStdString(PrintDateText(today.year(), today.month(), today.day()));
    frame.language = project.CurrentLanguage();
    return frame;
}

bool PaintPrintJob(QPrinter& printer, std::span<const PrintSection> sections, bool landscape,
                   Project& project, const PrintRowRange& rows, PrintFrame& frame) {
    // Page geometry counts from the paper's corner, not from the printable area.
    printer.setFullPage(true);
    // Set before the painter begins, so the first page already has this orientation.
    printer.setPageOrientation(OrientationOf(landscape));
    QPainter painter;
    // When the printer cannot be opened, nothing is painted and false is returned.
    if (!painter.begin(&printer)) return false;
    // Begin opens the first page, so the canvas draws on it without adding a page.
    PaintSections(printer, painter, sections, landscape, true, project, rows, frame);
    return painter.end();
}

bool PrintToPdf(const std::string& path, std::span<const PrintSection> sections, Project& project,
                const PrintRowRange& rows, PrintFrame& frame, std::string& error) {
    // The same portrait and landscape split as the dialog, but both jobs go into one document.
    const PrintJobs jobs = PlanPrintJobs(sections);
    // The document is made in memory: a draft file on a full disk would come back cut short.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(kPdfResolution);
        writer.setTitle(frame.title);
        // Page geometry counts from the paper's corner.
        writer.setPageMargins(QMarginsF());
        // One document, the portrait job's pages first, then the landscape job's.
        writer.setPageOrientation(OrientationOf(jobs.portrait.empty() && !jobs.landscape.empty()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "the PDF could not be started";
            return false;
        }
        // An empty portrait job starts no page, which leaves the first page open for the landscape
        // pass below.
        PaintSections(writer, painter, jobs.portrait, false, true, project, rows, frame);
        if (!jobs.landscape.empty()) {
            // Set before the landscape pages are started, so every page from here on is landscape.
            writer.setPageOrientation(QPageLayout::Landscape);
            // First-page-open is true only when no portrait page has used the first page yet.
            PaintSections(writer, painter, jobs.landscape, true, jobs.portrait.empty(), project, rows, frame);
        }
        if (!painter.end()) {
            error = "the PDF could not be finished";
            return false;
        }
    }
    // Read after the block above, when the writer has been destroyed and its output is in the
    // buffer.
    const QByteArray& bytes = document.data();
    std::string reason;
    // The file is replaced whole or left alone, and a failure is reported in the frame's language.
    if (!WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size(),
                             reason)) {
        error = FileNotWrittenMessage(path, reason).Render(frame.language);
        return false;
    }
    return true;
}

}  // namespace kt7

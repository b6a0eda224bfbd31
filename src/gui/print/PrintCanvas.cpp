/*
 * Draws the printouts onto a paged paint device through its open painter, in design units that are
 * mapped onto each page's geometry. StartPage opens a page (except the first, when the device
 * already shows it), recomputes the geometry for that page's design width and draws the frame.
 * Title, Grid, GridCaption and RowsThatFit all use that geometry, so each page must be started
 * before they are called. Font pixel sizes follow the page geometry. The shared PrintFrame's page
 * counter advances once per started page.
 */
#include "gui/print/PrintCanvas.h"

#include <QPagedPaintDevice>
#include <algorithm>

#include "print/PrintSections.h"

namespace kt7 {

namespace {

QFont PrintFont(int pixelHeight) {
    QFont font(PrintFontFamily());
    // Clamped to at least one pixel, because Qt ignores a pixel size of zero or less, which a very
    // small page height could produce.
    font.setPixelSize(std::max(1, pixelHeight));
    // The hint lets font matching fall back to a sans-serif face when the family is absent.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QString PrintFontFamily() {
#ifdef Q_OS_WIN
    return QStringLiteral("MS Sans Serif");
#else
    // Close in width to the printouts' usual Windows font, so texts take the same room.
    return QStringLiteral("Liberation Sans");
#endif
}

PrintCanvas::PrintCanvas(QPagedPaintDevice& device, QPainter& painter, PrintFrame& frame, bool landscape,
                         bool firstPageOpen)
    : device_(device), painter_(painter), frame_(frame), landscape_(landscape), started_(!firstPageOpen) {}

void PrintCanvas::StartPage(int designWidth) {
    if (started_) device_.newPage();
    started_ = true;
    // The geometry is taken from the device's current pixel size, so a change of orientation shows
    // up from the next page on.
    page_ = PageGeometryFor(device_.width(), device_.height(), designWidth);
    // Pen and brush are reset on every page, so drawing state left by the previous page does not
    // carry over.
    painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter_.setBrush(Qt::NoBrush);
    DrawFrame();
}

void PrintCanvas::DrawFrame() {
    painter_.setFont(FrameFont());
    const QFontMetrics metrics = painter_.fontMetrics();
    const int height = metrics.height();
    painter_.drawText(QRect(page_.leftMargin, page_.topMargin, page_.workWidth, height),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, frame_.title);
    // Title and date share the same top rectangle, one aligned left and the other right.
    painter_.drawText(QRect(page_.leftMargin, page_.topMargin, page_.workWidth, height),
                      Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, frame_.date);
    // frame_ is a reference, so the counter goes on across every canvas that shares the frame, for
    // example the portrait job and then the landscape one.
    const QString number = QString::fromUtf8(PageNumberText(frame_.nextPage++, frame_.language));
    painter_.drawText(QRect(page_.leftMargin, page_.Bottom() - height, page_.workWidth, height),
                      Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, number);
}

void PrintCanvas::Title(const QString& text) {
    painter_.setFont(TitleFont());
    const int height = painter_.fontMetrics().height();
    // The title sits one title-font line below the top margin, which keeps it below the frame line
    // at the margin.
    painter_.drawText(QRect(page_.leftMargin, page_.topMargin + height, page_.workWidth, height),
                      Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
}

void PrintCanvas::Grid(const PrintedGrid& grid, int y, int first, int last) {
    // Last is clamped to the row count and first to last, so an out-of-range request prints only
    // the header. With 5 rows (header plus 4), first 3 and last 10 become last 5, and grid rows 3
    // and 4 are printed.
    last = std::min<int>(last, grid.rows.size());
    first = std::min(first, last);
    // The layout is given the number of body rows. The loop below reads rowEdges[printed + 1], so
    // it relies on an edge below the header and below every body row.
    const GridLayout layout = LayOutGrid(page_, grid.widths, y, last - first);
    const int left = layout.left, top = layout.top;
    for (int edge : layout.columnEdges)
        painter_.drawLine(left + edge, top, left + edge, top + layout.Height());
    for (int edge : layout.rowEdges) painter_.drawLine(left, top + edge, left + layout.Width(), top + edge);
    painter_.setFont(GridFont());
    for (int printed = 0; printed <= last - first; ++printed) {
        // Printed row 0 is always the header, and printed row p is grid row first + p − 1.
        const QStringList& cells = grid.rows[printed == 0 ? 0 : first + printed - 1];
        const int textTop = layout.TextY(printed), rowBottom = top + layout.rowEdges[printed + 1];
        // Cells beyond the width list are not drawn, and a short row leaves its later columns
        // empty.
        for (int column = 0; column < std::min<int>(cells.size(), grid.widths.size()); ++column) {
            // Clipped to its cell: a long value never runs into the next column.
            const int x = layout.TextX(column);
            const QRect cell(x, textTop, left + layout.columnEdges[column + 1] - x, rowBottom - textTop);
            painter_.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cells[column]);
        }
    }
}

void PrintCanvas::GridCaption(const QString& text, std::span<const int> widths, int y) {
    // A layout with no body rows only supplies the position and height of one grid line.
    const GridLayout layout = LayOutGrid(page_, widths, y, 0);
    painter_.setFont(GridFont());
    painter_.drawText(QRect(layout.left, layout.top, page_.workWidth, layout.Height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

int PrintCanvas::RowsThatFit(int y) const {
    // Counts the rows between y and the page number line at the bottom, whose height is the frame
    // text height.
    return RowsFittingBelow(page_, y, FrameTextHeight(page_, landscape_));
}

QFont PrintCanvas::FrameFont() const {
    return PrintFont(FrameTextHeight(page_, landscape_));
}

QFont PrintCanvas::GridFont() const {
    return PrintFont(GridTextHeight(page_));
}

QFont PrintCanvas::TitleFont() const {
    return PrintFont(SectionTitleHeight(page_, landscape_));
}

}  // namespace kt7

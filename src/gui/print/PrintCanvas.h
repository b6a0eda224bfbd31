#pragma once
// One printed document as the printouts see it: pages of any paint device (printer, PDF file,
// preview) with the common frame (job title, date, page number), the section title and the grids
// of the table printouts. The sections draw through it and never ask which output they draw on.

#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "lang/Language.h"
#include "print/PageGeometry.h"

class QPagedPaintDevice;

namespace kt7 {

// What every page of both jobs shares.
struct PrintFrame {
    QString title;
    QString date;
    Language language = Language::English;
    int nextPage = 1;  // continues from the portrait job into the landscape one
};

// A table as it is printed: row 0 the header, column widths in design units.
struct PrintedGrid {
    std::vector<int> widths;
    std::vector<QStringList> rows;
};

// The family of every printed text.
QString PrintFontFamily();

class PrintCanvas {
  public:
    // Draws on `device`, which is already open through `painter`. The first page is the one the
    // device shows when `firstPageOpen`; otherwise it starts with a new page.
    PrintCanvas(QPagedPaintDevice& device, QPainter& painter, PrintFrame& frame, bool landscape,
                bool firstPageOpen = true);

    // A new page (except for the job's first), its geometry for `designWidth` and its frame.
    void StartPage(int designWidth);
    // The section title, centred under the top margin.
    void Title(const QString& text);
    // Rows first … last − 1 of `grid` below its header, the header at `y` design units.
    void Grid(const PrintedGrid& grid, int y, int first, int last);
    // A line of grid text at `y` design units, starting at the left edge of a grid of `widths`.
    void GridCaption(const QString& text, std::span<const int> widths, int y);
    // How many rows below a header at `y` fit on the page.
    int RowsThatFit(int y) const;

    QPainter& Painter() { return painter_; }
    const PageGeometry& Page() const { return page_; }
    const PrintFrame& Frame() const { return frame_; }
    bool Landscape() const { return landscape_; }
    QFont FrameFont() const;
    QFont GridFont() const;
    QFont TitleFont() const;

  private:
    void DrawFrame();

    QPagedPaintDevice& device_;
    QPainter& painter_;
    PrintFrame& frame_;
    bool landscape_;
    bool started_ = false;
    PageGeometry page_;
};

}  // namespace kt7

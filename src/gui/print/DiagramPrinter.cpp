/*
 * Prints the ladder diagram page by page over the requested rows. Each page gets a title, a header
 * over the comment column, its lines and a black rail bar. Each line is drawn in passes: its
 * number, then the contact, link and coil pictures, then the operand names and ladder comments,
 * then the line comment clipped to its column.
 */
#include "gui/print/DiagramPrinter.h"

#include "gui/editor/DiagramPainter.h"
#include "gui/print/PrintCanvas.h"
#include "lang/CodePage1254.h"
#include "lang/Messages.h"
#include "model/DiagramDisplay.h"
#include "model/DiagramEditing.h"
#include "model/ProjectBlocks.h"
#include "print/PrintSections.h"

namespace kt7 {

namespace {

QString ProjectText(const std::string& bytes) {
    // Project strings are stored in code page 1254 and are converted to UTF-8 for Qt.
    return QString::fromStdString(Cp1254ToUtf8(bytes));
}

void Label(QPainter& painter, int x, int y, const QString& text) {
    // drawText takes a baseline point, so adding the ascent puts the text's top at y.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

// Short name at the cell's top, the ladder comment (when shown) low in the cell.
void OperandLabels(QPainter& painter, const DiagramLayout& layout, int x, int top, const std::string& name,
                   const std::optional<std::string>& ladderComment) {
    // With no short name, neither the name nor the ladder comment is drawn.
    if (name.empty()) return;
    Label(painter, x + layout.cellWidth / 100, top, QString::fromStdString(name));
    // Example: with a rowHeight of 60, the comment's top sits 45 below the cell's top.
    if (ladderComment) Label(painter, x, top + 45 * layout.rowHeight / 60, ProjectText(*ladderComment));
}

void PrintLine(PrintCanvas& canvas, const DiagramLayout& layout, const ProjectBlocks& blocks, int line,
               int top, int style) {
    QPainter& painter = canvas.Painter();
    const LadderDiagram& diagram = blocks.diagram;
    const int height = layout.rowHeight;
    painter.setFont(canvas.FrameFont());
    // TextDontClip lets a wide line number run past the link-width box.
    painter.drawText(QRect(canvas.Page().leftMargin, top, layout.linkWidth, height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QString::number(line));

    for (int column = 1; column <= kContactColumns; ++column) {
        const ContactCell& cell = diagram.Contact(column, line);
        const int x = layout.ContactX(column);
        if (cell.kind != kEmpty)
            PaintContactPicture(painter, QRectF(x, top, layout.cellWidth, height), ContactSymbolOf(cell),
                                style, ContactPictureIndex(cell, false, false, false, false));
        const int shape = LinkPictureIndex(diagram.Link(column, line), false, false);
        // A link picture index of 0 or less means nothing is drawn.
        if (shape > 0)
            PaintLinkPicture(painter, QRectF(layout.LinkX(column), top, layout.linkWidth, height), shape);
    }
    const CoilCell& coil = diagram.Coil(line);
    const int coilPicture = CoilPictureIndex(coil, false, false);
    if (coilPicture != 0)
        PaintCoilPicture(painter, QRectF(layout.CoilX(), top, layout.cellWidth, height), style, coilPicture);

    // Set again after the pictures, so the labels use the frame font and a black pen whatever the
    // picture painting left.
    painter.setFont(canvas.FrameFont());
    painter.setPen(Qt::black);
    for (int column = 1; column <= kContactColumns; ++column) {
        const ContactCell& cell = diagram.Contact(column, line);
        OperandLabels(painter, layout, layout.ContactX(column), top, ContactShortName(cell.kind, cell.number),
                      ContactLadderComment(blocks, cell.kind, cell.number));
    }
    if (coil.kind != kEmpty)
        OperandLabels(painter, layout, layout.CoilX(), top, CoilShortName(coil.kind, coil.number),
                      CoilLadderComment(blocks, coil.kind, coil.number));

    const LineComment& comment = diagram.Comment(line);
    if (!comment.Empty()) {
        painter.setFont(canvas.GridFont());
        const int inset = layout.cellWidth / 100;
        const QRect box(layout.CommentX() + inset, top, layout.commentWidth - inset, height);
        // save and restore keep the clip from reaching the next lines; the text is inset twice, by
        // the box's offset and again by the adjustment.
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box.adjusted(inset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         ProjectText(comment.Get()));
        painter.restore();
    }
}

}  // namespace

void PrintLadderDiagram(PrintCanvas& canvas, const ProjectBlocks& blocks, const PrintRowRange& range) {
    const Language language = canvas.Frame().language;
    // Any symbol setting other than electrical prints with ladder symbols.
    const int style = blocks.diagramSymbols == kElectricalSymbols ? kElectricalSymbols : kLadderSymbols;
    for (const DiagramPage& printed : DiagramPages(range)) {
        canvas.StartPage(SectionInfo(PrintSection::LadderDiagram).designWidth);
        canvas.Title(QString::fromUtf8(MessageString(MessageId::LadderDiagram, language)));
        const DiagramLayout layout = LayOutDiagram(canvas.Page());
        QPainter& painter = canvas.Painter();

        painter.setFont(canvas.FrameFont());
        const int headerHeight = painter.fontMetrics().height();
        painter.drawText(
            QRect(layout.CommentX(), layout.firstRowTop - headerHeight, layout.commentWidth, headerHeight),
            Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
            QString::fromUtf8(GridColumnHeader(kCommentColumn, language)));

        const int lines = printed.last - printed.first + 1;
        for (int i = 0; i < lines; ++i)
            PrintLine(canvas, layout, blocks, printed.first + i, layout.RowTop(i), style);
        // Drawn after the lines, the bar runs from the first row's top to one pixel above
        // RowTop(lines), the bottom of the last printed row.
        painter.fillRect(QRect(QPoint(layout.RailLeft(), layout.firstRowTop),
                               QPoint(layout.RailRight(), layout.RowTop(lines) - 1)),
                         Qt::black);
    }
}

}  // namespace kt7

/*
 * Draws the 2 × 16 character LCD of the simulation panel and passes its mouse events to the owning
 * SimGroupBox so the box can be dragged by it. SetContent compares the new lines and backlight
 * with the stored ones and saves changed characters in cells_. It asks for a repaint of only those
 * cells, or of the whole widget on the first write or a backlight change. paintEvent redraws only
 * the cells that meet the update region. lastRepainted_ records, as bits, which cells the last
 * SetContent scheduled.
 */
#include "gui/sim/LcdDisplayGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/sim/SimulationControls.h"

namespace kt7 {

LcdDisplayGrid::LcdDisplayGrid(SimGroupBox* group) : QWidget(group), group_(group) {
    cells_.fill(QChar(' '));
    setObjectName("LCDDisplayStringGrid");
    // The extra pixel keeps the right and bottom edge of the last cells inside the widget. Cells
    // overlap by one pixel, so neighbours share a border line.
    setFixedSize(kColumns * kCellWidth + 1, kRows * kCellHeight + 1);
}

// Cells run row by row. Cell 17 is row 1, column 1, so its rectangle starts at x = 16, y = 25 and
// is 17 × 26 pixels.
QRect LcdDisplayGrid::CellRect(int cell) const {
    return QRect((cell % kColumns) * kCellWidth, (cell / kColumns) * kCellHeight, kCellWidth + 1,
                 kCellHeight + 1);
}

void LcdDisplayGrid::SetContent(const std::string lines[kRows], bool backlight) {
    // Cleared on every call, so a call that changes nothing reports 0.
    lastRepainted_ = 0;
    // Shortcut when nothing changed. It compares rows 0 and 1 only, which matches kRows = 2.
    if (written_ && backlight == backlight_ && lines[0] == lines_[0] && lines[1] == lines_[1]) return;
    const bool all = !written_ || backlight != backlight_;
    for (int row = 0; row < kRows; ++row) {
        if (!all && lines[row] == lines_[row]) continue;
        lines_[row] = lines[row];
        const QString text = QString::fromStdString(lines[row]);
        for (int column = 0; column < kColumns; ++column) {
            const int cell = row * kColumns + column;
            // Short lines are padded with spaces and characters past column 16 are dropped.
            // Columns count QString UTF-16 units.
            const QChar character = column < text.size() ? text.at(column) : QChar(' ');
            if (!all && character == cells_[cell]) continue;
            cells_[cell] = character;
            // Bit `cell` marks the cell; the 32 cells fill the 32 bits exactly.
            lastRepainted_ |= 1u << cell;
            update(CellRect(cell));
        }
    }
    if (all) {
        // On a full repaint every bit is set and the whole widget is updated at once instead of
        // cell by cell.
        lastRepainted_ = 0xFFFFFFFFu;
        update();
    }
    backlight_ = backlight;
    written_ = true;
}

QString LcdDisplayGrid::Line(int row) const {
    QString line;
    if (row < 0 || row >= kRows) return line;
    for (int column = 0; column < kColumns; ++column) line += cells_[row * kColumns + column];
    return line;
}

void LcdDisplayGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QFont font("Arial");
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    const QColor fill = backlight_ ? QColor(124, 252, 0) : QColor(192, 220, 192);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const QRect rect = CellRect(cell);
        if (!event->rect().intersects(rect)) continue;
        // Shrinking by one pixel keeps drawRect's outline within the cell's rectangle.
        const QRect inner = rect.adjusted(0, 0, -1, -1);
        painter.fillRect(inner, fill);
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(inner);
        // The character sits 3 pixels in from the cell's top-left corner.
        painter.drawText(inner.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString(cells_[cell]));
    }
}

void LcdDisplayGrid::mousePressEvent(QMouseEvent* event) {
    // Global positions are passed because the group box moves itself in its parent's coordinates.
    group_->GroupBoxMouseDown(event->button(), event->globalPosition().toPoint());
    event->accept();
}

void LcdDisplayGrid::mouseMoveEvent(QMouseEvent* event) {
    group_->GroupBoxMouseMove(event->globalPosition().toPoint());
    event->accept();
}

void LcdDisplayGrid::mouseReleaseEvent(QMouseEvent* event) {
    group_->GroupBoxMouseUp(event->button());
    event->accept();
}

}  // namespace kt7

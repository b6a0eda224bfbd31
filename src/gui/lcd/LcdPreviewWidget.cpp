/*
 * Paints a two-line character LCD in design units, scaled evenly into the widget and centred. The
 * widget stores the preview data and the backlight state, and each setter repaints only when the
 * value really changes. Each cell's byte becomes a character through code page 1254, both when
 * painting and in Line, so the text shown and the text returned match.
 */
#include "gui/lcd/LcdPreviewWidget.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "lang/CodePage1254.h"

namespace kt7 {

namespace {

// Design units: one cell is 10 × 16, cells sit 1 apart inside a 4-unit bezel.
constexpr double kCellWidth = 10;
constexpr double kCellHeight = 16;
constexpr double kGap = 1;
constexpr double kBezel = 4;
// With 16-cell lines: 2 × 4 + 16 × 10 + 15 × 1 = 183 units wide, and 2 × 4 + 2 × 16 + 1 = 41 units
// high.
constexpr double kDesignWidth = 2 * kBezel + kLcdLineLength * kCellWidth + (kLcdLineLength - 1) * kGap;
constexpr double kDesignHeight = 2 * kBezel + 2 * kCellHeight + kGap;

const QColor kBezelColour(32, 48, 32);
const QColor kGlass(124, 252, 0);
const QColor kUnlitGlass(192, 220, 192);  // as the simulated LCD shows the backlight off
const QColor kInk(0, 0, 0);
const QColor kMarkedGround(211, 211, 211);
const QColor kMarkedInk(255, 0, 0);

QChar CellCharacter(char byte) {
    return QChar(static_cast<char16_t>(Cp1254ToCodePoint(static_cast<unsigned char>(byte))));
}

}  // namespace

LcdPreviewWidget::LcdPreviewWidget(QWidget* parent) : QWidget(parent) {
    // The widget starts with all cells blank and no marks.
    std::memset(preview_.cells, ' ', sizeof preview_.cells);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LcdPreviewWidget::SetPreview(const LcdPreview& preview) {
    // Only the cells and the marks are compared; an identical preview returns without a repaint.
    if (std::memcmp(preview.cells, preview_.cells, sizeof preview_.cells) == 0 &&
        preview.marked == preview_.marked)
        return;
    preview_ = preview;
    update();
}

void LcdPreviewWidget::SetBacklight(bool on) {
    if (on == backlight_) return;
    backlight_ = on;
    update();
}

QString LcdPreviewWidget::Line(int row) const {
    QString line;
    if (row < 1 || row > 2) return line;
    for (char byte : preview_.Line(row)) line += CellCharacter(byte);
    return line;
}

QTransform LcdPreviewWidget::DesignToWidget() const {
    // The smaller of the two ratios keeps the proportions. A 366 × 100 widget gives scale min(2,
    // 2.44) = 2, left 0, and top (100 − 82) / 2 = 9.
    const double scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    const double left = (width() - kDesignWidth * scale) / 2;
    const double top = (height() - kDesignHeight * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

QRectF LcdPreviewWidget::CellRect(int cell) const {
    // Out-of-range cells are clamped: 0 maps to cell 1, and 40 to cell 32. Cell 18 has index 17,
    // which is row 1, column 1.
    const int index = std::clamp(cell, 1, kLcdCells) - 1;
    const int row = index / kLcdLineLength;
    const int column = index % kLcdLineLength;
    const QRectF design(kBezel + column * (kCellWidth + kGap), kBezel + row * (kCellHeight + kGap),
                        kCellWidth, kCellHeight);
    return DesignToWidget().mapRect(design);
}

QSize LcdPreviewWidget::sizeHint() const {
    // Twice the design size: 366 × 82.
    return QSize(int(kDesignWidth * 2), int(kDesignHeight * 2));
}

QSize LcdPreviewWidget::minimumSizeHint() const {
    return QSize(int(kDesignWidth), int(kDesignHeight));
}

int LcdPreviewWidget::heightForWidth(int width) const {
    // Keeps the design's proportions: a width of 366 gives a height of 82.
    return int(width * kDesignHeight / kDesignWidth);
}

void LcdPreviewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(DesignToWidget());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBezelColour);
    painter.drawRoundedRect(QRectF(0, 0, kDesignWidth, kDesignHeight), 2, 2);

    // Text is drawn untransformed at the cell's pixel size so glyphs are hinted for the real scale.
    const QTransform toWidget = painter.transform();
    painter.resetTransform();
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    // The glyph is 72 % of the cell's pixel height. At scale 2 a cell is 32 pixels high, so the
    // font is 23 pixels; it is never below 1.
    font.setPixelSize(std::max(1, int(kCellHeight * toWidget.m22() * 0.72)));
    painter.setFont(font);
    for (int cell = 1; cell <= kLcdCells; ++cell) {
        const QRectF rect = CellRect(cell);
        const bool marked = preview_.IsMarked(cell);
        // A marked cell is grey whether or not the backlight is lit.
        painter.fillRect(rect, marked ? kMarkedGround : backlight_ ? kGlass : kUnlitGlass);
        painter.setPen(marked ? kMarkedInk : kInk);
        painter.drawText(rect, Qt::AlignCenter, QString(CellCharacter(preview_.cells[cell - 1])));
    }
}

}  // namespace kt7

/*
 * Paints the frameless splash window: a light background with a thin border, the edition emblem on
 * the left, and to its right the edition title and a fixed product line. The window has a fixed
 * 480 x 220 size, and the text rectangles are measured from it.
 */
#include "gui/about/SplashUnit.h"

#include <QPainter>

#include "gui/about/EditionLogo.h"
#include "model/DiagramDisplay.h"

namespace kt7 {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 220;

}  // namespace

TSplashForm::TSplashForm(int edition, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), edition_(edition) {
    setObjectName("SplashForm");
    // Showing the splash does not take keyboard focus from other windows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
}

void TSplashForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(244, 246, 250));
    painter.setPen(QPen(QColor(150, 160, 180), 1));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the 1 px border
    // inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    EditionLogo::Paint(painter, QRectF(28, 50, 120, 120), edition_);

    QFont title = font();
    title.setPixelSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(20, 30, 50));
    // The text starts at x 170, right of the 120 px emblem that ends at x 148. It is kWidth - 190
    // = 290 px wide, leaving a 20 px right margin, and long titles wrap within it.
    const QRect textArea(170, 60, kWidth - 190, 100);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromUtf8(EditionTitle(edition_)));
    QFont line = font();
    line.setPixelSize(14);
    painter.setFont(line);
    painter.setPen(QColor(70, 80, 100));
    painter.drawText(QRect(170, 130, kWidth - 190, 40), Qt::AlignLeft | Qt::AlignTop,
                     "KT7 PLC / Smart Relay");
}

}  // namespace kt7
